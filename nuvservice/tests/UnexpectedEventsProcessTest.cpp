// The unexpected events of the standard family through the real service: an
// emulated printer behind a private cupsd queue prints one card while the
// test raises, one after the other, the printer flags behind each event at
// the checkpoint whose evaluators watch it. The operator's side is a second
// connection: SUPERVISION.GetEvent and GetInfos show the waiting event with
// its answers, SUPERVISION.SetEvent answers it. Names and answers come from
// the transcription of the definition tables in tests/data.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"

#include "nuvemu/CommandTable.h"
#include "nuvemu/StatusFlags.h"

#include <nuvtest/Files.h>
#include <nuvtest/Skip.h>

#include <Poco/JSON/Parser.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/time.h>

namespace {

using nuvtest::ManagedPrinterService;

// One standard row of the transcription: its answers in order and whether
// a correction at the printer can end it (a device status to test).
struct Definition
{
    std::vector<std::string> answers;
    int status = 0;
    // Recovers by itself at every waiting turn: while its condition stands it
    // is raised again at once, so it may be seen between two waits.
    bool recoversAtOnce = false;

    bool offers(const std::string& answer) const
    {
        return std::find(answers.begin(), answers.end(), answer) != answers.end();
    }
    // What GetEvent shows while the event waits: "NAME:A,B".
    std::string text(const std::string& name) const
    {
        std::string out = name + ":";
        for (std::size_t i = 0; i < answers.size(); ++i)
            out += (i == 0 ? "" : ",") + answers[i];
        return out;
    }
};

std::map<std::string, Definition> standardDefinitions()
{
    std::ifstream in(NUVSERVICE_TEST_DATA_DIR "/unexpected_event_tables.txt");
    std::map<std::string, Definition> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string family, name, answers;
        int kind = 0, f = 0, a = 0, period = 0, p = 0, counter = 0, r = 0, l = 0, c = 0;
        Definition d;
        fields >> family >> kind >> name >> f >> a >> period >> p >> counter >> d.status >> r >> l >> c >>
            answers;
        if (family != "standard")
            continue;
        d.recoversAtOnce = a == 1 && period == 0;
        std::istringstream list(answers);
        for (std::string answer; std::getline(list, answer, ',');)
            d.answers.push_back(answer);
        rows[name] = d;
    }
    return rows;
}

// One row of the sweep: the event and the printer flags that raise it.
struct Row
{
    const char* event;
    std::vector<const char*> flags;
};

// The rows a group raises one after the other while one card waits at the
// checkpoint that watches them (the card's first one unless said
// otherwise); each ends by OK where the row offers it, else by the
// printer's correction (the flags cleared).
struct Group
{
    const char* name;
    std::vector<Row> rows;
    // Configuration flags beyond the laminator option and its synchronous mode.
    std::vector<const char*> options = {};
    // The printer's ribbon mode setting; empty: its default "1".
    const char* ribbonMode = "";
};

const Group kGroups[] = {
    {"MaintenanceAndLaminator",
     {
         {"INF_CLEANING_REQUIRED", {"INF_CLEANING_REQUIRED"}},
         {"INF_CLEAN_LAST_OUTWARRANTY", {"INF_CLEAN_LAST_OUTWARRANTY"}},
         {"INF_CLEANING_ADVANCED", {"INF_CLEANING_ADVANCED"}},
         {"INF_CLEAN_2ND_PASS", {"INF_CLEAN_2ND_PASS"}},
         {"INF_CLEANING", {"INF_CLEANING"}},
         {"INF_LAMI_CLEANING", {"INF_LAMI_CLEANING"}},
         {"ERR_FEATURE", {"ERR_FEATURE"}},
         {"ERR_LAMI_MECHANICAL", {"ERR_LAMI_MECHANICAL"}},
         {"ERR_LAMINATE_END", {"ERR_LAMINATE_END"}},
         {"ERR_LAMINATE", {"ERR_LAMINATE"}},
         {"ERR_LAMI_COVER_OPEN", {"ERR_LAMI_COVER_OPEN"}},
         {"ERR_LAMI_TEMPERATURE", {"ERR_LAMI_TEMPERATURE"}},
         {"DEF_LAMI_HOPPER_FULL", {"WAR_LAMI_HOPPER_FULL"}},
         {"DEF_LAMI_COVER_OPEN", {"WAR_LAMI_COVER_OPEN"}},
         {"DEF_LAMINATE_UNSUPPORTED", {"WAR_LAMINATE_UNSUPPORTED"}},
         {"DEF_LAMINATE_END", {"WAR_LAMINATE_END"}},
         {"DEF_NO_LAMINATE", {"WAR_NO_LAMINATE"}},
         {"INF_LAMINATE_UNKNOWN", {"INF_LAMINATE_UNKNOWN"}},
         {"INF_LAMI_TEMP_NOT_READY", {"INF_LAMI_TEMP_NOT_READY"}},
         {"INF_LAMINATE_LOW", {"INF_LAMINATE_LOW"}},
         {"ERR_NO_CARD_INSERTED", {"ERR_NO_CARD_INSERTED"}},
     }},
    {"PrinterErrors",
     {
         {"ERR_FEEDER_ERROR", {"ERR_FEEDER_ERROR"}},
         {"ERR_FEEDER_OPEN", {"ERR_FEEDER_OPEN"}},
         {"ERR_MECHANICAL", {"ERR_MECHANICAL"}},
         {"ERR_CLEAR_ENDED", {"ERR_CLEAR_ENDED"}},
         {"ERR_CLEAR_ERROR", {"ERR_CLEAR_ERROR"}},
         {"ERR_RIBBON_ENDED", {"ERR_RIBBON_ENDED"}},
         {"ERR_RIBBON_ERROR", {"ERR_RIBBON_ERROR"}},
         {"ERR_COVER_OPEN", {"ERR_COVER_OPEN"}},
         {"ERR_REJECT_BOX_COVER_OPEN", {"ERR_REJECT_BOX_COVER_OPEN"}},
         {"ERR_HEAD_TEMP", {"ERR_HEAD_TEMP"}},
         {"ERR_RET_TEMPERATURE", {"ERR_RET_TEMPERATURE"}},
         {"ERR_HOPPER_FULL", {"ERR_HOPPER_FULL"}},
         {"ERR_REJECT_BOX_FULL", {"ERR_REJECT_BOX_FULL"}},
         {"ERR_BLANK_TRACK", {"ERR_BLANK_TRACK"}},
         {"ERR_READ_MAGNETIC", {"ERR_READ_MAGNETIC"}},
         {"ERR_WRITE_MAGNETIC", {"ERR_WRITE_MAGNETIC"}},
         {"ERR_CARD_ON_EJECT", {"ERR_CARD_ON_EJECT"}},
         {"DEF_POWER_SUPPLY", {"WAR_POWER_SUPPLY"}},
         {"DEF_HOPPER_FULL", {"WAR_HOPPER_FULL"}},
         {"DEF_REJECT_BOX_FULL", {"WAR_REJECT_BOX_FULL"}},
         {"DEF_CARD_ON_EJECT", {"WAR_CARD_ON_EJECT"}},
         {"INF_CLEAR_LOW", {"INF_CLEAR_LOW"}},
         {"INF_RIBBON_LOW", {"INF_RIBBON_LOW"}},
         {"INF_FEEDER_NEAR_EMPTY", {"INF_FEEDER_NEAR_EMPTY"}},
         {"INF_UNKNOWN_RIBBON2", {"INF_UNKNOWN_RIBBON"}},
     },
     {},
     "0"},
    {"PrinterAndRibbonWarnings",
     {
         {"DEF_COOLING", {"WAR_COOLING"}},
         {"DEF_COVER_OPEN", {"WAR_COVER_OPEN"}},
         {"DEF_REJECT_BOX_COVER_OPEN", {"WAR_REJECT_BOX_COVER_OPEN"}},
         {"DEF_CLEAR_UNSUPPORTED", {"WAR_CLEAR_UNSUPPORTED"}},
         {"DEF_CLEAR_ENDED", {"WAR_CLEAR_END"}},
         {"DEF_NO_CLEAR", {"WAR_NO_CLEAR"}},
         {"DEF_REMOVE_RIBBON", {"WAR_REMOVE_RIBBON"}},
         {"DEF_UNSUPPORTED_RIBBON", {"WAR_UNSUPPORTED_RIBBON"}},
         {"DEF_RIBBON_ENDED", {"WAR_RIBBON_ENDED"}},
         {"DEF_NO_RIBBON", {"WAR_NO_RIBBON"}},
         {"DEF_WAIT_CARD", {"WAR_WAIT_CARD"}},
         {"DEF_FEEDER_EMPTY", {"WAR_FEEDER_EMPTY"}},
         {"DEF_FEEDER_OPEN", {"WAR_FEEDER_OPEN", "CFG_FEED_BY_FEEDER"}},
         {"DEF_PRINTER_LOCKED", {"WAR_PRINTER_LOCKED"}},
         {"INF_CLEAR_UNKNOWN", {"INF_CLEAR_UNKNOWN"}},
         // The printer's ribbon mode is "1" unless set otherwise.
         {"INF_UNKNOWN_RIBBON1", {"INF_UNKNOWN_RIBBON"}},
         {"INF_WRONG_ZONE_CLEAR_ALERT", {"INF_WRONG_ZONE_CLEAR_ALERT"}},
         {"INF_WRONG_ZONE_CLEAR", {"INF_WRONG_ZONE_CLEAR"}},
         {"ERR_BAD_CLEAR", {"ERR_BAD_CLEAR"}},
         {"INF_WRONG_ZONE_CLEAR_EXPIRED", {"INF_WRONG_ZONE_CLEAR_EXPIRED"}},
         {"INF_WRONG_ZONE_ALERT", {"INF_WRONG_ZONE_ALERT"}},
         {"INF_WRONG_ZONE_RIBBON", {"INF_WRONG_ZONE_RIBBON"}},
         {"INF_WRONG_ZONE_EXPIRED", {"INF_WRONG_ZONE_EXPIRED"}},
         {"ERR_BAD_RIBBON", {"ERR_BAD_RIBBON"}},
         // The card's checkpoint passes; the face checkpoints watch the
         // retransfer warnings of a retransfer printer.
         {"INF_HEATING", {"INF_HEATING"}},
     },
     {"CFG_R02"}},
};

// The rows raised by the tests below besides the groups' sweeps.
const char* const kRowsOfTheirOwn[] = {"CFG_MAGNETIC", "CFG_FLIP", "CFG_EXTENDED_RESOLUTION",
                                       "ERR_MAGNETIC_DATA", "PRINTER_OFFLINE",
                                       // a write refused mid-job
                                       "INTERNALERROR"};
// The rows no test here raises: no evaluator raises the first two; the
// connectivity and busy rows need printer states the service derives
// itself (the evaluators' tests give them on status maps).
const char* const kRowsNotRaised[] = {
    "DEF_RECEPTACLE_OPEN",     "ERR_NO_OPTION",          "PRINTER_SUPERVISION_UNINITIALIZED",
    "PRINTER_STATUS_DISABLED", "PRINTER_NOT_SUPERVISED", "BUSY",
    "INF_SLEEP_MODE_FULL"};

// Each standard row is raised once by the tests of this file or named as
// not raised, never both.
TEST(UnexpectedEventsSweepTable, EveryStandardRowIsRaisedOnceOrNamed)
{
    std::map<std::string, int> raised;
    for (const Group& group : kGroups)
        for (const Row& row : group.rows)
            ++raised[row.event];
    for (const char* name : kRowsOfTheirOwn)
        ++raised[name];
    for (const char* name : kRowsNotRaised)
        ++raised[name];
    const auto definitions = standardDefinitions();
    ASSERT_EQ(definitions.size(), 84u);
    for (const auto& [name, definition] : definitions)
        EXPECT_EQ(raised[name], 1) << name;
    EXPECT_EQ(raised.size(), definitions.size());
}

class UnexpectedEventsProcessTest : public ::testing::Test
{
protected:
    // False (the test skipped or failed) when the service does not run or
    // never supervises the printer. The printer shows the configuration
    // flags `options` and lacks `absent` before the service reads its
    // options; `settings` is its settings file (key and value lines).
    bool startService(const std::vector<const char*>& options, const std::vector<const char*>& absent = {},
                      const std::string& settings = "")
    {
        const std::string reason = ManagedPrinterService::unavailableReason();
        if (!reason.empty()) {
            if (nuvtest::runningInCi())
                ADD_FAILURE() << "fixture unavailable on the CI machine: " << reason;
            else
                [&] { GTEST_SKIP() << reason; }();
            return false;
        }
        service_ = std::make_unique<ManagedPrinterService>(
            "", "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n",
            NUVSERVICE_PROGRAM);
        service_->writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        // The raw-data synchronisation flag that the checkpoints wait for
        // stays on; the card's resolution needs the extended-resolution option.
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
            EXPECT_TRUE(printer().raiseFlag(flag)) << flag;
        for (const char* flag : options)
            EXPECT_TRUE(printer().raiseFlag(flag)) << flag;
        setFlags(absent, false);
        if (!settings.empty()) {
            const std::string folder = service_->service().root().real("/etc/printers/P");
            std::filesystem::create_directories(folder);
            nuvtest::writeFile(folder + "/Settings.nuvopt", settings);
        }
        const std::string failure = service_->startSupervised();
        EXPECT_TRUE(failure.empty()) << failure;
        return failure.empty();
    }

    nuvemu::Printer& printer() { return service_->printer(); }

    // Flags set or cleared as the operator's correction would: error flags too.
    void setFlags(const std::vector<const char*>& flags, bool on)
    {
        printer().update([&](nuvemu::PrinterState& s) {
            for (const char* name : flags)
                nuvemu::StatusFlags::find(name)->set(s.status, on);
        });
    }

    std::string ask(const std::string& method, const std::string& params)
    {
        return service_->ask(method, params);
    }
    std::string event() { return ManagedPrinterService::resultText(ask("SUPERVISION.GetEvent", kDevice)); }
    // The "event" that GetInfos gives for the printer.
    std::string infosEvent()
    {
        try {
            auto object = Poco::JSON::Parser()
                              .parse(ask("SUPERVISION.GetInfos", ""))
                              .extract<Poco::JSON::Object::Ptr>();
            return object->getObject("result")->getObject("P")->getValue<std::string>("event");
        } catch (const std::exception&) {
            return std::string();
        }
    }
    // The reply code of SetEvent with "EVENT:ANSWER".
    int answer(const std::string& event, const std::string& action)
    {
        return ManagedPrinterService::errorCode(
            ask("SUPERVISION.SetEvent", R"({"device":"P","action":")" + event + ":" + action + "\"}"));
    }

    // Waits (hang guard 60 s) until `predicate`, asking at most every 20 ms.
    template <typename Predicate>
    static bool waitFor(Predicate predicate)
    {
        return ManagedPrinterService::pollEvery(predicate, std::chrono::milliseconds(20));
    }

    // Begins a session of one card with the options `data` and prints it:
    // the job runs after the request has been answered. The session's name.
    // `beforePrint` runs once the session holds the card.
    std::string printCard(const std::string& data = "GRibbonType=RC_YMCKO", bool duplex = false,
                          const std::function<void()>& beforePrint = {})
    {
        const std::string session = ManagedPrinterService::resultText(ask("PRINT.Begin", kDevice));
        const std::string named = R"({"session":")" + session + "\"";
        EXPECT_EQ(ManagedPrinterService::errorCode(ask("PRINT.Set", named + R"(,"data":")" + data + "\"}")),
                  0);
        for (const char* face : {"front", "back"}) {
            if (std::string(face) == "back" && !duplex)
                break;
            const std::string bitmap = printtest::base64Data(printtest::bmp24(1016, 648, 0x30));
            EXPECT_EQ(ManagedPrinterService::errorCode(
                          ask("PRINT.SetBitmap", named + R"(,"face":")" + face +
                                                     R"(","panel":"color","data":")" + bitmap + "\"}")),
                      0);
        }
        if (beforePrint)
            beforePrint();
        // Print answers once the card's checkpoints are over: on a connection
        // of its own while the test plays the operator.
        printing_ = std::async(std::launch::async, [path = service_->socketPath(), named] {
            nuvtest::Client client = nuvtest::Client::unix(path);
            timeval guard{kPrintGuardSeconds, 0};
            ::setsockopt(client.fd(), SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
            client.send(ManagedPrinterService::request("PRINT.Print", named + "}"));
            return client.readJson();
        });
        return session;
    }
    // Waits for Print's reply (success when the card was printed) and ends the session.
    void endSession(const std::string& session, bool printed = true)
    {
        const std::string reply = printing_.get();
        if (printed) {
            EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << reply;
        } else {
            EXPECT_NE(ManagedPrinterService::errorCode(reply), 0) << reply;
        }
        EXPECT_EQ(ManagedPrinterService::resultText(ask("PRINT.End", R"({"session":")" + session + "\"}")),
                  "OK");
    }

    // The printer's ledger: every card it took, and the delivered ones.
    std::vector<nuvemu::CardRecord> ledger() { return printer().state().job.ledger; }
    int deliveredCards()
    {
        const auto cards = ledger();
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                              [](const auto& c) { return c.outcome == "delivered"; }));
    }
    // Waits until `count` cards are delivered: true when exactly they are,
    // and the printer's counter agrees with its ledger.
    bool delivered(int count)
    {
        waitFor([&] { return deliveredCards() >= count; });
        return deliveredCards() == count && printer().state().job.cardsDelivered == count;
    }
    std::string ledgerText()
    {
        std::string text;
        for (const auto& c : ledger())
            text += std::to_string(c.number) + ":" + c.outcome + " ";
        return text;
    }

    // The waiting event `name` answered `action`, which ends the first job
    // without a card: the event clears and Print fails; the next job prints.
    void answerEndsTheJobAndTheNextPrints(const std::string& name, const std::string& action,
                                          const std::string& session)
    {
        EXPECT_EQ(answer(name, action), 0);
        EXPECT_TRUE(waitFor([&] { return event() == "NONE"; })) << event();
        endSession(session, false);
        EXPECT_EQ(deliveredCards(), 0) << ledgerText();

        const std::string next = printCard();
        EXPECT_TRUE(delivered(1)) << ledgerText() << "\n" << service_->sliceLog();
        endSession(next);
    }

    static constexpr const char* kDevice = R"({"device":"P"})";
    static constexpr int kPrintGuardSeconds = 120;
    // Print's reply; destroyed after the service, whose stop ends the request.
    std::future<std::string> printing_;
    const std::map<std::string, Definition> definitions_ = standardDefinitions();
    std::unique_ptr<ManagedPrinterService> service_;
};

class UnexpectedEventsSweep : public UnexpectedEventsProcessTest, public ::testing::WithParamInterface<Group>
{
};

// Every row of the group waits in turn with exactly its name and answers,
// refuses an answer it does not offer, and ends as it allows; the card is
// printed once after the last one.
TEST_P(UnexpectedEventsSweep, EachRowWaitsWithItsAnswersAndEndsAsItAllows)
{
    const Group& group = GetParam();
    for (const Row& row : group.rows) {
        ASSERT_EQ(definitions_.count(row.event), 1u) << row.event;
        for (const char* flag : row.flags)
            ASSERT_TRUE(nuvemu::StatusFlags::find(flag)) << flag;
    }
    // The laminator links of the chains need the option.
    std::vector<const char*> options = {"CFG_LAMINATOR", "INF_SYNCHRONOUS_MODE"};
    options.insert(options.end(), group.options.begin(), group.options.end());
    const std::string settings =
        *group.ribbonMode != '\0' ? std::string("UIRibbonMode\n") + group.ribbonMode + "\n" : "";
    if (!startService(options, {}, settings))
        return;

    setFlags(group.rows.front().flags, true);
    const std::string session = printCard();
    for (std::size_t i = 0; i < group.rows.size(); ++i) {
        const Row& row = group.rows[i];
        SCOPED_TRACE(row.event);
        const Definition& d = definitions_.at(row.event);
        const std::string text = d.text(row.event);
        ASSERT_TRUE(waitFor([&] { return event() == text; })) << event() << "\n" << service_->sliceLog();
        EXPECT_TRUE(waitFor([&] { return infosEvent() == text; })) << infosEvent();

        const char* refused = !d.offers("RETRY") ? "RETRY" : !d.offers("OK") ? "OK" : "CANCEL";
        EXPECT_EQ(answer(row.event, refused), 1001) << refused;
        if (d.recoversAtOnce) {
            EXPECT_TRUE(waitFor([&] { return event() == text; }));
        } else {
            EXPECT_EQ(event(), text) << "still waiting after the refused " << refused;
        }

        // The next row's flags come up before this one ends, so that the
        // card's checkpoint raises it next.
        if (i + 1 < group.rows.size())
            setFlags(group.rows[i + 1].flags, true);
        if (d.offers("OK")) {
            EXPECT_EQ(answer(row.event, "OK"), 0);
        } else {
            ASSERT_NE(d.status, 0) << "a row without OK must be correctable at the printer";
            setFlags(row.flags, false);
        }
        EXPECT_TRUE(waitFor([&] { return event() != text; }))
            << "the wait on " << row.event << " never ended";
        setFlags(row.flags, false);
    }
    EXPECT_TRUE(waitFor([&] { return event() == "NONE"; })) << event();
    EXPECT_TRUE(delivered(1)) << ledgerText() << "\n" << service_->sliceLog();
    endSession(session);
}

// The rows that no correction at the printer can end (their definitions
// name no device status): OK where the row offers it lets the card print,
// else CANCEL ends the job without a card, and the next job prints again.
TEST_F(UnexpectedEventsProcessTest, RowsWithoutAStatusEndByTheirAnswer)
{
    // A printer without magnetic encoder and flip-over module: a job with a
    // track meets CFG_MAGNETIC, a two-sided one CFG_FLIP.
    if (!startService({}, {"CFG_MAGNETIC", "CFG_FLIP"}))
        return;
    struct Case
    {
        const char* event;
        std::function<void(bool)> condition; // on before the job, off after it
        const char* options;
        bool duplex;
    };
    const char* const simplex = "GRibbonType=RC_YMCKO";
    const Case cases[] = {
        {"CFG_MAGNETIC", [](bool) {}, "GRibbonType=RC_YMCKO;Track2Data=12345", false},
        {"CFG_FLIP", [](bool) {}, "GRibbonType=RC_YMCKO;GDuplexMode=DUPLEX_CC", true},
        {"CFG_EXTENDED_RESOLUTION", [&](bool on) { setFlags({"CFG_EXTENDED_RESOLUTION"}, !on); }, simplex,
         false},
        {"ERR_MAGNETIC_DATA", [&](bool on) { setFlags({"ERR_MAGNETIC_DATA"}, on); }, simplex, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const Definition& d = definitions_.at(c.event);
        ASSERT_EQ(d.status, 0);
        const bool ok = d.offers("OK");
        const int cards = deliveredCards();
        c.condition(true);
        const std::string session = printCard(c.options, c.duplex);
        const std::string text = d.text(c.event);
        ASSERT_TRUE(waitFor([&] { return event() == text; })) << event() << "\n" << service_->sliceLog();
        EXPECT_TRUE(waitFor([&] { return infosEvent() == text; })) << infosEvent();
        EXPECT_EQ(answer(c.event, "RETRY"), 1001);
        EXPECT_EQ(answer(c.event, ok ? "OK" : "CANCEL"), 0);
        EXPECT_TRUE(waitFor([&] { return event() == "NONE"; })) << event();
        if (ok) {
            EXPECT_TRUE(delivered(cards + 1)) << ledgerText() << "\n" << service_->sliceLog();
        }
        c.condition(false);
        endSession(session, ok);
        EXPECT_EQ(deliveredCards(), cards + (ok ? 1 : 0)) << ledgerText();
    }
    // The printer prints again.
    const int cards = deliveredCards();
    const std::string session = printCard();
    EXPECT_TRUE(delivered(cards + 1)) << ledgerText() << "\n" << service_->sliceLog();
    endSession(session);
}

// A printer that stops answering once the job is under way: the job waits
// on PRINTER_OFFLINE, which offers CANCEL only. The operator's cancel during
// the silence ends the job without a card, and it stays ended when the
// printer answers again; the next job prints.
TEST_F(UnexpectedEventsProcessTest, OfflineDuringTheJobEndsByCancel)
{
    if (!startService({}))
        return;
    const std::string text = definitions_.at("PRINTER_OFFLINE").text("PRINTER_OFFLINE");
    const std::string session =
        printCard("GRibbonType=RC_YMCKO", false, [&] { printer().faultAlways(nuvemu::Fault::reset()); });
    ASSERT_TRUE(waitFor([&] { return event() == text; })) << event() << "\n" << service_->sliceLog();
    EXPECT_TRUE(waitFor([&] { return infosEvent() == text; })) << infosEvent();
    EXPECT_EQ(answer("PRINTER_OFFLINE", "OK"), 1001);
    EXPECT_EQ(event(), text);
    EXPECT_EQ(answer("PRINTER_OFFLINE", "CANCEL"), 0);
    EXPECT_TRUE(
        waitFor([&] { return printing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    printer().clearFaults();
    endSession(session, false);
    EXPECT_TRUE(waitFor([&] { return event() == "NONE"; })) << event();
    EXPECT_EQ(deliveredCards(), 0) << ledgerText();

    const std::string next = printCard();
    EXPECT_TRUE(delivered(1)) << ledgerText() << "\n" << service_->sliceLog();
    endSession(next);
}

// A printer with the LCD panel: RETRY pressed once on it while the job waits
// on ERR_RIBBON_ENDED is the job's answer, whichever of the service's status
// reads (the supervision's every 250 ms, the job's own every 500 ms, the
// keep-awake command's answer) takes the press from the printer: the printer
// gets the retry command once, and the retried card prints.
TEST_F(UnexpectedEventsProcessTest, RetryPressedOnThePanelAnswersRibbonEnded)
{
    if (!startService({"CFG_LCD"}))
        return;
    setFlags({"ERR_RIBBON_ENDED"}, true);
    const std::string session = printCard();
    const std::string text = definitions_.at("ERR_RIBBON_ENDED").text("ERR_RIBBON_ENDED");
    ASSERT_TRUE(waitFor([&] { return event() == text; })) << event() << "\n" << service_->sliceLog();
    const auto retries = [&] {
        const auto commands = printer().commands();
        return std::count(commands.begin(), commands.end(), "Sls");
    };
    const auto retryAnswers = [&] {
        const auto lines = service_->service().lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("[UnexpectedEventHandler::handleButtonAction] [handled: RETRY]") !=
                   std::string::npos;
        });
    };
    ASSERT_TRUE(printer().pressButton("RETRY"));
    ASSERT_TRUE(waitFor([&] {
        return !nuvemu::StatusFlags::find("INF_LCD_BUT_RETRY")->isOn(printer().state().status);
    })) << "the press was never read";
    EXPECT_TRUE(waitFor([&] { return retries() > 0; })) << service_->sliceLog();
    EXPECT_TRUE(waitFor([&] { return event() == "NONE"; })) << event();
    EXPECT_TRUE(delivered(1)) << ledgerText() << "\n" << service_->sliceLog();
    endSession(session);
    EXPECT_EQ(retryAnswers(), 1) << "one press answers one event";
    EXPECT_EQ(retries(), 1);
}

INSTANTIATE_TEST_SUITE_P(Standard, UnexpectedEventsSweep, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<Group>& info) { return info.param.name; });

// Another host's session takes the printer once the job's stream has begun:
// the device library refuses to write the rest of the job into it, so the
// job waits on INTERNALERROR at its raw-command checkpoint with exactly the
// row's answers. An answer the row does not offer is refused, its own ends
// the job without a card, and once the printer is free the next job prints.
// (A printer that resets the connection while the card's data arrives does
// not make the write fail: over TCP the reset often comes once the kernel has
// taken every byte, and then shows only at the next status read.)
TEST_F(UnexpectedEventsProcessTest, WriteRefusedMidJobWaitsOnInternalError)
{
    if (!startService({}))
        return;
    const Definition& d = definitions_.at("INTERNALERROR");
    const std::string text = d.text("INTERNALERROR");
    ASSERT_EQ(d.answers.size(), 1u);
    // The session is taken right after the first exchange of the stream
    // (its synchronisation command) under the job's own session, before the
    // reply reaches the service: every later status shows the other
    // session, whatever the timing.
    constexpr std::uint16_t kOtherSession = 4242;
    nuvemu::Printer& emulated = printer();
    auto taken = std::make_shared<std::atomic<bool>>(false);
    emulated.setObserver(
        [&emulated, taken](const nuvemu::Exchange& exchange, const nuvemu::PrinterState& state) {
            const auto commands = exchange.commands();
            const bool stream = std::any_of(commands.begin(), commands.end(), [](const std::string& command) {
                return nuvemu::CommandTable::matches(command, "Psync");
            });
            if (stream && state.session != 0 && !taken->exchange(true))
                emulated.holdSession(kOtherSession);
        });
    const std::string session = printCard();
    ASSERT_TRUE(waitFor([&] { return event() == text; })) << event() << "\n" << service_->sliceLog();
    EXPECT_TRUE(taken->load());
    EXPECT_TRUE(waitFor([&] { return infosEvent() == text; })) << infosEvent();
    for (const char* refused : {"OK", "RETRY", "CANCEL"}) {
        if (!d.offers(refused)) {
            EXPECT_EQ(answer("INTERNALERROR", refused), 1001) << refused;
        }
    }
    EXPECT_EQ(event(), text) << "still waiting after the refused answers";
    emulated.setObserver({});
    emulated.releaseSession();
    answerEndsTheJobAndTheNextPrints("INTERNALERROR", d.answers.front(), session);
}

} // namespace
