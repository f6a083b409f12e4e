#include "nuvemu/PrinterProfile.h"
#include "nuvemu/ProfileError.h"
#include "nuvemu/StatusFlags.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using nuvemu::Condition;
using nuvemu::Fault;
using nuvemu::FaultKind;
using nuvemu::PrinterProfile;
using nuvemu::ProfileError;

TEST(Profile, DefaultFileDescribesTheBuiltInPrinter)
{
    const PrinterProfile profile = PrinterProfile::loadNamed("default");
    EXPECT_EQ(profile.name, "default");
    EXPECT_EQ(profile.state, nuvemu::PrinterState{});
    EXPECT_TRUE(profile.replies.empty());
    EXPECT_TRUE(profile.faults.empty());

    // Independent of the struct's defaults: what a test may rely on.
    const nuvemu::PrinterState& s = profile.state;
    EXPECT_EQ(s.typeName, "Corvel 2");
    EXPECT_EQ(s.typeId, 35);
    EXPECT_EQ(s.oemCode, 0);
    EXPECT_EQ(s.firmwareVersion, "5.1.14");
    EXPECT_EQ(s.serialNumber, "K2A00123");
    EXPECT_EQ(s.status.cfg, 0x08520400u);
    // Extended resolution and the raw-data synchronisation flag are raised.
    for (const char* flag : {"CFG_EXTENDED_RESOLUTION", "INF_SYNCH_CARDELO"})
        EXPECT_TRUE(nuvemu::StatusFlags::find(flag)->isOn(s.status)) << flag;
    EXPECT_EQ(s.status.inf, 0x00000004u);
    EXPECT_EQ(s.status.extensionCount, 4);
    EXPECT_EQ(s.session, 0);
    EXPECT_EQ(s.errorManagement, 0);
    EXPECT_TRUE(s.statusEnabled);
}

TEST(Profile, EveryShippedProfileLoadsAndIsNamedAfterItsFile)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PrinterProfile::profileDir())) {
        if (entry.path().extension() != ".conf") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        PrinterProfile profile;
        ASSERT_NO_THROW(profile = PrinterProfile::load(entry.path().string()));
        EXPECT_EQ(profile.name, entry.path().stem().string());
        ++count;
    }
    EXPECT_GE(count, 7);
}

TEST(Profile, EdgeCaseProfilesCarryTheirCondition)
{
    struct Case
    {
        const char* name;
        std::function<void(const PrinterProfile&)> check;
    };
    const Case cases[] = {
        {"ribbon-low", [](const PrinterProfile& p) { EXPECT_EQ(p.state.status.inf, 0x00080004u); }},
        {"cover-open", [](const PrinterProfile& p) { EXPECT_EQ(p.state.status.war, 0x00020000u); }},
        {"hopper-full", [](const PrinterProfile& p) { EXPECT_EQ(p.state.status.war, 0x00100000u); }},
        {"card-jam",
         [](const PrinterProfile& p) {
             EXPECT_EQ(p.state.status.err, 0x01000000u);
             EXPECT_EQ(p.state.status.inf, 0x02000004u);
         }},
        {"busy-session",
         [](const PrinterProfile& p) {
             EXPECT_EQ(p.state.session, 4321);
             EXPECT_EQ(p.state.sessionTimeoutSeconds, 0);
         }},
        {"no-status", [](const PrinterProfile& p) { EXPECT_FALSE(p.state.statusEnabled); }},
        {"slow-reply",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.faults.size(), 1u);
             EXPECT_EQ(p.faults[0].fault, Fault::delay(std::chrono::milliseconds(1500)));
             EXPECT_TRUE(p.faults[0].command.empty());
             EXPECT_LT(p.faults[0].remaining, 0);
         }},
        {"cut-status",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.faults.size(), 1u);
             EXPECT_EQ(p.faults[0].fault, Fault::cutStatus(19));
         }},
        {"no-answer",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.faults.size(), 1u);
             EXPECT_EQ(p.faults[0].fault.kind, FaultKind::NoAnswer);
         }},
        {"reset-connection",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.faults.size(), 1u);
             EXPECT_EQ(p.faults[0].fault, Fault::reset());
         }},
        {"partial-reply",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.faults.size(), 1u);
             EXPECT_EQ(p.faults[0].fault, Fault::cutReply(4));
         }},
        {"garbage-reply",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.faults.size(), 1u);
             EXPECT_EQ(p.faults[0].fault, Fault::garbageReply());
         }},
        {"old-firmware",
         [](const PrinterProfile& p) {
             EXPECT_EQ(p.state.status.extensionCount, 0);
             using Reply = std::pair<std::string, std::string>;
             EXPECT_EQ(p.replies, (std::vector<Reply>{{"Rem", "ERR UNKNOWN COMMAND"},
                                                      {"Pem", "ERR UNKNOWN COMMAND"},
                                                      {"Rco;clean", "ERR UNKNOWN COMMAND"},
                                                      {"Rco;card", "ERR UNKNOWN COMMAND"}}));
         }},
        {"cover-opened-mid-job",
         [](const PrinterProfile& p) {
             EXPECT_EQ(p.state.job.conditions, std::vector<Condition>{*Condition::parse(
                                                   "raise WAR_COVER_OPEN before card 3", nullptr)});
         }},
        {"jam-mid-job",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.state.job.conditions.size(), 1u);
             EXPECT_EQ(p.state.job.conditions[0].when, Condition::When::OnCard);
             EXPECT_EQ(p.state.job.conditions[0].flag, "ERR_MECHANICAL");
             EXPECT_FALSE(p.state.job.conditions[0].spoiled);
         }},
        {"ribbon-nearly-ended",
         [](const PrinterProfile& p) {
             EXPECT_NE(p.state.ribbonInfo.find("count: 3\n"), std::string::npos);
             EXPECT_EQ(p.state.job.ribbonLowAt, 2);
         }},
        {"drop-while-writing",
         [](const PrinterProfile& p) {
             ASSERT_EQ(p.faults.size(), 1u);
             EXPECT_EQ(p.faults[0].fault, Fault::dropWhileWriting(65536));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(PrinterProfile::loadNamed(c.name));
    }
}

// The options the service asks for are read by the device library from the
// configuration flags: each profile shows exactly its options.
TEST(Profile, OptionProfilesShowTheirOptionsAndNoOthers)
{
    using nuvemu::StatusFlags;
    struct Case
    {
        const char* name;
        bool lcd, mag, flip, laminator, synchronous;
    };
    const Case cases[] = {
        {"default", false, true, true, false, false},        {"lcd", true, true, true, false, false},
        {"no-options", false, false, false, false, false},   {"laminator", false, true, true, true, true},
        {"laminator-async", false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvemu::StatusWords w = PrinterProfile::loadNamed(c.name).state.status;
        EXPECT_EQ(StatusFlags::find("CFG_LCD")->isOn(w), c.lcd);
        EXPECT_EQ(StatusFlags::find("CFG_MAGNETIC")->isOn(w), c.mag);
        EXPECT_EQ(StatusFlags::find("CFG_FLIP")->isOn(w), c.flip);
        EXPECT_EQ(StatusFlags::find("CFG_LAMINATOR")->isOn(w), c.laminator);
        EXPECT_EQ(StatusFlags::find("INF_SYNCHRONOUS_MODE")->isOn(w), c.synchronous);
        // The rest of the configuration stays the default printer's.
        EXPECT_EQ(w.cfg & ~0x00120200u, nuvemu::PrinterState{}.status.cfg & ~0x00120200u);
    }
    // A later "options" line takes options away that an earlier word set.
    const PrinterProfile p = PrinterProfile::parse("cfg = 0xFFFFFFFF\noptions = OptionLCD\n");
    EXPECT_EQ(p.state.status.cfg, 0xFFFFFFFFu & ~0x00120000u);
}

TEST(Profile, ParsesWordsTextsRepliesFaultsAndComments)
{
    const PrinterProfile p = PrinterProfile::parse("# a comment\r\n"
                                                   "\n"
                                                   "   name   =  odd one  \r\n"
                                                   "type_name = Talmo 2 Expert\n"
                                                   "cfg = 0xDEADbeef\n"
                                                   "inf = 4096\n"
                                                   "ex4 = 0x1\n"
                                                   "extensions = 2\n"
                                                   "serial_number =\n"
                                                   "session = 65535\n"
                                                   "session_timeout = 45\n"
                                                   "error_management = 38\n"
                                                   "status_enabled = off\n"
                                                   "firmware_version = 1.0\n"
                                                   "firmware_version = 2.0\n"
                                                   "reply.Rco;clean = advised: 1000\n"
                                                   "fault = busy 77\n"
                                                   "fault.Rfv = garbage 00FF\n",
                                                   "inline");
    EXPECT_EQ(p.name, "odd one");
    EXPECT_EQ(p.state.typeName, "Talmo 2 Expert");
    EXPECT_EQ(p.state.status.cfg, 0xDEADBEEFu);
    EXPECT_EQ(p.state.status.inf, 4096u);
    EXPECT_EQ(p.state.status.ex[3], 1u);
    EXPECT_EQ(p.state.status.extensionCount, 2);
    EXPECT_EQ(p.state.serialNumber, "");
    EXPECT_EQ(p.state.session, 65535);
    EXPECT_EQ(p.state.sessionTimeoutSeconds, 45);
    EXPECT_EQ(p.state.errorManagement, 38);
    EXPECT_FALSE(p.state.statusEnabled);
    EXPECT_EQ(p.state.firmwareVersion, "2.0");
    ASSERT_EQ(p.replies.size(), 1u);
    EXPECT_EQ(p.replies[0].first, "Rco;clean");
    EXPECT_EQ(p.replies[0].second, "advised: 1000");
    ASSERT_EQ(p.faults.size(), 2u);
    EXPECT_EQ(p.faults[0].fault, Fault::busy(77));
    EXPECT_EQ(p.faults[0].command, "");
    EXPECT_EQ(p.faults[1].fault, Fault::garbageReply(std::string("\x00\xFF", 2)));
    EXPECT_EQ(p.faults[1].command, "Rfv");
}

TEST(Profile, BadLineGivesAnErrorNamingTheLine)
{
    struct Case
    {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"cgf = 0x1", "unknown key \"cgf\""},
        {"cfg 0x1", "expected \"key = value\""},
        {"= 5", "missing key"},
        {"cfg = 0xZZ", "\"cfg\" needs a 32-bit number"},
        {"cfg = 0x100000000", "\"cfg\" needs a 32-bit number"},
        {"war = -1", "\"war\" needs a 32-bit number"},
        {"extensions = 5", "\"extensions\" needs a decimal number from 0 to 4"},
        {"session = 65536", "\"session\" needs a decimal number from 0 to 65535"},
        {"type_id = 3x", "\"type_id\" needs a decimal number"},
        {"error_management = 1", "\"error_management\" must be 0, 2 or 38"},
        {"status_enabled = maybe", "\"status_enabled\" needs true or false"},
        {"reply. = OK", "\"reply.\" needs a command"},
        {"fault = explode", "unknown fault \"explode\""},
        {"fault = delay", "fault \"delay\" needs a time in milliseconds"},
        {"fault = delay soon", "fault \"delay\" needs a time in milliseconds, got \"soon\""},
        {"fault = reset 3", "fault \"reset\" takes no value"},
        {"fault = busy 0", "fault \"busy\" needs a session from 1 to 65535"},
        {"fault = garbage 0G", "fault \"garbage\" needs hexadecimal bytes"},
        {"fault.Rfv = cut-reply 1 2", "too many values"},
        {"options = OptionLCD OptionJISHead", "\"options\" knows OptionLCD, OptionMag, OptionFlip and "
                                              "OptionLaminator1, got \"OptionJISHead\""},
        {"raise = WAR_NOTHING", "\"raise\" needs a status flag name, got \"WAR_NOTHING\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = std::string("# header\nname = x\n") + c.line + "\ncfg = 0\n";
        try {
            PrinterProfile::parse(text, "bad.conf");
            ADD_FAILURE() << "no error";
        } catch (const ProfileError& e) {
            EXPECT_EQ(e.line(), 3);
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("bad.conf:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(Profile, UnreadableFileNamesThePath)
{
    try {
        PrinterProfile::load("/nonexistent-folder/printer.conf");
        ADD_FAILURE() << "no error";
    } catch (const ProfileError& e) {
        EXPECT_EQ(e.line(), 0);
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/printer.conf"), std::string::npos);
    }
}

TEST(Profile, ConditionTextsRoundTripAndBadOnesAreNamed)
{
    for (const char* text :
         {"raise WAR_COVER_OPEN before card 3", "clear INF_RIBBON_LOW on card 1 held",
          "raise ERR_MECHANICAL on card 2 spoiled", "raise WAR_FEEDER_EMPTY after 4 status reads"}) {
        SCOPED_TRACE(text);
        std::string error;
        const auto parsed = Condition::parse(text, &error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->toString(), text);
    }
    EXPECT_EQ(Condition::parse("raise nuvara_war_cover_open before card 1", nullptr)->flag, "WAR_COVER_OPEN");
    struct Bad
    {
        const char* text;
        const char* message;
    };
    const Bad bad[] = {
        {"raise WAR_NOT_A_FLAG before card 1", "unknown status flag \"WAR_NOT_A_FLAG\""},
        {"lower WAR_COVER_OPEN before card 1", "condition needs raise or clear, got \"lower\""},
        {"raise WAR_COVER_OPEN before card 0", "needs a count from 1 to 1000000"},
        {"raise WAR_COVER_OPEN on card 2 lost", "held or spoiled"},
        {"raise WAR_COVER_OPEN during card 2", "needs \"before card <n>\""},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        std::string error;
        EXPECT_FALSE(Condition::parse(b.text, &error));
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
    EXPECT_THROW(PrinterProfile::parse("condition = raise X before card 1\n"), ProfileError);
}

TEST(Profile, FaultTextsRoundTrip)
{
    const Fault faults[] = {
        Fault::noAnswer(std::chrono::milliseconds(250)),
        Fault::delay(std::chrono::milliseconds(1500)),
        Fault::cutReply(0),
        Fault::reset(),
        Fault::garbageReply(),
        Fault::garbageReply("\x01\x02"),
        Fault::busy(65535),
        Fault::cutStatus(),
        Fault::noStatus(),
        Fault::dropWhileWriting(),
        Fault::dropWhileWriting(65536),
        Fault::dropAfterCard(),
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.toString());
        std::string error;
        const auto parsed = Fault::parse(fault.toString(), &error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(*parsed, fault);
    }
    EXPECT_EQ(Fault::parse("no-answer", nullptr)->duration.count(), Fault::kDefaultHoldMs);
    EXPECT_EQ(Fault::parse("busy", nullptr)->session, Fault::kDefaultBusySession);
    EXPECT_EQ(Fault::parse("cut-status", nullptr)->bytes, 19u);
}
