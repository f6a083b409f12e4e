// libFuzzer harness of the settings document that "SETTING.Import" reads
// (see SettingDocumentFuzz.h).

#include "SettingDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    settingfuzz::fuzzOne(data, size);
    return 0;
}
