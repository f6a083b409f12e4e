#pragma once

#include <nuvcore/type/DeviceStatusEnum.h>

namespace nuvcore::device {

// One entry of the device status map: a printer condition and whether it holds.
class IDeviceStatus
{
public:
    virtual ~IDeviceStatus() = default;
    virtual nuvcore::type::DeviceStatusEnum GetStatus() = 0;
    virtual int GetWeight() = 0;
    virtual void SetState(bool raised) = 0;
    virtual bool IsRaised() = 0;
    // A new copy owned by the caller.
    virtual IDeviceStatus* Clone() = 0;
};

} // namespace nuvcore::device
