// libFuzzer harness: see nuvmanagerfuzz::lamiSettings in ManagerFuzzTargets.h.
#include "ManagerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::lamiSettings(data, size);
    return 0;
}
