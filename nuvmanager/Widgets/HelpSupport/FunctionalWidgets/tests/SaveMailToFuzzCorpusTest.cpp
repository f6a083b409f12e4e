// The support report text harness's seeds, replayed through its checks.
#include "SupportReportFuzzTarget.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

namespace {

TEST(SupportReportFuzzCorpus, ReportTexts)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_REPORT_CORPUS_DIR "/manager_support_report",
                                    &nuvmanagerfuzz::reportText),
              0u);
}

} // namespace
