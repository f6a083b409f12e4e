#include "CommunicationChannel.h"
#include "NotifyTestEnvironment.h"
#include "ReplyFraming.h"
#include "UnexpectedEventUserAction.h"

#include <nuvtest/LogCapture.h>
#include <nuvtest/ServiceStandIn.h>

#include <Poco/JSON/Object.h>

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using nuvtest::ServiceAnswer;
using nuvtest::ServiceStandIn;

// Runs the poll timer's tick by hand.
class CommunicationChannelTestAccess
{
public:
    // Lets a test decide how many ticks happen, which the tests that count refused polls depend
    // on.
    static void poll(CommunicationChannel& channel) { channel._refreshInfo(); }
    // The wait for an answer's reply, and its end come at once.
    static const QTimer* answerWait(const CommunicationChannel& channel) { return channel._userActionWait; }
    static void expireAnswerWait(CommunicationChannel& channel) { channel._onUserActionWaitExpired(); }
};

namespace {

// No poll comes from the timer within a test.
constexpr int kNoPolling = 24 * 3600 * 1000;
// Polls as fast as the loop turns.
constexpr int kFastPolling = 2;

// One printer as SUPERVISION.GetInfos lists it. The event text has the form "NAME:ACTION,ACTION",
// or is "NONE"; model and display name are fixed. The returned pointer owns the object.
Poco::JSON::Object::Ptr printerEntry(const std::string& major, const std::string& minor,
                                     const std::string& event)
{
    Poco::JSON::Object::Ptr entry = new Poco::JSON::Object;
    entry->set("event", event);
    entry->set("minor", minor);
    entry->set("major", major);
    entry->set("model", "Nuvara Corvel 2");
    entry->set("displayName", "Corvel");
    return entry;
}

class CommunicationChannelTest : public ::testing::Test
{
protected:
    CommunicationChannelTest()
        : service(notifyTestRoot()),
          log(notifyTestRoot().base() + "/" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log",
              Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE)
    {
    }

    // The log lines that contain `part`, in order.
    std::vector<std::string> linesWith(const std::string& part) const
    {
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            if (line.find(part) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    // Polls once and returns the map announced.
    PrinterInfoMap pollOnce()
    {
        // A fresh channel, so the map cannot be left over from an earlier poll.
        CommunicationChannel channel(nullptr, kNoPolling);
        CommunicationChannelTestAccess::poll(channel);
        QSignalSpy announced(&channel, &CommunicationChannel::printersInfoAvailable);
        // Without this check a poll that announced nothing would look like one that announced an
        // empty map. It is an EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(waitFor([&] { return announced.count() >= 1; }));
        return channel.info();
    }

    ServiceStandIn service;
    nuvtest::LogCapture log;
};

} // namespace

TEST_F(CommunicationChannelTest, RequestTextsAsTheServiceGetsThem)
{
    service.answer("SUPERVISION.SetEvent", ServiceAnswer::result(std::string("OK")));
    service.answer("CMD.SendCommand", ServiceAnswer::result(std::string("OK")));
    service.answer("CMD.GetStatus", ServiceAnswer::result(std::string("0000")));
    service.answer("SCAN.Version", ServiceAnswer::result(std::string("1.2")));
    service.answer("SUPERVISION.GetInfos",
                   ServiceAnswer::result(Poco::JSON::Object::Ptr(new Poco::JSON::Object)));

    // The timer itself sends SUPERVISION.GetInfos here, so the test also covers the polling and
    // not only the tick called by hand.
    CommunicationChannel channel(nullptr, kFastPolling);
    QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
    QSignalSpy statuses(&channel, &CommunicationChannel::statusResponseAvailable);
    QSignalSpy scans(&channel, &CommunicationChannel::scanResponseAvailable);
    UnexpectedEventUserAction answer("Corvel-1", nuvcore::type::DEF_FEEDER_EMPTY, OK);
    channel.setUnexpectedEventUserAction(&answer);
    channel.sendCommand("Corvel-1", "Rfv");
    channel.sendStatusRequest("Corvel-1");
    channel.sendScanRequest("Version", "Corvel-1");
    // The answer to an event has no signal of its own, so its arrival is counted at the service.
    // Polls repeat, hence "at least one" for them.
    ASSERT_TRUE(waitFor([&] {
        return commands.count() == 1 && statuses.count() == 1 && scans.count() == 1 &&
               service.requestCount("SUPERVISION.SetEvent") == 1 &&
               service.requestCount("SUPERVISION.GetInfos") >= 1;
    }));

    // Compared as raw text, so spacing and order of the members count too, not just the JSON
    // values.
    EXPECT_EQ(service.requests("SUPERVISION.GetInfos")[0].raw,
              R"({"id": "1","jsonrpc": "2.0","method": "SUPERVISION.GetInfos"})");
    EXPECT_EQ(
        service.requests("SUPERVISION.SetEvent")[0].raw,
        R"({"id": "1","jsonrpc": "2.0","method": "SUPERVISION.SetEvent","params": {"device":"Corvel-1","action": "DEF_FEEDER_EMPTY:OK"}})");
    EXPECT_EQ(
        service.requests("CMD.SendCommand")[0].raw,
        R"({"id": "1","jsonrpc": "2.0","method": "CMD.SendCommand","params": {"command":"Rfv","device":"Corvel-1","timeout": 120000}})");
    EXPECT_EQ(service.requests("CMD.GetStatus")[0].raw,
              R"({"id": "1","jsonrpc": "2.0","method": "CMD.GetStatus","params": {"device":"Corvel-1"}})");
    EXPECT_EQ(service.requests("SCAN.Version")[0].raw,
              R"({"id": "1","jsonrpc": "2.0","method": "SCAN.Version","params": {"device":"Corvel-1"}})");
    // Each kind of response is kept apart: three replies arrive in one wait and none overwrites
    // another.
    EXPECT_EQ(channel.cmdResponse(), QString("OK"));
    EXPECT_EQ(channel.statusResponse(), QString("0000"));
    EXPECT_EQ(channel.scanResponse(), QString("1.2"));
    EXPECT_FALSE(linesWith("D Send CMD.SendCommand => {").empty());
}

TEST_F(CommunicationChannelTest, ValuesAreWrittenAsJsonStringContent)
{
    service.answer("CMD.SendCommand", ServiceAnswer::result(std::string("OK")));
    CommunicationChannel channel(nullptr, kNoPolling);
    QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
    // "%1" would be taken for a placeholder if the name went through another QString::arg. The
    // quotes and the backslash have to be escaped, or the request would be no valid JSON.
    channel.sendCommand("p%1\"", R"(a"b\c)");
    ASSERT_TRUE(waitFor([&] { return commands.count() == 1; }));
    const nuvtest::ServiceRequest request = service.requests("CMD.SendCommand").at(0);
    // Checked first, because param() has something to read only in a request that could be parsed.
    ASSERT_TRUE(request.parsed) << request.raw;
    EXPECT_EQ(request.param("command"), R"(a"b\c)");
    EXPECT_EQ(request.param("device"), "p%1\"");
}

// A command that carries a secret, or reads one back, shows it in no line
// of the log: neither in the request sent nor in the service's reply.
TEST_F(CommunicationChannelTest, NoLogLineShowsTheSecretOfACommandOrOfItsReply)
{
    // The secret stands in the command or in the reply. One command comes with ESC in front and CR
    // at the end, and one reply has its secret on a second line, so neither framing nor line
    // breaks may let it through.
    const struct
    {
        const char* command;
        const char* reply;
        const char* secret;
    } cases[] = {
        {"Pwifi;WPP0;Corr3ctHorseBattery", "OK", "Corr3ctHorseBattery"},
        {"\x1BPwifi;EPSW;EapPa55w0rdZebra\r", "OK", "EapPa55w0rdZebra"},
        {"Dm;1;HOLDERNAMEXYZW4912", "OK", "HOLDERNAMEXYZW4912"},
        {"Rwifi;WKY0", "Wep0123456789KeyQ", "Wep0123456789KeyQ"},
        {"Rmb;2", "HOLDERNAMEXYZW4912", "HOLDERNAMEXYZW4912"},
        {"Rwifi;all", "WSI0=home\r\nEUSN=corp-alice-Login77", "corp-alice-Login77"},
    };
    for (const auto& c : cases) {
        service.answer("CMD.SendCommand", ServiceAnswer::result(std::string(c.reply)));
        // A new channel for each command keeps the signal count at 1 and the response free of the
        // previous reply.
        CommunicationChannel channel(nullptr, kNoPolling);
        QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
        channel.sendCommand("Corvel-1", c.command);
        ASSERT_TRUE(waitFor([&] { return commands.count() == 1; })) << c.command;
        // Only the log hides the text; the caller still gets the reply as it came.
        EXPECT_EQ(channel.cmdResponse(), QString(c.reply)) << c.command;
        EXPECT_TRUE(linesWith(c.secret).empty()) << c.command;
    }
    // The lines looked at were written.
    EXPECT_EQ(linesWith("D Send CMD.SendCommand => {").size(), std::size(cases));
    EXPECT_EQ(linesWith("D CMD.SendCommand response => {").size(), std::size(cases));
}

// Names beyond ASCII reach the service as UTF-8 in every request and come
// back from a poll unchanged.
TEST_F(CommunicationChannelTest, NamesBeyondAsciiTravelAsUtf8)
{
    service.answer("SUPERVISION.SetEvent", ServiceAnswer::result(std::string("OK")));
    service.answer("CMD.SendCommand", ServiceAnswer::result(std::string("0513")));
    service.answer("CMD.GetStatus", ServiceAnswer::result(std::string("0000")));
    service.answer("SCAN.Version", ServiceAnswer::result(std::string("1.2")));
    // Names with an umlaut, katakana and a symbol, Hangul, and Han characters: two and three bytes
    // per character in UTF-8.
    const char* const names[] = {"B\u00fcro", "\u30d7\u30ea\u30f3\u30bf\u30fc\u25cb", "\ud504\ub9b0\ud130",
                                 "\u6253\u5370\u673a"};
    for (const char* name : names) {
        const QString printer = QString::fromUtf8(name);
        Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
        // The name is the key of the entry, so on the way back it has to survive as a JSON member
        // name.
        result->set(name, printerEntry("ERROR", "DEF_COVER_OPEN", "DEF_COVER_OPEN:OK"));
        service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(result));
        // Makes at(0) below the request of this name and not of the one before.
        service.clearRequests();

        CommunicationChannel channel(nullptr, kNoPolling);
        QSignalSpy announced(&channel, &CommunicationChannel::printersInfoAvailable);
        QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
        QSignalSpy statuses(&channel, &CommunicationChannel::statusResponseAvailable);
        QSignalSpy scans(&channel, &CommunicationChannel::scanResponseAvailable);
        UnexpectedEventUserAction answer(printer, nuvcore::type::DEF_COVER_OPEN, OK);
        // A poll, an answer and three requests are started without waiting in between; none of
        // them may hold up or mix with another.
        CommunicationChannelTestAccess::poll(channel);
        channel.setUnexpectedEventUserAction(&answer);
        channel.sendCommand(printer, "Rfv");
        channel.sendStatusRequest(printer);
        channel.sendScanRequest("Version", printer);
        ASSERT_TRUE(waitFor([&] {
            return announced.count() == 1 && commands.count() == 1 && statuses.count() == 1 &&
                   scans.count() == 1 && service.requestCount("SUPERVISION.SetEvent") == 1;
        })) << name;
        for (const char* method :
             {"SUPERVISION.SetEvent", "CMD.SendCommand", "CMD.GetStatus", "SCAN.Version"}) {
            const nuvtest::ServiceRequest request = service.requests(method).at(0);
            ASSERT_TRUE(request.parsed) << method << ": " << request.raw;
            EXPECT_EQ(request.param("device"), name) << method;
        }
        EXPECT_EQ(channel.cmdResponse(), QString("0513"));
        ASSERT_TRUE(channel.info().contains(printer)) << name;
        EXPECT_EQ(channel.info().value(printer)->getId(), printer);
        // The event keeps the part before the colon; the rest becomes the user actions.
        EXPECT_EQ(channel.info().value(printer)->getUnexpectedEvent(), QString("DEF_COVER_OPEN"));
    }
}

TEST_F(CommunicationChannelTest, EventTextsOfAPoll)
{
    // An event text from the service, and the name and actions it is split into.
    struct Case
    {
        const char* event;
        const char* name;
        QList<UserAction> actions;
    };
    // The text is split at its colons: first the name, then the actions, and a third part is
    // ignored, so "DEF_COVER_OPEN:RETRY,CANCEL:OK" offers RETRY and CANCEL. An event with an empty
    // action list offers HELP. "NONE" stays without actions even when some follow it.
    const Case cases[] = {
        {"DEF_FEEDER_EMPTY:OK,CANCEL", "DEF_FEEDER_EMPTY", {OK, CANCEL}},
        // No event: the service's "NONE", and an empty text, offer nothing.
        {"NONE", "", {}},
        {"", "", {}},
        {"NONE:OK,CANCEL", "", {}},
        {"DEF_COVER_OPEN:", "DEF_COVER_OPEN", {HELP}},
        {"DEF_COVER_OPEN:RETRY,CANCEL:OK", "DEF_COVER_OPEN", {RETRY, CANCEL}},
    };
    for (const Case& c : cases) {
        Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
        result->set("Corvel-1", printerEntry("ERROR", "DEF_COVER_OPEN", c.event));
        service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(result));
        const PrinterInfoMap info = pollOnce();
        ASSERT_EQ(info.size(), 1) << c.event;
        const PrinterInfoPtr printer = info.value("Corvel-1");
        EXPECT_EQ(printer->getUnexpectedEvent(), QString(c.name)) << c.event;
        EXPECT_EQ(printer->getUserActions(), c.actions) << c.event;
        EXPECT_EQ(printer->getMajorState(), nuvcore::type::ERROR);
        EXPECT_EQ(printer->getDisplayName(), QString("Corvel"));
        EXPECT_EQ(printer->getModel(), QString("Nuvara Corvel 2"));
    }
}

TEST_F(CommunicationChannelTest, RepliesThatGiveAnEmptyMap)
{
    Poco::JSON::Object::Ptr noResult = new Poco::JSON::Object;
    // A result of the wrong type, an error reply, text that is no JSON, JSON that is no object,
    // and a connection closed without a reply.
    const std::vector<ServiceAnswer> answers{
        ServiceAnswer::result(std::string("not an object")),
        ServiceAnswer::error(-32603, "(E) Internal error"),
        ServiceAnswer::raw("garbage"),
        ServiceAnswer::raw("[1,2]"),
        ServiceAnswer::hangUp(),
    };
    for (const ServiceAnswer& answer : answers) {
        service.answer("SUPERVISION.GetInfos", answer);
        // pollOnce also demands the announcement, so a bad reply must not leave listeners waiting.
        EXPECT_TRUE(pollOnce().isEmpty());
    }
}

TEST_F(CommunicationChannelTest, RepliesInPiecesAndLargeRepliesArriveWhole)
{
    Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
    for (int i = 0; i < 300; ++i) {
        // The braces in the names are there for the code that looks for the end of a reply.
        result->set("Printer {" + std::to_string(i) + "}", printerEntry("READY", "PRINTER_READY", "NONE"));
    }
    service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(result));
    PrinterInfoMap info = pollOnce();
    // Only a reply read to its end can be parsed, so a count of 300 shows that no part was lost.
    EXPECT_EQ(info.size(), 300);
    EXPECT_TRUE(info.contains("Printer {299}"));

    Poco::JSON::Object::Ptr two = new Poco::JSON::Object;
    two->set("a", printerEntry("READY", "PRINTER_READY", "NONE"));
    two->set("b", printerEntry("WARNING", "INF_RIBBON_LOW", "NONE"));
    // The same path with a small reply that the service sends in several parts.
    service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(two).pieces(3));
    info = pollOnce();
    ASSERT_EQ(info.size(), 2);
    EXPECT_EQ(info.value("b")->getMinorState(), minorStateOf("INF_RIBBON_LOW"));
}

TEST_F(CommunicationChannelTest, BracesInsideTextsDoNotEndAReply)
{
    // The text opens with "}", which for a plain count of braces would already close the reply's
    // object. The quotes inside are escaped in the JSON and must not count as the end of the
    // string either. The cuts at 20 and 40 make the reader carry its position from one part to the
    // next.
    service.answer("CMD.SendCommand",
                   ServiceAnswer::result(std::string("}{ answer \"}\"")).splitAt({20, 40}));
    CommunicationChannel channel(nullptr, kNoPolling);
    QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
    channel.sendCommand("Corvel-1", "Rfv");
    ASSERT_TRUE(waitFor([&] { return commands.count() == 1; }));
    EXPECT_EQ(channel.cmdResponse(), QString("}{ answer \"}\""));
}

TEST_F(CommunicationChannelTest, AnOversizedReplyIsDropped)
{
    // The object is never closed, so waiting for its end would collect bytes without limit;
    // kMaxReplyBytes is what stops it.
    service.answer(
        "SUPERVISION.GetInfos",
        ServiceAnswer::raw("{\"result\":\"" + std::string(ReplyFraming::kMaxReplyBytes + 10, 'x')));
    CommunicationChannel channel(nullptr, kNoPolling);
    CommunicationChannelTestAccess::poll(channel);
    QSignalSpy announced(&channel, &CommunicationChannel::printersInfoAvailable);
    ASSERT_TRUE(waitFor([&] { return announced.count() >= 1; }));
    // The dropped reply still counts as a finished poll and announces an empty map.
    EXPECT_TRUE(channel.info().isEmpty());
    EXPECT_FALSE(linesWith("Reply over").empty());
}

TEST_F(CommunicationChannelTest, SilentServiceIsRefusedFiveTimesThenAborted)
{
    // Only the first request stays unanswered; the one sent after the abort gets a reply.
    service.answerOnce("SUPERVISION.GetInfos", ServiceAnswer::silence());
    service.answer("SUPERVISION.GetInfos",
                   ServiceAnswer::result(Poco::JSON::Object::Ptr(new Poco::JSON::Object)));
    CommunicationChannel channel(nullptr, kNoPolling);
    QSignalSpy announced(&channel, &CommunicationChannel::printersInfoAvailable);
    CommunicationChannelTestAccess::poll(channel);
    // The request has to be on its way before the ticks start, so that each of them finds the
    // socket busy.
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.GetInfos") == 1; }));
    // Five ticks are refused, with the counter logged from 0 to 4, and the sixth closes the
    // socket. That tick sends nothing itself; the next one does.
    for (int tick = 0; tick < 6; ++tick) {
        CommunicationChannelTestAccess::poll(channel);
    }
    // Closing a stuck socket announces no map, so listeners do not take the printers for gone
    // because of it.
    EXPECT_EQ(announced.count(), 0);
    CommunicationChannelTestAccess::poll(channel);
    ASSERT_TRUE(waitFor([&] { return announced.count() >= 1; }));

    const std::vector<std::string> lines = log.lines();
    // Keeps only the lines about this socket and its requests, in the order they were written.
    std::vector<std::string> sequence;
    for (const std::string& line : lines) {
        if (line.find("Info socket") != std::string::npos ||
            line.find("Send SUPERVISION.GetInfos") != std::string::npos) {
            sequence.push_back(line);
        }
    }
    const std::string sent =
        R"(D Send SUPERVISION.GetInfos => {"id": "1","jsonrpc": "2.0","method": "SUPERVISION.GetInfos"})";
    const std::vector<std::string> expected{
        sent,
        "I Info socket still open, _askInfoRequestFailed=0",
        "I Info socket still open, _askInfoRequestFailed=1",
        "I Info socket still open, _askInfoRequestFailed=2",
        "I Info socket still open, _askInfoRequestFailed=3",
        "I Info socket still open, _askInfoRequestFailed=4",
        "I Info socket stuck, close it",
        sent,
    };
    ASSERT_GE(sequence.size(), expected.size());
    // Lines after the expected ones do not matter here; the check before makes sure that resize
    // only cuts and never fills up.
    sequence.resize(expected.size());
    EXPECT_EQ(sequence, expected);
    // The aborted socket announced nothing: the first map is the second request's.
    EXPECT_EQ(service.requestCount("SUPERVISION.GetInfos"), 2u);
}

TEST_F(CommunicationChannelTest, ABusyStatusRequestIsDroppedAndHoldsUpNothingElse)
{
    service.answer("CMD.GetStatus", ServiceAnswer::silence());
    service.answer("CMD.SendCommand", ServiceAnswer::result(std::string("OK")));
    CommunicationChannel channel(nullptr, kNoPolling);
    QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
    channel.sendStatusRequest("Corvel-1");
    ASSERT_TRUE(waitFor([&] { return service.requestCount("CMD.GetStatus") == 1; }));
    // The same pattern as for polls: five calls are refused and the sixth closes the socket. A
    // caller whose status request is dropped gets no signal for it and has to ask again.
    for (int call = 0; call < 6; ++call) {
        channel.sendStatusRequest("Corvel-1");
    }
    EXPECT_EQ(linesWith("Status socket still open").size(), 5u);
    EXPECT_EQ(linesWith("I Status socket stuck, close it").size(), 1u);

    // Commands use their own socket, so a stuck status request does not delay them.
    channel.sendCommand("Corvel-1", "Rfv");
    ASSERT_TRUE(waitFor([&] { return commands.count() == 1; }));
    EXPECT_EQ(channel.cmdResponse(), QString("OK"));
    // Neither the refused calls nor the aborting one were sent later.
    EXPECT_EQ(service.requestCount("CMD.GetStatus"), 1u);
}

TEST_F(CommunicationChannelTest, LongCommandsAreLoggedWithoutTheirText)
{
    service.answer("CMD.SendCommand", ServiceAnswer::result(std::string("OK")));
    CommunicationChannel channel(nullptr, kNoPolling);
    QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
    // The "base64:" prefix marks a firmware download, whose text would fill the log.
    channel.sendCommand("Corvel-1", "base64:" + QString(1000, 'A'));
    ASSERT_TRUE(waitFor([&] { return commands.count() == 1; }));
    EXPECT_TRUE(log.logged("D Send CMD.SendCommand => Send firmware "));
    // Shortened in the log only: the service gets all 1007 characters.
    EXPECT_EQ(service.requests("CMD.SendCommand").at(0).param("command"), "base64:" + std::string(1000, 'A'));
}

TEST_F(CommunicationChannelTest, AnErrorReplyLeavesTheResponseEmpty)
{
    // Leaves a response behind that the error reply has to clear.
    service.answerOnce("CMD.SendCommand", ServiceAnswer::result(std::string("first")));
    service.answer("CMD.SendCommand", ServiceAnswer::error(1300, "(E) Cannot open the printer"));
    CommunicationChannel channel(nullptr, kNoPolling);
    QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
    channel.sendCommand("Corvel-1", "Rfv");
    ASSERT_TRUE(waitFor([&] { return commands.count() == 1; }));
    EXPECT_EQ(channel.cmdResponse(), QString("first"));
    channel.sendCommand("Corvel-1", "Rfv");
    // The signal comes for an error reply too, so a waiting caller wakes up and finds an empty
    // response instead of the old "first".
    ASSERT_TRUE(waitFor([&] { return commands.count() == 2; }));
    EXPECT_EQ(channel.cmdResponse(), QString());
}

TEST_F(CommunicationChannelTest, AnswersGivenInFlightAreQueuedInOrder)
{
    // The delay keeps one answer in flight long enough for the next to be queued behind it.
    service.answer("SUPERVISION.SetEvent",
                   ServiceAnswer::result(std::string("OK")).delay(std::chrono::milliseconds(20)));
    CommunicationChannel channel(nullptr, kNoPolling);
    UnexpectedEventUserAction first("Corvel-1", nuvcore::type::DEF_COVER_OPEN, RETRY);
    UnexpectedEventUserAction second("Corvel-2", nuvcore::type::DEF_FEEDER_EMPTY, CANCEL);
    UnexpectedEventUserAction third("Corvel-3", nuvcore::type::DEF_RIBBON_ENDED, OK);
    channel.setUnexpectedEventUserAction(&first);
    channel.setUnexpectedEventUserAction(&second);
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") >= 1; }));
    // Queued while an earlier answer may still be on its way, and not just in one go with the
    // others.
    channel.setUnexpectedEventUserAction(&third);
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") == 3; }));
    // The order at the service is the order of the calls: an answer goes out only when the one
    // before is finished.
    const auto requests = service.requests("SUPERVISION.SetEvent");
    EXPECT_EQ(requests[0].param("action"), "DEF_COVER_OPEN:RETRY");
    EXPECT_EQ(requests[1].param("action"), "DEF_FEEDER_EMPTY:CANCEL");
    EXPECT_EQ(requests[2].param("action"), "DEF_RIBBON_ENDED:OK");
    EXPECT_EQ(requests[2].param("device"), "Corvel-3");
}

TEST_F(CommunicationChannelTest, AnswerAfterAFailedAnswerStillGoesOut)
{
    service.answerOnce("SUPERVISION.SetEvent", ServiceAnswer::hangUp());
    service.answer("SUPERVISION.SetEvent", ServiceAnswer::result(std::string("OK")));
    CommunicationChannel channel(nullptr, kNoPolling);
    UnexpectedEventUserAction first("Corvel-1", nuvcore::type::DEF_COVER_OPEN, CANCEL);
    UnexpectedEventUserAction second("Corvel-1", nuvcore::type::DEF_COVER_OPEN, OK);
    channel.setUnexpectedEventUserAction(&first);
    channel.setUnexpectedEventUserAction(&second);
    // Two requests and no more: the failed answer is not repeated, and its failure sets the queue
    // going again.
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") == 2; }));
    EXPECT_EQ(service.requests("SUPERVISION.SetEvent")[1].param("action"), "DEF_COVER_OPEN:OK");
}

// An answer the service never replies to holds the next one back only for
// the bounded wait; then it is dropped with a log line and the queue goes on.
TEST_F(CommunicationChannelTest, AnAnswerWithoutReplyIsDroppedAfterTheWait)
{
    service.answerOnce("SUPERVISION.SetEvent", ServiceAnswer::silence());
    service.answer("SUPERVISION.SetEvent", ServiceAnswer::result(std::string("OK")));
    CommunicationChannel channel(nullptr, kNoPolling);
    // The channel's own timer, looked at but not changed, to see when a wait starts and ends.
    const QTimer* wait = CommunicationChannelTestAccess::answerWait(channel);
    UnexpectedEventUserAction first("Corvel-1", nuvcore::type::DEF_COVER_OPEN, OK);
    UnexpectedEventUserAction second("Corvel-1", nuvcore::type::DEF_COVER_OPEN, CANCEL);
    UnexpectedEventUserAction third("Corvel-2", nuvcore::type::DEF_FEEDER_EMPTY, RETRY);
    channel.setUnexpectedEventUserAction(&first);
    channel.setUnexpectedEventUserAction(&second);
    // Only the first answer has left; the second waits in the queue until the first is replied to
    // or dropped.
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") == 1; }));
    EXPECT_TRUE(wait->isActive());
    EXPECT_EQ(wait->interval(), CommunicationChannel::kAnswerReplyWaitMs);
    EXPECT_TRUE(linesWith("no reply within").empty());

    // Calls what the timer would call after 5000 ms, which spares the test the real wait.
    CommunicationChannelTestAccess::expireAnswerWait(channel);
    EXPECT_EQ(linesWith("I UE action socket: no reply within 5000 ms, answer dropped").size(), 1u);
    // Dropping the first answer is what sends the second; no new call is needed.
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") == 2; }));
    channel.setUnexpectedEventUserAction(&third);
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") == 3; }));
    const auto requests = service.requests("SUPERVISION.SetEvent");
    EXPECT_EQ(requests[1].param("action"), "DEF_COVER_OPEN:CANCEL");
    EXPECT_EQ(requests[2].param("action"), "DEF_FEEDER_EMPTY:RETRY");
    // Replied answers end their wait; a late expiry drops nothing.
    ASSERT_TRUE(waitFor([&] { return !wait->isActive(); }));
    // No answer is in flight any more, so the expiry has nothing to drop and writes no second
    // line.
    CommunicationChannelTestAccess::expireAnswerWait(channel);
    EXPECT_EQ(linesWith("no reply within").size(), 1u);
}

TEST(CommunicationChannelWithoutService, EveryPollAnnouncesAnEmptyMap)
{
    // No service listens at the socket path.
    CommunicationChannel channel(nullptr, kFastPolling);
    QSignalSpy announced(&channel, &CommunicationChannel::printersInfoAvailable);
    QSignalSpy commands(&channel, &CommunicationChannel::cmdResponseAvailable);
    channel.sendCommand("Corvel-1", "Rfv");
    // Three announcements show that a failed poll does not block the following ones, as a socket
    // left busy would.
    ASSERT_TRUE(waitFor([&] { return announced.count() >= 3; }));
    EXPECT_TRUE(channel.info().isEmpty());
    // A command that cannot be delivered brings no signal in this time, so a caller that waits for
    // cmdResponseAvailable needs a time limit of its own.
    EXPECT_EQ(commands.count(), 0);
}
