// libFuzzer harness: see nuvmanagerfuzz::discoverySequences in DiscoveryFuzzTarget.h.
#include "DiscoveryFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::discoverySequences(data, size);
    return 0;
}
