/*
 * Keeps the one event a printer is waiting on, together with the operator's answer to it.
 * Initialize must succeed before the event methods accept anything. SetUnexpectedEvent then stores
 * a copy of the event and forgets the old answer, SetEventAction checks and stores a new one, and
 * GetSelectedEventAction hands it to the code that acts on it. An event of the ended type empties
 * the slot and moves the answer to where GetEndedEventAction finds it. A read-write lock guards
 * the event and both answers.
 */
#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"

#include "nuvprint/print/job/unexpected/UnexpectedLog.h"
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <cstdint>

namespace nuvprint::job::unexpected {

using nuvcore::ErrorCode;

using nuvcore::type::ActionEventTypeEnum;
using nuvcore::type::UnexpectedEventEnum;

namespace {

// The type of the job event that ends a wait.
constexpr int EventEnded = 7;

// Holds the lock for reading until the end of the scope, so that each early return releases it.
// Copying is barred because a copy would unlock a second time.
class ReadGuard
{
public:
    explicit ReadGuard(nuvcore::thread::ReadWritePreferringLock& lock) : lock_(lock) { lock_.readLock(); }
    ~ReadGuard() { lock_.readUnlock(); }
    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;

private:
    nuvcore::thread::ReadWritePreferringLock& lock_;
};

// The same for writing: needed wherever the event or an answer changes.
class WriteGuard
{
public:
    explicit WriteGuard(nuvcore::thread::ReadWritePreferringLock& lock) : lock_(lock) { lock_.writeLock(); }
    ~WriteGuard() { lock_.writeUnlock(); }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

private:
    nuvcore::thread::ReadWritePreferringLock& lock_;
};

} // namespace

UnexpectedEventManager::UnexpectedEventManager(nuvcore::transversal::IProviderTransversalObject* transversal)
    : transversal_(transversal)
{
}

// Frees the stored copy of the event. The collector belongs to someone else, so its pointer is
// only dropped.
UnexpectedEventManager::~UnexpectedEventManager()
{
    WriteGuard guard(lock_);
    if (currentEvent_ != nullptr) {
        traceFree(typeid(currentEvent_), currentEvent_);
        delete currentEvent_;
        currentEvent_ = nullptr;
    }
    jobDataCollector_ = nullptr;
}

std::string UnexpectedEventManager::printerName() const
{
    return deviceName_ == nullptr ? std::string() : *deviceName_;
}

// The name is kept as a pointer, so the caller's string must outlive the manager. A repeated call
// after success returns kOk and keeps the first name and type.
int UnexpectedEventManager::Initialize(const std::string* deviceName, int deviceType)
{
    if (IsInitialized())
        return ErrorCode::kOk;
    deviceName_ = deviceName;
    deviceType_ = deviceType;
    if (!IsRequiredParametersDefined())
        return ErrorCode::kFailed;
    // Set only after the parameters have passed the check, so a failed call can be made again with
    // better ones.
    initState_ = 1;
    return ErrorCode::kOk;
}

int UnexpectedEventManager::SetEventAction(UnexpectedEventEnum event, ActionEventTypeEnum action)
{
    logLine(Poco::Message::PRIO_DEBUG, "[NuvPrint] [UnexpectedEventManager::SetEventAction] [deviceName: %s]",
            printerName());
    if (!IsInitialized())
        return ErrorCode::kFailed;
    // Held from the check to the store, so that the waiting event can't be exchanged in between
    // and receive an answer meant for another.
    WriteGuard guard(lock_);
    if (currentEvent_ == nullptr)
        return ErrorCode::kPrintNoEventWaiting;
    if (event != currentEvent_->GetUnexpectedEvent())
        return ErrorCode::kPrintDifferentEventWaiting;
    // A kind without a row in the family's table offers nothing.
    const UnexpectedEventData* definition = findDefinition(deviceType_, event);
    // Only an action that the event's row offers is accepted; a refused one leaves the earlier
    // answer in place.
    if (definition == nullptr || !definition->hasAction(action))
        return ErrorCode::kPrintEventActionNotFound;
    // A later valid answer replaces an earlier one until the next SetUnexpectedEvent.
    selectedAction_ = action;
    if (jobDataCollector_ != nullptr)
        jobDataCollector_->setUnexpectedEventAction(event, action);
    return ErrorCode::kOk;
}

int UnexpectedEventManager::GetEventActions(UnexpectedEventEnum* event,
                                            std::vector<ActionEventTypeEnum>* actions)
{
    logLine(Poco::Message::PRIO_DEBUG,
            "[NuvPrint] [UnexpectedEventManager::GetEventActions] [deviceName: %s]", printerName());
    if (event == nullptr || actions == nullptr || !IsInitialized())
        return ErrorCode::kFailed;
    ReadGuard guard(lock_);
    // No waiting event is a success with NONE. The action list is not touched in this case, so
    // callers should look at the event first.
    if (currentEvent_ == nullptr) {
        *event = UnexpectedEventEnum::NONE;
        return ErrorCode::kOk;
    }
    *event = currentEvent_->GetUnexpectedEvent();
    const UnexpectedEventData* definition = findDefinition(deviceType_, *event);
    if (definition != nullptr)
        *actions = definition->getActionsList();
    else
        actions->clear();
    return ErrorCode::kOk;
}

// The caller keeps ownership of the event it passes, as only a clone is stored. Whatever was
// waiting before is deleted, even when the new event merely reports the end of a wait.
int UnexpectedEventManager::SetUnexpectedEvent(event::UnexpectedEvent* event)
{
    logLine(Poco::Message::PRIO_DEBUG,
            "[NuvPrint] [UnexpectedEventManager::SetUnexpectedEvent] [deviceName: %s]", printerName());
    if (event == nullptr || !IsInitialized())
        return ErrorCode::kFailed;
    WriteGuard guard(lock_);
    if (currentEvent_ != nullptr) {
        traceFree(typeid(currentEvent_), currentEvent_);
        delete currentEvent_;
        currentEvent_ = nullptr;
    }
    nuvcore::print::IJobEvent* jobEvent = event->GetJobEvent();
    const auto type = jobEvent != nullptr ? jobEvent->getType() : nuvcore::type::print::EventType{};
    // An event without a job event counts as a new wait. Only type 7 is not stored, which leaves
    // the slot empty, and SetEventAction then reports that nothing is waiting.
    if (jobEvent == nullptr || static_cast<int>(type) != EventEnded) {
        currentEvent_ = event->Clone();
        if (nuvcore::Log::get("NuvService").passes(Poco::Message::PRIO_DEBUG))
            nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                .log("[TRMXSlMontaro] [UnexpectedEventManager::SetUnexpectedEvent] [MEM] [ALLOC - NEW "
                     "UnexpectedEvent \tPTR: %#?x]",
                     reinterpret_cast<std::uintptr_t>(currentEvent_));
    }
    // The collector hears of the end of a wait as well as its start, and gets an empty printer
    // name when there is no job event.
    if (jobDataCollector_ != nullptr)
        jobDataCollector_->addUnexpectedEvent(event->GetUnexpectedEvent(), type,
                                              jobEvent != nullptr ? jobEvent->getDeviceName()
                                                                  : std::string());
    // The answer must be copied before the next line clears it. After CANCEL and then an ended
    // event, the ended answer is CANCEL and the selected one is empty; the next new event empties
    // both.
    endedAction_ = static_cast<int>(type) == EventEnded ? selectedAction_ : ActionEventTypeEnum{};
    selectedAction_ = ActionEventTypeEnum{};
    return ErrorCode::kOk;
}

// The collector is borrowed and must stay alive while it is linked; null ends the reporting.
void UnexpectedEventManager::LinkToJobDataCollector(IUnexpectedEventCollector* collector)
{
    jobDataCollector_ = collector;
}

ActionEventTypeEnum UnexpectedEventManager::GetSelectedEventAction()
{
    ReadGuard guard(lock_);
    return selectedAction_;
}

// Gives the answer that closed the last wait, for callers that ask after the event itself has
// gone.
ActionEventTypeEnum UnexpectedEventManager::GetEndedEventAction()
{
    ReadGuard guard(lock_);
    return endedAction_;
}

// The caller owns the new manager and must call Initialize on it before use.
IUnexpectedEventManager*
UnexpectedEventManagerFactory::Build(nuvcore::transversal::IProviderTransversalObject* transversal,
                                     const std::map<std::string, std::string>*)
{
    return new UnexpectedEventManager(transversal);
}

} // namespace nuvprint::job::unexpected
