#include "CommonFuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every seed of a harness's corpus, through the harness's checks.
std::size_t replay(const std::string& harness, void (*target)(const uint8_t*, size_t))
{
    std::size_t count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVCOMMON_CORPUS_DIR) + "/" + harness)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++count;
    }
    return count;
}

} // namespace

TEST(CommonFuzzCorpus, EverySeedPassesItsChecks)
{
    EXPECT_GE(replay("firmware_header", &nuvcommonfuzz::firmwareHeader), 7U);
    EXPECT_GE(replay("lpstat_output", &nuvcommonfuzz::lpstatOutput), 5U);
}
