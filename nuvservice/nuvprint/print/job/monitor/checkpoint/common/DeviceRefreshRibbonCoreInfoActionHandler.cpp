#include "nuvprint/print/job/monitor/checkpoint/common/DeviceRefreshRibbonCoreInfoActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

DeviceRefreshRibbonCoreInfoActionHandler::DeviceRefreshRibbonCoreInfoActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractDeviceRefreshInfoActionHandler(deviceType, trigger, next, 6, 12)
{
}

} // namespace nuvprint::job::monitor::checkpoint::common
