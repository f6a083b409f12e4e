// libFuzzer harness: see nuvcommonfuzz::lpstatOutput in CommonFuzzTargets.h.
#include "CommonFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvcommonfuzz::lpstatOutput(data, size);
    return 0;
}
