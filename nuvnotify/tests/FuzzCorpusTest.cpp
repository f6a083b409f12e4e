/*
 * Runs stored corpus inputs through five fuzz targets as an ordinary test, each with its own
 * harness folder. The lower bounds make an empty or misplaced folder fail instead of passing with
 * nothing replayed.
 */
#include "NotifyFuzzTargets.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::size_t replay(const std::string& harness, void (*target)(const uint8_t*, size_t))
{
    return nuvtest::replayCorpus(std::string(NUVNOTIFY_CORPUS_DIR) + "/" + harness, target);
}

} // namespace

TEST(NotifyFuzzCorpus, EverySeedPassesItsChecks)
{
    EXPECT_GE(replay("notify_printers_info", &nuvnotifyfuzz::printersInfo), 3U);
    EXPECT_GE(replay("notify_update_description", &nuvnotifyfuzz::updateDescription), 3U);
    EXPECT_GE(replay("notify_version_answers", &nuvnotifyfuzz::versionAnswers), 4U);
    EXPECT_GE(replay("notify_status_text", &nuvnotifyfuzz::statusText), 2U);
    EXPECT_GE(replay("notify_reminder_date", &nuvnotifyfuzz::reminderDate), 2U);
}
