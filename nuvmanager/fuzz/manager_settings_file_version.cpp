// libFuzzer harness: see nuvmanagerfuzz::settingsFileVersion in FramesFuzzTargets.h.
#include "FramesFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::settingsFileVersion(data, size);
    return 0;
}
