#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <string>
#include <vector>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// Takes the printer out of its stand-by state with the two-character code of
// the laminator's first condition ("#2,xy.", 5 s; "00" for none). Writes no
// output.
class MontaroQuitStandByStateWErrorPrintActionHandler : public AbstractCheckpointActionHandler
{
public:
    // One rule of the code: the status, its code, and whether it is skipped
    // while status 20 (no lamination to do) is raised.
    struct CodeRule
    {
        int status;
        const char* code;
        bool onlyWithoutNoLamination;
    };
    // The rules in the order they are tried.
    static const std::vector<CodeRule>& codeRules();
    // The code for a status map; "00" without a map or a matching rule.
    static std::string errorCode(const DeviceStatusMap* status);

    MontaroQuitStandByStateWErrorPrintActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    void quitStandByStateWithError(CheckpointActionContext& context, const unsigned char* code);

protected:
    const char* className() const override { return "MontaroQuitStandByStateWErrorPrintActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
