// libFuzzer harness: see nuvdriverfuzz::resourceReader in FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvdriverfuzz::resourceReader(data, size);
    return 0;
}
