// libFuzzer harness: see nuvmanagerfuzz::ribbonValues in RibbonValuesFuzzTarget.h.
#include "RibbonValuesFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::ribbonValues(data, size);
    return 0;
}
