#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/device/IMclStream.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/type/dictionary/GenericKeyValueList.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <memory>

namespace nuvprint::job::monitor::checkpoint {

AbstractCheckpointActionHandler::AbstractCheckpointActionHandler(Trigger trigger,
                                                                 ICheckpointActionHandler* next)
    : next_(next), trigger_(trigger)
{
}

AbstractCheckpointActionHandler::~AbstractCheckpointActionHandler()
{
    if (next_ != nullptr) {
        nuvcore::MemTrace::free(typeid(next_), next_);
        delete next_;
    }
}

bool AbstractCheckpointActionHandler::actsOn(bool pass) const
{
    switch (trigger_) {
    case Trigger::PJCAHTT_ON_PASS:
        return pass;
    case Trigger::PJCAHTT_ON_FAIL:
        return !pass;
    case Trigger::PJCAHTT_ALWAYS:
        return true;
    }
    return false;
}

void AbstractCheckpointActionHandler::Handle(bool pass, CheckpointActionHandlerOutput& output,
                                             CheckpointActionContext& context, DeviceStatusMap* status)
{
    if (const char* name = className())
        nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .log("[NuvPrint] [%s::Handle] [deviceName: %s]", std::string(name), steps::printerName(context));
    if (actsOn(pass) && !act(pass, output, context, status))
        return;
    if (next_ != nullptr)
        next_->Handle(pass, output, context, status);
}

void AbstractCheckpointActionHandler::logHandled(const CheckpointActionContext& context) const
{
    if (const char* name = className())
        nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .log("[NuvPrint] [%s::Handle] [handled] [deviceName: %s]", std::string(name),
                 steps::printerName(context));
}

void AbstractCheckpointActionHandler::markHandled(CheckpointActionHandlerOutput& output,
                                                  const CheckpointActionContext& context) const
{
    output.handled = true;
    output.repeat = false;
    logHandled(context);
}

AbstractCommonCheckpointActionHandler::AbstractCommonCheckpointActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next), deviceType_(deviceType)
{
}

namespace steps {

std::string printerName(const CheckpointActionContext& context)
{
    if (context.jobData == nullptr)
        return {};
    return context.jobData->getValue(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, "");
}

bool sessionClientId(const CheckpointActionContext& context, std::string* clientId)
{
    if (context.checkpointData == nullptr || clientId == nullptr)
        return false;
    auto* const* map = Poco::AnyCast<std::map<std::string, std::string>*>(context.checkpointData);
    if (map == nullptr || *map == nullptr)
        return false;
    auto found = (*map)->find(DEV_COM_SESSION_CLIENT_ID_TOKEN);
    if (found == (*map)->end())
        return false;
    *clientId = found->second;
    return true;
}

bool exchange(const CheckpointActionContext& context, const std::vector<unsigned char>& command,
              unsigned int timeoutMs, const std::vector<unsigned char>* expected,
              std::vector<unsigned char>* answer)
{
    std::string clientId;
    if (!sessionClientId(context, &clientId))
        return false;
    std::unique_ptr<nuvcore::type::dictionary::IGenericKeyValueList> options(
        nuvcore::type::dictionary::GenericKeyValueListFactory::Build());
    if (!options)
        return false;
    options->SetValue(nuvcore::device::IMclStream::_CstSendActionCmdTimeoutCtxParamToken,
                      Poco::Any(timeoutMs));
    nuvcore::slice::SlicesDevices_Mcl_SendObject in;
    in.printerName = printerName(context);
    in.clientId = clientId;
    in.action = nuvcore::type::DeviceComSessionAction::DCSA_SEND;
    in.data = command.data();
    in.dataLength = static_cast<std::uint32_t>(command.size());
    in.options = options.get();
    std::vector<unsigned char> received;
    unsigned int result = util::DeviceMclSend(context.objectManager, context.slicePoint, &in, &received);
    bool ok = result == 0 && (expected == nullptr || received == *expected);
    if (answer != nullptr)
        *answer = std::move(received);
    return ok;
}

} // namespace steps

} // namespace nuvprint::job::monitor::checkpoint
