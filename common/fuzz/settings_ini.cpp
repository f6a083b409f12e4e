// libFuzzer harness: see nuvcommonfuzz::settingsIni in SettingsIniFuzzTarget.h.
#include "FuzzRoot.h"
#include "SettingsIniFuzzTarget.h"

// Fuzzes the preferences getters inside a private root, which must exist before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    nuvfuzz::usePrivateRoot("nuvfuzz-settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input overwrites the previous one's file.
    nuvcommonfuzz::settingsIni(data, size);
    return 0;
}
