#include "slice/print/list/JobMapListManager.h"

#include "slice/ErrorCode.h"
#include "slice/print/list/IJobItemManager.h"
#include <nuvcore/MemTrace.h>

#include <Poco/Thread.h>

#include <memory>

namespace slice::print::list {

using nuvcore::ErrorCode;

namespace {

constexpr long kUserPollMs = 50;

using Dictionary = nuvcore::type::dictionary::StringStringDictionary;

void destroyItem(IJobItemManager* item)
{
    nuvcore::MemTrace::free(typeid(item), item);
    delete item;
}

} // namespace

JobMapListManager::~JobMapListManager()
{
    Poco::Mutex::ScopedLock guard(mutex_);
    for (auto& [id, item] : jobs_) {
        destroyItem(item);
    }
    jobs_.clear();
}

int JobMapListManager::Add(std::string jobId, IJobItemManager* item)
{
    Poco::Mutex::ScopedLock guard(mutex_);
    if (item == nullptr || jobs_.count(jobId) != 0) {
        return ErrorCode::kFailed;
    }
    jobs_.emplace(std::move(jobId), item);
    return ErrorCode::kOk;
}

int JobMapListManager::Remove(std::string jobId)
{
    for (;;) {
        {
            Poco::Mutex::ScopedLock guard(mutex_);
            auto found = jobs_.find(jobId);
            if (found == jobs_.end()) {
                return ErrorCode::kOk;
            }
            if (!found->second->isCurrentlyUsed()) {
                destroyItem(found->second);
                jobs_.erase(found);
                return ErrorCode::kOk;
            }
        }
        // The holder gives the supervisor back through this list meanwhile.
        Poco::Thread::sleep(kUserPollMs);
    }
}

bool JobMapListManager::IsPrintJobTaskExists(std::string jobId)
{
    Poco::Mutex::ScopedLock guard(mutex_);
    return jobs_.count(jobId) != 0;
}

int JobMapListManager::Update(std::string jobId, Dictionary* data)
{
    Poco::Mutex::ScopedLock guard(mutex_);
    auto found = jobs_.find(jobId);
    if (found == jobs_.end() || data == nullptr) {
        return ErrorCode::kFailed;
    }
    found->second->SetPrintJobTaskData(data->clone());
    return ErrorCode::kOk;
}

Dictionary* JobMapListManager::GetPrintJobTaskData(std::string jobId)
{
    Poco::Mutex::ScopedLock guard(mutex_);
    auto found = jobs_.find(jobId);
    if (found == jobs_.end() || found->second->GetPrintJobTaskData() == nullptr) {
        return nullptr;
    }
    return found->second->GetPrintJobTaskData()->clone();
}

job::IJobSupervisor* JobMapListManager::GetJobSupervisorForAction(std::string jobId)
{
    Poco::Mutex::ScopedLock guard(mutex_);
    auto found = jobs_.find(jobId);
    return found != jobs_.end() ? found->second->GetJobSupervisorForAction() : nullptr;
}

void JobMapListManager::ReleaseJobSupervisorForAction(std::string jobId)
{
    Poco::Mutex::ScopedLock guard(mutex_);
    auto found = jobs_.find(jobId);
    if (found != jobs_.end()) {
        found->second->ReleaseJobSupervisorForAction();
    }
}

nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<Dictionary>* JobMapListManager::CreateIterator()
{
    using Iterator = nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<Dictionary>;
    Poco::Mutex::ScopedLock guard(mutex_);
    auto snapshot = std::make_unique<Iterator::Items>();
    for (const auto& [id, item] : jobs_) {
        Dictionary* data = item->GetPrintJobTaskData();
        (*snapshot)[id] = data != nullptr ? data->clone() : new Dictionary;
    }
    auto* iterator = new Iterator(snapshot.release());
    nuvcore::MemTrace::alloc(typeid(iterator), iterator);
    return iterator;
}

IJobListManager* JobListManagerFactory::Build(PrintJobTasksListManagerType type)
{
    if (type != PrintJobTasksListManagerType_Map) {
        return nullptr;
    }
    return new JobMapListManager;
}

} // namespace slice::print::list
