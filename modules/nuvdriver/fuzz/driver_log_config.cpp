// libFuzzer harness: see nuvdriverfuzz::logConfig in FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvdriverfuzz::logConfig(data, size);
    return 0;
}
