// libFuzzer harness: see nuvmanagerfuzz::addressingMode in NetworkFuzzTargets.h.
#include "NetworkFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::addressingMode(data, size);
    return 0;
}
