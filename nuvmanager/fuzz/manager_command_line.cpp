// libFuzzer harness: see nuvmanagerfuzz::commandLine in CommandLineFuzzTarget.h.
#include "CommandLineFuzzTarget.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A private root for the preferences file, for the whole run.
    static std::string root = [] {
        std::string pattern = "/tmp/nuvfuzz-cmdline-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return pattern;
    }();
    setenv("NUVARA_ROOT", root.c_str(), 1);
    std::filesystem::create_directories(root + "/opt/nuvara/etc");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::commandLine(data, size);
    return 0;
}
