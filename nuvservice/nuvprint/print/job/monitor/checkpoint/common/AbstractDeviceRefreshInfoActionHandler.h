#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <chrono>
#include <cstdint>

namespace nuvprint::job::monitor::checkpoint::common {

// Asks the Device slice to refresh one collection of the printer's
// information (DeviceSlice.InfCol_Refresh) under the document's client id;
// the answer is not looked at and the output reads handled. A Montaro
// printer is first left to finish its mechanism's work: its status is read
// every kBusyPause while status 207 is raised, for at most kBusyLimit (then
// nothing is refreshed); without a status nothing is refreshed.
class AbstractDeviceRefreshInfoActionHandler : public AbstractCommonCheckpointActionHandler
{
public:
    static constexpr std::chrono::milliseconds kBusyPause{100};
    static constexpr std::chrono::seconds kBusyLimit{60};
    // The collection a family does not refresh.
    static constexpr std::int32_t kNone = -1;

    AbstractDeviceRefreshInfoActionHandler(nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger,
                                           ICheckpointActionHandler* next, std::int32_t standardCollection,
                                           std::int32_t montaroCollection);

protected:
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;
    void refresh(CheckpointActionContext& context);

private:
    // False when the mechanism stayed busy or the status could not be read.
    bool waitMechanismNotBusy(CheckpointActionContext& context);

    std::int32_t standardCollection_;
    std::int32_t montaroCollection_;
};

} // namespace nuvprint::job::monitor::checkpoint::common
