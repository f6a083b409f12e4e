#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <map>
#include <string>

namespace nuvprint::job::monitor::checkpoint::common {

// The frame of the handlers that keep a printer's unexpected-event record:
// they act only at before-card-print checkpoints (kinds 7 and 8) and with a
// status map; they find the printer's key, read its record and hand the read
// result to update(). The output reads handled once they act, whatever the
// record gave.
class AbstractDeviceUnexpectedEventRecordActionHandler : public AbstractCommonCheckpointActionHandler
{
public:
    using Record = std::map<std::string, std::string>;

    AbstractDeviceUnexpectedEventRecordActionHandler(nuvcore::type::DeviceTypeEnum deviceType,
                                                     Trigger trigger, ICheckpointActionHandler* next);

protected:
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) final;
    // The handler's own work on the record read with the result `readResult`.
    virtual void update(unsigned int readResult, Record& record, const std::string& printerKey,
                        CheckpointActionContext& context, const DeviceStatusMap& status) = 0;
    // Stores the record; logs "Unable to save bundle" when it is refused.
    void save(const Record& record, const std::string& printerKey, CheckpointActionContext& context) const;
    // Logs "[NuvPrint] [<class>::Handle] [<what>] [deviceName: <printer>]".
    void logLine(const CheckpointActionContext& context, const char* what) const;
};

} // namespace nuvprint::job::monitor::checkpoint::common
