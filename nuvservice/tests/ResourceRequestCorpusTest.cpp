#include "ResourceRequestFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#ifdef NUVSERVICE_RESOURCE_CORPUS_DIR
// Every seed of the resource request fuzzer goes through the handler in the
// normal build; a few seeds pin how many requests they get answered.
TEST(ResourceRequestCorpus, Replay)
{
    const std::map<std::string, int> answered = {
        {"create_read_check_delete", 5},
        {"replace", 3},
        {"no_data", 1},
        {"unknown_printer", 1},
        {"oversized", 0},
        {"unknown_type", 0},
        {"half_header", 0},
    };
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NUVSERVICE_RESOURCE_CORPUS_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        const int count = resourcefuzz::fuzzOne(bytes.data(), bytes.size());
        if (auto expected = answered.find(entry.path().filename().string()); expected != answered.end()) {
            EXPECT_EQ(count, expected->second);
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}
#endif
