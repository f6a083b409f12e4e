// libFuzzer harness: see nuvmanagerfuzz::offsetReplies in OffsetRepliesFuzzTarget.h.
#include "OffsetRepliesFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::offsetReplies(data, size);
    return 0;
}
