#include "NotifyFuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every seed of a harness's corpus, through the harness's checks.
std::size_t replay(const std::string& harness, void (*target)(const uint8_t*, size_t))
{
    std::size_t count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVNOTIFY_CORPUS_DIR) + "/" + harness)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++count;
    }
    return count;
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
