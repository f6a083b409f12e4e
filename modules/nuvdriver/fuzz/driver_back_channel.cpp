// libFuzzer harness: see nuvdriverfuzz::backChannel in FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvdriverfuzz::backChannel(data, size);
    return 0;
}
