// libFuzzer harness: see nuvmanagerfuzz::storedConfigs in ManagerFuzzTargets.h.
#include "ManagerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::storedConfigs(data, size);
    return 0;
}
