#pragma once

#include <cstdint>

namespace nuvcore::type {

// What a send through the Device slice does with the printer.
enum class DeviceComSessionAction : std::int32_t
{
    DCSA_SEND = 0,
    DCSA_WRITE = 1,
    DCSA_READ = 2,
};

} // namespace nuvcore::type
