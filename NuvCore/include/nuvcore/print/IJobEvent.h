#pragma once

#include <nuvcore/type/print/EventType.h>

#include <string>

namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace nuvcore::print {

// One event of a print job. Not changed after it is built.
class IJobEvent
{
public:
    virtual ~IJobEvent() = default;
    virtual nuvcore::type::print::EventType getType() const = 0;
    virtual std::string getDeviceName() const = 0;
    // The job's data, still owned by the event; may be null.
    virtual nuvcore::type::dictionary::StringStringDictionary* getPrintJobTaskData() const = 0;
    // A new event with a deep copy of the job data; the caller owns it.
    virtual IJobEvent* clone() = 0;
};

} // namespace nuvcore::print
