#pragma once

#include <cstdint>

namespace nuvcore::type {

// The operator's or the service's answer to an unexpected event. Only these
// three values have names (nuvcore::print::Global).
enum class ActionEventTypeEnum : std::int32_t
{
    OK = 1,
    CANCEL = 2,
    RETRY = 3,
};

} // namespace nuvcore::type
