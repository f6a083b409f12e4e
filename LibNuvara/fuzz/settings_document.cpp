// libFuzzer harness of the settings document import: the input is a whole
// document. A document that is refused leaves every record as it was.

#include <nuvara/settings/SettingsManager.h>

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nuvara::SettingsManager manager;
    manager.Initialize(static_cast<nuvara_model_e>(45));
    const std::string before = manager.Export({});
    std::map<std::string, std::string> options;
    const bool imported = manager.Import(std::string(reinterpret_cast<const char*>(data), size), &options);
    fuzzsupport::require(imported || (options.empty() && manager.Export({}) == before));
    return 0;
}
