#pragma once

#include "nuvprint/print/job/unexpected/AbstractUnEventEvaluator.h"

#include <initializer_list>

namespace nuvprint::job::unexpected {

// One check of a link: a state raised gives an event.
struct StatusCheck
{
    nuvcore::type::DeviceStatusEnum status;
    nuvcore::type::UnexpectedEventEnum event;
};

// The event of the first check whose state is raised and whose event is not
// filtered; NONE when no check decides.
inline nuvcore::type::UnexpectedEventEnum
firstRaised(const DeviceStatusMap& statusMap, const AbstractUnEventEvaluator::Filtered& filteredEvents,
            std::initializer_list<StatusCheck> checks)
{
    for (const StatusCheck& check : checks)
        if (statusMap.isRaised(check.status) &&
            !AbstractUnEventEvaluator::IsUnexpectedEventFiltered(check.event, filteredEvents))
            return check.event;
    return nuvcore::type::UnexpectedEventEnum::NONE;
}

// `event` when `condition` holds and the event is not filtered, else NONE.
inline nuvcore::type::UnexpectedEventEnum raiseIf(bool condition, nuvcore::type::UnexpectedEventEnum event,
                                                  const AbstractUnEventEvaluator::Filtered& filteredEvents)
{
    return condition && !AbstractUnEventEvaluator::IsUnexpectedEventFiltered(event, filteredEvents)
               ? event
               : nuvcore::type::UnexpectedEventEnum::NONE;
}

} // namespace nuvprint::job::unexpected
