// The seeds of the settings document and scan lists fuzzers go through the
// harnesses' checks in the normal build; a failed check aborts the test.

#include "ScanListsFuzz.h"
#include "SettingDocumentFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The number of seeds replayed.
int replay(const char* folder, void (*fuzzOne)(const std::uint8_t*, std::size_t))
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        fuzzOne(bytes.data(), bytes.size());
        ++files;
    }
    return files;
}

#ifdef NUVSERVICE_SETTING_DOCUMENT_CORPUS_DIR
TEST(SettingDocumentCorpus, Replay)
{
    EXPECT_GT(replay(NUVSERVICE_SETTING_DOCUMENT_CORPUS_DIR, &settingfuzz::fuzzOne), 0);
}
#endif

#ifdef NUVSERVICE_SCAN_LISTS_CORPUS_DIR
TEST(ScanListsCorpus, Replay)
{
    EXPECT_GT(replay(NUVSERVICE_SCAN_LISTS_CORPUS_DIR, &scanfuzz::fuzzOne), 0);
}
#endif

} // namespace
