#include "JobOptionsFuzz.h"

#include <nuvtest/Files.h>

#include <gtest/gtest.h>

#include <filesystem>

#ifdef NUVSERVICE_JOB_OPTIONS_CORPUS_DIR
// Every seed of the job option texts fuzzer's corpus goes through the
// harness's checks in the normal build; a failed check aborts the test.
TEST(JobOptionsCorpus, Replay)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NUVSERVICE_JOB_OPTIONS_CORPUS_DIR)) {
        const std::string bytes = nuvtest::readFile(entry.path().string());
        SCOPED_TRACE(entry.path().string());
        joboptionsfuzz::fuzzOne(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++files;
    }
    EXPECT_GT(files, 0);
}
#endif
