#include "nuvprint/print/job/monitor/checkpoint/common/DeviceRefreshCleaningInfoActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

DeviceRefreshCleaningInfoActionHandler::DeviceRefreshCleaningInfoActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractDeviceRefreshInfoActionHandler(deviceType, trigger, next, 8, kNone)
{
}

} // namespace nuvprint::job::monitor::checkpoint::common
