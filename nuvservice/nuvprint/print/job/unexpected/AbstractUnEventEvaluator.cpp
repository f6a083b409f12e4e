#include "nuvprint/print/job/unexpected/AbstractUnEventEvaluator.h"

#include "nuvprint/print/job/unexpected/UnexpectedLog.h"

#include <algorithm>

namespace nuvprint::job::unexpected {

AbstractUnEventEvaluator::AbstractUnEventEvaluator(const std::string* deviceName,
                                                   IEvaluatorServices* services,
                                                   IUnexpectedEventEvaluator* next)
    : deviceName_(deviceName), services_(services), next_(next)
{
}

AbstractUnEventEvaluator::~AbstractUnEventEvaluator()
{
    if (next_ != nullptr) {
        traceFree(typeid(next_), next_);
        delete next_;
        next_ = nullptr;
    }
}

AbstractUnEventEvaluator::Event AbstractUnEventEvaluator::Evaluate(const DeviceStatusMap* statusMap,
                                                                   Filtered& filteredEvents)
{
    if (statusMap == nullptr)
        return Event::NONE;
    const Event own = evaluateOwn(*statusMap, filteredEvents);
    return own != Event::NONE ? own : evaluateNext(statusMap, filteredEvents);
}

AbstractUnEventEvaluator::Event AbstractUnEventEvaluator::evaluateNext(const DeviceStatusMap* statusMap,
                                                                       Filtered& filteredEvents)
{
    return next_ == nullptr ? Event::NONE : next_->Evaluate(statusMap, filteredEvents);
}

bool AbstractUnEventEvaluator::IsUnexpectedEventFiltered(Event event, const Filtered& filteredEvents)
{
    return std::find(filteredEvents.begin(), filteredEvents.end(), event) != filteredEvents.end();
}

bool AbstractUnEventEvaluator::IsOptionPresent(const char* option)
{
    if (services_ == nullptr || option == nullptr)
        return false;
    try {
        return services_->isOptionPresent(option);
    } catch (...) {
        return false;
    }
}

const std::string& AbstractUnEventEvaluator::deviceName() const
{
    static const std::string none;
    return deviceName_ == nullptr ? none : *deviceName_;
}

} // namespace nuvprint::job::unexpected
