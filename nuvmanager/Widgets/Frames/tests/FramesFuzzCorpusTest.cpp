// The frames' fuzz seeds, replayed through the harnesses' checks.
#include "FramesFuzzTargets.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

namespace {

// Both tests hand a harness's check function and its seed directory to replayCorpus, and need a
// result above zero, so a replay that returns 0 fails.
TEST(FramesFuzzCorpus, SettingsFileVersions)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_settings_file_version",
                                    &nuvmanagerfuzz::settingsFileVersion),
              0u);
}

TEST(FramesFuzzCorpus, NameSplitting)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_name_split", &nuvmanagerfuzz::nameSplitting),
        0u);
}

} // namespace
