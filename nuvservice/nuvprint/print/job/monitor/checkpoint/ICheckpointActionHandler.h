#pragma once

#include "nuvprint/print/job/monitor/checkpoint/CheckpointActionContext.h"

#include <cstdint>
#include <map>

namespace nuvcore::type {
enum class DeviceStatusEnum : std::int32_t;
}
namespace nuvcore::device {
class IDeviceStatus;
}

namespace nuvprint::job::monitor::checkpoint {

using DeviceStatusMap = std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>;

// One checkpoint action; handlers chain, each owning the next.
class ICheckpointActionHandler
{
public:
    virtual ~ICheckpointActionHandler() = default;
    // Runs the chain from this handler on with the caller's verdict. status
    // (may be null) is read, never freed. Failures are reported in output.
    virtual void Handle(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
                        DeviceStatusMap* status) = 0;
};

} // namespace nuvprint::job::monitor::checkpoint
