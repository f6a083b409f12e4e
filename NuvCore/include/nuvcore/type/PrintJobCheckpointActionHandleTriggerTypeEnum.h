#pragma once

#include <cstdint>

namespace nuvcore::type {

// When a checkpoint action handler acts, by the verdict handed down to it.
// Any other value makes a handler that never acts and only passes the call on.
enum class PrintJobCheckpointActionHandleTriggerTypeEnum : std::int32_t
{
    PJCAHTT_ON_PASS = 0,
    PJCAHTT_ON_FAIL = 1,
    PJCAHTT_ALWAYS = 2,
};

} // namespace nuvcore::type
