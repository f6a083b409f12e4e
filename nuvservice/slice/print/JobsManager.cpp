/*
 * Keeps the list of print jobs, at most one per printer, and carries each from its add through
 * loans to its removal. An add asks the Devices slice for the printer's type, builds a supervisor
 * of that family and lists it with a copy of the job data. Initialize has to succeed before jobs
 * are accepted, and lifeState_ (0 new, 1 running, 2 being destroyed) turns callers away at other
 * times. jobsMutex_ covers adds, removals and lookups, while actionMutex_ covers borrowing and
 * returning supervisors. Events go out after jobsMutex_ is released, except during destruction.
 */
#include "slice/print/JobsManager.h"

#include "slice/ErrorCode.h"
#include "slice/print/JobCardRecord.h"
#include "slice/print/TracedDelete.h"
#include "slice/print/job/JobSupervisorFactory.h"
#include "slice/print/list/JobItemManager.h"
#include "slice/print/list/JobMapListManager.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>

#include <Poco/Any.h>
#include <Poco/Thread.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace slice::print {

using nuvcore::ErrorCode;

namespace {

using Dictionary = nuvcore::type::dictionary::StringStringDictionary;
using Global = nuvcore::print::Global;
using nuvcore::type::DeviceTypeEnum;

// Also bounds how long a waiting caller takes to notice that the manager is being destroyed.
constexpr long kLockPollMs = 10;
// The largest number that fits the six digits of a generated id.
constexpr int kLastJobNumber = 999999;

constexpr int kUnknownPrinter = ErrorCode::kPrintDeviceNotFound;
constexpr int kNoPrinterName = ErrorCode::kPrintJobParametersMissing;
constexpr int kPrinterBusy = ErrorCode::kPrintSessionInProgress;
// A taken id and an unknown id share one code; only the method that was called tells them apart.
constexpr int kJobIdTaken = ErrorCode::kPrintInvalidSession;
constexpr int kJobIdUnknown = ErrorCode::kPrintInvalidSession;
// The Devices slice's answer for a printer it does not list.
constexpr int kDevicesUnknownPrinter = ErrorCode::kDevicesDeviceNotFound;

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

// A type that matches none of the three keys is not an error here: DT_UNKNOWN goes on to the
// supervisor factory, which decides what to build for it.
DeviceTypeEnum familyOf(const std::string& type)
{
    using Keys = nuvcore::type::DeviceDataManagerFactory;
    if (type == Keys::_cstIDeviceDataKeyTypeValueTrivial) {
        return DeviceTypeEnum::DT_TRIVIAL;
    }
    if (type == Keys::_cstIDeviceDataKeyTypeValueStdNuvara) {
        return DeviceTypeEnum::DT_NUVARA;
    }
    if (type == Keys::_cstIDeviceDataKeyTypeValueMontaro) {
        return DeviceTypeEnum::DT_MONTARO;
    }
    return DeviceTypeEnum::DT_UNKNOWN;
}

// The device data the Devices slice put in an out-object, as one of the
// forms it answers with.
std::string typeOf(const Poco::Any& data)
{
    using Keys = nuvcore::type::DeviceDataManagerFactory;
    // The type is tested before the cast because Poco::AnyCast throws when the held type differs.
    // A null pointer, a missing key or another held type all end as an empty text.
    if (data.type() == typeid(Dictionary*)) {
        Dictionary* dictionary = Poco::AnyCast<Dictionary*>(data);
        return dictionary != nullptr ? dictionary->getValue(Keys::_cstIDeviceDataKeyType, "") : std::string();
    }
    using TextMap = std::map<std::string, std::string>;
    if (data.type() == typeid(TextMap*)) {
        const TextMap* map = Poco::AnyCast<TextMap*>(data);
        // With a null map the iterator is only a placeholder; the null test on the next line runs
        // first, so it is never compared or dereferenced.
        auto found = map != nullptr ? map->find(Keys::_cstIDeviceDataKeyType) : TextMap::const_iterator();
        return map != nullptr && found != map->end() ? found->second : std::string();
    }
    return {};
}

} // namespace

const std::string JobsManager::_CstTrmxJobIdPrefix = "JOB";
// Static, so the numbering goes on when a manager is destroyed and another one is built in the
// same process. A new process starts again at JOB000001.
int JobsManager::_trmxJobId = 0;

JobsManager::JobsManager(nuvcore::transversal::IProviderTransversalObject* provider, job::JobParts parts)
    : provider_(provider), parts_(std::move(parts))
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

JobsManager::~JobsManager()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    {
        // State 2 is set before jobsMutex_ is requested, so callers polling in lockJobs give up
        // instead of competing for it. Taking actionMutex_ lets a borrow or return call already
        // running finish first; later borrow calls get null.
        Poco::Mutex::ScopedLock action(actionMutex_);
        lifeState_ = 2;
    }
    {
        // Waits for an add, removal or lookup still in progress, so the jobs are not freed under
        // it.
        Poco::Mutex::ScopedLock jobs(jobsMutex_);
        FreeResources();
    }
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

// Polls instead of blocking, so a waiting caller can leave once destruction starts. On true the
// caller holds jobsMutex_ and has to release it, mostly by adopting it into a unique_lock. The
// state is looked at only while the lock is busy, so callers check lifeState_ again after getting
// it.
bool JobsManager::lockJobs()
{
    while (!jobsMutex_.tryLock()) {
        if (lifeState_ == 2) {
            return false;
        }
        Poco::Thread::sleep(kLockPollMs);
    }
    return true;
}

int JobsManager::Initialize(Poco::Event* interruptEvent, nuvcore::slice::IOutSliceEntryPoint* outbound,
                            nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier)
{
    if (!lockJobs()) {
        return ErrorCode::kFailed;
    }
    std::unique_lock<Poco::Mutex> held(jobsMutex_, std::adopt_lock);
    // A repeated call on a running manager changes nothing and answers 0, keeping the first call's
    // pointers. Without an outbound entry point or a list the state stays 0, so a later call can
    // try again.
    if (lifeState_ == 0) {
        interruptEvent_ = interruptEvent;
        outbound_ = outbound;
        jobNotifier_ = jobNotifier;
        if (outbound_ != nullptr) {
            jobs_ = list::JobListManagerFactory::Build(list::PrintJobTasksListManagerType_Map);
            if (jobs_ != nullptr) {
                nuvcore::MemTrace::alloc(typeid(jobs_), jobs_);
                lifeState_ = 1;
                // The records of jobs whose end this service never saw
                // (removed from CUPS while held) do not pile up.
                JobCardRecord::DropWrittenBefore(std::chrono::system_clock::now() - JobCardRecord::kKeptFor);
            }
        }
    }
    return lifeState_ == 1 ? 0 : 1;
}

nuvcore::IItemManagingEvent<Dictionary*>* JobsManager::GetItemManagingEvent()
{
    return this;
}

// The Devices slice gets ids, not pointers: the printer's name and an empty out-object are
// registered, and their ids travel with the push. addJob calls this with jobsMutex_ held, so other
// adds and lookups wait until the push returns.
int JobsManager::askFamily(const std::string& deviceName, DeviceTypeEnum* family)
{
    auto* registry =
        provider_ != nullptr
            ? static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"))
            : nullptr;
    if (registry == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [JobsManager::OnAddingItem] [cannot get RegisteredObjectProvider]";
        return ErrorCode::kFailed;
    }
    std::string name = deviceName;
    Poco::Any in(&name);
    Poco::Any out;
    std::string inId;
    std::string outId;
    if (registry->Register(&in, &inId) != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [JobsManager::OnAddingItem] [cannot register in object pointer]";
        return ErrorCode::kFailed;
    }
    if (registry->Register(&out, &outId) != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [JobsManager::OnAddingItem] [cannot register out object pointer]";
        // The cleanup object does not exist yet at this point, so the first registration is undone
        // by hand.
        registry->Unregister(inId);
        return ErrorCode::kFailed;
    }
    // The device data go back to the registry on every path, whatever the push threw.
    struct Cleanup
    {
        nuvcore::IObjectManager* registry;
        Poco::Any* out;
        const std::string& inId;
        const std::string& outId;
        ~Cleanup()
        {
            // `cleanup` is declared after the name and both Any objects, so it is destroyed before
            // them and the registry keeps no pointer to a dead local. It also runs after typeOf
            // has copied the type text out of the device data.
            registry->Delete(out);
            registry->Unregister(outId);
            registry->Unregister(inId);
        }
    } cleanup{registry, &out, inId, outId};
    const int answer =
        outbound_->Push("DevicesSlice", nuvcore::slice::DevicesSlice_GetDeviceData, inId, outId);
    // Only the unknown-printer answer keeps a meaning of its own; any other non-zero answer
    // becomes the general failure.
    if (answer == kDevicesUnknownPrinter) {
        return kUnknownPrinter;
    }
    if (answer != 0) {
        return ErrorCode::kFailed;
    }
    *family = familyOf(typeOf(out));
    return ErrorCode::kOk;
}

// Expects jobsMutex_ to be held and `jobData` not to be null. The checks that need no other slice
// come first, so a missing name or a busy printer costs no push. `eventData` is set only on
// success and only when there is a notifier. An id generated here stays in `jobData` even if a
// later step fails.
int JobsManager::addJob(Dictionary* jobData, Dictionary** eventData)
{
    if (lifeState_ != 1) {
        return ErrorCode::kFailed;
    }
    const std::string deviceName = jobData->getValue(Global::_cstIJobDataManagerKeyDeviceName, "");
    if (deviceName.empty()) {
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SlicePrint] [JobsManager::OnAddingItem] [parameters not defined for the item]";
        return kNoPrinterName;
    }
    // One job per printer: while printer A is mapped to JOB000004, another add for A is refused,
    // until OnRemovingItem erases the entry.
    if (deviceJobIds_.count(deviceName) != 0) {
        return kPrinterBusy;
    }
    DeviceTypeEnum family = DeviceTypeEnum::DT_UNKNOWN;
    const int asked = askFamily(deviceName, &family);
    if (asked != 0) {
        return asked;
    }
    std::string trmxJobId = jobData->getValue(Global::_cstIJobDataManagerKeyTRMXJobId, "");
    if (trmxJobId.empty()) {
        // The counter wraps before it is raised: 41 gives JOB000042, and after JOB999999 comes
        // JOB000001. An id supplied by the caller is looked up in the list instead and does not
        // move the counter.
        if (_trmxJobId == kLastJobNumber) {
            _trmxJobId = 0;
        }
        ++_trmxJobId;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%06d", _trmxJobId);
        trmxJobId = _CstTrmxJobIdPrefix + digits;
        jobData->add(Global::_cstIJobDataManagerKeyTRMXJobId, trmxJobId);
    } else if (jobs_->IsPrintJobTaskExists(trmxJobId)) {
        return kJobIdTaken;
    }
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [JobsManager::OnAddingItem] [deviceName: " << deviceName
        << "] [TrmxJobId: " << trmxJobId << "]";
    // Cloned only after the id was written, so the listed copy carries it too. Being declared
    // before the supervisor, the copy also outlives it when an early return destroys both, as the
    // supervisor was given a pointer to it.
    std::unique_ptr<Dictionary> taskData(jobData->clone());
    std::unique_ptr<job::IJobSupervisor> supervisor(
        job::JobSupervisorFactory::Build(family, provider_, parts_));
    if (supervisor == nullptr ||
        supervisor->Initialize(interruptEvent_, &deviceName, taskData.get(), outbound_, jobNotifier_) != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [JobsManager::OnAddingItem] [cannot create object 1]";
        return ErrorCode::kFailed;
    }
    std::unique_ptr<list::IJobItemManager> item(
        list::JobItemManagerFactory::Build(supervisor.get(), taskData.get()));
    if (item == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [JobsManager::OnAddingItem] [cannot create object 2]";
        return ErrorCode::kFailed;
    }
    // From here the item answers for the supervisor and the data. Both are released before Add so
    // that, when Add refuses, destroying the item is the only cleanup and nothing is freed twice.
    supervisor.release();
    Dictionary* listed = taskData.release();
    const int added = jobs_->Add(trmxJobId, item.get());
    if (added != 0) {
        return added;
    }
    // Let go only once the list has accepted the item; on the failure path above, the unique_ptr
    // still frees it.
    item.release();
    // Entered last, so a failed add never leaves the printer marked busy.
    deviceJobIds_[listed->getValue(Global::_cstIJobDataManagerKeyDeviceName, "")] = trmxJobId;
    if (jobNotifier_ != nullptr) {
        *eventData = listed->clone();
    }
    return ErrorCode::kOk;
}

int JobsManager::OnAddingItem(Dictionary* jobData)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__) << "[SlicePrint] [JobsManager::OnAddingItem]";
    if (!lockJobs()) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << "[SlicePrint] [JobsManager::OnAddingItem] [fail]";
        return ErrorCode::kFailed;
    }
    Dictionary* eventData = nullptr;
    int result = ErrorCode::kFailed;
    {
        // Adopts the lock lockJobs took and ends with this block, so the notification below runs
        // without jobsMutex_ and observers do not hold up other callers.
        std::unique_lock<Poco::Mutex> held(jobsMutex_, std::adopt_lock);
        result = jobData != nullptr ? addJob(jobData, &eventData) : ErrorCode::kFailed;
    }
    if (result != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << "[SlicePrint] [JobsManager::OnAddingItem] [fail]";
        return result;
    }
    if (eventData != nullptr) {
        notify(nuvcore::type::print::EventType::JobAdded, eventData,
               "[SlicePrint] [JobsManager::OnAddingItem] [cannot create object 3]");
    }
    return ErrorCode::kOk;
}

// Takes the job off the list under the lock, then reports it outside. The result stays kFailed
// when the lock is not obtained or the manager is not running, and becomes kJobIdUnknown when the
// id is not listed.
int JobsManager::OnRemovingItem(std::string trmxJobId)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [JobsManager::OnRemovingItem] [TRMXJobId: " << trmxJobId << "]";
    int result = ErrorCode::kFailed;
    Dictionary* removed = nullptr;
    if (lockJobs()) {
        std::unique_lock<Poco::Mutex> held(jobsMutex_, std::adopt_lock);
        if (lifeState_ == 1) {
            // Fetched before Remove, since the printer's name and the event both need it. It is
            // used after the entry is gone and then deleted or handed to notify, so it has to be
            // the caller's own copy, not the list's.
            removed = jobs_->GetPrintJobTaskData(trmxJobId);
            if (removed == nullptr) {
                result = kJobIdUnknown;
            } else {
                // Makes the printer free for its next job. Both steps happen under one lock, so no
                // add can see the printer free while the old job is still listed.
                deviceJobIds_.erase(removed->getValue(Global::_cstIJobDataManagerKeyDeviceName, ""));
                jobs_->Remove(trmxJobId);
                result = ErrorCode::kOk;
            }
        }
    }
    if (result != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [JobsManager::OnRemovingItem] [TRMXJobId: " << trmxJobId << "] [fail]";
        return result;
    }
    if (jobNotifier_ == nullptr) {
        delete removed;
        return ErrorCode::kOk;
    }
    notify(nuvcore::type::print::EventType::JobRemoved, removed,
           "[SlicePrint] [JobsManager::OnRemovingItem] [cannot create object]");
    return ErrorCode::kOk;
}

// The lock is taken and dropped without touching a job, so the call waits for a running operation
// and then fails whatever the arguments are.
int JobsManager::OnUpdatingItem(std::string, Dictionary*)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__) << "[SlicePrint] [JobsManager::OnUpdatingItem]";
    if (lockJobs()) {
        jobsMutex_.unlock();
    }
    line(Poco::Message::PRIO_ERROR, __LINE__) << "[SlicePrint] [JobsManager::OnUpdatingItem] [fail]";
    return ErrorCode::kFailed;
}

// Takes over `data`: the event gets it, or it is deleted here when no event could be built.
// jobNotifier_ must not be null, which both callers make sure of.
void JobsManager::notify(nuvcore::type::print::EventType type, Dictionary* data, const char* failure)
{
    const std::string deviceName = data->getValue(Global::_cstIJobDataManagerKeyDeviceName, "");
    std::unique_ptr<nuvcore::print::IJobEvent> event(
        nuvcore::print::JobEventFactory::build(type, deviceName, data));
    if (event == nullptr) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << failure;
        delete data;
        return;
    }
    // The event is destroyed when this method returns, so the pointer observers get is good only
    // during the call.
    jobNotifier_->NotifyObservers(event.get());
}

// An empty answer can mean no job on this printer, a manager not yet initialized or one being
// destroyed; callers cannot tell these apart.
std::string JobsManager::GetPrintJobTrmxJobId(std::string deviceName)
{
    if (!lockJobs()) {
        return {};
    }
    std::unique_lock<Poco::Mutex> held(jobsMutex_, std::adopt_lock);
    if (lifeState_ != 1) {
        return {};
    }
    auto found = deviceJobIds_.find(deviceName);
    return found != deviceJobIds_.end() ? found->second : std::string();
}

// Uses actionMutex_ rather than jobsMutex_, so this method does not wait for an add that is still
// asking the Devices slice. The mutex covers only the lookup, not the time the supervisor is on
// loan, so each loan has to be ended with ReleaseJobSupervisorForAction; LentSupervisor does that
// by itself.
job::IJobSupervisor* JobsManager::GetJobSupervisorForAction(std::string trmxJobId)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [JobsManager::GetJobSupervisorForAction] [TRMXJobId: " << trmxJobId << "]";
    Poco::Mutex::ScopedLock action(actionMutex_);
    return lifeState_ == 1 ? jobs_->GetJobSupervisorForAction(trmxJobId) : nullptr;
}

// Answers kOk even when the manager is not running, so a late return during destruction is no
// error for the borrower.
int JobsManager::ReleaseJobSupervisorForAction(std::string trmxJobId)
{
    line(Poco::Message::PRIO_DEBUG, __LINE__)
        << "[SlicePrint] [JobsManager::ReleaseJobSupervisorForAction] [TRMXJobId: " << trmxJobId << "]";
    Poco::Mutex::ScopedLock action(actionMutex_);
    if (lifeState_ == 1) {
        jobs_->ReleaseJobSupervisorForAction(trmxJobId);
    }
    return ErrorCode::kOk;
}

Dictionary* JobsManager::GetPrintJobTaskData(std::string trmxJobId)
{
    if (!lockJobs()) {
        return nullptr;
    }
    std::unique_lock<Poco::Mutex> held(jobsMutex_, std::adopt_lock);
    return lifeState_ == 1 ? jobs_->GetPrintJobTaskData(trmxJobId) : nullptr;
}

// The lock covers only the making of the iterator; the caller walks it after the lock is released.
nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<Dictionary>* JobsManager::BuildIterator()
{
    if (!lockJobs()) {
        return nullptr;
    }
    std::unique_lock<Poco::Mutex> held(jobsMutex_, std::adopt_lock);
    return lifeState_ == 1 ? jobs_->CreateIterator() : nullptr;
}

// Runs from the destructor with jobsMutex_ held and the state at 2, so an observer calling back
// from an event is refused by the state check and cannot change the list during the walk. On a
// manager that was never initialized, jobs_ is null and there is nothing to tell.
void JobsManager::FreeResources()
{
    if (jobNotifier_ != nullptr && jobs_ != nullptr) {
        std::unique_ptr<nuvcore::type::dictionary::StringObjectPtrDictionaryIterator<Dictionary>> snapshot(
            jobs_->CreateIterator());
        if (snapshot == nullptr) {
            line(Poco::Message::PRIO_ERROR, __LINE__)
                << "[SlicePrint] [JobsManager::FreeResources] [cannot create object 1]";
        } else {
            while (Dictionary* data = snapshot->Next()) {
                // The event takes over its dictionary, so it gets a clone and the data from the
                // iterator are left alone.
                Dictionary* copy = data->clone();
                std::unique_ptr<nuvcore::print::IJobEvent> event(nuvcore::print::JobEventFactory::build(
                    nuvcore::type::print::EventType::JobRemoved,
                    copy->getValue(Global::_cstIJobDataManagerKeyDeviceName, ""), copy));
                if (event == nullptr) {
                    line(Poco::Message::PRIO_ERROR, __LINE__)
                        << "[SlicePrint] [JobsManager::FreeResources] [cannot create object 2]";
                    delete copy;
                    // One event that cannot be built ends the notifications, but the jobs are
                    // still freed below.
                    break;
                }
                jobNotifier_->NotifyObservers(event.get());
            }
        }
    }
    // Comes after the walk, which reads its iterator from jobs_.
    tracedDelete(jobs_);
    deviceJobIds_.clear();
}

IJobsManager* JobsManagerFactory::Build(nuvcore::transversal::IProviderTransversalObject* provider,
                                        const std::map<std::string, std::string>*)
{
    return Build(provider, job::JobParts::standard());
}

// The manager comes back in state 0: the caller owns it and has to call Initialize before adding
// jobs.
IJobsManager* JobsManagerFactory::Build(nuvcore::transversal::IProviderTransversalObject* provider,
                                        job::JobParts parts)
{
    auto* manager = new JobsManager(provider, std::move(parts));
    nuvcore::MemTrace::alloc(typeid(manager), manager);
    return manager;
}

} // namespace slice::print
