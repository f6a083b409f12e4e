// libFuzzer harness: see nuvupdatefuzz::packageField in UpdaterFuzzTargets.h.
#include "UpdaterFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvupdatefuzz::packageField(data, size);
    return 0;
}
