// libFuzzer harness: see nuvmanagerfuzz::colourIqla in SettingsBlocksFuzzTargets.h.
#include "SettingsBlocksFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::colourIqla(data, size);
    return 0;
}
