#pragma once

#include <nuvcore/device/IDeviceStatus.h>
#include <nuvcore/type/DeviceStatusEnum.h>

#include <map>

namespace nuvara {
class NuvHwStatus;
}

namespace slice::device {

// One condition of the device status map and whether it is raised.
class DeviceStatus : public nuvcore::device::IDeviceStatus
{
public:
    using StatusMap = std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>;

    DeviceStatus(nuvcore::type::DeviceStatusEnum status, bool raised);

    nuvcore::type::DeviceStatusEnum GetStatus() override { return status_; }
    // Every condition weighs 0.
    int GetWeight() override { return 0; }
    void SetState(bool raised) override { raised_ = raised; }
    bool IsRaised() override { return raised_; }
    IDeviceStatus* Clone() override;

    // The 183 conditions of the printer's status words and of the service's
    // extended-status flags, raised or not. The caller owns every object.
    static StatusMap GetCompatibilityMap(const nuvara::NuvHwStatus& status);

    // One map row: the condition and the status flag (0 to 255) or the
    // extended-status flag (256 and up) that raises it.
    struct Source
    {
        int value;
        int flag;
    };
    // The rows in the order of their flags.
    static const Source* Sources(int* count);

private:
    nuvcore::type::DeviceStatusEnum status_;
    bool raised_;
};

} // namespace slice::device
