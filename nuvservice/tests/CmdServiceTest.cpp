// The command service over the emulated printer, inside one process.

#include "CmdServiceBus.h"

#include "slice/server/request/sdk/CmdReservations.h"
#include "slice/server/request/sdk/CmdService.h"

#include <nuvara/com/NuvHwStatus.h>

#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

namespace {

using sliceServer::CmdService;
using sliceServer::RequestPeer;

using cmdtest::Answer;
using cmdtest::answerOf;
using cmdtest::request;

class CmdServiceTest : public ::testing::Test
{
protected:
    Answer ask(const std::string& method, const std::string& params, const RequestPeer& peer)
    {
        return answerOf(bus_.ask(request(method, params), peer));
    }
    Answer ask(const std::string& method, const std::string& params) { return ask(method, params, alice_); }
    int countOf(const std::string& command)
    {
        const auto all = bus_.printer().commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    int reserve(const RequestPeer& peer)
    {
        const Answer reserved = ask("CMD.Reserve", R"({"device":"P"})", peer);
        EXPECT_EQ(reserved.code, 0);
        return reserved.code == 0 ? std::stoi(reserved.result) : 0;
    }
    std::string sendWithSession(const std::string& command, int session)
    {
        return R"({"device":"P","command":")" + command + R"(","session":)" + std::to_string(session) + "}";
    }

    nuvtest::ManualClock clock_;
    cmdtest::CmdServiceBus bus_;
    RequestPeer alice_ = RequestPeer::localUser(501);
    RequestPeer bob_ = RequestPeer::localUser(502);
};

TEST(CmdServiceText, CommandBytes)
{
    struct Case
    {
        std::string command;
        std::optional<std::string> bytes;
    } cases[] = {
        {"Rfv", "Rfv"},
        {"base64:UmZ2", "Rfv"},
        {"base64:UmZ2ZQ==", "Rfve"},
        {"base64:UmZ2ZQ", "Rfve"}, // padding is optional
        {"base64:", ""},
        {"base64:GxI=", std::string("\x1b\x12", 2)},
        {"BASE64:UmZ2", "BASE64:UmZ2"}, // the prefix is exact: sent as it stands
        {"base64:Um!2", std::nullopt},
        {"base64:UmZ2 ", std::nullopt},
        {"base64:U", std::nullopt},
        {"base64:UmZ2=", std::nullopt},
        {"base64:Um=Z2", std::nullopt},
        {"base64:UmZ2ZQ===", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CmdService::CommandBytes(c.command), c.bytes) << c.command;
}

TEST(CmdServiceText, NumbersOfSessionsAndTimeouts)
{
    EXPECT_EQ(CmdService::WholeNumber(Poco::Dynamic::Var(42)), 42);
    EXPECT_EQ(CmdService::WholeNumber(Poco::Dynamic::Var("42")), 42);
    EXPECT_EQ(CmdService::WholeNumber(Poco::Dynamic::Var("-3")), -3);
    EXPECT_EQ(CmdService::WholeNumber(Poco::Dynamic::Var("42x")), 0);
    EXPECT_EQ(CmdService::WholeNumber(Poco::Dynamic::Var("x")), 0);
    EXPECT_EQ(CmdService::WholeNumber(Poco::Dynamic::Var("4294967296")), 0);
    EXPECT_ANY_THROW(CmdService::WholeNumber(Poco::Dynamic::Var()));

    EXPECT_EQ(CmdService::LeadingNumber(Poco::Dynamic::Var(" 250ms")), 250);
    EXPECT_EQ(CmdService::LeadingNumber(Poco::Dynamic::Var(30000)), 30000);
    EXPECT_ANY_THROW(CmdService::LeadingNumber(Poco::Dynamic::Var("soon")));
    EXPECT_ANY_THROW(CmdService::LeadingNumber(Poco::Dynamic::Var("99999999999")));
}

TEST(CmdServiceText, ClientIdsAndStatusText)
{
    const std::string first = CmdService::NewClientId(CmdService::kReservationPrefix);
    EXPECT_TRUE(std::regex_match(first, std::regex("VSDK/Session/[0-9a-f-]{36}"))) << first;
    EXPECT_NE(first, CmdService::NewClientId(CmdService::kReservationPrefix));

    nuvara::NuvHwStatus status;
    ASSERT_TRUE(status.setString("0000000A0000000b0000000C0000000d:12"));
    EXPECT_EQ(CmdService::StatusText(status), "0000000A0000000B0000000C0000000D:12");
    ASSERT_TRUE(status.setString("000000010000000200000003000000040000000500000006:7"));
    EXPECT_EQ(CmdService::StatusText(status).find(':'), 48u);
}

TEST_F(CmdServiceTest, RequestsTheServiceRefusesBeforeTouchingThePrinter)
{
    bus_.setManaged(true);
    bus_.printer().clearRecord();
    struct Case
    {
        const char* method;
        std::string params;
        int code;
    } cases[] = {
        {"CMD.Nothing", R"({"device":"P"})", -32601},
        {"CMD.", R"({"device":"P"})", -32601},
        {"CMD.GetStatus", "", -32600},
        {"CMD.GetStatus", R"([1])", -32600},
        {"CMD.GetStatus", R"({"name":"P"})", -32600},
        {"CMD.SendCommand", R"({"device":"P"})", -32600},
        {"CMD.GetStatus", R"({"device":"Q"})", 1100},
        {"CMD.ResetCom", R"({"device":"Q"})", 1100},
        {"CMD.Release", R"({"device":"P"})", -32603},
        {"CMD.SendCommand", R"({"device":"P","command":"Rfv","timeout":"soon"})", -32603},
        {"CMD.SendCommand", R"({"device":"P","command":"base64:Um!2"})", 1201},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.method, c.params).code, c.code) << c.method << " " << c.params;
    EXPECT_EQ(bus_.printer().exchangeCount(), 0u);
    EXPECT_EQ(bus_.printer().session(), 0);
}

TEST_F(CmdServiceTest, UnmanagedPrinterOnlyResetsItsCommunication)
{
    bus_.setManaged(false);
    for (const char* method : {"CMD.GetStatus", "CMD.Reserve", "CMD.Release", "CMD.SendCommand"})
        EXPECT_EQ(ask(method, R"({"device":"P","command":"Rfv","session":1})").code, 1302) << method;
    EXPECT_EQ(countOf("Rfv"), 0);
    bus_.printer().holdSession(4321);
    const Answer reset = ask("CMD.ResetCom", R"({"device":"P"})");
    EXPECT_EQ(reset.code, 0);
    EXPECT_EQ(reset.result, R"("OK")");
    EXPECT_EQ(bus_.printer().session(), 0);
}

TEST_F(CmdServiceTest, StatusTextOrNoCommunication)
{
    bus_.setManaged(true);
    nuvara::NuvHwStatus status = bus_.manager()->GetHardwareStatus();
    ASSERT_TRUE(status.setString("8000000100000002000000030000000A:0"));
    status.set(slice::device::NUVARA_ESV_MANAGED, true);
    bus_.manager()->SetHardwareStatus(status);
    EXPECT_EQ(ask("CMD.GetStatus", R"({"device":"P"})").result, R"("8000000100000002000000030000000A:0")");

    const int session = reserve(alice_);
    ASSERT_GT(session, 0);
    const Answer reserved = ask("CMD.GetStatus", R"({"device":"P"})");
    EXPECT_TRUE(
        std::regex_match(reserved.result, std::regex("\"[0-9A-F]{32,64}:" + std::to_string(session) + "\"")))
        << reserved.result;

    bus_.setFlag(slice::device::NUVARA_ESV_OFFLINE, true);
    EXPECT_EQ(ask("CMD.GetStatus", R"({"device":"P"})").code, 1200);
}

// A reservation is the handle of the peer that made it: its session number
// serves that peer's commands and release; another peer that knows the
// number (it is in every status) is served as if it had none.
TEST_F(CmdServiceTest, ReservationServesOnlyThePeerThatMadeIt)
{
    bus_.setManaged(true);
    const int n = reserve(alice_);
    ASSERT_GT(n, 0);
    EXPECT_EQ(bus_.printer().session(), n);

    // Another peer waits for the claim in vain; so does a one-shot command.
    EXPECT_EQ(ask("CMD.Reserve", R"({"device":"P","timeout":1000})", bob_).result, "-11");
    EXPECT_EQ(ask("CMD.Reserve", R"({"device":"P","session":)" + std::to_string(n) + "}", bob_).result,
              "-11");
    EXPECT_EQ(ask("CMD.SendCommand", sendWithSession("base64:UmZ2", n), bob_).code, 1300);
    EXPECT_EQ(ask("CMD.SendCommand", sendWithSession("base64:UmZ2", n), RequestPeer::tcp()).code, 1300);
    EXPECT_EQ(ask("CMD.SendCommand", sendWithSession("base64:UmZ2", n), RequestPeer()).code, 1300);
    EXPECT_EQ(ask("CMD.Release", R"({"device":"P","session":)" + std::to_string(n) + "}", bob_).code, -32602);
    EXPECT_EQ(countOf("Rfv"), 0);
    EXPECT_EQ(bus_.printer().session(), n);

    // The owner: its number again, its commands at once, a text session is no session.
    EXPECT_EQ(ask("CMD.Reserve", R"({"device":"P","session":")" + std::to_string(n) + R"("})").result,
              std::to_string(n));
    EXPECT_EQ(ask("CMD.SendCommand", sendWithSession("base64:UmZ2", n)).code, 0);
    EXPECT_EQ(countOf("Rfv"), 1);
    EXPECT_EQ(
        ask("CMD.SendCommand", R"({"device":"P","command":"Rfv","session":")" + std::to_string(n) + R"("})")
            .code,
        1300);
    EXPECT_EQ(ask("CMD.SendCommand", R"({"device":"P","command":"Rfv"})").code, 1300);
    EXPECT_EQ(countOf("Rfv"), 1);

    EXPECT_EQ(ask("CMD.Release", R"({"device":"P","session":12345})").code, -32602);
    EXPECT_EQ(ask("CMD.Release", R"({"device":"P","session":0})").code, -32602);
    EXPECT_EQ(ask("CMD.Release", R"({"device":"P","session":)" + std::to_string(n) + "}").result, R"("OK")");
    EXPECT_EQ(bus_.printer().session(), 0);
    EXPECT_TRUE(bus_.manager()->GetCurrentClientId().isEmpty());
    EXPECT_EQ(ask("CMD.Release", R"({"device":"P","session":)" + std::to_string(n) + "}").code, -32602);

    // Free again: the other peer gets its own reservation.
    EXPECT_GT(reserve(bob_), 0);
}

// A print job's forced claim takes the printer over: the session number the
// printer then reports is the job's, and no CMD caller can use it.
TEST_F(CmdServiceTest, PrintJobSessionIsNoCallersReservation)
{
    bus_.setManaged(true);
    ASSERT_TRUE(bus_.manager()->Open(QString("job-1")));
    ASSERT_TRUE(bus_.manager()->Claim(QString("job-1"), 2, 180));
    EXPECT_EQ(ask("CMD.SendCommand", sendWithSession("Rfv", 2)).code, 1300);
    EXPECT_EQ(ask("CMD.Release", R"({"device":"P","session":2})").code, -32602);
    EXPECT_EQ(countOf("Rfv"), 0);
    EXPECT_EQ(bus_.manager()->GetCurrentClientId(), QString("job-1"));
}

TEST_F(CmdServiceTest, OneShotCommandClaimsSendsAndGivesThePrinterBack)
{
    bus_.setManaged(true);
    bus_.printer().setReply("Rfv", "V1.2");
    struct Case
    {
        std::string params;
        std::string sent;
        std::string result;
    } cases[] = {
        {R"({"device":"P","command":"base64:UmZ2"})", "Rfv", R"("V1.2")"},
        {R"({"device":"P","command":"Rfv","timeout":"5000 ms","session":0})", "Rfv", R"("V1.2")"},
    };
    for (const Case& c : cases) {
        bus_.printer().clearRecord();
        const Answer sent = ask("CMD.SendCommand", c.params);
        EXPECT_EQ(sent.code, 0) << c.params;
        EXPECT_EQ(sent.result, c.result) << c.params;
        EXPECT_EQ(countOf(c.sent), 1) << c.params;
        EXPECT_EQ(bus_.printer().session(), 0) << c.params;
        EXPECT_TRUE(bus_.manager()->GetCurrentClientId().isEmpty()) << c.params;
    }
}

TEST_F(CmdServiceTest, FailedReservationLeavesNoClaim)
{
    bus_.setManaged(true);
    bus_.printer().holdSession(4321);
    EXPECT_EQ(ask("CMD.Reserve", R"({"device":"P","timeout":0})").result, "-11");
    bus_.setFlag(slice::device::NUVARA_ESV_OFFLINE, true);
    EXPECT_EQ(ask("CMD.Reserve", R"({"device":"P"})").result, "-1");
    EXPECT_EQ(ask("CMD.SendCommand", R"({"device":"P","command":"Rfv"})").code, 1300);
    EXPECT_TRUE(bus_.manager()->GetCurrentClientId().isEmpty());
    EXPECT_EQ(bus_.printer().session(), 4321);
}

TEST_F(CmdServiceTest, NoDeviceSliceManager)
{
    bus_.bus().provider().RemoveItem("DeviceSliceManager");
    EXPECT_EQ(ask("CMD.GetStatus", R"({"device":"P"})").code, -32603);
    EXPECT_EQ(ask("CMD.ResetCom", R"({"device":"P"})").code, -32603);
    bus_.bus().provider().AddItem("DeviceSliceManager", static_cast<void*>(&bus_.devices()));
}

} // namespace
