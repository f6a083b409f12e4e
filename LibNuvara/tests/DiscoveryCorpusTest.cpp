// Replays every input of the discovery fuzzer's corpus through the answer
// decoder in the normal build, so that a fixed crash stays fixed without
// clang or libFuzzer.

#include "discovery/DiscoveryConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(DiscoveryCorpusTest, EveryCorpusInputDecodesWithinItsBytes)
{
    // The seeds that are whole answers; every other one must be rejected.
    const std::set<std::string> accepted = {"version1", "version2", "version2-texts-without-zero"};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(NUVARA_DISCOVERY_CORPUS_DIR)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << NUVARA_DISCOVERY_CORPUS_DIR;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
        bytes.resize(std::min(bytes.size(), nuvara::DiscoveryConnection::kMaxAnswerSize));
        bytes.shrink_to_fit();
        nuvara_netdevice_s device;
        const bool decoded = nuvara::DiscoveryConnection::decodeBuffer(bytes.data(), bytes.size(), device);
        EXPECT_EQ(decoded, accepted.count(name) == 1);
        EXPECT_NE(std::memchr(device.model, '\0', sizeof device.model), nullptr);
        EXPECT_NE(std::memchr(device.hostname, '\0', sizeof device.hostname), nullptr);
    }
}

} // namespace
