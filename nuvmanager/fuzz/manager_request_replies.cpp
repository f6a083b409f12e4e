// libFuzzer harness: see nuvmanagerfuzz::requestReplies in ManagerFuzzTargets.h.
#include "ManagerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::requestReplies(data, size);
    return 0;
}
