/*
 * Owns a job event for the lifetime of an unexpected event, tracing its release and the allocation
 * of each clone.
 */
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"

#include "nuvprint/print/job/unexpected/UnexpectedLog.h"
#include <nuvcore/print/IJobEvent.h>

namespace nuvprint::job::unexpected::event {

UnexpectedEvent::UnexpectedEvent(nuvcore::type::UnexpectedEventEnum kind, nuvcore::print::IJobEvent* jobEvent)
    : kind_(kind), jobEvent_(jobEvent)
{
}

UnexpectedEvent::~UnexpectedEvent()
{
    if (jobEvent_ != nullptr) {
        // Traced before the delete, while the pointer is still valid. typeid is applied to the
        // pointer, so the declared pointer type is logged, not the object's class.
        traceFree(typeid(jobEvent_), jobEvent_);
        delete jobEvent_;
    }
}

UnexpectedEvent* UnexpectedEvent::Clone() const
{
    nuvcore::print::IJobEvent* copy = nullptr;
    if (jobEvent_ != nullptr) {
        copy = jobEvent_->clone();
        traceAlloc(typeid(copy), copy);
    }
    return new UnexpectedEvent(kind_, copy);
}

} // namespace nuvprint::job::unexpected::event
