#pragma once

#include <nuvservice/nuvprint/print/job/unexpected/IUnexpectedEventEvaluator.h>

#include <map>
#include <string>
#include <vector>

namespace nuvprint::job::unexpected {

// The common part of every link: the printer, what it may ask about the
// printer, and the owned next link. Evaluate() answers NONE for a missing
// reading without asking the next link, runs the link's own checks, then
// hands over to the next link.
class AbstractUnEventEvaluator : public IUnexpectedEventEvaluator
{
public:
    using Event = nuvcore::type::UnexpectedEventEnum;
    using Filtered = std::vector<Event>;

    // deviceName and services are borrowed and must outlive the chain.
    AbstractUnEventEvaluator(const std::string* deviceName, IEvaluatorServices* services,
                             IUnexpectedEventEvaluator* next);
    ~AbstractUnEventEvaluator() override;
    AbstractUnEventEvaluator(const AbstractUnEventEvaluator&) = delete;
    AbstractUnEventEvaluator& operator=(const AbstractUnEventEvaluator&) = delete;

    Event Evaluate(const DeviceStatusMap* statusMap, Filtered& filteredEvents) override;

    IUnexpectedEventEvaluator* next() const { return next_; }

    static bool IsUnexpectedEventFiltered(Event event, const Filtered& filteredEvents);

protected:
    // The link's own checks; NONE hands over to the next link.
    virtual Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) = 0;
    Event evaluateNext(const DeviceStatusMap* statusMap, Filtered& filteredEvents);

    bool IsOptionPresent(const char* option);
    const std::string& deviceName() const;

    const std::string* deviceName_;
    IEvaluatorServices* services_;

private:
    IUnexpectedEventEvaluator* next_;
};

} // namespace nuvprint::job::unexpected
