#include "nuvprint/print/job/monitor/checkpoint/common/AbstractDeviceRefreshInfoActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::checkpoint::common {

using nuvcore::type::DeviceTypeEnum;

namespace {

constexpr int kMechanismBusy = 207;

} // namespace

AbstractDeviceRefreshInfoActionHandler::AbstractDeviceRefreshInfoActionHandler(
    DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next,
    std::int32_t standardCollection, std::int32_t montaroCollection)
    : AbstractCommonCheckpointActionHandler(deviceType, trigger, next),
      standardCollection_(standardCollection), montaroCollection_(montaroCollection)
{
}

bool AbstractDeviceRefreshInfoActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                                 CheckpointActionContext& context, DeviceStatusMap*)
{
    refresh(context);
    markHandled(output, context);
    return true;
}

void AbstractDeviceRefreshInfoActionHandler::refresh(CheckpointActionContext& context)
{
    nuvcore::slice::SliceDevice_Info_BaseObject in;
    if (!steps::sessionClientId(context, &in.clientId))
        return;
    in.printerName = steps::printerName(context);
    in.flag = 1;
    if (deviceType() == DeviceTypeEnum::DT_NUVARA && standardCollection_ != kNone) {
        in.infoCollection = standardCollection_;
    } else if (deviceType() == DeviceTypeEnum::DT_MONTARO && montaroCollection_ != kNone) {
        if (!waitMechanismNotBusy(context))
            return;
        in.infoCollection = montaroCollection_;
    } else {
        return;
    }
    util::DeviceInfColRefresh(context.objectManager, context.slicePoint, &in);
}

bool AbstractDeviceRefreshInfoActionHandler::waitMechanismNotBusy(CheckpointActionContext& context)
{
    const auto giveUpAt = nuvcore::Clock::now() + kBusyLimit;
    for (;;) {
        steps::OwnedStatusMap status = steps::readDeviceStatus(context);
        if (!status)
            return false;
        if (!steps::isRaised(status.get(), kMechanismBusy))
            return true;
        if (nuvcore::Clock::now() >= giveUpAt) {
            nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
                .log("[NuvPrint] [%s::Handle] [device mechanism still busy, no refresh] [deviceName: %s]",
                     std::string(className()), steps::printerName(context));
            return false;
        }
        nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .log("[NuvPrint] [%s::Handle] [wait device mechanism not busy] [deviceName: %s]",
                 std::string(className()), steps::printerName(context));
        nuvcore::Clock::sleepFor(kBusyPause);
    }
}

} // namespace nuvprint::job::monitor::checkpoint::common
