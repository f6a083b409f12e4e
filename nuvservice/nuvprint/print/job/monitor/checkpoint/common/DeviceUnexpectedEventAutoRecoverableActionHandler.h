#pragma once

#include "nuvprint/print/job/monitor/checkpoint/common/AbstractDeviceUnexpectedEventRecordActionHandler.h"

#include <vector>

namespace nuvprint::job::monitor::checkpoint::common {

// Writes the time of the current notification, whole seconds of the wall
// clock, into the five period entries of an existing record; the counters
// keep their values. A printer without a record is left alone.
class DeviceUnexpectedEventAutoRecoverableActionHandler
    : public AbstractDeviceUnexpectedEventRecordActionHandler
{
public:
    // The period entries, in the order they are set.
    static const std::vector<const std::string*>& periodKeys();

    DeviceUnexpectedEventAutoRecoverableActionHandler(nuvcore::type::DeviceTypeEnum deviceType,
                                                      Trigger trigger, ICheckpointActionHandler* next);

protected:
    const char* className() const override { return "DeviceUnexpectedEventAutoRecoverableActionHandler"; }
    void update(unsigned int readResult, Record& record, const std::string& printerKey,
                CheckpointActionContext& context, const DeviceStatusMap& status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::common
