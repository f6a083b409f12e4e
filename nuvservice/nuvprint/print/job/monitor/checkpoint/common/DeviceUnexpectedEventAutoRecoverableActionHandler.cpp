#include "nuvprint/print/job/monitor/checkpoint/common/DeviceUnexpectedEventAutoRecoverableActionHandler.h"

#include <nuvcore/print/Global.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

namespace nuvprint::job::monitor::checkpoint::common {

using nuvcore::print::Global;

const std::vector<const std::string*>& DeviceUnexpectedEventAutoRecoverableActionHandler::periodKeys()
{
    static const std::vector<const std::string*> keys = {
        &Global::RIBBON_LOW_PERIOD,       &Global::FEEDER_NEAR_EMPTY_PERIOD, &Global::LAMINATE_LOW_PERIOD,
        &Global::POWER_SUPPLY_DEF_PERIOD, &Global::CLEAR_LOW_PERIOD,
    };
    return keys;
}

DeviceUnexpectedEventAutoRecoverableActionHandler::DeviceUnexpectedEventAutoRecoverableActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractDeviceUnexpectedEventRecordActionHandler(deviceType, trigger, next)
{
}

void DeviceUnexpectedEventAutoRecoverableActionHandler::update(unsigned int readResult, Record& record,
                                                               const std::string& printerKey,
                                                               CheckpointActionContext& context,
                                                               const DeviceStatusMap&)
{
    if (readResult != 0)
        return;
    // The wall clock: the stamps outlast the service process, and the
    // unexpected-event handler compares them with the same clock.
    const std::string now = std::to_string(job::unexpected::wallClockSeconds());
    for (const std::string* key : periodKeys())
        record[*key] = now;
    save(record, printerKey, context);
}

} // namespace nuvprint::job::monitor::checkpoint::common
