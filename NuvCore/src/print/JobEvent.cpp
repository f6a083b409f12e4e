#include <nuvcore/print/JobEvent.h>

#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <cstdint>

namespace nuvcore::print {

JobEvent::JobEvent(nuvcore::type::print::EventType type, std::string deviceName,
                   nuvcore::type::dictionary::StringStringDictionary* jobData)
    : type_(type), deviceName_(std::move(deviceName)), jobData_(jobData)
{
}

JobEvent::~JobEvent()
{
    MemTrace::free(typeid(jobData_), jobData_);
    delete jobData_;
}

nuvcore::type::print::EventType JobEvent::getType() const
{
    return type_;
}

std::string JobEvent::getDeviceName() const
{
    return deviceName_;
}

nuvcore::type::dictionary::StringStringDictionary* JobEvent::getPrintJobTaskData() const
{
    return jobData_;
}

IJobEvent* JobEvent::clone()
{
    nuvcore::type::dictionary::StringStringDictionary* copy = nullptr;
    if (jobData_ != nullptr) {
        copy = jobData_->clone();
        LogMessage("", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .log("[NuvCore] [JobEvent::clone] [MEM] [ALLOC - NEW StringStringDictionary \tPTR: %#?x]",
                 reinterpret_cast<std::uintptr_t>(copy));
    }
    return new JobEvent(type_, deviceName_, copy);
}

IJobEvent* JobEventFactory::build(nuvcore::type::print::EventType type, std::string deviceName,
                                  nuvcore::type::dictionary::StringStringDictionary* jobData)
{
    return new JobEvent(type, std::move(deviceName), jobData);
}

} // namespace nuvcore::print
