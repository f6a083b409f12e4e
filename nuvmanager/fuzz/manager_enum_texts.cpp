// libFuzzer harness: see nuvmanagerfuzz::enumTexts in ManagerFuzzTargets.h.
#include "ManagerFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::enumTexts(data, size);
    return 0;
}
