// libFuzzer harness: see nuvcommonfuzz::firmwareHeader in CommonFuzzTargets.h.
#include "CommonFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvcommonfuzz::firmwareHeader(data, size);
    return 0;
}
