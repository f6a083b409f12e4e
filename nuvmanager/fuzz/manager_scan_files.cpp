// libFuzzer harness: see nuvmanagerfuzz::scanFiles in ManagerFuzzTargets.h.
#include "ManagerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::scanFiles(data, size);
    return 0;
}
