#pragma once

// The private system root of a libFuzzer harness that reads or writes the
// suite's fixed files: a fresh folder named NUVARA_ROOT for the whole run,
// with its preferences folder made. Called from LLVMFuzzerInitialize.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace nuvfuzz {

inline void usePrivateRoot(const char* prefix)
{
    static const std::string root = [prefix] {
        std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return pattern;
    }();
    setenv("NUVARA_ROOT", root.c_str(), 1);
    std::filesystem::create_directories(root + "/opt/nuvara/etc");
}

} // namespace nuvfuzz
