#include "slice/resource/AbstractStorageManager.h"

#include "slice/ErrorCode.h"
#include <nuvcore/bundle/Bundle.h>

namespace slice::resource {

using nuvcore::ErrorCode;

using Priority = Poco::Message::Priority;

AbstractStorageManager::AbstractStorageManager(nuvcore::transversal::IProviderTransversalObject* provider,
                                               std::string name)
    : provider_(provider), name_(std::move(name))
{
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::%s] [Object LifeLine] [+%s (%#?x)]", name_,
            name_, address(this));
}

AbstractStorageManager::~AbstractStorageManager()
{
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[NuvResource] [%s::~%s] [Object LifeLine] [Start destruction : %s (%#?x)]", name_, name_,
            address(this));
    for (auto& [id, resource] : resources_) {
        logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::~%s] [MEM] [Bundle FREE - \tPTR: %#?x]",
                name_, address(resource.bundle.get()));
        resource.bundle.reset();
    }
    resources_.clear();
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::~%s] [Object LifeLine] [-%s (%#?x)]", name_,
            name_, address(this));
}

int AbstractStorageManager::write(const std::string& target, const std::string& id, nuvcore::Bundle* bundle)
{
    if (resources_.count(id) != 0) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::write] [Unable to save resource (Id:%s) - The resource already exists]",
                id);
        return ErrorCode::kFailed;
    }
    resources_.emplace(id, StoredResource{std::unique_ptr<nuvcore::Bundle>(bundle), target});
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::write] [Resource successfully saved (Id:%s)]",
            id);
    return ErrorCode::kOk;
}

int AbstractStorageManager::update(const std::string& id, nuvcore::Bundle* bundle)
{
    auto found = resources_.find(id);
    if (found == resources_.end()) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::update] [Unable to update resource (Id:%s): resource not found]", id);
        return ErrorCode::kFailed;
    }
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::update] [MEM] [Bundle FREE - \tPTR: %#?x]",
            address(found->second.bundle.get()));
    found->second.bundle.reset(bundle);
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::update] [Update resource succeed (Id:%s)]",
            id);
    return ErrorCode::kOk;
}

int AbstractStorageManager::read(const std::string& id, bool deepCopy, nuvcore::Bundle** bundle)
{
    auto found = resources_.find(id);
    if (found == resources_.end() || bundle == nullptr) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::read] [Unable to read resource (Id:%s): resource not found]", id);
        return ErrorCode::kFailed;
    }
    // A stored record without payload has no copy of its own to give.
    nuvcore::Bundle* copy = deepCopy ? found->second.bundle->clone() : found->second.bundle->shallowCopy();
    if (copy == nullptr) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::read] [Unable to read resource (Id:%s): no copy could be made]", id);
        return ErrorCode::kFailed;
    }
    *bundle = copy;
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::read] [MEM] [ALLOC - NEW Bundle \tPTR: %#?x]",
            address(copy));
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::read] [Resource successfully read (Id:%s)]",
            id);
    return ErrorCode::kOk;
}

int AbstractStorageManager::deleteResource(const std::string& id)
{
    auto found = resources_.find(id);
    if (found == resources_.end()) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::deleteResource] [Unable to delete resource (Id:%s): resource not found]",
                id);
        return ErrorCode::kFailed;
    }
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[NuvResource] [%s::deleteResource] [MEM] [Bundle FREE - \tPTR: %#?x]",
            address(found->second.bundle.get()));
    resources_.erase(found);
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[NuvResource] [%s::deleteResource] [Resource successfully deleted (Id:%s)]", id);
    return ErrorCode::kOk;
}

int AbstractStorageManager::deleteResources(const std::string& target)
{
    if (resources_.empty()) {
        logLine(Priority::PRIO_TRACE, __LINE__,
                "[NuvResource] [%s::deleteResources] ['%s' No resources to delete]", target);
        return ErrorCode::kOk;
    }
    bool removed = false;
    for (auto entry = resources_.begin(); entry != resources_.end();) {
        if (entry->second.target != target) {
            ++entry;
            continue;
        }
        logLine(Priority::PRIO_TRACE, __LINE__,
                "[NuvResource] [%s::deleteResources] [MEM] [Bundle FREE - \tPTR: %#?x]",
                address(entry->second.bundle.get()));
        entry = resources_.erase(entry);
        removed = true;
    }
    if (removed) {
        logLine(Priority::PRIO_TRACE, __LINE__,
                "[NuvResource] [%s::deleteResources] ['%s' resources successfully deleted]", target);
    } else {
        logLine(Priority::PRIO_TRACE, __LINE__,
                "[NuvResource] [%s::deleteResources] [Unable to delete '%s' resources: resources not found]",
                target);
    }
    return ErrorCode::kOk;
}

int AbstractStorageManager::getList(std::map<std::string, std::string>* list)
{
    if (list == nullptr) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::getList] [Unable to get ID and target list: list argument is invalid]");
        return ErrorCode::kOk;
    }
    for (const auto& [id, resource] : resources_) {
        if (!list->emplace(id, resource.target).second) {
            return ErrorCode::kFailed;
        }
    }
    return ErrorCode::kOk;
}

} // namespace slice::resource
