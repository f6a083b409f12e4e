// The fuzz harnesses' seeds, replayed through the same checks.
#include "DiscoveryFuzzTarget.h"
#include "MagneticTracksFuzzTarget.h"
#include "ManagerFuzzTargets.h"
#include "ReplyNumberTargets.h"
#include "ReplyParserTargets.h"
#include "RibbonValuesFuzzTarget.h"
#include "StatusEdgesFuzzTarget.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

namespace {

// All tests here have one shape: a seed directory and the address of one fuzz target go to
// replayCorpus, and its result must be above 0. Without that comparison, a replay that returns 0
// would pass unnoticed.
TEST(ManagerFuzzCorpus, EnumeratedTexts)
{
    // The path is two adjacent string literals joined at compile time, so NUVMANAGER_CORPUS_DIR
    // has to expand to a quoted literal, and the second part brings its own leading slash.
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_enum_texts", &nuvmanagerfuzz::enumTexts),
              0u);
}

TEST(ManagerFuzzCorpus, LaminatorSavedSettings)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_lami_settings", &nuvmanagerfuzz::lamiSettings),
        0u);
}

TEST(ManagerFuzzCorpus, RequestReplies)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_request_replies",
                                    &nuvmanagerfuzz::requestReplies),
              0u);
}

TEST(ManagerFuzzCorpus, ReplyNumbers)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_reply_numbers", &nuvmanagerfuzz::replyNumbers),
        0u);
}

TEST(ManagerFuzzCorpus, MagneticTrackReads)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_mag_tracks", &nuvmanagerfuzz::magneticTracks),
        0u);
}

TEST(ManagerFuzzCorpus, StoredParameterSets)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_stored_configs",
                                    &nuvmanagerfuzz::storedConfigs),
              0u);
}

TEST(ManagerFuzzCorpus, ScanFiles)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_scan_files", &nuvmanagerfuzz::scanFiles),
              0u);
}

TEST(ManagerFuzzCorpus, ReplyParsers)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_reply_parsers", &nuvmanagerfuzz::replyParsers),
        0u);
}

// This test and the next have separate seed directories and separate targets. A seed added to
// manager_discovery is not replayed through managerDiscoverySequences unless it is also put in
// manager_devices_discovery.
TEST(ManagerFuzzCorpus, DiscoverySequences)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_discovery",
                                    &nuvmanagerfuzz::discoverySequences),
              0u);
}

TEST(ManagerFuzzCorpus, DiscoverySequencesThroughTheManager)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_devices_discovery",
                                    &nuvmanagerfuzz::managerDiscoverySequences),
              0u);
}

TEST(ManagerFuzzCorpus, StatusEdges)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_status_edges", &nuvmanagerfuzz::statusEdges),
        0u);
}

// Directories and targets are paired by hand, one test each. A new target's seeds are replayed
// here only once it has a test of its own.
TEST(ManagerFuzzCorpus, OutOfTableRibbonValues)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_ribbon_values", &nuvmanagerfuzz::ribbonValues),
        0u);
}

} // namespace
