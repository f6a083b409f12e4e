#include "CmdRequestFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#ifdef NUVSERVICE_CMD_REQUEST_CORPUS_DIR
// Every seed of the CMD and SUPERVISION request fuzzer's corpus goes through
// the harness's checks in the normal build; a failed check aborts the test.
TEST(CmdRequestCorpus, Replay)
{
    cmdfuzz::Harness harness;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NUVSERVICE_CMD_REQUEST_CORPUS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        harness.run(bytes.data(), bytes.size());
        ++files;
    }
    EXPECT_GT(files, 0);
}
#endif
