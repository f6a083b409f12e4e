/*
 * Declares the manager that keeps the current unexpected event of a print job together with a
 * selected and an ended action, and the factory that builds it behind the IUnexpectedEventManager
 * interface. A manager starts in state 0 with no event, device or collector, so the device name
 * and type and the collector have to be supplied after construction. The reader-writer lock is a
 * member beside that state.
 */
#pragma once

#include "nuvprint/print/job/unexpected/IUnexpectedEventManager.h"
#include <nuvcore/thread/ReadWritePreferringLock.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace nuvprint::job::unexpected {

class UnexpectedEventManager : public IUnexpectedEventManager
{
public:
    explicit UnexpectedEventManager(nuvcore::transversal::IProviderTransversalObject* transversal);
    ~UnexpectedEventManager() override;
    // The members are raw pointers, so a member-wise copy would leave two managers sharing one
    // event, one device name and one collector.
    UnexpectedEventManager(const UnexpectedEventManager&) = delete;
    UnexpectedEventManager& operator=(const UnexpectedEventManager&) = delete;

    int Initialize(const std::string* deviceName, int deviceType) override;
    int SetEventAction(nuvcore::type::UnexpectedEventEnum event,
                       nuvcore::type::ActionEventTypeEnum action) override;
    int GetEventActions(nuvcore::type::UnexpectedEventEnum* event,
                        std::vector<nuvcore::type::ActionEventTypeEnum>* actions) override;
    int SetUnexpectedEvent(event::UnexpectedEvent* event) override;
    void LinkToJobDataCollector(IUnexpectedEventCollector* collector) override;
    nuvcore::type::ActionEventTypeEnum GetSelectedEventAction() override;
    nuvcore::type::ActionEventTypeEnum GetEndedEventAction() override;

    // State 1 alone counts as initialised; the starting 0 does not. The lock is not taken here.
    bool IsInitialized() const { return initState_ == 1; }
    // Type 0 stands for "not given". A pointer to an empty name still passes, because the text
    // itself is not looked at.
    bool IsRequiredParametersDefined() const { return deviceName_ != nullptr && deviceType_ != 0; }

private:
    std::string printerName() const;

    int initState_ = 0;
    [[maybe_unused]] nuvcore::transversal::IProviderTransversalObject* transversal_;
    nuvcore::thread::ReadWritePreferringLock lock_;
    event::UnexpectedEvent* currentEvent_ = nullptr;
    nuvcore::type::ActionEventTypeEnum selectedAction_{};
    nuvcore::type::ActionEventTypeEnum endedAction_{};
    // Kept as a pointer so that null can mean that no name was given.
    const std::string* deviceName_ = nullptr;
    int deviceType_ = 0;
    IUnexpectedEventCollector* jobDataCollector_ = nullptr;
};

class UnexpectedEventManagerFactory
{
public:
    // A new, uninitialised manager the caller owns; `parameters` is not read.
    static IUnexpectedEventManager* Build(nuvcore::transversal::IProviderTransversalObject* transversal,
                                          const std::map<std::string, std::string>* parameters);
};

} // namespace nuvprint::job::unexpected
