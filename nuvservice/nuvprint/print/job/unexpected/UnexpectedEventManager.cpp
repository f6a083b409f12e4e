#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"

#include "nuvprint/print/job/unexpected/UnexpectedLog.h"
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include <nuvcore/Log.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <cstdint>

namespace nuvprint::job::unexpected {

using nuvcore::type::ActionEventTypeEnum;
using nuvcore::type::UnexpectedEventEnum;

namespace {

// The type of the job event that ends a wait.
constexpr int EventEnded = 7;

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

int UnexpectedEventManager::Initialize(const std::string* deviceName, int deviceType)
{
    if (IsInitialized())
        return 0;
    deviceName_ = deviceName;
    deviceType_ = deviceType;
    if (!IsRequiredParametersDefined())
        return 1;
    initState_ = 1;
    return 0;
}

int UnexpectedEventManager::SetEventAction(UnexpectedEventEnum event, ActionEventTypeEnum action)
{
    logLine(Poco::Message::PRIO_DEBUG, "[NuvPrint] [UnexpectedEventManager::SetEventAction] [deviceName: %s]",
            printerName());
    if (!IsInitialized())
        return 1;
    WriteGuard guard(lock_);
    if (currentEvent_ == nullptr)
        return 65;
    if (event != currentEvent_->GetUnexpectedEvent())
        return 67;
    // A kind without a row in the family's table offers nothing.
    const UnexpectedEventData* definition = findDefinition(deviceType_, event);
    if (definition == nullptr || !definition->hasAction(action))
        return 66;
    selectedAction_ = action;
    if (jobDataCollector_ != nullptr)
        jobDataCollector_->setUnexpectedEventAction(event, action);
    return 0;
}

int UnexpectedEventManager::GetEventActions(UnexpectedEventEnum* event,
                                            std::vector<ActionEventTypeEnum>* actions)
{
    logLine(Poco::Message::PRIO_DEBUG,
            "[NuvPrint] [UnexpectedEventManager::GetEventActions] [deviceName: %s]", printerName());
    if (event == nullptr || actions == nullptr || !IsInitialized())
        return 1;
    ReadGuard guard(lock_);
    if (currentEvent_ == nullptr) {
        *event = UnexpectedEventEnum::NONE;
        return 0;
    }
    *event = currentEvent_->GetUnexpectedEvent();
    const UnexpectedEventData* definition = findDefinition(deviceType_, *event);
    if (definition != nullptr)
        *actions = definition->getActionsList();
    else
        actions->clear();
    return 0;
}

int UnexpectedEventManager::SetUnexpectedEvent(event::UnexpectedEvent* event)
{
    logLine(Poco::Message::PRIO_DEBUG,
            "[NuvPrint] [UnexpectedEventManager::SetUnexpectedEvent] [deviceName: %s]", printerName());
    if (event == nullptr || !IsInitialized())
        return 1;
    WriteGuard guard(lock_);
    if (currentEvent_ != nullptr) {
        traceFree(typeid(currentEvent_), currentEvent_);
        delete currentEvent_;
        currentEvent_ = nullptr;
    }
    nuvcore::print::IJobEvent* jobEvent = event->GetJobEvent();
    const auto type = jobEvent != nullptr ? jobEvent->getType() : nuvcore::type::print::EventType{};
    if (jobEvent == nullptr || static_cast<int>(type) != EventEnded) {
        currentEvent_ = event->Clone();
        if (nuvcore::Log::get("NuvService").passes(Poco::Message::PRIO_DEBUG))
            nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                .log("[TRMXSlMontaro] [UnexpectedEventManager::SetUnexpectedEvent] [MEM] [ALLOC - NEW "
                     "UnexpectedEvent \tPTR: %#?x]",
                     reinterpret_cast<std::uintptr_t>(currentEvent_));
    }
    if (jobDataCollector_ != nullptr)
        jobDataCollector_->addUnexpectedEvent(event->GetUnexpectedEvent(), type,
                                              jobEvent != nullptr ? jobEvent->getDeviceName()
                                                                  : std::string());
    selectedAction_ = ActionEventTypeEnum{};
    return 0;
}

void UnexpectedEventManager::LinkToJobDataCollector(IUnexpectedEventCollector* collector)
{
    jobDataCollector_ = collector;
}

ActionEventTypeEnum UnexpectedEventManager::GetSelectedEventAction()
{
    ReadGuard guard(lock_);
    return selectedAction_;
}

IUnexpectedEventManager*
UnexpectedEventManagerFactory::Build(nuvcore::transversal::IProviderTransversalObject* transversal,
                                     const std::map<std::string, std::string>*)
{
    return new UnexpectedEventManager(transversal);
}

} // namespace nuvprint::job::unexpected
