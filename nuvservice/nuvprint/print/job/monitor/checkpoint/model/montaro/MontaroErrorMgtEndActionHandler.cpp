#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroErrorMgtEndActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

MontaroErrorMgtEndActionHandler::MontaroErrorMgtEndActionHandler(Trigger trigger,
                                                                 ICheckpointActionHandler* next)
    : AbstractMontaroErrorMgtActionHandler(trigger, next)
{
}

bool MontaroErrorMgtEndActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                          CheckpointActionContext& context, DeviceStatusMap*)
{
    const auto* data = steps::checkpointMap(context);
    if (data != nullptr) {
        auto memo = data->find(MONTARO_ERROR_MGT_PARAM);
        if (memo != data->end() && memo->second == TRUE_TOKEN)
            updateErrorMagtParam(context, 1, nullptr);
    }
    markHandled(output, context);
    return true;
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
