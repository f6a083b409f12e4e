// The command-line harness's seeds, replayed through the same checks.
#include "CommandLineFuzzTarget.h"

#include <nuvtest/FuzzCorpus.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>

TEST(ManagerEntryFuzzCorpus, CommandLines)
{
    nuvtest::TestRoot root;
    std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
    EXPECT_GE(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_command_line", &nuvmanagerfuzz::commandLine),
        13U);
}
