// Every seed of the print-file decoder's fuzzer goes through the same checks
// in the normal build, so a fixed input stays fixed.

#include "../../fuzz/PrintFileCheck.h"

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(PrintFileCorpusReplayTest, EverySeed)
{
    nuvtest::TestRoot root("nuvprn-print-file-replay");
    std::map<std::string, int> results;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVPRN_FUZZ_CORPUS_DIR) + "/print_file")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> seed{std::istreambuf_iterator<char>(file),
                                             std::istreambuf_iterator<char>()};
        ASSERT_FALSE(seed.empty()) << entry.path();
        results[entry.path().filename().string()] =
            nuvprn::fuzz::checkPrintFile(seed.data(), seed.size(), root.base());
    }
    ASSERT_GE(results.size(), 11u);
    // The whole files decode; the cut panel is a parse error.
    EXPECT_EQ(results["standard_mono"], 0);
    EXPECT_EQ(results["standard_colour"], 0);
    EXPECT_EQ(results["standard_duplex_overlay_uv"], 0);
    EXPECT_EQ(results["montaro_zones"], 0);
    EXPECT_EQ(results["standard_panel_cut"], 1);
    EXPECT_EQ(results["montaro_panel_cut"], 1);
    // Print files of our own encoder with their panels cut short.
    EXPECT_EQ(results["encoded_standard_duplex_sections_cut"], 1);
    EXPECT_EQ(results["encoded_montaro_duplex_items_cut"], 1);
}

} // namespace
