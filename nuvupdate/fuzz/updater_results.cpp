// libFuzzer harness: see nuvupdatefuzz::updaterResults in UpdaterFuzzTargets.h.
#include "UpdaterFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvupdatefuzz::updaterResults(data, size);
    return 0;
}
