#pragma once

#include <cstdint>

namespace nuvcore::type {

// The printer family a print job runs for; it chooses the job's language
// monitor, parser, checkpoint actions and unexpected-event table.
enum class DeviceTypeEnum : std::int32_t
{
    DT_UNKNOWN = 0,
    DT_TRIVIAL = 1,
    DT_NUVARA = 2,
    DT_MONTARO = 3,
};

} // namespace nuvcore::type
