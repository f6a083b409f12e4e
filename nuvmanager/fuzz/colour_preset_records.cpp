// libFuzzer harness: see nuvmanagerfuzz::colourPresetRecords in SettingsBlocksFuzzTargets.h.
#include "SettingsBlocksFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::colourPresetRecords(data, size);
    return 0;
}
