#pragma once

#include <cstdint>

namespace nuvcore {

// The mode of a printer I/O session opened through the Device slice. The
// numbers belong to the Device slice; the core library only compares them.
enum class MclStreamSessionModeType : std::int32_t;

} // namespace nuvcore
