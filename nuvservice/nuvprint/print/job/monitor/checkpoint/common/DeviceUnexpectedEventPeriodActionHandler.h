#pragma once

#include "nuvprint/print/job/monitor/checkpoint/common/AbstractDeviceUnexpectedEventRecordActionHandler.h"
#include <nuvcore/type/UnexpectedEventEnum.h>

#include <vector>

namespace nuvprint::job::monitor::checkpoint::common {

// Counts, per periodical warning, the before-card-print checkpoints during
// which the warning's condition lasts: a counter under its condition grows by
// one unless it equals its target (the warning's definition counter); without
// the condition it is set to its target. A printer without a record gets one
// with every counter at its target. A status or definition the rows need and
// do not find drops the whole update.
class DeviceUnexpectedEventPeriodActionHandler : public AbstractDeviceUnexpectedEventRecordActionHandler
{
public:
    struct CounterRow
    {
        const std::string* key;
        nuvcore::type::UnexpectedEventEnum event;
        int status;
    };
    // The rows in the order they are treated.
    static const std::vector<CounterRow>& counterRows();
    // The keys of a new record, in the order it is written.
    static const std::vector<const std::string*>& creationOrder();

    DeviceUnexpectedEventPeriodActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                             ICheckpointActionHandler* next);

protected:
    const char* className() const override { return "DeviceUnexpectedEventPeriodActionHandler"; }
    void update(unsigned int readResult, Record& record, const std::string& printerKey,
                CheckpointActionContext& context, const DeviceStatusMap& status) override;

private:
    // False when a row's status or definition is missing.
    bool updateCounters(Record& record, const std::string& ribbonMode, const DeviceStatusMap& status) const;
    void createRecord(Record& record) const;
};

} // namespace nuvprint::job::monitor::checkpoint::common
