// Replays every seed of the filter's fuzz corpora through the harness checks
// in the normal build, so that a fixed crash stays fixed without libFuzzer.

#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

void replay(const std::string& name, void (*check)(const uint8_t*, size_t))
{
    const std::filesystem::path folder = std::filesystem::path(NUVDRIVER_CORPUS_DIR) / name;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << folder;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        // Exactly the file's bytes on the heap, so that sanitizers see a read past them.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        check(bytes.data(), bytes.size());
    }
}

TEST(FuzzCorpus, EverySeedPassesItsHarness)
{
    replay("driver_bundle_parser", nuvdriverfuzz::bundleParser);
    replay("driver_back_channel", nuvdriverfuzz::backChannel);
    replay("driver_options", nuvdriverfuzz::options);
    replay("driver_log_config", nuvdriverfuzz::logConfig);
    replay("driver_resource_reader", nuvdriverfuzz::resourceReader);
    replay("driver_bmp_reader", nuvdriverfuzz::bmpReader);
}

} // namespace
