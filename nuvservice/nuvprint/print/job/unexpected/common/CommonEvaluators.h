#pragma once

#include "nuvprint/print/job/unexpected/AbstractUnEventEvaluator.h"

namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace nuvprint::job::unexpected::common {

// The printer's connection and supervision: status disabled, full sleep,
// offline, not supervised, supervision not settled.
class DeviceMgmtConnectivityUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Supervision being initialised, or the printer busy.
class DeviceBusyUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Ends the chain of a failed printer command: always INTERNALERROR.
class DeviceInternalErrorUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;
    Event Evaluate(const DeviceStatusMap* statusMap, Filtered& filteredEvents) override;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Ends the chain of a failed magnetic command: always ERR_MAGNETIC_DATA.
class DeviceMagCmdErrorUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;
    Event Evaluate(const DeviceStatusMap* statusMap, Filtered& filteredEvents) override;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Raises nothing itself; needs the job's data, then hands over to the next
// link, also without a reading.
class SpoolerJobDeletionUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    SpoolerJobDeletionUnEventEvaluator(const std::string* deviceName, IEvaluatorServices* services,
                                       IUnexpectedEventEvaluator* next,
                                       nuvcore::type::dictionary::StringStringDictionary* jobData);
    Event Evaluate(const DeviceStatusMap* statusMap, Filtered& filteredEvents) override;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;

private:
    nuvcore::type::dictionary::StringStringDictionary* jobData_;
};

} // namespace nuvprint::job::unexpected::common
