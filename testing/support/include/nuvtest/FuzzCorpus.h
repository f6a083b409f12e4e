#pragma once

// Replays a libFuzzer harness's seed corpus through the harness's checks in
// the normal build, so that a seed that once crashed stays tested.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace nuvtest {

// Every file of `folder` through `target`; returns how many there were.
inline std::size_t replayCorpus(const std::string& folder, void (*target)(const uint8_t*, size_t))
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++count;
    }
    return count;
}

} // namespace nuvtest
