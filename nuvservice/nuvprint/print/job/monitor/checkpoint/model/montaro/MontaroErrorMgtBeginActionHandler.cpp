#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroErrorMgtBeginActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

MontaroErrorMgtBeginActionHandler::MontaroErrorMgtBeginActionHandler(Trigger trigger,
                                                                     ICheckpointActionHandler* next)
    : AbstractMontaroErrorMgtActionHandler(trigger, next)
{
}

bool MontaroErrorMgtBeginActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                            CheckpointActionContext& context, DeviceStatusMap*)
{
    auto* data = steps::checkpointMap(context);
    if (data != nullptr)
        data->erase(MONTARO_ERROR_MGT_PARAM);
    std::vector<unsigned char> answer;
    sendMontaroLcdCmd(&SERV_SETTINGS_GET_CMD, context, &answer);
    if (answer.size() == kBlockAnswerSize && answer[kFlagAt] == 1) {
        updateErrorMagtParam(context, 0, &answer);
        if (data != nullptr)
            (*data)[MONTARO_ERROR_MGT_PARAM] = TRUE_TOKEN;
    }
    markHandled(output, context);
    return true;
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
