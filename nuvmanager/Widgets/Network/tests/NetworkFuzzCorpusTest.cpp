// The network wizard's fuzz seeds, replayed through the harness's checks,
// the addressing-mode replies the printers give and the Wi-Fi networks they
// report.
#include "AddressingReply.h"
#include "NetworkFuzzTargets.h"
#include "WifiNetworks.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

namespace {

TEST(NetworkFuzzCorpus, AddressingModeReplies)
{
    EXPECT_GT(nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_addressing_mode",
                                    &nuvmanagerfuzz::addressingMode),
              0u);
}

TEST(NetworkFuzzCorpus, WifiNetworkLists)
{
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_wifi_networks", &nuvmanagerfuzz::wifiNetworks),
        0u);
}

TEST(WifiNetworks, RowsKeptAndSkipped)
{
    const struct
    {
        const char* answer;
        QStringList ssids; // in the table's order
    } cases[] = {
        // Code-unit order: upper case first; the row without SSID skipped.
        {"Office,AP,x,WPA2,6\r\nLab,ADHOC,x,NONE,1\r\n,AP,x,WPA,1\r\nlab,AP,x,NONE,11",
         {"Lab", "Office", "lab"}},
        // Rows of three or four fields have no security or channel.
        {"Lab,AP,x\r\nOffice,AP,x,WPA\r\nGuest,AP,x,NONE,1", {"Guest"}},
        // Names that could end a printer command's field early.
        {"a;b,AP,x,WPA,6\r\nc\x1b"
         "d,AP,x,NONE,1\r\ne\rf,AP,x,NONE,1\r\ng\nh,AP,x,NONE,1\r\nok,AP,x,NONE,1",
         {"ok"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        wifinetworks::Table table;
        wifinetworks::read(QString::fromLatin1(c.answer), table);
        EXPECT_EQ(table.keys(), c.ssids) << c.answer;
    }
    wifinetworks::Table withNul;
    wifinetworks::read(QString::fromLatin1("n\0ul,AP,x,NONE,1\r\nok,AP,x,NONE,1", 32), withNul);
    EXPECT_EQ(withNul.keys(), QStringList{"ok"});
}

// A later row replaces the earlier one of its SSID; a later answer adds to
// the table and never removes a network.
TEST(WifiNetworks, LaterRowsReplaceAndNothingIsRemoved)
{
    wifinetworks::Table table;
    wifinetworks::read("Office,AP,x,WPA,6\r\nOffice,ADHOC,x,NONE,3", table);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table.value("Office"), (QStringList{"Office", "ADHOC", "x", "NONE", "3"}));
    wifinetworks::read("Lab,AP,x,WPA2,11", table);
    wifinetworks::read("", table);
    EXPECT_EQ(table.keys(), (QStringList{"Lab", "Office"}));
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
