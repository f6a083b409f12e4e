#include "CommonFuzzTargets.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

#include <string>

TEST(CommonFuzzCorpus, EverySeedPassesItsChecks)
{
    const std::string corpus = NUVCOMMON_CORPUS_DIR;
    EXPECT_GE(nuvtest::replayCorpus(corpus + "/firmware_header", &nuvcommonfuzz::firmwareHeader), 7U);
    EXPECT_GE(nuvtest::replayCorpus(corpus + "/lpstat_output", &nuvcommonfuzz::lpstatOutput), 5U);
}
