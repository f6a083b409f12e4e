#include "com/io/NuvSrvConnectionIo.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/NuvService.h>

#include <nuvcore/Log.h>

#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/TestRoot.h"
#include <nuvtest/ManualClock.h>

#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>
#include <nuvtest/LogCapture.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvara::MajorState;
using nuvara::MinorState;
using nuvara::NuvSrvConnectionIo;
using nuvtest::ServiceAnswer;
using nuvtest::ServiceRequest;
using nuvtest::ServiceStandIn;
using std::chrono::milliseconds;

// Set as the device's name, and expected back in the channel's URI and in the "device" parameter
// of its requests.
constexpr const char* kPrinter = "NuvPrinter1";
constexpr const char* kAddress = "Trmx2ServerTest07";

// The four main status words as the service writes them, then ":" and the session.
std::string statusText(std::uint32_t cfg, std::uint32_t inf, std::uint32_t war, std::uint32_t err,
                       int session)
{
    // The text takes 32 hex digits, a colon, at most 11 characters of session and the terminator,
    // 45 in all, so 64 leaves room. Each word is padded to eight digits because the reader finds
    // the words by position.
    char text[64];
    std::snprintf(text, sizeof text, "%08X%08X%08X%08X:%d", static_cast<unsigned>(cfg),
                  static_cast<unsigned>(inf), static_cast<unsigned>(war), static_cast<unsigned>(err),
                  session);
    return text;
}

// Configuration word 1, the other words zero, and by default no session: freeStatus() gives
// "00000001000000000000000000000000:0". Passing a number makes the printer look held by that
// session.
std::string freeStatus(int session = 0)
{
    return statusText(0x00000001, 0, 0, 0, session);
}

// A service stand-in at a device's own service address inside a private
// NUVARA_ROOT, a channel for that device, and the device library's log lines
// ("<priority letter> <text>") captured in a file.
class NuvSrvConnectionIoTest : public ::testing::Test
{
protected:
    // Name and address have to be set before the channel is built, since the constructor already
    // uses the name: its log line shows it, as the identity test checks.
    void SetUp() override
    {
        device_.setName(kPrinter);
        device_.setSrvAddress(kAddress);
        io_ = std::make_unique<NuvSrvConnectionIo>(device_);
    }
    void TearDown() override { io_.reset(); }

    bool logged(const std::string& line) const { return log_.logged(line); }
    void clearLog() const { log_.clear(); }

    // A fresh channel (empty version cache, no session, nothing cached).
    void renew() { io_ = std::make_unique<NuvSrvConnectionIo>(device_); }

    // One command through ioSendCommand with a roomy buffer; the reply text in *reply.
    int send(const std::string& command, std::string* reply = nullptr, int timeoutMs = 5000)
    {
        // Filled with 'x' so that a reply the channel never wrote or never terminated can't pass
        // for an empty one. Copying into *reply stops at the first NUL, so the text seen by a test
        // depends on the channel's own terminator.
        char buffer[2048];
        std::memset(buffer, 'x', sizeof buffer);
        // Passes the length explicitly, so a command may hold NUL bytes. The return code is the
        // reply's length on success and -1 on failure.
        const int rc = io_->ioSendCommand(command.data(), command.size(), buffer, sizeof buffer, timeoutMs);
        if (reply != nullptr) {
            *reply = buffer;
        }
        return rc;
    }

    // The status cache's age: two reads of a test share a status however
    // slow the machine is.
    nuvtest::ManualClock clock_;
    nuvtest::TestRoot root_;
    nuvtest::LogCapture log_{root_.base() + "/capture.log"};
    ServiceStandIn service_{root_, kAddress};
    nuvara::Device device_;
    std::unique_ptr<NuvSrvConnectionIo> io_;
};

// --- Identity ---------------------------------------------------------------

TEST_F(NuvSrvConnectionIoTest, IsTheAlwaysOpenServiceChannelOfItsPrinter)
{
    EXPECT_EQ(io_->uri(), "nuvara://NuvPrinter1");
    EXPECT_EQ(io_->name(), kPrinter);
    EXPECT_TRUE(io_->isSrvIo());
    EXPECT_EQ(io_->asSrvIo(), io_.get());
    EXPECT_TRUE(io_->ioOpen());
    EXPECT_TRUE(io_->ioIsOpen());
    // Closing has no visible effect: the channel reports itself open before and after.
    io_->ioClose();
    EXPECT_TRUE(io_->ioIsOpen());
    EXPECT_EQ(io_->ioGetSynchroMode(), 0);
    ASSERT_NE(io_->ioGetService(), nullptr);
    // The socket path is derived from the device's service address: "/var/run/", the address, then
    // ".sock".
    EXPECT_EQ(io_->ioGetService()->url(), "/var/run/Trmx2ServerTest07.sock");
    EXPECT_TRUE(logged("D new NuvSrvConnectionIo(nuvara://NuvPrinter1) name=NuvPrinter1"));
    // Opening and closing ask the service nothing.
    EXPECT_TRUE(service_.requests().empty());
}

// --- Commands ---------------------------------------------------------------

TEST_F(NuvSrvConnectionIoTest, CommandGoesAsHiddenBase64SendCommandWithItsParameters)
{
    // Scripted although the test is about the command: on a fresh channel, sending a command first
    // asks for the status.
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("Nuvara Ultra 7"));

    std::string reply;
    // 14 is the length of "Nuvara Ultra 7", without the terminator.
    EXPECT_EQ(send("Rtp", &reply, 4000), 14);
    EXPECT_EQ(reply, "Nuvara Ultra 7");

    const std::vector<ServiceRequest> sent = service_.requests("CMD.SendCommand");
    ASSERT_EQ(sent.size(), 1u);
    // The status refresh took id "1" before it.
    EXPECT_EQ(sent[0].id, "2");
    EXPECT_EQ(sent[0].param("device"), kPrinter);
    // The three bytes 52 74 70 of "Rtp" become the four Base64 characters "UnRw", so no padding is
    // needed here.
    EXPECT_EQ(sent[0].param("command"), "base64:UnRw");
    EXPECT_EQ(sent[0].param("timeout"), "4000");
    EXPECT_EQ(sent[0].param("session"), "0");
    // Numbers go as JSON numbers, the members in name order.
    EXPECT_NE(sent[0].raw.find(
                  R"("params":{"command":"base64:UnRw","device":"NuvPrinter1","session":0,"timeout":4000})"),
              std::string::npos)
        << sent[0].raw;
    // The status was refreshed first for the session check.
    EXPECT_EQ(service_.requestCount("CMD.GetStatus"), 1u);
}

// Checks the encoding with bytes that a text-based path would change or lose.
TEST_F(NuvSrvConnectionIoTest, CommandBytesGoUnframedAndWhole)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("OK"));
    struct Case
    {
        std::string bytes;
        const char* command;
    };
    // The first command is 7 bytes long and encodes to 12 characters with two '='. The second
    // starts with a NUL, so its length 8 is spelled out: without it the string would be built
    // empty. Its 8 bytes encode to 12 characters with one '='.
    const Case cases[] = {
        // The service frames the command: ESC and CR are neither added nor removed.
        {"\x1bPps;1\r", "base64:G1BwczsxDQ=="},
        // NUL and bytes above 0x7F survive the JSON text.
        {std::string("\x00\x01\xff data", 8), "base64:AAH/IGRhdGE="},
    };
    for (const Case& c : cases) {
        // Forgets the previous case's request, so that the count of one below belongs to this
        // case. The scripted answers stay in force.
        service_.clearRequests();
        EXPECT_EQ(send(c.bytes), 2);
        const std::vector<ServiceRequest> sent = service_.requests("CMD.SendCommand");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].param("command"), c.command);
    }
}

// The explicit read fills the cache, and the command then makes its session check against it. One
// status request in total shows that the command did not ask again. The manual clock keeps the
// cached status from ageing between the two calls.
TEST_F(NuvSrvConnectionIoTest, StatusRefreshIsSkippedWhileTheCachedStatusIsFresh)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("OK"));
    ASSERT_GT(io_->ioReadStatus(5000), 0);
    EXPECT_EQ(send("Rtp"), 2);
    EXPECT_EQ(service_.requestCount("CMD.GetStatus"), 1u);
}

// The return code counts the characters actually copied, not the length of the service's reply,
// and one byte of the buffer goes to the terminator. With 16 bytes the caller gets 15 characters
// and the code 15. Size 1 gives an empty text and 0, which is still a success. Size 1500 loses one
// character of the 1500, and 1501 is the first size that holds them all.
TEST_F(NuvSrvConnectionIoTest, ReplyLongerThanTheBufferIsCutToIt)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    service_.answer("CMD.SendCommand", ServiceAnswer::result(std::string(1500, 'A')));

    // Exactly sized heap buffers: a copy past their end is an AddressSanitizer report.
    for (std::size_t size :
         {std::size_t{1}, std::size_t{2}, std::size_t{16}, std::size_t{1500}, std::size_t{1501}}) {
        std::vector<char> reply(size, 'x');
        const int rc = io_->ioSendCommand("Rtp", reply.data(), reply.size(), 5000);
        EXPECT_EQ(rc, static_cast<int>(size - 1)) << size;
        EXPECT_EQ(std::string(reply.data()), std::string(size - 1, 'A')) << size;
    }
}

// Arguments are checked before anything else happens. The empty request list at the end covers the
// status request too, so the check comes ahead of the refresh that a valid command would start.
TEST_F(NuvSrvConnectionIoTest, BadArgumentsSendNothing)
{
    char reply[16];
    EXPECT_EQ(io_->ioSendCommand(nullptr, 3, reply, sizeof reply, 1000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io_->ioSendCommand("Rtp", 3, nullptr, 16, 1000), NUVARA_RC_EPARAMS);
    // A buffer of size 0 has no room even for the terminator, so it is refused like a null one.
    EXPECT_EQ(io_->ioSendCommand("Rtp", 3, reply, 0, 1000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io_->ioSendCommand(static_cast<const char*>(nullptr), reply, sizeof reply, 1000),
              NUVARA_RC_EPARAMS);
    EXPECT_EQ(io_->ioWriteExt(nullptr, 4, true, false, 1000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io_->ioRead(nullptr, 16, 1000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io_->ioRead(reply, 0, 1000), NUVARA_RC_EPARAMS);
    std::string text;
    EXPECT_EQ(io_->ioInternalSend(nullptr, 4, &text, 1000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(io_->ioInternalSend("Rtp", 3, nullptr, 1000), NUVARA_RC_EPARAMS);
    EXPECT_TRUE(service_.requests().empty());
}

// A caller of ioSendCommand can't tell these failures apart: an error from the service, a broken
// or foreign reply and a lost connection all give -1. In each case the buffer still ends up as an
// empty text.
TEST_F(NuvSrvConnectionIoTest, RefusedOrUnreadableCommandRepliesGiveMinusOneAndAnEmptyReply)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    Poco::JSON::Object::Ptr object = new Poco::JSON::Object;
    object->set("reply", "OK");
    struct Case
    {
        const char* what;
        ServiceAnswer answer;
    };
    // The first seven are proper error replies. The others reach the channel as something it can't
    // use: text that isn't JSON, a reply cut short, no reply, the wrong id, or a result that is
    // missing or isn't a plain value.
    const Case cases[] = {
        {"1100 unknown printer", ServiceAnswer::error(1100, "unknown printer")},
        {"1200 printer does not answer", ServiceAnswer::error(1200, "offline")},
        {"1201 command failed", ServiceAnswer::error(1201, "command failed")},
        {"1300 temporary claim failed", ServiceAnswer::error(1300, "claim failed")},
        {"1302 not supervised", ServiceAnswer::error(1302, "not supervised")},
        {"-32602 invalid params", ServiceAnswer::error(-32602, "Invalid params")},
        {"supervisor error", ServiceAnswer::supervisorError(1100, "unknown")},
        {"not JSON", ServiceAnswer::raw("this is no reply}")},
        {"cut reply", ServiceAnswer::raw(R"({"id":"2","jsonrpc":"2.0","result":"Nuvara Ul)").closeAfter()},
        {"cut by the service", ServiceAnswer::result("Nuvara Ultra 7").cutAfter(20)},
        {"hang-up", ServiceAnswer::hangUp()},
        {"another id", ServiceAnswer::result("OK").id("1")},
        {"neither result nor error", ServiceAnswer::raw(R"({"id":"2","jsonrpc":"2.0"})").closeAfter()},
        {"object result", ServiceAnswer::result(object)},
    };
    for (const Case& c : cases) {
        // Queued for one request, so each case consumes its own answer and the next one starts
        // clean.
        service_.answerOnce("CMD.SendCommand", c.answer);
        std::string reply;
        EXPECT_EQ(send("Rtp", &reply, 2000), -1) << c.what;
        EXPECT_EQ(reply, "") << c.what;
    }
    // As many commands as cases: a failed command is not sent a second time.
    EXPECT_EQ(service_.requestCount("CMD.SendCommand"), std::size(cases));
}

TEST_F(NuvSrvConnectionIoTest, ReplyTextIsHandedBackAsTheServiceWroteIt)
{
    // The service decodes the command, not the reply: a reply that looks like
    // Base64 (or a broken Base64 text) is the printer's text.
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    // If the reply were decoded, "base64:T0s=" would come back as "OK" with code 2. It has to come
    // back unchanged with code 11, its full length.
    for (const char* text : {"base64:T0s=", "base64:!!not*base64", "ERR;12"}) {
        service_.answerOnce("CMD.SendCommand", ServiceAnswer::result(text));
        std::string reply;
        EXPECT_EQ(send("Rtp", &reply), static_cast<int>(std::strlen(text))) << text;
        EXPECT_EQ(reply, text);
    }
}

TEST_F(NuvSrvConnectionIoTest, ReplySplitAtAnyByteIsReadWhole)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    // The reply text depends on the request only through its id.
    ServiceRequest request;
    // The id the command carries after the status refresh. It has to match, since the text built
    // from it sets the range of cut positions.
    request.id = "2";
    const std::string text = ServiceAnswer::result("Nuvara Ultra 7").text(request);
    ASSERT_FALSE(text.empty());
    // Runs from 1 to one less than the length, so both parts hold at least one byte. This puts the
    // cut inside names, quotes, the id and the closing brace in turn, and a reader that took the
    // first part for the whole reply would fail.
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        service_.answerOnce("CMD.SendCommand", ServiceAnswer::result("Nuvara Ultra 7").splitAt({cut}));
        std::string reply;
        EXPECT_EQ(send("Rtp", &reply), 14) << "cut at " << cut;
        EXPECT_EQ(reply, "Nuvara Ultra 7") << "cut at " << cut;
    }
    // And one byte at a time.
    service_.answerOnce("CMD.SendCommand", ServiceAnswer::result("Nuvara Ultra 7").pieces(1));
    std::string reply;
    EXPECT_EQ(send("Rtp", &reply), 14);
    EXPECT_EQ(reply, "Nuvara Ultra 7");
}

// A reply above the service client's limit counts as a failure, unlike one that is merely longer
// than the caller's buffer. Here the buffer holds 64 bytes, so cutting the reply would have given
// 63. The expected result is -1 and an empty text.
TEST_F(NuvSrvConnectionIoTest, OversizedReplyIsRefused)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    // The result text alone is already 16 bytes over the limit, whatever the JSON around it adds.
    service_.answer("CMD.SendCommand",
                    ServiceAnswer::result(std::string(nuvara::NuvService::kMaxReplyBytes + 16, 'A')));
    std::vector<char> reply(64, 'x');
    EXPECT_EQ(io_->ioSendCommand("Rtp", reply.data(), reply.size(), 20000), -1);
    EXPECT_EQ(reply[0], '\0');
}

// Time is moved by hand, so the test needs no real waiting. The command runs while the clock
// advances in steps of 50 ms, and has to see at least ten of them before its 500 ms are up.
TEST_F(NuvSrvConnectionIoTest, SilentServiceEndsTheCommandWithinItsTimeOut)
{
    struct Case
    {
        const char* what;
        bool statusSilent;
    };
    // With a silent status refresh too, the refresh is bounded by the
    // command's own time-out rather than by 30 s.
    for (const Case& c : {Case{"command silent", false}, Case{"status and command silent", true}}) {
        // A fresh channel has no cached status, so the refresh really takes place in both cases.
        // Clearing the scripts below drops the answers left from the case before.
        renew();
        service_.clearScripts();
        service_.answer("CMD.GetStatus",
                        c.statusSilent ? ServiceAnswer::silence() : ServiceAnswer::result(freeStatus()));
        service_.answer("CMD.SendCommand", ServiceAnswer::silence());
        nuvtest::ManualClock clock; // the command's time-out
        // Taken before the command starts, so the difference checked below covers the refresh and
        // the command together.
        const auto start = clock.time();
        EXPECT_EQ(
            clock.runWhileAdvancing([&] { return send("Rtp", nullptr, 500); }, std::chrono::milliseconds(50)),
            -1)
            << c.what;
        EXPECT_GE(clock.time() - start, std::chrono::milliseconds(500)) << c.what;
    }
}

// --- Session check of a command ----------------------------------------------

TEST_F(NuvSrvConnectionIoTest, CommandWithoutSessionGoesWithSessionZeroEvenWithSessionManagementOff)
{
    // The status shows no session and the channel holds none, so the two agree and the command may
    // go.
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus(0)));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("OK"));
    io_->ioSetSessionManagementOn(false, false);
    EXPECT_EQ(send("Rtp"), 2);
    // The check runs whatever the switch: the status was read.
    EXPECT_EQ(service_.requestCount("CMD.GetStatus"), 1u);
    const std::vector<ServiceRequest> sent = service_.requests("CMD.SendCommand");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("session"), "0");
}

// A failed refresh does not stop the command by itself. The check then uses what the cache holds,
// which on a fresh channel is session 0. That equals the channel's own session, so the command is
// sent with the error ignored.
TEST_F(NuvSrvConnectionIoTest, FailedStatusRefreshLeavesTheCheckToTheOldCache)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::error(1200, "offline"));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("OK"));
    EXPECT_EQ(send("Rtp"), 2);
    EXPECT_EQ(service_.requestCount("CMD.SendCommand"), 1u);
}

// The channel holds no session while the status shows 9, so the printer belongs to someone else.
// The command is held back before it reaches the service.
TEST_F(NuvSrvConnectionIoTest, PrinterHeldByAnotherSessionRefusesTheCommand)
{
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus(9)));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("OK"));
    std::string reply;
    // Called directly because this inner function returns the specific code, which the public
    // calls below turn into -1.
    EXPECT_EQ(io_->ioInternalSend("Rtp", 3, &reply, 1000), NUVARA_RC_SESSION_EBUSY);
    EXPECT_TRUE(logged("T ioInternalSend: Printer busy by another session _status.session=9"));
    // Through the command and the write, every failure is -1.
    EXPECT_EQ(send("Rtp"), -1);
    EXPECT_EQ(io_->ioWrite("data", 4, 1000), -1);
    // Covers the three attempts above: none of them reached the service.
    EXPECT_EQ(service_.requestCount("CMD.SendCommand"), 0u);
}

// The channel believes it holds session 7, but the status shows 0, so the service has dropped the
// reservation. This is told apart from a printer held by another session: it has its own code, and
// the channel also forgets its session. Without that, later commands would keep failing against
// the same stale number.
TEST_F(NuvSrvConnectionIoTest, LostReservationIsForgottenAndTheCommandNotSent)
{
    service_.answer("CMD.Reserve", ServiceAnswer::result(7));
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus(0)));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("OK"));
    // Asks for session 0, which accepts whatever number the service gives.
    ASSERT_EQ(io_->ioReservePrinter(0, 5000, false), 7);

    std::string reply;
    EXPECT_EQ(io_->ioInternalSend("Rtp", 3, &reply, 1000), NUVARA_RC_SESSION_ETIMEOUT);
    EXPECT_TRUE(logged("T ioInternalSend: Unexpected session id _status.session=0 but expected 7"));
    EXPECT_EQ(io_->ioCurrentSession(), 0);
    EXPECT_FALSE(io_->ioIsReserved());
    EXPECT_EQ(service_.requestCount("CMD.SendCommand"), 0u);
    // Nothing held and nothing shown: the next command goes with session 0.
    EXPECT_EQ(send("Rtp"), 2);
    EXPECT_EQ(service_.requests("CMD.SendCommand").at(0).param("session"), "0");
}

// The counterpart of the two refusals above: the held session and the one in the status are both
// 7, so the command goes out and carries 7. Sending it leaves the reservation in place.
TEST_F(NuvSrvConnectionIoTest, CommandOfTheHeldSessionCarriesIt)
{
    service_.answer("CMD.Reserve", ServiceAnswer::result(7));
    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus(7)));
    service_.answer("CMD.SendCommand", ServiceAnswer::result("OK"));
    ASSERT_EQ(io_->ioReservePrinter(0, 5000, false), 7);
    EXPECT_EQ(send("Rtp"), 2);
    const std::vector<ServiceRequest> sent = service_.requests("CMD.SendCommand");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("session"), "7");
    EXPECT_EQ(io_->ioCurrentSession(), 7);
}

// --- Raw writes and reads ----------------------------------------------------

TEST_F(NuvSrvConnectionIoTest, ReadHandsOutTheLastWritesReplyWithoutConsumingIt)
{
    // Refilled with 'x' before the reads in the loop too, so that text left by an earlier read
    // can't satisfy the check.
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    // Before any write: nothing, but a terminated buffer.
    EXPECT_EQ(io_->ioRead(buffer, sizeof buffer, 1000), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_TRUE(service_.requests().empty());

    service_.answer("CMD.GetStatus", ServiceAnswer::result(freeStatus()));
    service_.answerOnce("CMD.SendCommand", ServiceAnswer::result("ACK data"));
    // A write returns the number of bytes written, 4 for "data", and not the length of the
    // 8-character reply. The reply is kept in the channel for ioRead.
    EXPECT_EQ(io_->ioWrite("data", 4, 5000), 4);
    const std::vector<ServiceRequest> sent = service_.requests("CMD.SendCommand");
    // Four bytes encode to "ZGF0YQ==". With a NUL added they would be five and end in "YQA="
    // instead.
    ASSERT_EQ(sent.size(), 1u);
    // No NUL byte is added after the block.
    EXPECT_EQ(sent[0].param("command"), "base64:ZGF0YQ==");
    EXPECT_EQ(sent[0].id, "2");

    // Two reads give the same 8 characters, so reading neither empties the stored reply nor moves
    // a position in it.
    for (int i = 0; i < 2; ++i) {
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(io_->ioRead(buffer, sizeof buffer, 1000), 8) << i;
        EXPECT_STREQ(buffer, "ACK data");
    }
    // A short buffer follows the same rule as a command's reply: 4 bytes hold "ACK" and the
    // terminator, and the code is 3.
    std::vector<char> small(4, 'x');
    EXPECT_EQ(io_->ioRead(small.data(), small.size(), 1000), 3);
    EXPECT_STREQ(small.data(), "ACK");
    // Reading asked the service nothing.
    EXPECT_EQ(service_.requests("CMD.SendCommand").size(), 1u);

    // A failed write keeps the last reply; a command does not replace it.
    service_.answerOnce("CMD.SendCommand", ServiceAnswer::error(1201, "failed"));
    EXPECT_EQ(io_->ioWriteExt("more", 4, false, true, 5000), -1);
    service_.answerOnce("CMD.SendCommand", ServiceAnswer::result("OK"));
    // The command's own reply "OK" went to its caller. The read below still finds the text of the
    // last successful write.
    EXPECT_EQ(send("Rtp"), 2);
    EXPECT_EQ(io_->ioRead(buffer, sizeof buffer, 1000), 8);
    EXPECT_STREQ(buffer, "ACK data");
}

// --- Status ------------------------------------------------------------------

TEST_F(NuvSrvConnectionIoTest, StatusReplySetsTheWordsAndTheSession)
{
    // Every word has a different value, so two words swapped in parsing would be noticed. The
    // first also sets the top bit, which a signed conversion could spoil.
    const std::string text = statusText(0x80000001, 0x00000002, 0x00000004, 0x00000008, 7);
    service_.answer("CMD.GetStatus", ServiceAnswer::result(text));
    // The return code is the length of the status text, here 32 digits, the colon and one digit:
    // 34.
    EXPECT_EQ(io_->ioReadStatus(3000), static_cast<int>(text.size()));

    const std::vector<ServiceRequest> sent = service_.requests("CMD.GetStatus");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, "1");
    EXPECT_EQ(sent[0].param("device"), kPrinter);
    EXPECT_TRUE(logged("D readStatus: refreshing status"));

    // Parsing fills the cache, which can be read by reference or copied. The copy below has to
    // show the same session.
    const nuvara::NuvHwStatus& status = io_->ioGetCachedStatus();
    EXPECT_EQ(status.sessionId(), 7);
    EXPECT_EQ(status.cfg(), 0x80000001u);
    EXPECT_EQ(status.inf(), 0x00000002u);
    EXPECT_EQ(status.war(), 0x00000004u);
    EXPECT_EQ(status.err(), 0x00000008u);
    EXPECT_TRUE(io_->ioIsStatusUpToDate());
    nuvara::NuvHwStatus copy;
    EXPECT_GE(io_->ioCopyCachedStatus(&copy), 0);
    EXPECT_EQ(copy.sessionId(), 7);

    // Extension words after the main ones are kept.
    service_.answer("CMD.GetStatus",
                    ServiceAnswer::result(statusText(1, 0, 0, 0, 3).insert(32, "0000000A0000000B")));
    ASSERT_GT(io_->ioReadStatus(3000), 0);
    EXPECT_EQ(io_->ioGetCachedStatus().ex1(), 0x0Au);
    EXPECT_EQ(io_->ioGetCachedStatus().ex2(), 0x0Bu);
    EXPECT_EQ(io_->ioGetCachedStatus().sessionId(), 3);
}

// Repeats the split test for the status. Its request is the first of a fresh channel, hence id
// "1".
TEST_F(NuvSrvConnectionIoTest, StatusSplitAtAnyByteIsReadWhole)
{
    const std::string text = freeStatus(7);
    ServiceRequest request;
    request.id = "1";
    const std::string reply = ServiceAnswer::result(text).text(request);
    for (std::size_t cut = 1; cut < reply.size(); ++cut) {
        // Without a new channel, the session 7 read for the previous cut would still be in the
        // cache and could hide a failed read.
        renew();
        service_.answerOnce("CMD.GetStatus", ServiceAnswer::result(text).splitAt({cut}));
        EXPECT_EQ(io_->ioReadStatus(3000), static_cast<int>(text.size())) << "cut at " << cut;
        EXPECT_EQ(io_->ioGetCachedStatus().sessionId(), 7) << "cut at " << cut;
    }
}

// ioReadStatus gives the same code for every case here, and the cache's own code shows the
// difference: no communication if no usable reply came, undefined if a reply came but held no
// status text. In both groups the words and the session of the last good read stay.
TEST_F(NuvSrvConnectionIoTest, FailedOrUnusableStatusGivesEnocomAndKeepsTheWords)
{
    const std::string good = statusText(0x11, 0x22, 0x33, 0x44, 5);
    Poco::JSON::Object::Ptr object = new Poco::JSON::Object;
    object->set("status", good);
    struct Case
    {
        const char* what;
        ServiceAnswer answer;
        int statusRc; // what the cache then records
    };
    const Case cases[] = {
        {"1100 unknown printer", ServiceAnswer::error(1100, "unknown"), NUVARA_RC_PRINTER_ENOCOM},
        {"1200 offline", ServiceAnswer::error(1200, "offline"), NUVARA_RC_PRINTER_ENOCOM},
        {"1302 not supervised", ServiceAnswer::error(1302, "not supervised"), NUVARA_RC_PRINTER_ENOCOM},
        {"hang-up", ServiceAnswer::hangUp(), NUVARA_RC_PRINTER_ENOCOM},
        {"not JSON", ServiceAnswer::raw("}{").closeAfter(), NUVARA_RC_PRINTER_ENOCOM},
        {"cut reply", ServiceAnswer::result(good).cutAfter(30), NUVARA_RC_PRINTER_ENOCOM},
        {"object result", ServiceAnswer::result(object), NUVARA_RC_PRINTER_ENOCOM},
        // The service answered, but the text is no status: the cache is not refreshed.
        {"hex part too short", ServiceAnswer::result(good.substr(0, 31) + ":5"), NUVARA_RC_EUNDEFINED},
        {"empty text", ServiceAnswer::result(""), NUVARA_RC_EUNDEFINED},
        {"number", ServiceAnswer::result(12345), NUVARA_RC_EUNDEFINED},
    };
    for (const Case& c : cases) {
        renew();
        // Fills the cache with known values first, so that there is something to keep when the
        // next read fails.
        service_.answerOnce("CMD.GetStatus", ServiceAnswer::result(good));
        ASSERT_GT(io_->ioReadStatus(3000), 0) << c.what;
        // An explicit ioReadStatus asks the service again even right after a good one, so this
        // answer is really used. Skipping the request for a fresh status applies to commands.
        service_.answerOnce("CMD.GetStatus", c.answer);
        EXPECT_EQ(io_->ioReadStatus(2000), NUVARA_RC_PRINTER_ENOCOM) << c.what;
        nuvara::NuvHwStatus copy;
        EXPECT_EQ(io_->ioCopyCachedStatus(&copy), c.statusRc) << c.what;
        // The caller gets the old words together with the failure code, so the code has to be
        // looked at before the words are trusted as current.
        EXPECT_EQ(copy.cfg(), 0x11u) << c.what;
        EXPECT_EQ(copy.err(), 0x44u) << c.what;
        EXPECT_EQ(copy.sessionId(), 5) << c.what;
    }
}

// --- State -------------------------------------------------------------------

TEST_F(NuvSrvConnectionIoTest, StateIsTheServicesOwnView)
{
    // The reply has to consist of exactly two known names separated by a comma. With one part or
    // three, as with an error or an unreadable reply, the result is -1.
    struct Case
    {
        const char* what;
        ServiceAnswer answer;
        int rc;
        MajorState major;
        MinorState minor;
    };
    const Case cases[] = {
        {"ready", ServiceAnswer::result("READY,PRINTER_READY"), 0, MajorState::READY,
         MinorState::PRINTER_READY},
        {"cover open", ServiceAnswer::result("ERROR,ERR_COVER_OPEN"), 0, MajorState::ERROR,
         MinorState::ERR_COVER_OPEN},
        {"three parts", ServiceAnswer::result("READY,PRINTER_READY,BUSY"), -1, MajorState::OFF,
         MinorState::PRINTER_UNKNOWN},
        {"one part", ServiceAnswer::result("READY"), -1, MajorState::OFF, MinorState::PRINTER_UNKNOWN},
        {"1100 unknown printer", ServiceAnswer::error(1100, "unknown"), -1, MajorState::OFF,
         MinorState::PRINTER_UNKNOWN},
        {"hang-up", ServiceAnswer::hangUp(), -1, MajorState::OFF, MinorState::PRINTER_UNKNOWN},
        {"not JSON", ServiceAnswer::raw("READY,PRINTER_READY").closeAfter(), -1, MajorState::OFF,
         MinorState::PRINTER_UNKNOWN},
    };
    for (const Case& c : cases) {
        service_.answerOnce("SUPERVISION.GetState", c.answer);
        // Start values that no case expects. A failing call has to overwrite them with OFF and
        // PRINTER_UNKNOWN, and leaving them untouched would show.
        MajorState major = MajorState::WARNING;
        MinorState minor = MinorState::BUSY;
        EXPECT_EQ(io_->ioReadState(&major, &minor, 2000), c.rc) << c.what;
        EXPECT_EQ(major, c.major) << c.what;
        EXPECT_EQ(minor, c.minor) << c.what;
    }
    const std::vector<ServiceRequest> sent = service_.requests("SUPERVISION.GetState");
    // One request per case, so a failed state read is not repeated.
    ASSERT_EQ(sent.size(), std::size(cases));
    EXPECT_EQ(sent[0].param("device"), kPrinter);
    // Not computed from the status: none was read.
    EXPECT_EQ(service_.requestCount("CMD.GetStatus"), 0u);
    // Null outputs are allowed.
    service_.answerOnce("SUPERVISION.GetState", ServiceAnswer::result("READY,PRINTER_READY"));
    EXPECT_EQ(io_->ioReadState(nullptr, nullptr, 2000), 0);
}

// --- Reservation -------------------------------------------------------------

TEST_F(NuvSrvConnectionIoTest, ReservationIsOneReserveRequest)
{
    // The outcomes fall into four groups: a session taken, a negative code from the service passed
    // on as it is, an error or lost connection reported as no communication, and a reply that
    // isn't a usable session number.
    struct Case
    {
        const char* what;
        unsigned short asked;
        ServiceAnswer answer;
        int rc;
        unsigned short held;
        // The session given back at once (0: none).
        int releasedSession = 0;
    };
    // A session arrives as a number or as its decimal text, but "7 " with its trailing space is
    // refused. 65536 + 7 is refused as well: its low 16 bits are 7, so narrowing it unchecked
    // would make it look like a valid session. Asked for 5 and given 7, the channel reports the
    // printer busy and gives 7 back.
    const Case cases[] = {
        {"0 takes what comes", 0, ServiceAnswer::result(7), 7, 7},
        {"0 takes what comes, as text", 0, ServiceAnswer::result("4242"), 4242, 4242},
        {"asked and given", 5, ServiceAnswer::result(5), 5, 5},
        {"asked 5, given 7", 5, ServiceAnswer::result(7), NUVARA_RC_SESSION_EBUSY, 0, 7},
        {"service's wait ended", 0, ServiceAnswer::result(-11), -11, 0},
        {"service could not open", 0, ServiceAnswer::result(-1), -1, 0},
        {"1100 unknown printer", 0, ServiceAnswer::error(1100, "unknown"), NUVARA_RC_PRINTER_ENOCOM, 0},
        {"1302 not supervised", 0, ServiceAnswer::error(1302, "not supervised"), NUVARA_RC_PRINTER_ENOCOM, 0},
        {"hang-up", 0, ServiceAnswer::hangUp(), NUVARA_RC_PRINTER_ENOCOM, 0},
        {"no number", 0, ServiceAnswer::result("seven"), NUVARA_RC_SVC_EREPLY, 0},
        {"number and more", 0, ServiceAnswer::result("7 "), NUVARA_RC_SVC_EREPLY, 0},
        {"empty", 0, ServiceAnswer::result(""), NUVARA_RC_SVC_EREPLY, 0},
        {"beyond 16 bits", 0, ServiceAnswer::result(65536 + 7), NUVARA_RC_SVC_EREPLY, 0},
        {"beyond int", 0, ServiceAnswer::result("99999999999"), NUVARA_RC_SVC_EREPLY, 0},
    };
    for (const Case& c : cases) {
        // Drops the session taken in the case before, which would otherwise show up as held here.
        renew();
        service_.clearRequests();
        service_.answerOnce("CMD.Reserve", c.answer);
        EXPECT_EQ(io_->ioReservePrinter(c.asked, 4000, false), c.rc) << c.what;
        EXPECT_EQ(io_->ioCurrentSession(), c.held) << c.what;
        EXPECT_EQ(io_->ioIsReserved(), c.held != 0) << c.what;
        // A held session is also the session the cached status shows.
        EXPECT_EQ(io_->ioGetCachedStatus().sessionId(), c.held) << c.what;

        const std::vector<ServiceRequest> sent = service_.requests("CMD.Reserve");
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].param("device"), kPrinter);
        // The number asked for goes to the service as it is, including 0 when any session will do.
        EXPECT_EQ(sent[0].param("session"), std::to_string(c.asked));
        EXPECT_EQ(sent[0].param("timeout"), "4000");
        EXPECT_EQ(sent[0].id, "1");
        // A session refused is not left held by the service.
        const std::vector<ServiceRequest> released = service_.requests("CMD.Release");
        // A release goes out just where the service gave a session that the channel would not
        // keep. No answer is scripted for it, and the code stays the one for a busy printer.
        ASSERT_EQ(released.size(), c.releasedSession != 0 ? 1u : 0u) << c.what;
        if (c.releasedSession != 0) {
            EXPECT_EQ(released[0].param("device"), kPrinter);
            EXPECT_EQ(released[0].param("session"), std::to_string(c.releasedSession));
        }
    }
}

// Taking a session changes the session in the cached status and nothing else in it. The words read
// beforehand have to survive.
TEST_F(NuvSrvConnectionIoTest, ReservationKeepsTheCachedWordsAndAsksOnceForOneAttempt)
{
    // The status starts with session 0, so the 9 found later can only come from the reservation.
    service_.answer("CMD.GetStatus", ServiceAnswer::result(statusText(0x11, 0x22, 0x33, 0x44, 0)));
    ASSERT_GT(io_->ioReadStatus(3000), 0);
    service_.answer("CMD.Reserve", ServiceAnswer::result(9));
    // One attempt: time-out 0 goes to the service as it is.
    EXPECT_EQ(io_->ioInternalReservePrinter(9, false, true), 9);
    const std::vector<ServiceRequest> sent = service_.requests("CMD.Reserve");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("timeout"), "0");
    const nuvara::NuvHwStatus& status = io_->ioGetCachedStatus();
    EXPECT_EQ(status.sessionId(), 9);
    EXPECT_EQ(status.cfg(), 0x11u);
    EXPECT_EQ(status.inf(), 0x22u);
    EXPECT_EQ(status.war(), 0x33u);
    EXPECT_EQ(status.err(), 0x44u);
}

// Either switch alone blocks a reservation: session management off, or status reading off. The
// first is turned back on before the second is tried, so that each is tested by itself.
TEST_F(NuvSrvConnectionIoTest, ReservationWithoutSessionManagementAsksNothing)
{
    service_.answer("CMD.Reserve", ServiceAnswer::result(7));
    io_->ioSetSessionManagementOn(false, false);
    EXPECT_EQ(io_->ioReservePrinter(0, 1000, false), NUVARA_RC_SESSION_DISABLED);
    io_->ioSetSessionManagementOn(true, false);
    io_->ioSetReadStatusEnabled(false);
    EXPECT_EQ(io_->ioReservePrinter(0, 1000, false), NUVARA_RC_SESSION_DISABLED);
    EXPECT_EQ(service_.requestCount("CMD.Reserve"), 0u);
}

// A normal release gives up the session only if the service replies "OK". After any other outcome
// the channel still holds 7, so the caller can try again. A forced one goes out as a different
// request, clears the session whatever comes back and returns 0.
TEST_F(NuvSrvConnectionIoTest, ReleaseClearsTheSessionOnOkAndAlwaysWhenForced)
{
    struct Case
    {
        const char* what;
        bool force;
        ServiceAnswer answer;
        int rc;
        unsigned short held; // after the release
    };
    const Case cases[] = {
        {"released", false, ServiceAnswer::result("OK"), 0, 0},
        {"refused", false, ServiceAnswer::error(-32602, "Invalid params"), -1, 7},
        {"another reply", false, ServiceAnswer::result("KO"), -1, 7},
        {"hang-up", false, ServiceAnswer::hangUp(), -1, 7},
        {"reset", true, ServiceAnswer::result("OK"), 0, 0},
        {"reset refused", true, ServiceAnswer::error(1202, "reset failed"), 0, 0},
        {"reset unanswered", true, ServiceAnswer::hangUp(), 0, 0},
    };
    for (const Case& c : cases) {
        renew();
        service_.clearRequests();
        // Every case starts from a channel that holds session 7, taken through a real reservation.
        service_.answerOnce("CMD.Reserve", ServiceAnswer::result(7));
        ASSERT_EQ(io_->ioReservePrinter(0, 1000, false), 7) << c.what;
        const char* method = c.force ? "CMD.ResetCom" : "CMD.Release";
        service_.answerOnce(method, c.answer);
        EXPECT_EQ(io_->ioReleasePrinter(c.force), c.rc) << c.what;
        EXPECT_EQ(io_->ioCurrentSession(), c.held) << c.what;
        EXPECT_EQ(io_->ioGetCachedStatus().sessionId(), c.held) << c.what;

        const std::vector<ServiceRequest> sent = service_.requests(method);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].param("device"), kPrinter);
        // The session still goes out with the request, so it is cleared after the request is built
        // and not before.
        EXPECT_EQ(sent[0].param("session"), "7");
        EXPECT_EQ(service_.requestCount(c.force ? "CMD.Release" : "CMD.ResetCom"), 0u) << c.what;
    }
}

// --- Features ----------------------------------------------------------------

TEST_F(NuvSrvConnectionIoTest, FaceSpecificProfilesNeedServiceVersion930)
{
    // Logged when the feature is reported as missing. The leading "W " is the priority letter of
    // the captured line.
    const std::string warning =
        "W This service version does not seem to support the face specific color profile feature";
    struct Case
    {
        const char* what;
        ServiceAnswer answer;
        bool faceProfiles;
    };
    // Versions are compared number by number: 9.10.0 counts as newer than 9.3.0, although it would
    // sort before it as text. "9.3" falls short of 9.3.0, while "10.0" passes with two parts
    // because its first number decides. A version that can't be read counts as too old.
    const Case cases[] = {
        {"9.2.9", ServiceAnswer::result("9.2.9"), false},
        {"9.3", ServiceAnswer::result("9.3"), false},
        {"9.3.0", ServiceAnswer::result("9.3.0"), true},
        {"9.10.0", ServiceAnswer::result("9.10.0"), true},
        {"10.0", ServiceAnswer::result("10.0"), true},
        {"8.99.99", ServiceAnswer::result("8.99.99"), false},
        {"unknown key", ServiceAnswer::error(2100, "unknown key"), false},
        {"no answer", ServiceAnswer::hangUp(), false},
    };
    for (const Case& c : cases) {
        renew();
        // The same warning is expected in several cases, so one left from an earlier case would
        // otherwise be taken for this one's.
        clearLog();
        service_.clearRequests();
        service_.answerOnce("TRMX.GetParam", c.answer);
        // The first flag is false in every case, whatever the version. The second follows the
        // version.
        const std::pair<bool, bool> features = io_->ioSupportedFeatures();
        EXPECT_FALSE(features.first) << c.what;
        EXPECT_EQ(features.second, c.faceProfiles) << c.what;
        EXPECT_EQ(logged(warning), !c.faceProfiles) << c.what;
        const std::vector<ServiceRequest> sent = service_.requests("TRMX.GetParam");
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].param("key"), "TRMXService.version");
    }
}

// --- No service --------------------------------------------------------------

TEST(NuvSrvConnectionIoNoService, EveryOperationFailsWithItsCodeAndAForcedReleaseStillForgets)
{
    // Declared first, so it is in place before the channel is built and is destroyed after it.
    nuvtest::TestRoot root;
    nuvara::Device device;
    device.setName(kPrinter);
    device.setSrvAddress("Trmx2ServerNobody");
    NuvSrvConnectionIo io(device);

    char reply[16];
    std::memset(reply, 'x', sizeof reply);
    EXPECT_EQ(io.ioSendCommand("Rtp", reply, sizeof reply, 1000), -1);
    // Even without a service the buffer, filled with 'x' above, has to come back as a terminated
    // empty text.
    EXPECT_EQ(reply[0], '\0');
    EXPECT_EQ(io.ioWrite("data", 4, 1000), -1);
    EXPECT_EQ(io.ioReadStatus(1000), NUVARA_RC_PRINTER_ENOCOM);
    nuvara::NuvHwStatus copy;
    // The failed read is recorded in the cache, so a later copy reports the same code.
    EXPECT_EQ(io.ioCopyCachedStatus(&copy), NUVARA_RC_PRINTER_ENOCOM);
    // Starts as a ready printer, so the check proves that the failed call replaced the values.
    MajorState major = MajorState::READY;
    MinorState minor = MinorState::PRINTER_READY;
    EXPECT_EQ(io.ioReadState(&major, &minor, 1000), -1);
    EXPECT_EQ(major, MajorState::OFF);
    EXPECT_EQ(minor, MinorState::PRINTER_UNKNOWN);
    EXPECT_EQ(io.ioReservePrinter(0, 1000, false), NUVARA_RC_PRINTER_ENOCOM);
    // With no service to say "OK" a normal release fails, while the forced one below returns 0
    // because it does not depend on an answer.
    EXPECT_EQ(io.ioReleasePrinter(false), -1);
    EXPECT_EQ(io.ioReleasePrinter(true), 0);
    EXPECT_EQ(io.ioSupportedFeatures(), std::make_pair(false, false));
}

} // namespace
