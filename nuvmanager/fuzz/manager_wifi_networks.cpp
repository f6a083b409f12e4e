// libFuzzer harness: see nuvmanagerfuzz::wifiNetworks in NetworkFuzzTargets.h.
#include "NetworkFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::wifiNetworks(data, size);
    return 0;
}
