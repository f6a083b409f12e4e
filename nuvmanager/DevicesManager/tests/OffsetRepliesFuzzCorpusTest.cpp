// The print offset answers' fuzz seeds, replayed through the harness's
// check, and the readings that the offsets block relies on.
#include "OffsetReplies.h"
#include "OffsetRepliesFuzzTarget.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ManagerFuzzCorpus, OffsetReplies)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_offset_replies",
                                    &nuvmanagerfuzz::offsetReplies),
              0u);
}

TEST(OffsetReplies, OnlyANumberIsRead)
{
    const struct
    {
        const char* reply;
        std::optional<int> offset;
        std::optional<int> lines;
    } cases[] = {
        {"234", 234, 234},
        {" 12\r\n", 12, std::nullopt}, // "Rnl" reads up to the first blank
        {"-7", -7, -7},
        {"648 lines", std::nullopt, 648},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"4294967296", std::nullopt, std::nullopt},
        {"ERROR CDE", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(offsetreplies::offsetValue(QString::fromLatin1(c.reply)), c.offset) << c.reply;
        EXPECT_EQ(offsetreplies::printedLinesValue(QString::fromLatin1(c.reply)), c.lines) << c.reply;
    }
}

} // namespace
