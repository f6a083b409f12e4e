#pragma once

#include <nuvcore/print/IJobEvent.h>

namespace nuvcore::print {

// A job event owning its job data (may be null).
class JobEvent : public IJobEvent
{
public:
    JobEvent(nuvcore::type::print::EventType type, std::string deviceName,
             nuvcore::type::dictionary::StringStringDictionary* jobData);
    ~JobEvent() override;
    JobEvent(const JobEvent&) = delete;
    JobEvent& operator=(const JobEvent&) = delete;

    nuvcore::type::print::EventType getType() const override;
    std::string getDeviceName() const override;
    nuvcore::type::dictionary::StringStringDictionary* getPrintJobTaskData() const override;
    IJobEvent* clone() override;

private:
    nuvcore::type::print::EventType type_;
    std::string deviceName_;
    nuvcore::type::dictionary::StringStringDictionary* jobData_;
};

class JobEventFactory
{
public:
    // A new event taking over jobData; the caller owns it.
    static IJobEvent* build(nuvcore::type::print::EventType type, std::string deviceName,
                            nuvcore::type::dictionary::StringStringDictionary* jobData);
};

} // namespace nuvcore::print
