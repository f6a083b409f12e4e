#pragma once

#include "nuvprint/print/job/monitor/checkpoint/CheckpointHandler.h"
#include <nuvservice/nuvprint/print/job/unexpected/IUnexpectedEventEvaluator.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include <map>
#include <string>

namespace nuvprint::job::monitor::checkpoint {

// What the evaluators and the unexpected-event handler of one checkpoint ask
// of the job's surroundings, answered through the checkpoint context: the
// Device, Devices and Resource slices over the bus, the settings library,
// the spooler and the job's observers. Actions run against the status map
// of the current turn (setStatus). Lives for one unexpected-event stage.
class CheckpointServices : public unexpected::IEvaluatorServices,
                           public unexpected::IUnexpectedEventHandlerServices
{
public:
    CheckpointServices(CheckpointHandler::Kind kind, CheckpointContext& context);

    // The map the actions asked for by the handler are given (borrowed).
    void setStatus(CheckpointHandler::StatusMap* status) { status_ = status; }

    // Both families of questions.
    bool isOptionPresent(const std::string& option) override;
    bool readRecord(std::map<std::string, std::string>* record) override;

    // Evaluators.
    void writeRecord(const std::map<std::string, std::string>& record) override;
    std::string ribbonMode() override;
    bool isStatusOn(nuvcore::type::DeviceStatusEnum status) override;

    // Unexpected-event handler.
    unexpected::CheckpointActionOutcome runAction(int action, const unexpected::DeviceStatusMap*) override;
    void notifyObservers(nuvcore::print::IJobEvent* jobEvent) override;
    bool isJobInDeletingState(const std::string& queue, unsigned jobId) override;
    bool isJobProcessing(const std::string& queue, unsigned jobId) override;
    void deleteJobFromSpooler(const std::string& queue, unsigned jobId, bool atOnce) override;
    std::int64_t nowSeconds() override;

private:
    // The printer's "Id" from the Devices slice; false when it cannot be had.
    bool printerKey(std::string* key);

    CheckpointHandler::Kind kind_;
    CheckpointContext& context_;
    std::string printerName_;
    CheckpointHandler::StatusMap* status_ = nullptr;
};

} // namespace nuvprint::job::monitor::checkpoint
