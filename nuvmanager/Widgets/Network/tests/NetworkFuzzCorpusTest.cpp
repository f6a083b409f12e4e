// The network wizard's fuzz seeds, replayed through the harness's checks,
// and the addressing-mode replies the printers give.
#include "AddressingReply.h"
#include "NetworkFuzzTargets.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

namespace {

TEST(NetworkFuzzCorpus, AddressingModeReplies)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_addressing_mode",
                                    &nuvmanagerfuzz::addressingMode),
              0u);
}

TEST(AddressingReply, SecondWordManualIsTheFixedAddressing)
{
    const struct
    {
        const char* reply;
        bool manual;
    } cases[] = {
        {"Mode Manual", true}, {"x Manual", true},      {"Mode Manual extra", true},
        {"Mode Auto", false},  {"Mode manual", false},  {"Manual", false},
        {"", false},           {"Mode  Manual", false}, {"Mode Manual\r\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addressingreply::isManual(QString::fromLatin1(c.reply)), c.manual) << c.reply;
    }
}

} // namespace
