// libFuzzer harness: see nuvmanagerfuzz::nameSplitting in FramesFuzzTargets.h.
#include "FramesFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::nameSplitting(data, size);
    return 0;
}
