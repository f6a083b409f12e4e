#include "nuvprint/print/job/monitor/checkpoint/common/DeviceRefreshRibbonProgressInfoActionHandler.h"

namespace nuvprint::job::monitor::checkpoint::common {

DeviceRefreshRibbonProgressInfoActionHandler::DeviceRefreshRibbonProgressInfoActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractDeviceRefreshInfoActionHandler(deviceType, trigger, next, 7, 13)
{
}

} // namespace nuvprint::job::monitor::checkpoint::common
