#pragma once

#include <nuvcore/type/ActionEventTypeEnum.h>
#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvcore/type/print/EventType.h>

#include <string>

namespace nuvprint::job::unexpected {

// The part of a job's data collector that records the job's unexpected
// events and the answers given to them.
class IUnexpectedEventCollector
{
public:
    virtual ~IUnexpectedEventCollector() = default;
    virtual void addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum event,
                                    nuvcore::type::print::EventType type, std::string printerName) = 0;
    virtual void setUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                          nuvcore::type::ActionEventTypeEnum action) = 0;
};

} // namespace nuvprint::job::unexpected
