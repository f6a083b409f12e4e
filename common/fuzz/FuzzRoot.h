#pragma once

// The private system root of a libFuzzer harness that reads or writes the
// suite's fixed files: a fresh folder named NUVARA_ROOT for the whole run,
// with its preferences folder made, removed again when the run ends
// normally. Called from LLVMFuzzerInitialize.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace nuvfuzz {

inline void usePrivateRoot(const char* prefix)
{
    struct Root
    {
        std::string path;
        ~Root()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Root root = [prefix] {
        std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return Root{pattern};
    }();
    setenv("NUVARA_ROOT", root.path.c_str(), 1);
    std::filesystem::create_directories(root.path + "/opt/nuvara/etc");
}

} // namespace nuvfuzz
