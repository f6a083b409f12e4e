#include "nuvprint/print/job/monitor/checkpoint/common/AbstractDeviceUnexpectedEventRecordActionHandler.h"

#include "nuvprint/print/util/Utils.h"
#include <nuvcore/Log.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

namespace nuvprint::job::monitor::checkpoint::common {

namespace {

constexpr std::int32_t kBeforeCardPrint = 7;
constexpr std::int32_t kBeforeCardPrintWithoutError = 8;

} // namespace

AbstractDeviceUnexpectedEventRecordActionHandler::AbstractDeviceUnexpectedEventRecordActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCommonCheckpointActionHandler(deviceType, trigger, next)
{
}

bool AbstractDeviceUnexpectedEventRecordActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                                           CheckpointActionContext& context,
                                                           DeviceStatusMap* status)
{
    const auto kind = static_cast<std::int32_t>(context.checkpointType);
    if (status == nullptr || (kind != kBeforeCardPrint && kind != kBeforeCardPrintWithoutError))
        return true;
    std::string printerName = steps::printerName(context);
    std::string printerKey;
    if (interslice::com::helper::getPrinterID(context.objectManager, context.slicePoint, &printerName,
                                              &printerKey) == 0) {
        Record record;
        const unsigned int read =
            util::readUnexpectedEventBundle(context.objectManager, context.slicePoint, printerKey, &record);
        update(read, record, printerKey, context, *status);
    }
    markHandled(output, context);
    return true;
}

void AbstractDeviceUnexpectedEventRecordActionHandler::save(const Record& record,
                                                            const std::string& printerKey,
                                                            CheckpointActionContext& context) const
{
    if (util::writeUnexpectedEventBundle(context.objectManager, context.slicePoint, printerKey, record) != 0)
        logLine(context, "Unable to save bundle");
}

void AbstractDeviceUnexpectedEventRecordActionHandler::logLine(const CheckpointActionContext& context,
                                                               const char* what) const
{
    nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("[NuvPrint] [%s::Handle] [%s] [deviceName: %s]", std::string(className()), std::string(what),
             steps::printerName(context));
}

} // namespace nuvprint::job::monitor::checkpoint::common
