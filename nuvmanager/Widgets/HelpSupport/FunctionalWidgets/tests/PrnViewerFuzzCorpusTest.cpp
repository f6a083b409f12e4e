// The face viewer's file-name fuzz harness's seeds, replayed through the same
// checks.
#include "PrnViewerFuzzTargets.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrnViewerFuzzCorpus, EverySeedKeepsTheRules)
{
    EXPECT_GT(nuvtest::replayCorpus(std::string(NUVMANAGER_HELP_BLOCKS_CORPUS_DIR "/manager_prn_face_names"),
                                    &nuvmanagerfuzz::prnFaceNames),
              0u);
}

} // namespace
