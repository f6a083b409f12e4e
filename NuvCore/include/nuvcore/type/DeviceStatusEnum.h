#pragma once

#include <cstdint>

namespace nuvcore::type {

// One printer condition of the device status map. The supervision states
// kept in the service's extended status are named; every other value stands
// for one printer status flag and is used by number.
enum class DeviceStatusEnum : std::int32_t
{
    DSE_NONE = 0,
    DSE_DEVICE_STATUS_DISABLED = 1,
    DSE_DEVICE_MANAGED = 2,
    DSE_DEVICE_SUPERVISION_INITIALIZING = 3,
    DSE_DEVICE_SUPERVISION_INITIALIZED = 4,
    DSE_DEVICE_OFFLINE = 5,
    DSE_DEVICE_FULL_SLEEP_MODE = 7,
    DSE_DEVICE_BUSY = 8,
};

} // namespace nuvcore::type
