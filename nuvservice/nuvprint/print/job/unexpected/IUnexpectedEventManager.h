#pragma once

#include <nuvcore/type/ActionEventTypeEnum.h>
#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvservice/nuvprint/print/job/unexpected/IUnexpectedEventCollector.h>

#include <string>
#include <vector>

namespace nuvprint::job::unexpected {

namespace event {
class UnexpectedEvent;
}

// The job's unexpected event and the answer chosen for it, shared by the
// job's thread and the threads of the operator's requests.
// Results: 0 done, 1 not initialised or a missing argument, 65 no waiting
// event, 66 the answer is not offered, 67 the answer names another event.
class IUnexpectedEventManager
{
public:
    virtual ~IUnexpectedEventManager() = default;
    // The printer name is borrowed; deviceType 1 trivial, 2 standard, 3 Montaro.
    virtual int Initialize(const std::string* deviceName, int deviceType) = 0;
    virtual int SetEventAction(nuvcore::type::UnexpectedEventEnum event,
                               nuvcore::type::ActionEventTypeEnum action) = 0;
    // The waiting event (NONE when there is none) and, with one, its answers.
    virtual int GetEventActions(nuvcore::type::UnexpectedEventEnum* event,
                                std::vector<nuvcore::type::ActionEventTypeEnum>* actions) = 0;
    // A type-6 event becomes the waiting one (the manager keeps a clone), a
    // type-7 event ends the wait; the caller keeps `event`.
    virtual int SetUnexpectedEvent(event::UnexpectedEvent* event) = 0;
    // Borrowed; null unlinks.
    virtual void LinkToJobDataCollector(IUnexpectedEventCollector* collector) = 0;
    // 0 while no answer is chosen.
    virtual nuvcore::type::ActionEventTypeEnum GetSelectedEventAction() = 0;
    // The answer chosen for the event whose wait the last type-7 event
    // ended, 0 when none was chosen or once another event waits. No answer
    // is taken after that end, so it is the operator's last word on it.
    virtual nuvcore::type::ActionEventTypeEnum GetEndedEventAction() = 0;
};

} // namespace nuvprint::job::unexpected
