/*
 * Replays the stored fuzzing seeds through their fuzz targets as ordinary tests, one corpus folder
 * for each target.
 */
#include "CommonFuzzTargets.h"
#include "SettingsIniFuzzTarget.h"

#include <nuvtest/FuzzCorpus.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(CommonFuzzCorpus, EverySeedPassesItsChecks)
{
    const std::string corpus = NUVCOMMON_CORPUS_DIR;
    // The minimum counts make a missing or shrunken corpus fail instead of passing with little or
    // nothing replayed.
    EXPECT_GE(nuvtest::replayCorpus(corpus + "/firmware_header", &nuvcommonfuzz::firmwareHeader), 7U);
    EXPECT_GE(nuvtest::replayCorpus(corpus + "/lpstat_output", &nuvcommonfuzz::lpstatOutput), 5U);
}

TEST(CommonFuzzCorpus, SettingsFilesThroughTheGetters)
{
    nuvtest::TestRoot root;
    std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
    EXPECT_GE(nuvtest::replayCorpus(std::string(NUVCOMMON_CORPUS_DIR) + "/settings_ini",
                                    &nuvcommonfuzz::settingsIni),
              6U);
}
