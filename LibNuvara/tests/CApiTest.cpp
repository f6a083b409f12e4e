// The function interface driven as a program drives it: contexts opened on
// the printer emulator's URI, the plain functions and their return codes,
// and what the printer received.

#include "capi/Context.h"
#include "capi/nuvara_p.h"
#include "discovery/Discovery.h"
#include "print/NuvPrintSession.h"
#include <nuvara/c/nuvara.h>
#include <nuvara/print/ScanSession.h>

#include "ConnectionTestSupport.h"
#include "EmulatorIoSupport.h"
#include "ServicePrinterSupport.h"

#include "nuvemu/Emulator.h"
#include "nuvtest/Files.h"
#include "nuvtest/LogCapture.h"
#include "nuvtest/ManualClock.h"
#include "nuvtest/TestRoot.h"
#include <nuvcore/Base64Utils.h>

#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvemu::Fault;
using nuvtest::ServiceAnswer;

// Gives each test a context opened directly on an emulator of its own, with the log captured from
// before the open until after the close. A test calls the plain functions on ctx and then looks at
// sent(), the exchange count or logText() to see what reached the printer and what was written
// down.
class CApi : public statustest::LogCapture
{
protected:
    void SetUp() override
    {
        LogCapture::SetUp();
        // Set before the open, so the context meets a printer with Ethernet and magnetic coding
        // from its first exchange.
        emu.printer().update([](nuvemu::PrinterState& s) {
            s.status = conntest::statusWith({NUVARA_CFG_ETHERNET, NUVARA_CFG_MAGNETIC});
        });
        ctx = nuvara_open(uri().c_str());
        // A fatal failure in SetUp keeps the test body from running, so the tests use ctx
        // unchecked. TearDown still runs then, and nuvara_close accepts the null pointer.
        ASSERT_NE(ctx, nullptr);
    }
    void TearDown() override
    {
        // Closed before the capture ends and before any member is destroyed, so the emulator is
        // still there to answer.
        nuvara_close(ctx);
        LogCapture::TearDown();
    }

    std::string uri() const { return emu.uri() + "?type=nuvara"; }
    // The printer's commands without the reservations and the error-management
    // switch around a card operation.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const std::string& c : conntest::printerCommands(emu.printer().commands())) {
            // Start 0 limits rfind to the beginning of the command, so only commands that begin
            // with one of these prefixes are dropped.
            if (c.rfind("Rem", 0) != 0 && c.rfind("Pem", 0) != 0) {
                out.push_back(c);
            }
        }
        return out;
    }

    // Counts the pauses the library makes, which the discovery test reads through sleeps().
    nuvtest::ManualClock clock_;
    nuvtest::TestRoot root_{"nuvcapi"};
    iotest::NoCupsServer noCups_;
    nuvemu::Emulator emu;
    nuvara_ctx* ctx = nullptr;
};

TEST(CApiNames, VersionAndCodeNames)
{
    EXPECT_STREQ(nuvara_version(), "9.6.0.10906");
    EXPECT_STREQ(nuvara_get_error_name(-60), "NUVARA_RC_PRINTER_ENOCOM");
    EXPECT_STREQ(nuvara_get_major_string(NUVARA_MAJOR_STATE_WARNING), "WARNING");
    EXPECT_STREQ(nuvara_get_minor_string(static_cast<nuvara_minor_state_e>(121)), "INF_LAMI_CLEANING");
    // A number without a name gives a null pointer, not an empty text, so a caller has to check
    // before printing it.
    EXPECT_EQ(nuvara_get_minor_string(static_cast<nuvara_minor_state_e>(7)), nullptr);
    EXPECT_EQ(nuvara_get_ribbon_name(-1), nullptr);
}

TEST(CApiFrame, LogBridgeLevelsAndContextBasics)
{
    // The second column is a Poco priority: 8 is trace, 7 debug, 6 information, 4 warning and 3
    // error. Numbers outside the list, such as 5 and -1, come out as errors and are not dropped.
    const struct
    {
        int level;
        int priority;
    } levels[] = {{0, 8}, {1, 7}, {2, 6}, {3, 4}, {4, 3}, {5, 3}, {-1, 3}};
    for (const auto& l : levels) {
        EXPECT_EQ(_nuvara_log_priority(static_cast<nuvara_log_e>(l.level)), l.priority) << l.level;
    }

    // A context that was never opened: it already has its default timeout and stores 0 as given,
    // but there is no connection and nothing that could be opened again.
    nuvara::Context context;
    EXPECT_EQ(context.timeout(), 30000);
    context.setTimeout(0);
    EXPECT_EQ(context.timeout(), 0);
    EXPECT_EQ(context.connection(), nullptr);
    EXPECT_FALSE(_nuvara_is_connected(nullptr));
    EXPECT_FALSE(_nuvara_maybe_connected(nullptr));
    EXPECT_FALSE(_nuvara_ensure_connected(&context));
    EXPECT_FALSE(context._open(nullptr));

    EXPECT_EQ(_nuvara_rw_card_by_name("MBLUE"), 1);
    EXPECT_EQ(_nuvara_rw_card_by_name("CUSTOM_DUPLEX"), 3);
    // An unknown card name and a null one both give 0, while the ribbon lookup below reports an
    // unknown code with -1.
    EXPECT_EQ(_nuvara_rw_card_by_name("no card"), 0);
    EXPECT_EQ(_nuvara_rw_card_by_name(nullptr), 0);
    EXPECT_EQ(_nuvara_ribbon_by_gpd_code("no such code"), -1);
}

TEST(CApiOpen, RefusedNamesAndUrisGiveNoContext)
{
    // With no CUPS server to ask, a plain printer name cannot be resolved, which the "No Such
    // Printer Here" case relies on.
    iotest::NoCupsServer noCups;
    nuvtest::TestRoot root("nuvcapiopen");
    EXPECT_EQ(nuvara_open(nullptr), nullptr);
    EXPECT_EQ(nuvara_open("http://127.0.0.1:80/printer"), nullptr);
    EXPECT_EQ(nuvara_open("https://127.0.0.1/printer"), nullptr);
    // A socket URI names a direct connection, so asking for supervised mode on it is refused
    // instead of falling back to direct.
    EXPECT_EQ(nuvara_open_with_mode("socket://127.0.0.1:9?type=nuvara", NUVARA_OPEN_MODE_SUPERVISED),
              nullptr);
    EXPECT_EQ(nuvara_open("No Such Printer Here"), nullptr);
    EXPECT_EQ(nuvara_open2(nullptr, 1), nullptr);
}

TEST(CApiNull, NullContextAnswersWithoutTouchingAnything)
{
    // The failure code for a null context depends on the function: EPARAMS, ENOCOM, EUNDEFINED, -1
    // or false. Callers may test for these values, so each is pinned here.
    char buffer[8];
    nuvara_status_s status{};
    nuvara_open_mode_e mode = NUVARA_OPEN_MODE_SUPERVISED;
    EXPECT_EQ(nuvara_get_open_mode(nullptr, &mode), NUVARA_RC_EPARAMS);
    // The output keeps its earlier value when the call fails.
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_SUPERVISED);
    EXPECT_EQ(nuvara_get_timeout(nullptr), NUVARA_RC_EPARAMS);
    // This call and nuvara_close return nothing, so the test is simply that they come back.
    nuvara_set_timeout(nullptr, 5);
    nuvara_close(nullptr);
    EXPECT_EQ(nuvara_read(nullptr, buffer, sizeof buffer), NUVARA_RC_EPARAMS);
    EXPECT_EQ(nuvara_command(nullptr, "Rfv", 3, buffer, sizeof buffer), NUVARA_RC_EPARAMS);
    EXPECT_EQ(nuvara_set_card_pos(nullptr, NUVARA_POS_EJECT), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(nuvara_status(nullptr, &status), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(nuvara_get_state(nullptr, nullptr, nullptr), NUVARA_RC_EUNDEFINED);
    EXPECT_EQ(nuvara_mag_get_coercivity(nullptr, nullptr), NUVARA_RC_EUNDEFINED);
    EXPECT_EQ(nuvara_mag_write(nullptr, nullptr), NUVARA_RC_EPARAMS);
    EXPECT_EQ(nuvara_get_mark(nullptr), NUVARA_MARK_INVALIDMARK);
    EXPECT_EQ(nuvara_get_model(nullptr), NUVARA_MODEL_INVALIDMODEL);
    EXPECT_FALSE(nuvara_get_session_management(nullptr));
    EXPECT_FALSE(_nuvara_get_force_clear_usb_buffer(nullptr));
    EXPECT_EQ(nuvara_scan_init(nullptr), -1);
    EXPECT_EQ(_nuvara_statuscpy(nullptr, &status), -1);
    EXPECT_EQ(nuvara_get_devices(nullptr, 0), -1);
}

TEST_F(CApi, CommandReachesThePrinterFramedAndAnswersTheReplyLength)
{
    // Zeroed, so that strlen below finds an end whatever the call writes.
    char reply[64] = {};
    const int rc = nuvara_commandt(ctx, "Rfv", 3, reply, sizeof reply, 5000);
    EXPECT_EQ(rc, static_cast<int>(std::strlen(reply)));
    EXPECT_GT(rc, 0);
    bool framed = false;
    for (const nuvemu::Exchange& exchange : emu.printer().exchanges()) {
        // The caller passes the bare command. The library adds the escape character in front and
        // the carriage return behind.
        framed = framed || exchange.received.find("\x1bRfv\r") != std::string::npos;
    }
    EXPECT_TRUE(framed);

    // Starts at a value other than the expected one, so DIRECT must have been written by the call.
    nuvara_open_mode_e mode = NUVARA_OPEN_MODE_AUTOMATIC;
    EXPECT_EQ(nuvara_get_open_mode(ctx, &mode), 0);
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_DIRECT);

    // Argument checks come before the printer.
    emu.printer().clearRecord();
    char buffer[8];
    EXPECT_EQ(nuvara_commandt(ctx, "Rfv", 0, reply, sizeof reply, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(nuvara_commandt(ctx, nullptr, 3, reply, sizeof reply, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(nuvara_readt(ctx, buffer, 0, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(nuvara_writet(ctx, "x", 0, 5000), NUVARA_RC_EPARAMS);
    // No exchange at all shows that zero lengths and null commands are refused before anything is
    // sent.
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);
}

TEST_F(CApi, CommandDumpIsCutBelowTrace)
{
    const auto dumped = [this](const char* label) { return logText().find(label) != std::string::npos; };
    // The level is lowered only around the call and raised again before the log is read.
    nuvcore::Log::get("").setLevel(Poco::Message::PRIO_DEBUG);
    char reply[64];
    nuvara_commandt(ctx, "Rfv", 3, reply, sizeof reply, 5000);
    nuvcore::Log::get("").setLevel(Poco::Message::PRIO_TRACE);
    // This label and the one at the end of the test do not contain each other, so neither can be
    // found in place of the other.
    EXPECT_TRUE(dumped("nuvara_commandt: (truncated) cmd="));
    // Track text in the first bytes is masked below trace.
    nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_DEBUG);
    nuvcore::Log::get("").setLevel(Poco::Message::PRIO_DEBUG);
    // Letters, so that no time stamp or number of the log can hold the text.
    nuvara_commandt(ctx, "Dm;1;QWX", 8, reply, sizeof reply, 5000);
    nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_TRACE);
    nuvcore::Log::get("").setLevel(Poco::Message::PRIO_TRACE);
    EXPECT_TRUE(dumped("Dm;1;***"));
    EXPECT_EQ(logText().find("QWX"), std::string::npos);
    // 51 57 58 are the hexadecimal codes of Q, W and X: the text must be masked in the byte column
    // of the dump as well.
    EXPECT_EQ(logText().find("51 57 58"), std::string::npos);
    nuvara_commandt(ctx, "Rfv", 3, reply, sizeof reply, 5000);
    EXPECT_TRUE(dumped("nuvara_commandt: cmd="));
}

// The Wi-Fi key, passphrase, enterprise login and password reach the printer
// and the caller unchanged, and no trace line or dump of the library, at
// trace or below: neither sent nor read back.
TEST_F(CApi, WifiSecretsStayOutOfTheTrace)
{
    // The listing holds each kind of secret in one reply, so masking has to work on several lines
    // and not only on the first.
    emu.printer().setReply("Rwifi;all", "WLCH=6\r\nWSI0=home\r\nWKY0=KeyQzx\r\nWPP0=PassQzx\r\n"
                                        "EUSN=corp/LoginQzx\r\nEPSW=WordQzx");
    emu.printer().setReply("Rwifi;WPP0", "PassQzx");
    // The EPSW command already carries its escape character and carriage return. It is still
    // expected at the printer as plain "Pwifi;EPSW;WordQzx", like the others.
    const struct
    {
        const char* command;
        const char* reply;
    } cases[] = {
        {"Pwifi;WKY0;KeyQzx", "OK"},
        {"Pwifi;WPP0;PassQzx", "OK"},
        {"Pwifi;EUSN;corp/LoginQzx", "OK"},
        {"\x1BPwifi;EPSW;WordQzx\r", "OK"},
        {"Rwifi;all",
         "WLCH=6\r\nWSI0=home\r\nWKY0=KeyQzx\r\nWPP0=PassQzx\r\nEUSN=corp/LoginQzx\r\nEPSW=WordQzx"},
        {"Rwifi;WPP0", "PassQzx"},
    };
    for (const Poco::Message::Priority level : {Poco::Message::PRIO_TRACE, Poco::Message::PRIO_DEBUG}) {
        nuvcore::Log::get("").setLevel(level);
        nuvcore::Log::get("LibNuvara").setLevel(level);
        for (const auto& c : cases) {
            char reply[256] = {};
            const int rc = nuvara_commandt(ctx, c.command, std::strlen(c.command), reply, sizeof reply, 5000);
            // A failure code is negative and would become a huge length, so it is turned into an
            // empty text, which then differs from the expected reply.
            EXPECT_EQ(std::string(reply, rc > 0 ? rc : 0), c.reply) << c.command;
        }
    }
    nuvcore::Log::get("").setLevel(Poco::Message::PRIO_TRACE);
    nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_TRACE);
    const std::vector<std::string> commands = sent();
    for (const char* command :
         {"Pwifi;WKY0;KeyQzx", "Pwifi;WPP0;PassQzx", "Pwifi;EUSN;corp/LoginQzx", "Pwifi;EPSW;WordQzx"}) {
        // Two, because the whole list of cases runs once at trace and once at debug.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), command), 2) << command;
    }
    for (const char* secret : {"KeyQzx", "PassQzx", "LoginQzx", "WordQzx"}) {
        EXPECT_FALSE(reveals(secret)) << secret << "\n" << logText();
    }
    // Without these two checks the test would also pass on a log that holds none of the commands.
    // They show that the lines are there, with the value replaced.
    EXPECT_TRUE(reveals("Pwifi;WPP0;********")) << logText();
    EXPECT_TRUE(reveals("WPP0=********")) << logText();
}

TEST_F(CApi, OpenTwoCompletesTheFamilyOnlyWhenTheTextHasNone)
{
    char reply[64];
    // The emulator's URI has no query: "?type=nuvara" is appended.
    nuvara_ctx* completed = nuvara_open2(emu.uri().c_str(), 1);
    ASSERT_NE(completed, nullptr);
    EXPECT_GT(nuvara_command(completed, "Rfv", 3, reply, sizeof reply), 0);
    nuvara_close(completed);
    // A text with its own "type=" goes as it stands, whatever the type asked.
    nuvara_ctx* unchanged = nuvara_open2(uri().c_str(), 2);
    ASSERT_NE(unchanged, nullptr);
    // Type 2 was asked for, yet the connection is of the kind that the "type=nuvara" in the text
    // names.
    EXPECT_EQ(static_cast<nuvara::Context*>(unchanged)->mtarConnection(), nullptr);
    EXPECT_NE(static_cast<nuvara::Context*>(unchanged)->nuvConnection(), nullptr);
    nuvara_close(unchanged);
    // A context that is already open refuses a second open, even with the same URI.
    EXPECT_FALSE(static_cast<nuvara::Context*>(ctx)->open(uri(), NUVARA_OPEN_MODE_DIRECT));
}

TEST_F(CApi, InformationFromAnEmptyCacheIsAFailureWithAZeroRecord)
{
    nuvara_info_s info;
    // Filled with a pattern, so the zeros found afterwards must come from the failed call.
    std::memset(&info, 0x5A, sizeof info);
    // NUVARA_CACHE_READ asks the cache alone, and nothing has filled it since the context was
    // opened.
    EXPECT_EQ(nuvara_get_info2(ctx, &info, NUVARA_CACHE_READ), NUVARA_RC_EUNDEFINED);
    const nuvara_info_s zero{};
    EXPECT_EQ(std::memcmp(&info, &zero, sizeof info), 0);

    nuvara_ribbon_s ribbon;
    std::memset(&ribbon, 0x5A, sizeof ribbon);
    // Each exchange is now reset, so this mode, which needs the printer, must fail.
    emu.printer().faultAlways(Fault::reset());
    EXPECT_LT(nuvara_get_ribbon2(ctx, &ribbon, NUVARA_CACHE_WRITE), 0);
    // An empty ribbon record is not all zeros: its type is -1.
    EXPECT_EQ(ribbon.type, -1);
    EXPECT_STREQ(ribbon.description, "");
}

TEST_F(CApi, TimeoutIsStoredAsGiven)
{
    EXPECT_EQ(nuvara_get_timeout(ctx), 30000);
    // Negative values are not checked or corrected either.
    nuvara_set_timeout(ctx, -5);
    EXPECT_EQ(nuvara_get_timeout(ctx), -5);
    nuvara_set_timeout(ctx, 0);
    char reply[64];
    // 0 reaches the channel, which reads it as 30000 ms.
    emu.printer().faultNext(Fault::delay(std::chrono::milliseconds(20)));
    // The reply is held back by 20 ms, so a timeout of 0 taken literally would make this command
    // fail.
    EXPECT_GT(nuvara_command(ctx, "Rfv", 3, reply, sizeof reply), 0);
}

TEST_F(CApi, CardPositionsAndTrays)
{
    // 11 is no known card position and is refused as unsupported.
    EXPECT_EQ(nuvara_set_card_pos(ctx, static_cast<nuvara_pos_e>(11)), NUVARA_RC_EUNSUPPORTED);
    emu.printer().clearRecord();
    EXPECT_EQ(nuvara_eject(ctx), 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Sce"}));

    // 0 is no tray, so a different value afterwards shows that the call filled it in.
    nuvara_intray_e tray = static_cast<nuvara_intray_e>(0);
    EXPECT_EQ(nuvara_get_input_tray(ctx, &tray), 0);
    EXPECT_NE(static_cast<int>(tray), 0);
}

TEST_F(CApi, PrintSessionIsMadeOnDemandAndFollowsTrayChanges)
{
    EXPECT_FALSE(_nuvara_ensure_print_session(nullptr));
    // The handle a program holds is the Context object itself, which lets the test look at what
    // the plain functions keep inside it.
    auto* context = static_cast<nuvara::Context*>(ctx);
    // A tray change without a print session makes none.
    ASSERT_EQ(nuvara_set_input_tray(ctx, NUVARA_INTRAY_MANUAL), 0);
    EXPECT_EQ(context->printSession(), nullptr);

    ASSERT_TRUE(_nuvara_ensure_print_session(context));
    nuvara::PrintSession* session = context->printSession();
    // Tells the kind of session by its class: a direct nuvara connection must get a
    // NuvPrintSession.
    ASSERT_NE(dynamic_cast<nuvara::NuvPrintSession*>(session), nullptr);
    EXPECT_TRUE(_nuvara_ensure_print_session(context));
    // A second request must return the same object, or pointers and settings taken from the first
    // one would be lost.
    EXPECT_EQ(context->printSession(), session); // kept, not renewed

    ASSERT_EQ(nuvara_set_input_tray(ctx, NUVARA_INTRAY_FEEDER), 0);
    // Once a session exists, a tray change made through the context is passed on to its settings
    // as text.
    EXPECT_EQ(session->settings().value(NUVSETTINGS_KEY_GInputTray), "FEEDER");
}

TEST_F(CApi, MagneticSequenceWritesTheTrack)
{
    nuvara_mag_tracks_s tracks;
    // Sets each track to the format of its own number and leaves the coercivity to the printer.
    nuvara_mag_init(&tracks);
    EXPECT_EQ(tracks.format[0], NUVARA_MAG_FORMAT_ISO1);
    EXPECT_EQ(tracks.format[2], NUVARA_MAG_FORMAT_ISO3);
    EXPECT_EQ(tracks.coercivity, NUVARA_MAG_COERCIVITY_PRINTER);
    // Starts as "x", so the empty text must come from the call and the pointer cannot have been
    // left alone.
    const char* text = "x";
    EXPECT_EQ(nuvara_mag_get_track(&tracks, 1, &text), 0);
    EXPECT_STREQ(text, "");
    // Tracks are counted from 0 to 2 here, so 3 is one past the end.
    EXPECT_EQ(nuvara_mag_set_track(&tracks, 3, NUVARA_MAG_FORMAT_ISO2, "1"), NUVARA_RC_EPARAMS);

    ASSERT_EQ(nuvara_mag_set_track(&tracks, 1, NUVARA_MAG_FORMAT_ISO2, "12345"), 0);
    emu.printer().clearRecord();
    EXPECT_EQ(nuvara_mag_write(ctx, &tracks), 0);
    // The order matters: the card is fetched, the format of all three tracks is set, the data
    // follows and "Smw" writes it. Index 1 becomes track 2 in the command, and the two tracks
    // without text get a format but no "Dm".
    EXPECT_EQ(sent(), (std::vector<std::string>{"Ss", "Pmt;1;1", "Pmt;2;2", "Pmt;3;3", "Dm;2;12345", "Smw"}));
    EXPECT_EQ(emu.printer().state().tracks[1], "12345");

    // The card data stays out of the log above trace.
    EXPECT_EQ(logText().find("Dm;2;12345"), std::string::npos);
}

TEST_F(CApi, MagneticTextThatWouldEndTheCommandIsRefused)
{
    // A semicolon separates the fields of a command, a carriage return ends it and an escape
    // character starts a new one. Sent as they stand, these texts could reach the printer as a
    // further "Sce".
    for (const char* text : {"12;Sce", "12\rSce", "12\x1bSce"}) {
        nuvara_mag_tracks_s tracks;
        nuvara_mag_init(&tracks);
        nuvara_mag_set_track(&tracks, 0, NUVARA_MAG_FORMAT_ISO1, text);
        emu.printer().clearRecord();
        EXPECT_EQ(nuvara_mag_write(ctx, &tracks), NUVARA_RC_MAG_EDATA);
        // The check covers the tracks before the first command, so not even the card feed is sent
        // and no card is left inside.
        EXPECT_EQ(emu.printer().exchangeCount(), 0u);
    }
    nuvara_mag_tracks_s tracks;
    nuvara_mag_init(&tracks);
    // A text of no terminating zero within its track is refused too.
    std::memset(tracks.data[2], '7', sizeof tracks.data[2]);
    // Switched on by hand, because the data was written past nuvara_mag_set_track, which would
    // have cut and terminated it.
    tracks.enabled[2] = true;
    EXPECT_EQ(nuvara_mag_writet(ctx, &tracks, 5000), NUVARA_RC_MAG_EDATA);
    EXPECT_EQ(nuvara_mag_writet(ctx, nullptr, 5000), NUVARA_RC_PRINTER_ENOCOM);
    // A read with none of the three tracks selected is a parameter error.
    EXPECT_EQ(nuvara_mag_read_tracks(ctx, &tracks, false, false, false), NUVARA_RC_EPARAMS);

    // A 300-character text is cut to stay terminated within its track.
    const std::string longText(300, '5');
    nuvara_mag_set_track(&tracks, 0, NUVARA_MAG_FORMAT_ISO1, longText.c_str());
    EXPECT_EQ(std::strlen(tracks.data[0]), 255u);
    // A null text counts as an empty one. It clears the data but leaves the track enabled.
    nuvara_mag_set_track(&tracks, 0, NUVARA_MAG_FORMAT_ISO1, nullptr);
    EXPECT_STREQ(tracks.data[0], "");
    EXPECT_TRUE(tracks.enabled[0]);
}

TEST_F(CApi, StatusRecordAndItsText)
{
    emu.printer().update([](nuvemu::PrinterState& s) {
        s.status = conntest::statusWith({NUVARA_CFG_ETHERNET, NUVARA_CFG_MAGNETIC});
        // The top bit of the first extension word and the lowest bit of the fourth, so that the
        // checks below cover both ends of a word.
        s.status.ex[0] = 0x80000000u;
        s.status.ex[3] = 1;
    });
    nuvara_status_s status{};
    // Even with a timeout of 1 stored in the context, the status request has to succeed.
    nuvara_set_timeout(ctx, 1);
    ASSERT_EQ(nuvara_status(ctx, &status), 0);
    EXPECT_EQ(nuvara_status_is_on(&status, NUVARA_CFG_MAGNETIC), 1);
    EXPECT_EQ(nuvara_status_is_on_cfg(&status, NUVARA_CFG_ETHERNET), 1);
    // The mask parameter is an int, so the top bit is passed as a negative number and must still
    // match.
    EXPECT_EQ(nuvara_status_is_on_ex1(&status, static_cast<int>(0x80000000u)), 1);
    EXPECT_EQ(nuvara_status_is_on_ex4(&status, 1), 1);
    // Only bit 1 of this word is set, so a mask of 2 must find nothing.
    EXPECT_EQ(nuvara_status_is_on_ex4(&status, 2), 0);
    EXPECT_EQ(nuvara_status_is_on_ex2(&status, 3), 0);
    EXPECT_EQ(nuvara_status_is_on(nullptr, NUVARA_CFG_MAGNETIC), 0);

    char text[80];
    const int length = nuvara_status_to_string(&status, text, sizeof text);
    EXPECT_EQ(length, static_cast<int>(std::strlen(text)));
    nuvara_status_s back{};
    // This function answers 1 for success and 0 for failure, unlike the calls that answer 0 or a
    // negative code.
    ASSERT_EQ(nuvara_status_from_string(text, &back), 1);
    // Text and record must convert both ways without loss, so the whole record is compared.
    EXPECT_EQ(std::memcmp(&back, &status, sizeof status), 0);
    EXPECT_EQ(nuvara_status_from_string(text, nullptr), 0);
    EXPECT_EQ(nuvara_status_from_string("0011", &back), 0);
    EXPECT_EQ(nuvara_status_from_string(nullptr, &back), 0);

    const nuvara_status_s free{};
    // Without a buffer the answer is the size to allocate: 66 characters and the terminator.
    EXPECT_EQ(nuvara_status_to_string(&free, nullptr, 0), 67);
    char small[10];
    // With a buffer the answer is the full length without the terminator, even if the text was
    // cut. 66 against a buffer of 10 therefore tells the caller that only 9 characters were
    // stored.
    EXPECT_EQ(nuvara_status_to_string(&free, small, sizeof small), 66);
    EXPECT_EQ(std::strlen(small), 9u);
    EXPECT_EQ(nuvara_status_get_sid(nullptr), 0u);

    nuvara_set_session_management(ctx, true);
    emu.printer().clearRecord();
    // While session management is on, a separate status request is refused before it reaches the
    // printer.
    EXPECT_EQ(nuvara_status_send_request(ctx, &status), NUVARA_RC_SESSION_ENABLED);
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);
}

TEST_F(CApi, ExtensionMaskTablesNameTheirFlags)
{
    // Every bit of every extension word reaches exactly its flag.
    using IsOn = int (*)(const nuvara_status_s*, int);
    // Each list runs from the top bit down to the lowest. In the first word 32 belongs to
    // 0x80000000 and 103 to the mask 1.
    const struct
    {
        IsOn isOn;
        // A pointer to member, so one loop can set any of the four words.
        std::uint32_t nuvara_status_s::*word;
        std::vector<int> flags;
    } words[] = {
        {nuvara_status_is_on_ex1, &nuvara_status_s::ex1, {32, 33, 34, 35, 36, 37, 38,  39,  85,  40, 41,
                                                          42, 43, 86, 87, 88, 89, 90,  91,  92,  93, 94,
                                                          44, 95, 96, 97, 98, 99, 100, 101, 102, 103}},
        {nuvara_status_is_on_ex2,
         &nuvara_status_s::ex2,
         {45,  104, 105, 106, 107, 108, 109, 110, 46,  111, 112, 113, 114, 115, 116, 117,
          173, 174, 175, 176, 177, 118, 119, 120, 206, 207, 208, 209, 210, 121, 122, 123}},
        {nuvara_status_is_on_ex3,
         &nuvara_status_s::ex3,
         {47,  124, 125, 126, 127, 128, 129, 48,  130, 131, 132, 133, 134, 135, 136, 137,
          138, 139, 140, 141, 142, 178, 179, 143, 49,  144, 50,  145, 146, 147, 148, 149}},
        {nuvara_status_is_on_ex4,
         &nuvara_status_s::ex4,
         {51,  227, 150, 180, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239,
          240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255}},
    };
    for (const auto& w : words) {
        // A list with an entry missing would shift the flags behind it and let the index below run
        // past the end.
        ASSERT_EQ(w.flags.size(), 32u);
        for (int bit = 31; bit >= 0; --bit) {
            nuvara_status_s status{};
            const std::uint32_t mask = std::uint32_t{1} << bit;
            status.*w.word = mask;
            // Bit 31 reads entry 0 and bit 0 reads entry 31. Bit 23 of the first word reads entry
            // 8, which is flag 85.
            const int flag = w.flags[static_cast<std::size_t>(31 - bit)];
            EXPECT_EQ(w.isOn(&status, static_cast<int>(mask)), 1) << flag;
            // The flag is asked for by mask in its own word and by its number across the whole
            // record, and both ways must find the same bit.
            EXPECT_EQ(nuvara_status_is_on(&status, static_cast<nuvara_flag_e>(flag)), 1) << flag;
        }
    }
}

TEST_F(CApi, InformationStateAndLogin)
{
    nuvara_info_s info;
    // Fatal, as the fields of info hold nothing to compare if the call fails.
    ASSERT_EQ(nuvara_get_info(ctx, &info), 0);
    EXPECT_EQ(info.type, 1);
    EXPECT_STREQ(info.firmwareVersion, emu.printer().state().firmwareVersion.c_str());
    EXPECT_EQ(nuvara_get_info2(ctx, nullptr, NUVARA_CACHE_FALLBACK), -1);

    nuvara_major_state_e major{};
    nuvara_minor_state_e minor{};
    EXPECT_EQ(nuvara_get_state(ctx, &major, &minor), 0);
    EXPECT_EQ(major, NUVARA_MAJOR_STATE_READY);

    EXPECT_EQ(nuvara_login(ctx, "operator", "Secret-Word-17"), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(nuvara_logout(ctx), NUVARA_RC_EUNSUPPORTED);
    // The login is refused on this connection, but the call is logged all the same, so the
    // password must be hidden there too.
    EXPECT_EQ(logText().find("Secret-Word-17"), std::string::npos);
    EXPECT_NE(logText().find("passsword=<hidden>)"), std::string::npos);

    nuvara_http_set_allow_unchecked_cert(ctx, true);
    // The setting has no effect on a connection that does not use HTTP, so it still reads as
    // false.
    EXPECT_FALSE(nuvara_http_get_allow_unchecked_cert(ctx));
}

TEST_F(CApi, EveryScanFunctionFailsWithoutAScanner)
{
    int value = 42;
    char reply[16];
    std::size_t size = 0;
    EXPECT_EQ(nuvara_scan_init(ctx), -1);
    // This getter reports failure with 0, where the other scan functions use -1, and leaves the
    // value as it was.
    EXPECT_EQ(nuvara_scan_get_option(ctx, NUVARA_SCAN_OPT_DPI, &value), 0);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(nuvara_scan_set_option(ctx, NUVARA_SCAN_OPT_DPI, 1), -1);
    EXPECT_EQ(nuvara_scan_command(ctx, "Rfv", 3, reply, sizeof reply), -1);
    EXPECT_EQ(nuvara_scan_acquire(ctx), -1);
    EXPECT_EQ(nuvara_scan_get_image(ctx, NUVARA_SCAN_IMAGE_TOP, nullptr, &size), -1);
    EXPECT_EQ(nuvara_scan_save_image(ctx, NUVARA_SCAN_IMAGE_TOP, "/nonexistent/x"), -1);
    EXPECT_EQ(nuvara_scan_firmware_update(ctx, "/nonexistent/x"), -1);
    // A path is not accepted, and the getter goes on answering an empty text.
    EXPECT_EQ(nuvara_scan_set_library_path("/opt/scanner.so"), -1);
    EXPECT_STREQ(nuvara_scan_get_library_path(), "");
}

TEST_F(CApi, DiscoveryOfAnotherCallerIsNeitherTakenOverNorStopped)
{
    // Depends on the network of the machine, so a failed start skips the test. Stop is called
    // before that as well, to leave no half-started discovery behind.
    if (nuvara_discovery_start([](nuvara_netdevice_s*, void*) {}, nullptr) != 0) {
        nuvara_discovery_stop();
        GTEST_SKIP() << "no discovery on this machine (port 9100 or multicast unavailable)";
    }
    nuvara_netdevice_s record{};
    nuvara_netdevice_s* records[] = {&record};
    // The timed search runs a discovery of its own, so it answers busy while another caller's is
    // active.
    EXPECT_EQ(nuvara_discovery_get_devices(records, 1, 1000), NUVARA_RC_SYSTEM_EBUSY);
    EXPECT_EQ(nuvara::Discovery::get()->startIfStopped(nullptr, nullptr), nuvara::Discovery::START_RUNNING);
    // Ends the first caller's discovery, which frees the way for the timed search below.
    nuvara_discovery_stop();

    // Alone, with room for nothing: one pause, then the count.
    const int sleepsBefore = clock_.sleeps();
    EXPECT_EQ(nuvara_discovery_get_devices(records, 0, 5000), 0);
    // Counted as a difference, because earlier calls may have paused too.
    EXPECT_EQ(clock_.sleeps() - sleepsBefore, 1);
    // A null array is an error as soon as there should be room for one record.
    EXPECT_EQ(nuvara_discovery_get_devices(nullptr, 1, 5000), NUVARA_RC_EPARAMS);
}

// A supervised printer with a scanner: the scan functions go to the service.
class CApiScan : public statustest::LogCapture
{
protected:
    void SetUp() override
    {
        LogCapture::SetUp();
        // The scanner flag has to be in the status before the connection is made, so the context
        // sees a printer with a scanner from the start.
        supervised_.printer().update([](nuvemu::PrinterState& s) {
            s.status = conntest::statusWith({NUVARA_CFG_SCANNER, NUVARA_CFG_ETHERNET});
        });
        // The three numbers are the card offset, length and speed that the option tests expect to
        // find again.
        supervised_.printer().setReply("Rscan", "E 12 345 6");
        // The unique_ptr frees the context if the open fails and the assertion leaves SetUp. After
        // release() the context belongs to ctx, and TearDown closes it.
        auto context = std::make_unique<nuvara::Context>();
        ASSERT_TRUE(context->_open(supervised_.connect()));
        ctx = context.release();
    }
    void TearDown() override
    {
        nuvara_close(ctx);
        LogCapture::TearDown();
    }

    nuvtest::ServiceStandIn& service() { return supervised_.service(); }

    // Builds the reply of SCAN.SendCommand: "code" becomes the return value, and "data" the reply
    // text, plain or with a "base64:" prefix.
    static ServiceAnswer commandAnswer(int code, const std::string& data)
    {
        Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
        result->set("code", code);
        result->set("data", data);
        return ServiceAnswer::result(result);
    }

    nuvtest::ManualClock clock_;
    nuvtest::TestRoot root_{"nuvcapiscan"};
    // Built on root_, so it must be declared after it.
    srvtest::ServicePrinter supervised_{root_};
    nuvara_ctx* ctx = nullptr;
};

TEST_F(CApiScan, CardOptionsComeFromThePrinter)
{
    ASSERT_EQ(nuvara_scan_init(ctx), 0);
    const struct
    {
        nuvara_scan_opt_e option;
        int value;
    } options[] = {{NUVARA_SCAN_OPT_WIDTH, 540},       {NUVARA_SCAN_OPT_HEIGHT, 860},
                   {NUVARA_SCAN_OPT_DPI, 600},         {NUVARA_SCAN_OPT_CARD_OFFSET, 12},
                   {NUVARA_SCAN_OPT_CARD_LENGTH, 345}, {NUVARA_SCAN_OPT_CARD_SPEED, 6}};
    for (const auto& o : options) {
        int value = 0;
        // 1 means that the option was found and the value written.
        EXPECT_EQ(nuvara_scan_get_option(ctx, o.option, &value), 1) << o.option;
        EXPECT_EQ(value, o.value) << o.option;
    }
    // The command for a scan is built from the three numbers the printer reported, in the same
    // order.
    EXPECT_EQ(static_cast<nuvara::Context*>(ctx)->scanSession()->_Sscan(), "Sscan;12;345;6");

    const struct
    {
        int set;
        int rc;
        // The rows depend on each other. 1 stands for 600 and 0 for 300, 2 is refused and leaves
        // the 300 of the row before, and 1200 is taken as the number itself.
        int stored;
    } dpi[] = {{1, 0, 600}, {0, 0, 300}, {2, -1, 300}, {1200, 0, 1200}};
    for (const auto& d : dpi) {
        EXPECT_EQ(nuvara_scan_set_option(ctx, NUVARA_SCAN_OPT_DPI, d.set), d.rc) << d.set;
        int value = 0;
        nuvara_scan_get_option(ctx, NUVARA_SCAN_OPT_DPI, &value);
        EXPECT_EQ(value, d.stored) << d.set;
    }
}

TEST_F(CApiScan, AfterCloseNoSessionIsLeftOnTheConnection)
{
    auto* context = static_cast<nuvara::Context*>(ctx);
    ASSERT_EQ(nuvara_scan_init(ctx), 0);
    ASSERT_TRUE(_nuvara_ensure_print_session(context));
    ASSERT_NE(context->scanSession(), nullptr);
    // Taken before the close, so that an equal count later proves that no further command went to
    // the service.
    const std::size_t scanRequests = service().requests("SCAN.SendCommand").size();

    // Closes the connection but keeps the object, so ctx remains a valid handle for the calls
    // below and for TearDown.
    context->close();
    EXPECT_EQ(context->connection(), nullptr);
    EXPECT_EQ(context->scanSession(), nullptr);
    EXPECT_EQ(context->printSession(), nullptr);

    // Every later call finds no connection and answers its failure code;
    // none reaches the service (under ASan, none touches freed memory).
    int value = 0;
    char reply[16];
    std::size_t size = 0;
    EXPECT_EQ(nuvara_scan_get_option(ctx, NUVARA_SCAN_OPT_DPI, &value), 0);
    EXPECT_EQ(nuvara_scan_set_option(ctx, NUVARA_SCAN_OPT_DPI, 600), -1);
    EXPECT_EQ(nuvara_scan_command(ctx, "Sv", 2, reply, sizeof reply), -1);
    EXPECT_EQ(nuvara_scan_acquire(ctx), -1);
    EXPECT_EQ(nuvara_scan_get_image(ctx, NUVARA_SCAN_IMAGE_TOP, nullptr, &size), -1);
    // Not even an explicit init can make a scan session while there is no connection.
    EXPECT_EQ(nuvara_scan_init(ctx), -1);
    EXPECT_FALSE(_nuvara_ensure_print_session(context));
    EXPECT_EQ(context->scanSession(), nullptr);
    EXPECT_EQ(service().requests("SCAN.SendCommand").size(), scanRequests);
    EXPECT_TRUE(service().requests("SCAN.Acquire").empty());

    // On a connection opened again, the scan functions make a session of the
    // new connection, which reads the card options from the printer again.
    ASSERT_TRUE(context->_open(supervised_.connect()));
    // No nuvara_scan_init comes before this call: reading an option makes the session when it is
    // needed.
    EXPECT_EQ(nuvara_scan_get_option(ctx, NUVARA_SCAN_OPT_CARD_LENGTH, &value), 1);
    EXPECT_EQ(value, 345);
    EXPECT_NE(context->scanSession(), nullptr);
}

TEST_F(CApiScan, CommandRepliesAreCutToTheBuffer)
{
    const std::string bytes = "ABCDE";
    const std::string encoded =
        "base64:" +
        nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes.data()), 5, false);
    service().answer("SCAN.SendCommand", commandAnswer(5, encoded));

    char large[16];
    std::memset(large, '#', sizeof large);
    EXPECT_EQ(nuvara_scan_command(ctx, "Sv", 2, large, sizeof large), 5);
    // Six characters are compared to include the terminator. The fill of '#' would show if it were
    // missing.
    EXPECT_EQ(std::string(large, 6), std::string("ABCDE\0", 6));

    char small[3];
    // Two bytes fit beside the terminator, and the result is the number copied, 2, not the 5 that
    // the service reported.
    EXPECT_EQ(nuvara_scan_command(ctx, "Sv", 2, small, sizeof small), 2);
    EXPECT_EQ(std::string(small, 3), std::string("AB\0", 3));

    const auto requests = service().requests("SCAN.SendCommand");
    ASSERT_FALSE(requests.empty());
    // The command also travels as base64: "Sv" becomes "U3Y=".
    EXPECT_EQ(requests.back().params->getValue<std::string>("command"), "base64:U3Y=");
    EXPECT_EQ(requests.back().params->getValue<std::string>("device"), srvtest::ServicePrinter::kPrinter);

    // A code of 0 or less leaves the reply as it was; a plain text is copied.
    service().answer("SCAN.SendCommand", commandAnswer(-3, "ignored"));
    std::memset(large, '#', sizeof large);
    // The service's own failure code is passed on unchanged.
    EXPECT_EQ(nuvara_scan_command(ctx, "Sv", 2, large, sizeof large), -3);
    EXPECT_EQ(large[0], '#');
    service().answer("SCAN.SendCommand", commandAnswer(4, "OK12"));
    EXPECT_EQ(nuvara_scan_command(ctx, "Sv", 2, large, sizeof large), 4);
    EXPECT_STREQ(large, "OK12");
    service().answer("SCAN.SendCommand", ServiceAnswer::error(-32601, "(E) Method not found"));
    // An error of the call itself has no command code to pass on, so its number is not shown and
    // the answer is -1.
    EXPECT_EQ(nuvara_scan_command(ctx, "Sv", 2, large, sizeof large), -1);
}

TEST_F(CApiScan, CommandDumpsShowNoSecret)
{
    // A secret on the second line of the reply, so both directions are tested: one password is
    // sent and another is read back.
    const std::string listing = "WSI0=home\r\nWPP0=PassQzx";
    service().answer("SCAN.SendCommand",
                     commandAnswer(static_cast<int>(listing.size()),
                                   "base64:" + nuvcore::Base64Utils::encode(
                                                   reinterpret_cast<const unsigned char*>(listing.data()),
                                                   listing.size(), false)));
    const std::string command = "Pwifi;EPSW;WordQzx";
    char reply[64] = {};
    EXPECT_EQ(nuvara_scan_command(ctx, command.data(), command.size(), reply, sizeof reply),
              static_cast<int>(listing.size()));
    // Masking applies to the log only. The caller receives the listing whole.
    EXPECT_EQ(std::string(reply), listing);
    for (const char* secret : {"WordQzx", "PassQzx"}) {
        EXPECT_FALSE(reveals(secret)) << secret << "\n" << logText();
    }
    EXPECT_TRUE(reveals("Pwifi;EPSW;********")) << logText();
    EXPECT_TRUE(reveals("WPP0=********")) << logText();
}

TEST_F(CApiScan, AcquiredImagesAreMeasuredCopiedAndSaved)
{
    const std::string top = "top image bytes";
    Poco::JSON::Object::Ptr images = new Poco::JSON::Object;
    images->set("TOP",
                "base64:" + nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(top.data()),
                                                         top.size(), false));
    // Without the "base64:" prefix this entry yields no image, but it must not make the whole
    // acquisition fail.
    images->set("BOTTOM", "not base64");
    // A name that was not asked for, which the acquisition has to tolerate.
    images->set("OTHER", "base64:AAAA");
    Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
    result->set("images", images);
    service().answer("SCAN.Acquire", ServiceAnswer::result(result));

    ASSERT_EQ(nuvara_scan_acquire(ctx), 0);
    const auto requests = service().requests("SCAN.Acquire");
    ASSERT_EQ(requests.size(), 1u);
    // All four images are requested each time, even though this answer brings fewer.
    EXPECT_EQ(requests[0].params->getValue<std::string>("images"), "TOP,TOP_IR,BOTTOM,BOTTOM_IR");
    // The card values come from the printer's "Rscan" reply, and the options are listed in a fixed
    // order.
    EXPECT_EQ(requests[0].params->getValue<std::string>("options"),
              "WIDTH=540,HEIGHT=860,DPI=600,CARD_OFFSET=12,CARD_LENGTH=345,CARD_SPEED=6");
    EXPECT_EQ(requests[0].params->getValue<int>("eject"), 0);

    std::size_t size = 0;
    // The usual two steps: a null buffer asks for the size, then a buffer of that size receives
    // the bytes. The second call may leave out the size pointer.
    ASSERT_EQ(nuvara_scan_get_image(ctx, NUVARA_SCAN_IMAGE_TOP, nullptr, &size), 0);
    EXPECT_EQ(size, top.size());
    std::vector<char> buffer(size);
    EXPECT_EQ(nuvara_scan_get_image(ctx, NUVARA_SCAN_IMAGE_TOP, buffer.data(), nullptr), 0);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), top);
    EXPECT_EQ(nuvara_scan_get_image(ctx, NUVARA_SCAN_IMAGE_BOTTOM, nullptr, &size), -1);
    EXPECT_EQ(nuvara_scan_save_image(ctx, NUVARA_SCAN_IMAGE_TOP, ""), -1);
    const std::string path = root_.real("/tmp/top.img");
    EXPECT_EQ(nuvara_scan_save_image(ctx, NUVARA_SCAN_IMAGE_TOP, path.c_str()), 0);
    EXPECT_EQ(nuvtest::readFile(path), top);

    // A failed acquisition keeps the images.
    service().answer("SCAN.Acquire", ServiceAnswer::hangUp());
    // The connection drops without an answer. The size asked for next must still come from the
    // first acquisition.
    EXPECT_EQ(nuvara_scan_acquire(ctx), -1);
    EXPECT_EQ(nuvara_scan_get_image(ctx, NUVARA_SCAN_IMAGE_TOP, nullptr, &size), 0);
}

} // namespace
