#pragma once

#include <nuvservice/nuvprint/print/job/unexpected/IUnexpectedEventCollector.h>

#include <mutex>
#include <string>
#include <vector>

namespace nuvtest {

// A job data collector that keeps every event and answer it is told of, in order.
class RecordingEventCollector : public nuvprint::job::unexpected::IUnexpectedEventCollector
{
public:
    struct Added
    {
        nuvcore::type::UnexpectedEventEnum event;
        int type;
        std::string printer;
    };
    struct Answered
    {
        nuvcore::type::UnexpectedEventEnum event;
        nuvcore::type::ActionEventTypeEnum action;
    };

    void addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum event, nuvcore::type::print::EventType type,
                            std::string printerName) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        added.push_back({event, static_cast<int>(type), printerName});
    }
    void setUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                  nuvcore::type::ActionEventTypeEnum action) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answered.push_back({event, action});
    }

    std::vector<Added> added;
    std::vector<Answered> answered;

private:
    std::mutex mutex_;
};

} // namespace nuvtest
