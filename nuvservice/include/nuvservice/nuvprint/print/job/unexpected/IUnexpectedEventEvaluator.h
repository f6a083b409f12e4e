#pragma once

#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvservice/nuvprint/print/job/unexpected/DeviceStatusMap.h>

#include <map>
#include <string>
#include <vector>

namespace nuvprint::job::unexpected {

// One link of an evaluator chain: answers the first unexpected event whose
// condition holds in the reading and is not in `filteredEvents`, asking the
// next link when its own checks find nothing; NONE when no link finds one.
// Never throws.
class IUnexpectedEventEvaluator
{
public:
    virtual ~IUnexpectedEventEvaluator() = default;
    virtual nuvcore::type::UnexpectedEventEnum
    Evaluate(const DeviceStatusMap* statusMap,
             std::vector<nuvcore::type::UnexpectedEventEnum>& filteredEvents) = 0;
};

// What the evaluators ask about the printer beyond its states. Each call
// answers for the printer the chain was built for.
class IEvaluatorServices
{
public:
    virtual ~IEvaluatorServices() = default;
    // Whether the printer has the named option; false when the query fails.
    virtual bool isOptionPresent(const std::string& option) = 0;
    // The printer's unexpected-event record into *record; false when the
    // printer's id or the record cannot be read.
    virtual bool readRecord(std::map<std::string, std::string>* record) = 0;
    // Stores the whole record back; a failure is not reported.
    virtual void writeRecord(const std::map<std::string, std::string>& record) = 0;
    // The printer's "UIRibbonMode" setting as text; empty when it cannot be read.
    virtual std::string ribbonMode() = 0;
    // A fresh reading of one state; false when no reading comes back.
    virtual bool isStatusOn(nuvcore::type::DeviceStatusEnum status) = 0;
};

} // namespace nuvprint::job::unexpected
