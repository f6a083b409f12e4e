#include "slice/print/list/JobItemManager.h"

#include "slice/ErrorCode.h"
#include "slice/print/job/IJobSupervisor.h"
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <Poco/Thread.h>

namespace slice::print::list {

using nuvcore::ErrorCode;

namespace {

constexpr long kUserPollMs = 50;

nuvcore::LogStream debug(int sourceLine)
{
    return nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, sourceLine).log();
}

} // namespace

JobItemManager::JobItemManager(job::IJobSupervisor* supervisor,
                               nuvcore::type::dictionary::StringStringDictionary* data)
    : jobSupervisor_(supervisor), printJobTaskData_(data)
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

JobItemManager::~JobItemManager()
{
    debug(__LINE__)
        << "[SlicePrint] [JobItemManager::~JobItemManager] [Object LifeLine] [Start destruction : "
           "JobItemManager ("
        << static_cast<const void*>(this) << ")]";
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    {
        // Held to the end: takers find the item busy, releases still pass.
        Poco::Mutex::ScopedLock refuse(actionMutex_);
        while (isCurrentlyUsed()) {
            Poco::Thread::sleep(kUserPollMs);
        }
        nuvcore::MemTrace::free(typeid(jobSupervisor_), jobSupervisor_);
        delete jobSupervisor_;
        jobSupervisor_ = nullptr;
        nuvcore::MemTrace::free(typeid(printJobTaskData_), printJobTaskData_);
        delete printJobTaskData_;
        printJobTaskData_ = nullptr;
    }
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

job::IJobSupervisor* JobItemManager::GetJobSupervisorForAction()
{
    debug(__LINE__) << "[SlicePrint] [JobItemManager::GetJobSupervisorForAction]";
    if (!actionMutex_.tryLock()) {
        return nullptr;
    }
    {
        Poco::Mutex::ScopedLock counting(counterMutex_);
        ++usageCounter_;
    }
    actionMutex_.unlock();
    return jobSupervisor_;
}

int JobItemManager::ReleaseJobSupervisorForAction()
{
    debug(__LINE__) << "[SlicePrint] [JobItemManager::ReleaseJobSupervisorForAction]";
    Poco::Mutex::ScopedLock counting(counterMutex_);
    if (usageCounter_ > 0) {
        --usageCounter_;
    }
    return ErrorCode::kOk;
}

nuvcore::type::dictionary::StringStringDictionary* JobItemManager::GetPrintJobTaskData()
{
    return printJobTaskData_;
}

void JobItemManager::SetPrintJobTaskData(nuvcore::type::dictionary::StringStringDictionary* data)
{
    delete printJobTaskData_;
    printJobTaskData_ = data;
}

bool JobItemManager::isCurrentlyUsed()
{
    debug(__LINE__) << "[SlicePrint] [JobItemManager::isCurrentlyUsed] [JobItemManager: "
                    << static_cast<const void*>(this) << "]";
    Poco::Mutex::ScopedLock counting(counterMutex_);
    debug(__LINE__) << "[SlicePrint] [JobItemManager::isCurrentlyUsed] [Counter: " << usageCounter_ << "]";
    return usageCounter_ != 0;
}

IJobItemManager* JobItemManagerFactory::Build(job::IJobSupervisor* supervisor,
                                              nuvcore::type::dictionary::StringStringDictionary* data)
{
    auto* item = new JobItemManager(supervisor, data);
    nuvcore::MemTrace::alloc(typeid(item), item);
    return item;
}

} // namespace slice::print::list
