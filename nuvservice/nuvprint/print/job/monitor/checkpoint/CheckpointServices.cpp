#include "nuvprint/print/job/monitor/checkpoint/CheckpointServices.h"

#include "nuvprint/print/job/monitor/checkpoint/CheckpointActionHandlerFactory.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvara/c/nuvara_settings.h>
#include <nuvcore/IObservable.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

namespace nuvprint::job::monitor::checkpoint {

CheckpointServices::CheckpointServices(CheckpointHandler::Kind kind, CheckpointContext& context)
    : kind_(kind), context_(context)
{
    if (context_.jobData != nullptr)
        printerName_ =
            context_.jobData->getValue(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, "");
}

bool CheckpointServices::isOptionPresent(const std::string& option)
{
    return CheckpointActionHandlerFactory::IsDeviceOptionPresent(&printerName_, context_.slicePoint,
                                                                 context_.objectManager, option.c_str());
}

bool CheckpointServices::printerKey(std::string* key)
{
    if (context_.objectManager == nullptr || context_.slicePoint == nullptr)
        return false;
    std::string name = printerName_;
    return interslice::com::helper::getPrinterID(context_.objectManager, context_.slicePoint, &name, key) ==
           0;
}

bool CheckpointServices::readRecord(std::map<std::string, std::string>* record)
{
    std::string key;
    if (record == nullptr || !printerKey(&key))
        return false;
    return util::readUnexpectedEventBundle(context_.objectManager, context_.slicePoint, key, record) == 0;
}

void CheckpointServices::writeRecord(const std::map<std::string, std::string>& record)
{
    std::string key;
    if (printerKey(&key))
        util::writeUnexpectedEventBundle(context_.objectManager, context_.slicePoint, key, record);
}

std::string CheckpointServices::ribbonMode()
{
    return util::getValueFromNuvSettings(printerName_, NUVSETTINGS_KEY_UIRibbonMode);
}

bool CheckpointServices::isStatusOn(nuvcore::type::DeviceStatusEnum status)
{
    CheckpointHandler::StatusMap* reading = CheckpointHandler::getDeviceStatus(context_);
    if (reading == nullptr)
        return false;
    bool on = CheckpointHandler::isRaised(reading, static_cast<int>(status));
    CheckpointHandler::deleteDeviceStatus(reading);
    return on;
}

unexpected::CheckpointActionOutcome CheckpointServices::runAction(int action,
                                                                  const unexpected::DeviceStatusMap*)
{
    // The handler's actions start afresh and carry no event.
    CheckpointHandlerOutput output{false, false, false, 0, 0};
    CheckpointHandler::handlePrintJobCheckPointAction(static_cast<CheckpointHandler::Action>(action), kind_,
                                                      nuvcore::type::UnexpectedEventEnum::NONE, true, output,
                                                      context_, status_);
    return {output.handled, output.repeat};
}

void CheckpointServices::notifyObservers(nuvcore::print::IJobEvent* jobEvent)
{
    if (context_.jobNotifier != nullptr && jobEvent != nullptr)
        context_.jobNotifier->NotifyObservers(jobEvent);
}

bool CheckpointServices::isJobInDeletingState(const std::string& queue, unsigned jobId)
{
    std::string name = queue;
    return util::isJobInDeletingState(&name, jobId);
}

bool CheckpointServices::isJobProcessing(const std::string& queue, unsigned jobId)
{
    std::string name = queue;
    return util::isJobProcessing(&name, jobId);
}

void CheckpointServices::deleteJobFromSpooler(const std::string& queue, unsigned jobId, bool atOnce)
{
    std::string name = queue;
    util::deleteJobFromSpooler(&name, jobId, atOnce);
}

std::int64_t CheckpointServices::nowSeconds()
{
    return unexpected::wallClockSeconds();
}

} // namespace nuvprint::job::monitor::checkpoint
