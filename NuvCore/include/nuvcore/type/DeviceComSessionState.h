#pragma once

#include <cstdint>

namespace nuvcore::type {

// The state of a printer I/O session of the Device slice. The numbers belong
// to the Device slice; the core library only compares them.
enum class DeviceComSessionState : std::int32_t;

} // namespace nuvcore::type
