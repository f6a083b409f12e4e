// libFuzzer harness: see nuvdriverfuzz::options in FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvdriverfuzz::options(data, size);
    return 0;
}
