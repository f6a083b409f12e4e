// libFuzzer harness: see nuvdriverfuzz::bundleParser in FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvdriverfuzz::bundleParser(data, size);
    return 0;
}
