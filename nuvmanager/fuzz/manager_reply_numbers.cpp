// libFuzzer harness: see nuvmanagerfuzz::replyNumbers in ReplyNumberTargets.h.
#include "ReplyNumberTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::replyNumbers(data, size);
    return 0;
}
