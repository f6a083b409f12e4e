#include "slice/resource/ResourceManager.h"

#include "slice/ErrorCode.h"
#include "slice/resource/IStorageManager.h"
#include "slice/resource/ResourceParameters.h"
#include <nuvcore/bundle/Bundle.h>

#include <Poco/UUIDGenerator.h>

#include <cstdio>
#include <vector>

namespace slice::resource {

using nuvcore::ErrorCode;

using Priority = Poco::Message::Priority;

bool ResourceManager::isIntialized(const char* operation) const
{
    if (!initialized_) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::%s] [Initialization error]", std::string(operation));
    }
    return initialized_;
}

bool ResourceManager::isResourceAccessAuthorized(const ResourceParameters& parameters,
                                                 const std::string* token)
{
    if (!parameters.isLocked()) {
        return true;
    }
    return token != nullptr && !token->empty() && *token == parameters.getLockToken();
}

IStorageManager* ResourceManager::storageOf(const ResourceParameters& parameters) const
{
    return storageManagers_[parameters.isPersistent() ? 1 : 0];
}

void ResourceManager::savePermanentNow(const char* operation)
{
    if (storageManagers_[1]->saveResources() != 0) {
        logLine(Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::%s] [Unable to save permanent resources]",
                std::string(operation));
    }
}

int ResourceManager::write(const std::string* target, std::string* id, bool idDefined, bool persistent,
                           bool allowUpdate, nuvcore::Bundle* bundle, const std::string* token)
{
    if (id == nullptr || bundle == nullptr) {
        logLine(
            Priority::PRIO_ERROR, __LINE__,
            "[SliceResource] [ResourceManager::write] [Unable to save resource: ID or bundle are invalid]");
        return ErrorCode::kFailed;
    }
    if (!isIntialized("write")) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::write] [Unable to create new resource (Id:%s)]", *id);
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    auto found = resources_.find(*id);
    if (found != resources_.end()) {
        ResourceParameters& parameters = *found->second;
        if (!allowUpdate) {
            logLine(Priority::PRIO_WARNING, __LINE__,
                    "[SliceResource] [ResourceManager::write] [Unable to update existing resource (Id:%s)]",
                    *id);
            return ErrorCode::kResourceUpdateRefused;
        }
        if (!isResourceAccessAuthorized(parameters, token)) {
            logLine(
                Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::write] [Unable to update resource (Id:%s): The resource "
                "is locked]",
                *id);
            return ErrorCode::kResourceLocked;
        }
        if (parameters.getCounter() > 0) {
            logLine(
                Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::write] [Unable to update resource (Id:%s): resource is "
                "busy]",
                *id);
            return ErrorCode::kResourceBusy;
        }
        if (storageOf(parameters)->update(*id, bundle) != 0) {
            logLine(Priority::PRIO_ERROR, __LINE__,
                    "[SliceResource] [ResourceManager::write] [Unable to create new resource (Id:%s)]", *id);
            return ErrorCode::kFailed;
        }
        if (parameters.isPersistent()) {
            savePermanentNow("write");
        }
        logLine(Priority::PRIO_TRACE, __LINE__,
                "[SliceResource] [ResourceManager::write] [Resource successfully updated (Id:%s)]", *id);
        return ErrorCode::kOk;
    }
    const std::string& owner = target != nullptr && !target->empty() ? *target : defaultTarget_;
    if (!idDefined) {
        generateResourceId(id);
        if (id->empty()) {
            logLine(
                Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::write] [Unable to save resource: unable to generate a new "
                "resource Id]");
            return ErrorCode::kFailed;
        }
    }
    if (storageManagers_[persistent ? 1 : 0]->write(owner, *id, bundle) != 0) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::write] [Unable to create new resource (Id:%s)]", *id);
        return ErrorCode::kFailed;
    }
    resources_.emplace(*id, std::make_unique<ResourceParameters>(persistent));
    resourceCount_ = static_cast<std::uint32_t>(resources_.size());
    if (persistent) {
        savePermanentNow("write");
    }
    return ErrorCode::kOk;
}

void ResourceManager::generateResourceId(std::string* id)
{
    id->clear();
    if (resources_.size() >= kMaxResourceCount) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::generateResourceId] [Unable to generate new resource Id: "
                "maximum count is reached]");
        return;
    }
    auto candidate = [this](std::uint32_t number) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%06u", number);
        return idPrefix_ + digits;
    };
    const std::uint32_t start = nextIdNumber_ <= kMaxResourceCount ? nextIdNumber_ : 1;
    nextIdNumber_ = start;
    while (id->empty() && nextIdNumber_ <= kMaxResourceCount) {
        const std::string next = candidate(nextIdNumber_);
        if (resources_.count(next) == 0) {
            *id = next;
        }
        ++nextIdNumber_;
    }
    for (std::uint32_t number = 1; id->empty() && number < start; ++number) {
        const std::string next = candidate(number);
        if (resources_.count(next) == 0) {
            *id = next;
            nextIdNumber_ = number;
        }
    }
}

int ResourceManager::read(const std::string* id, nuvcore::Bundle** bundle, const std::string* token)
{
    return internalRead(id, bundle, true, token);
}

int ResourceManager::readWithLock(const std::string* id, nuvcore::Bundle** bundle, const std::string* token)
{
    return internalRead(id, bundle, false, token);
}

bool ResourceManager::admit(bool argumentsGiven, const std::string* id, const Refusals& refusals) const
{
    if (!argumentsGiven) {
        logLine(Priority::PRIO_ERROR, __LINE__, refusals.invalidArguments);
        return false;
    }
    if (!isIntialized(refusals.operation)) {
        logLine(Priority::PRIO_ERROR, __LINE__, refusals.notInitialised, *id);
        return false;
    }
    return true;
}

ResourceParameters* ResourceManager::find(const std::string& id, const std::string* token,
                                          const Refusals& refusals, int* result)
{
    auto found = resources_.find(id);
    if (found == resources_.end()) {
        logLine(refusals.notFoundPriority, __LINE__, refusals.notFound, id);
        *result = ErrorCode::kResourceNotFound;
        return nullptr;
    }
    if (refusals.locked != nullptr && !isResourceAccessAuthorized(*found->second, token)) {
        logLine(Priority::PRIO_WARNING, __LINE__, refusals.locked, id);
        *result = ErrorCode::kResourceLocked;
        return nullptr;
    }
    return found->second.get();
}

int ResourceManager::internalRead(const std::string* id, nuvcore::Bundle** bundle, bool deepCopy,
                                  const std::string* token)
{
    static const Refusals refusals{
        "internalRead",
        "[SliceResource] [ResourceManager::internalRead] [Unable to read resource: ID is invalid]",
        "[SliceResource] [ResourceManager::internalRead] [Unable to read resource (Id:%s)",
        Priority::PRIO_DEBUG,
        "[SliceResource] [ResourceManager::internalRead] [Unable to read resource (Id:%s): resource not "
        "found]",
        "[SliceResource] [ResourceManager::internalRead] [Unable to read resource (Id:%s): The resource is "
        "locked]"};
    if (!admit(id != nullptr && bundle != nullptr, id, refusals)) {
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    int result = ErrorCode::kFailed;
    ResourceParameters* parameters = find(*id, token, refusals, &result);
    if (parameters == nullptr) {
        return result;
    }
    result = ErrorCode::kFailed;
    if (parameters->isPersistent()) {
        if (deepCopy) {
            result = storageManagers_[1]->read(*id, true, bundle);
        } else {
            logLine(
                Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::internalRead] [Unable to read resource (Id:%s). Use read "
                "method to read persistent resource]",
                *id);
        }
    } else {
        result = storageManagers_[0]->read(*id, deepCopy, bundle);
        if (result == 0 && !deepCopy) {
            parameters->incrementCounter();
        }
    }
    if (result != 0) {
        logLine(Priority::PRIO_ERROR, __LINE__, refusals.notInitialised, *id);
        return ErrorCode::kFailed;
    }
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[SliceResource] [ResourceManager::internalRead] [reading resource successfully done (Id:%s)]",
            *id);
    return ErrorCode::kOk;
}

int ResourceManager::releaseReadWithLock(const std::string* id, const std::string* token)
{
    static const Refusals refusals{
        "releaseReadWithLock",
        "[SliceResource] [ResourceManager::releaseReadWithLock] [Unable to release the write lock of the "
        "resource: ID is invalid]",
        "[SliceResource] [ResourceManager::releaseReadWithLock] [Unable to release the write lock of the "
        "resource (Id:%s): internal error]",
        Priority::PRIO_WARNING,
        "[SliceResource] [ResourceManager::releaseReadWithLock] [Unable to release the write lock of the "
        "resource (Id:%s): resource not found]",
        "[SliceResource] [ResourceManager::releaseReadWithLock] [Unable to release the write lock of the "
        "resource (Id:%s): The resource is locked]"};
    if (!admit(id != nullptr, id, refusals)) {
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    int result = ErrorCode::kFailed;
    ResourceParameters* parameters = find(*id, token, refusals, &result);
    if (parameters == nullptr) {
        return result;
    }
    if (parameters->isPersistent()) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::releaseReadWithLock] [Unable to release the write lock of the "
            "resource (Id:%s): write lock is not supported by persistent resource]",
            *id);
        return ErrorCode::kResourceNotPossible;
    }
    parameters->decrementCounter();
    logLine(
        Priority::PRIO_TRACE, __LINE__,
        "[SliceResource] [ResourceManager::releaseReadWithLock] [Resource (Id:%s) released. Resource users "
        "count:%d]",
        *id, static_cast<int>(parameters->getCounter()));
    return ErrorCode::kOk;
}

int ResourceManager::deleteResource(const std::string* id, const std::string* token)
{
    static const Refusals refusals{
        "deleteResource",
        "[SliceResource] [ResourceManager::deleteResource] [Unable to delete resource: ID is invalid]",
        "[SliceResource] [ResourceManager::deleteResource] [Unable to delete resource (Id:%s):: internal "
        "error]",
        Priority::PRIO_DEBUG,
        "[SliceResource] [ResourceManager::deleteResource] [Unable to delete resource (Id:%s): resource not "
        "found]",
        "[SliceResource] [ResourceManager::deleteResource] [Unable to delete resource (Id:%s): The resource "
        "is "
        "locked]"};
    if (!admit(id != nullptr, id, refusals)) {
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    int result = ErrorCode::kFailed;
    ResourceParameters* parameters = find(*id, token, refusals, &result);
    if (parameters == nullptr) {
        return result;
    }
    if (parameters->getCounter() > 0) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::deleteResource] [Unable to delete resource (Id:%s): resource "
            "is busy]",
            *id);
        return ErrorCode::kResourceBusy;
    }
    result = storageOf(*parameters)->deleteResource(*id);
    if (result != 0) {
        return result;
    }
    const bool persistent = parameters->isPersistent();
    resources_.erase(*id);
    resourceCount_ = static_cast<std::uint32_t>(resources_.size());
    if (persistent) {
        savePermanentNow("deleteResource");
    }
    return ErrorCode::kOk;
}

bool ResourceManager::mergedList(std::map<std::string, std::string>* list)
{
    storageManagers_[1]->getList(list);
    storageManagers_[0]->getList(list);
    return list->size() == resources_.size();
}

int ResourceManager::deleteResources(const std::string* target, const std::string* token)
{
    const std::string& name = target != nullptr && !target->empty() ? *target : defaultTarget_;
    if (!isIntialized("deleteResources")) {
        logLine(
            Priority::PRIO_ERROR, __LINE__,
            "[SliceResource] [ResourceManager::deleteResources] [Unable to delete '%s' resources: internal "
            "error]",
            name);
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    if (resources_.empty()) {
        return ErrorCode::kOk;
    }
    std::map<std::string, std::string> list;
    if (!mergedList(&list)) {
        logLine(
            Priority::PRIO_ERROR, __LINE__,
            "[SliceResource] [ResourceManager::deleteResources] [Unable to delete '%s' resources: internal "
            "error]",
            name);
        return ErrorCode::kFailed;
    }
    std::vector<Registry::iterator> matching;
    bool persistent = false;
    for (const auto& [id, owner] : list) {
        auto found = resources_.find(id);
        if (owner != name || found == resources_.end()) {
            continue;
        }
        const ResourceParameters& parameters = *found->second;
        if (!isResourceAccessAuthorized(parameters, token)) {
            logLine(
                Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::deleteResources] [Unable to delete resource (Id:%s): The "
                "resource is locked]",
                id);
            return ErrorCode::kResourceLocked;
        }
        if (parameters.getCounter() > 0) {
            logLine(
                Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::deleteResources] [Unable to delete resource (Id:%s): The "
                "resource is busy]",
                id);
            return ErrorCode::kResourceBusy;
        }
        persistent = persistent || parameters.isPersistent();
        matching.push_back(found);
    }
    if (matching.empty()) {
        return ErrorCode::kResourceBusy;
    }
    const int permanent = storageManagers_[1]->deleteResources(name);
    const int memory = storageManagers_[0]->deleteResources(name);
    for (Registry::iterator entry : matching) {
        resources_.erase(entry);
    }
    resourceCount_ = static_cast<std::uint32_t>(resources_.size());
    if (persistent) {
        savePermanentNow("deleteResources");
    }
    if (permanent != 0 || memory != 0) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::deleteResources] [Unable to delete '%s' resources]", name);
        return ErrorCode::kFailed;
    }
    return ErrorCode::kOk;
}

int ResourceManager::getTargetsList(std::set<std::string>* targets)
{
    if (targets == nullptr) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::getTargetsList] [Unable to get targets list: invalid "
                "parameters]");
        return ErrorCode::kFailed;
    }
    if (!isIntialized("getTargetsList")) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::getTargetsList] [Unable to get targets list: internal "
                "error 2]");
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    if (resources_.empty()) {
        return ErrorCode::kOk;
    }
    std::map<std::string, std::string> list;
    if (!mergedList(&list)) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceManager::getTargetsList] [Unable to get targets list: internal "
                "error 1]");
        return ErrorCode::kFailed;
    }
    for (const auto& [id, target] : list) {
        targets->insert(target);
    }
    return ErrorCode::kOk;
}

int ResourceManager::lockResource(const std::string* id, std::string* token)
{
    static const Refusals refusals{
        "lockResource",
        "[SliceResource] [ResourceManager::lockResource] [Unable to lock resource : invalid parameters]",
        "[SliceResource] [ResourceManager::lockResource] [Unable to lock resource (Id:%s): internal error]",
        Priority::PRIO_WARNING,
        "[SliceResource] [ResourceManager::lockResource] [Unable to lock resource (Id:%s): resource not "
        "found]",
        nullptr};
    if (!admit(id != nullptr && token != nullptr, id, refusals)) {
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    int result = ErrorCode::kFailed;
    ResourceParameters* parameters = find(*id, nullptr, refusals, &result);
    if (parameters == nullptr) {
        return result;
    }
    if (parameters->isLocked()) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::lockResource] [Unable to lock resource (Id:%s): the resource "
            "is already locked]",
            *id);
        return ErrorCode::kResourceLocked;
    }
    if (parameters->getCounter() > 0) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::lockResource] [Unable to lock resource (Id:%s): resource is "
            "busy]",
            *id);
        return ErrorCode::kResourceBusy;
    }
    const std::string made = Poco::UUIDGenerator::defaultGenerator().create().toString();
    parameters->setLockToken(&made);
    *token = made;
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[SliceResource] [ResourceManager::lockResource] [Resource (Id:%s) locked]", *id);
    return ErrorCode::kOk;
}

int ResourceManager::unlockResource(const std::string* id, const std::string* token)
{
    static const Refusals refusals{
        "unlockResource",
        "[SliceResource] [ResourceManager::unlockResource] [Unable to unlock resource : invalid parameters]",
        "[SliceResource] [ResourceManager::unlockResource] [Unable to unlock the resource (Id:%s): internal "
        "error]",
        Priority::PRIO_WARNING,
        "[SliceResource] [ResourceManager::unlockResource] [Unable to unlock the resource: resource not "
        "found "
        "(Id:%s)]",
        nullptr};
    if (!admit(id != nullptr && token != nullptr && !token->empty(), id, refusals)) {
        return ErrorCode::kFailed;
    }
    Lock lock(mutex_);
    int result = ErrorCode::kFailed;
    ResourceParameters* parameters = find(*id, nullptr, refusals, &result);
    if (parameters == nullptr) {
        return result;
    }
    if (!parameters->isLocked()) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[SliceResource] [ResourceManager::unlockResource] [Unable to unlock the resource (Id:%s). The "
            "resource is not locked]",
            *id);
        return ErrorCode::kResourceNotPossible;
    }
    if (*token != parameters->getLockToken()) {
        logLine(Priority::PRIO_WARNING, __LINE__,
                "[SliceResource] [ResourceManager::unlockResource] [Unable to unlock resource (Id:%s): token "
                "(%s) "
                "is invalid]",
                *id, *token);
        return ErrorCode::kFailed;
    }
    parameters->setLockToken(nullptr);
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[SliceResource] [ResourceManager::unlockResource] [resource (Id:%s) unlocked]", *id);
    return ErrorCode::kOk;
}

std::uint32_t ResourceManager::count()
{
    Lock lock(mutex_);
    return resourceCount_;
}

} // namespace slice::resource
