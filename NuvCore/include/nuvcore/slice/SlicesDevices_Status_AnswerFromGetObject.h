#pragma once

#include <cstdint>
#include <map>

namespace nuvcore::type {
enum class DeviceStatusEnum : std::int32_t;
}
namespace nuvcore::device {
class IDeviceStatus;
}

namespace nuvcore::slice {

// Answer of DeviceSlice.Status_Get: the map of device status flags, which its
// receiver takes over (the record never frees it).
struct SlicesDevices_Status_AnswerFromGetObject
{
    std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>* status = nullptr;
};

} // namespace nuvcore::slice
