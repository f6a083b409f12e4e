#pragma once

#include <nuvcore/type/UnexpectedEventEnum.h>

namespace nuvcore::print {
class IJobEvent;
}

namespace nuvprint::job::unexpected::event {

// One unexpected event raised during a job, with the job event that carries
// it to the job's observers. Not copyable: Clone() duplicates the job event.
class UnexpectedEvent
{
public:
    // Takes over jobEvent (may be null).
    UnexpectedEvent(nuvcore::type::UnexpectedEventEnum kind, nuvcore::print::IJobEvent* jobEvent);
    ~UnexpectedEvent();
    UnexpectedEvent(const UnexpectedEvent&) = delete;
    UnexpectedEvent& operator=(const UnexpectedEvent&) = delete;

    nuvcore::type::UnexpectedEventEnum GetUnexpectedEvent() const { return kind_; }
    // Still owned by the event.
    nuvcore::print::IJobEvent* GetJobEvent() const { return jobEvent_; }
    // A new event of the same kind with a clone of the job event; the caller owns it.
    UnexpectedEvent* Clone() const;

private:
    nuvcore::type::UnexpectedEventEnum kind_;
    nuvcore::print::IJobEvent* jobEvent_;
};

} // namespace nuvprint::job::unexpected::event
