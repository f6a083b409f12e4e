// libFuzzer harness: see nuvdriverfuzz::bmpReader in FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvdriverfuzz::bmpReader(data, size);
    return 0;
}
