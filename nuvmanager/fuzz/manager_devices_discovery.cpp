// libFuzzer harness: see nuvmanagerfuzz::managerDiscoverySequences in DiscoveryFuzzTarget.h.
#include "DiscoveryFuzzTarget.h"
#include "FuzzRoot.h"

// The manager reads its preferences file: a private root for the run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    nuvfuzz::usePrivateRoot("nuvfuzz-devices");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::managerDiscoverySequences(data, size);
    return 0;
}
