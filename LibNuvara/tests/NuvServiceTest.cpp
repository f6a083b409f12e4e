#include <nuvara/com/NuvService.h>

#include "nuvtest/FakeServiceLauncher.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>

#include <nuvcore/Log.h>

#include <nuvcore/bundle/ResourceReply.h>
#include <nuvcore/bundle/ResourceRequest.h>

#include "nuvtest/Concurrency.h"
#include "nuvtest/Files.h"
#include "nuvtest/ResourceServerStandIn.h"
#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/TestRoot.h"
#include <nuvtest/ManualClock.h>

#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>
#include <nuvtest/LogCapture.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nuvara::NuvService;
using nuvtest::ServiceAnswer;
using nuvtest::ServiceStandIn;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

// The stand-in at the default address of the maker's brand inside a private
// NUVARA_ROOT, a client of that brand, and the device library's log lines
// ("<priority letter> <text>") captured in a file.
class NuvServiceTest : public ::testing::Test
{
protected:
    // Short forms for the log capture. logged is given a line with its priority letter in front,
    // loggedContaining a piece of one, and clearLog keeps the lines of one case from satisfying
    // the next.
    std::vector<std::string> logLines() const { return log_.lines(); }
    bool logged(const std::string& line) const { return log_.logged(line); }
    bool loggedContaining(const std::string& part) const { return log_.loggedContaining(part); }
    std::string logText() const { return log_.text(); }
    void clearLog() const { log_.clear(); }

    // A reply {"id":"1","jsonrpc":"2.0","result":"xx..."} of exactly `size` bytes.
    static constexpr const char* kReplyHead = R"({"id":"1","jsonrpc":"2.0","result":")";
    static constexpr const char* kReplyTail = R"("})";
    // The fixed part of the reply takes 38 bytes, 36 before the text and 2 behind it.
    static std::size_t replyOverhead()
    {
        return std::string(kReplyHead).size() + std::string(kReplyTail).size();
    }
    // Fills the result with x up to the wanted size: 100 bytes hold 62 of them. The size must be
    // at least 38, because the unsigned subtraction would wrap round below that.
    static std::string replyOfSize(std::size_t size)
    {
        return kReplyHead + std::string(size - replyOverhead(), 'x') + kReplyTail;
    }

    // "TRMX.GetParam" with a 20000 ms time-out, made while a manual clock moves
    // on 1 ms every few milliseconds of real time: its result, and whether it
    // ended before the clock reached the time-out (a read that waits for more
    // than the reply does not).
    std::pair<int, bool> getParamBeforeTheTimeout(std::string* text)
    {
        // The clock is made before the request, which then takes its time-out from it.
        nuvtest::ManualClock clock;
        const auto start = clock.time();
        const int rc = clock.runWhileAdvancing(
            [&] { return service_.sendRequest(20000, text, "TRMX.GetParam", false, "s", "key", "k"); }, 1ms);
        // A request that ends as soon as the reply is there sees far less than 20000 steps of 1
        // ms, while one that waits for more input sees them all.
        return {rc, clock.time() - start < 20000ms};
    }

    nuvtest::TestRoot root_;
    // Captured from debug up, because the request and response lines are written at that level.
    nuvtest::LogCapture log_{root_.base() + "/capture.log", Poco::Message::PRIO_DEBUG};
    ServiceStandIn standIn_{root_};
    NuvService service_;
};

// --- Addressing --------------------------------------------------------------

TEST(NuvServiceAddressing, BrandsGiveLabelRequestSocketAndResourceSocket)
{
    struct Case
    {
        nuvara::Brand::Name brand;
        const char* name;
        const char* url;
        const char* resourcesUrl;
    };
    const Case cases[] = {
        {nuvara::Brand::KVD, "com.nuvara.nuvservice", "/var/run/Trmx2Server00.sock",
         "/var/run/Trmx2ServerResources00.sock"},
        {nuvara::Brand::HLMS, "com.holma.nuvservice", "/var/run/Trmx2ServerHOLMA01.sock",
         "/var/run/Trmx2ServerResourcesHOLMA01.sock"},
        // A brand without a default address: every request fails at the connection step.
        {nuvara::Brand::NONE, "", "", ""},
    };
    for (const Case& c : cases) {
        const NuvService service{nuvara::Brand(c.brand)};
        EXPECT_EQ(service.name(), c.name) << c.brand;
        EXPECT_EQ(service.url(), c.url) << c.brand;
        EXPECT_EQ(service.resourcesUrl(), c.resourcesUrl) << c.brand;
    }
    // Without a brand the client takes the same label and address as the first case.
    const NuvService byDefault;
    EXPECT_EQ(byDefault.name(), "com.nuvara.nuvservice");
    EXPECT_EQ(byDefault.url(), "/var/run/Trmx2Server00.sock");

    NuvService changed;
    changed.setUrl("/var/run/OtherServer.sock");
    // Every occurrence is replaced.
    EXPECT_EQ(changed.resourcesUrl(), "/var/run/OtherServerResources.sock");
    changed.setUrl("/var/run/ServerServer.sock");
    EXPECT_EQ(changed.resourcesUrl(), "/var/run/ServerResourcesServerResources.sock");
}

// The address is first trimmed and then has to be a plain file name, which gets the folder in
// front and ".sock" behind. One with a slash, two dots in a row, a NUL or a tab inside gives an
// empty URL, and so does one that is empty after trimming.
TEST(NuvServiceAddressing, ServiceAddressesBecomeSocketPathsOnlyWhenTheyNameAFileOfTheRunFolder)
{
    struct Case
    {
        std::string address;
        std::string url;
    };
    const Case cases[] = {
        {"", ""},
        {"Trmx2Server07", "/var/run/Trmx2Server07.sock"},
        // The address is read from a file: line ends and blanks around it go.
        {" Trmx2Server07\n", "/var/run/Trmx2Server07.sock"},
        {"Trmx2Server07\r\n", "/var/run/Trmx2Server07.sock"},
        {"   ", ""},
        {"\n", ""},
        {"../../etc/passwd", ""},
        {"sub/Trmx2Server07", ""},
        {"/tmp/evil", ""},
        {"..", ""},
        {"Trmx2..Server", ""},
        {std::string("Trmx2\0Server", 12), ""},
        {"Trmx2\tServer", ""},
    };
    for (const Case& c : cases) {
        // The address is printed in brackets, so that blanks and line ends at its edges can be
        // seen.
        EXPECT_EQ(NuvService::urlFromSrvAddress(c.address), c.url) << "[" << c.address << "]";
    }
}

// Two calls return the same pointer, so users of the shared client work on one object. The test
// reads from it and leaves it unchanged.
TEST(NuvServiceAddressing, SharedInstanceIsMadeOnceForTheMakersBrand)
{
    NuvService* first = NuvService::getSharedInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(NuvService::getSharedInstance(), first);
    EXPECT_EQ(first->name(), "com.nuvara.nuvservice");
}

// The model of the device decides the brand, and with it the label; the server address decides the
// socket. An empty address falls back to the brand's own, but a refused one must not.
TEST_F(NuvServiceTest, DeviceAddressOrBrandDefaultAddressesTheRequests)
{
    nuvara::Device device;
    device.setModel(NUVARA_MODEL_HOLMA100);
    // The address belongs to the other brand on purpose: the label has to follow the model while
    // the URL follows the address.
    device.setSrvAddress("Trmx2Server00");
    const NuvService fromDevice(device);
    EXPECT_EQ(fromDevice.name(), "com.holma.nuvservice");
    EXPECT_EQ(fromDevice.url(), "/var/run/Trmx2Server00.sock");
    EXPECT_TRUE(logged("D init service connection from device, _name='com.holma.nuvservice' "
                       "_url='/var/run/Trmx2Server00.sock'"))
        << logText();

    device.setSrvAddress("");
    const NuvService brandDefault(device);
    EXPECT_EQ(brandDefault.url(), "/var/run/Trmx2ServerHOLMA01.sock");
    EXPECT_TRUE(logged("D device server address not set, using brand default url")) << logText();

    // A refused address reaches no socket at all, not even the brand's.
    device.setModel(NUVARA_MODEL_CORVEL_2);
    // After trimming this still holds two dots and a slash, so the URL stays empty and the request
    // below fails at the connection step.
    device.setSrvAddress("../Trmx2Server00");
    const NuvService refused(device);
    EXPECT_EQ(refused.url(), "");
    EXPECT_TRUE(loggedContaining("E Refused service address '../Trmx2Server00'")) << logText();
    std::string text;
    EXPECT_EQ(refused.sendRequest(&text, "ECHO.Echo", false, "s", "data", "x"), NUVARA_RC_SVC_ENOCOM);
    EXPECT_TRUE(standIn_.requests().empty());
}

// An empty URL is not caught earlier by a code of its own: it fails at the connection step like an
// absent socket. The brackets in the log line are empty because this brand has no label either.
TEST_F(NuvServiceTest, EmptyUrlFailsAtTheConnectionStep)
{
    const NuvService service{nuvara::Brand(nuvara::Brand::NONE)};
    std::string text;
    // A null format means that the request has no parameters.
    EXPECT_EQ(service.sendRequest(&text, "ECHO.Echo", false, nullptr), NUVARA_RC_SVC_ENOCOM);
    EXPECT_FALSE(service.isRunning());
    EXPECT_TRUE(logged("E sendRawRequest: [] socket() => No such file or directory")) << logText();
}

// setUrl changes the address and leaves the label, so the log line still names the default
// service. The system's reason behind the arrow is not compared.
TEST_F(NuvServiceTest, NoServiceListeningMeansNotRunning)
{
    NuvService absent;
    absent.setUrl("/var/run/NobodyServer.sock");
    EXPECT_FALSE(absent.isRunning());
    EXPECT_TRUE(loggedContaining("E sendRawRequest: [com.nuvara.nuvservice] socket() => ")) << logText();
}

// --- Requests and replies ------------------------------------------------------

TEST_F(NuvServiceTest, IsRunningSendsTheEchoRequestByteForByte)
{
    standIn_.answer("ECHO.Echo", ServiceAnswer::result("Are you running ?"));
    EXPECT_TRUE(service_.isRunning());
    const auto requests = standIn_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].raw,
              R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"Are you running ?"}})");
    // One connection per request, closed once the reply is read.
    EXPECT_EQ(standIn_.connectionCount(), 1);

    // The echoed text is not examined.
    standIn_.answer("ECHO.Echo", ServiceAnswer::result("something else"));
    EXPECT_TRUE(service_.isRunning());
    // The service did answer here, but an error reply counts as not running.
    standIn_.answer("ECHO.Echo", ServiceAnswer::error(1201, "(E) Send command error"));
    EXPECT_FALSE(service_.isRunning());
}

// The positive code of the service goes to the caller as it is, and the output text keeps its old
// value when the request fails.
TEST_F(NuvServiceTest, ServiceErrorCodeIsReturnedUnchangedAndItsMessageLogged)
{
    standIn_.answer("CMD.SendCommand", ServiceAnswer::error(1201, "(E) Send command error"));
    std::string text = "unchanged";
    EXPECT_EQ(service_.sendRequest(&text, "CMD.SendCommand", false, "ss", "device", "P1", "command", "Rok"),
              1201);
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(logged("W Request failed with message: (E) Send command error")) << logText();
}

// The format has one letter per parameter, s for a text and d for an integer, and each letter
// takes two arguments, the name and the value. The names go out sorted, whatever the order of the
// arguments.
TEST_F(NuvServiceTest, ParametersAreWrittenSortedWithTextsAndIntegers)
{
    standIn_.answerOthers(ServiceAnswer::result("OK"));
    std::string text;
    // The flag set to true hides the result from the log and gives the request the id 2 instead of
    // 1. The leading 5000 is the time-out of the call itself; the parameter "timeout" is separate
    // data for the service.
    ASSERT_EQ(service_.sendRequest(5000, &text, "CMD.SendCommand", true, "ssdd", "device", "P1", "command",
                                   "base64:QUJD", "timeout", 5000, "session", 3),
              0);
    ASSERT_EQ(service_.sendRequest(&text, "SUPERVISION.GetInfos", false, nullptr), 0);
    ASSERT_EQ(service_.sendRequest(&text, "SUPERVISION.GetInfos", false, ""), 0);
    ASSERT_EQ(service_.sendRequest(&text, "CMD.Reserve", false, "sdd", "device", "P\"1\\", "session", -1,
                                   "timeout", 0),
              0);
    const auto requests = standIn_.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].raw, R"({"id":"2","jsonrpc":"2.0","method":"CMD.SendCommand","params":)"
                               R"({"command":"base64:QUJD","device":"P1","session":3,"timeout":5000}})");
    EXPECT_EQ(requests[1].raw, R"({"id":"1","jsonrpc":"2.0","method":"SUPERVISION.GetInfos","params":{}})");
    // A null format and an empty one both give an empty params object.
    EXPECT_EQ(requests[2].raw, requests[1].raw);
    EXPECT_EQ(requests[3].raw, R"({"id":"1","jsonrpc":"2.0","method":"CMD.Reserve","params":)"
                               R"({"device":"P\"1\\","session":-1,"timeout":0}})");
    // The quote and the backslash were escaped on the wire and come back as given once the text is
    // parsed.
    EXPECT_EQ(requests[3].param("device"), "P\"1\\");
}

// The client's request text is compared with what Poco's JSON writer makes of the same object, so
// the two have to agree on escapes, on order and on repeated names.
TEST_F(NuvServiceTest, RequestTextIsTheCompactJsonOfTheRequestObject)
{
    // Every byte a C text can hold, in a value and in a name, written as the
    // JSON object writer writes it.
    std::string everyByte;
    // Zero is left out because it ends a C text. The counter is an int, so it can reach 256 and
    // end the loop.
    for (int c = 1; c < 256; ++c) {
        everyByte += static_cast<char>(c);
    }
    // A name with a quote, a backslash, two control characters and a two-byte UTF-8 letter, since
    // names need escaping as much as values.
    const std::string name = "k\"\\\x01\x7F\xC3\xA9";
    standIn_.answerOthers(ServiceAnswer::result("OK"));
    std::string text;
    // The name "b" is given twice and its later value 7 replaces the long text, so this request is
    // valid UTF-8 and is answered with 0. The smallest int is written as a subtraction, because
    // 2147483648 does not fit an int.
    ASSERT_EQ(service_.sendRequest(&text, "M.\"x\"", false, "sddd", "b", everyByte.c_str(), "a", 2147483647,
                                   name.c_str(), -2147483647 - 1, "b", 7),
              0);
    Poco::JSON::Object::Ptr params = new Poco::JSON::Object();
    params->set("b", 7); // the later value of a repeated name wins
    params->set("a", 2147483647);
    params->set(name, -2147483647 - 1);
    Poco::JSON::Object request;
    request.set("id", "1");
    request.set("jsonrpc", "2.0");
    request.set("method", "M.\"x\"");
    request.set("params", params);
    std::ostringstream expected;
    request.stringify(expected);
    ASSERT_EQ(standIn_.requests().size(), 1u);
    EXPECT_EQ(standIn_.requests()[0].raw, expected.str());

    // Bytes that are no UTF-8 go out unchanged too; the service's parser then
    // refuses the text and answers -32603 with an empty id, since it could
    // not read the request's.
    standIn_.clearRequests();
    // Here the bytes from 128 up do go out. They form no valid UTF-8, so this is the case that the
    // service refuses.
    EXPECT_EQ(service_.sendRequest(&text, "M", false, "s", "v", everyByte.c_str()), -32603);
    params = new Poco::JSON::Object();
    params->set("v", everyByte);
    // The request object is used again: set replaces the method and the parameters, while id and
    // jsonrpc stay.
    request.set("method", "M");
    request.set("params", params);
    std::ostringstream second;
    request.stringify(second);
    ASSERT_EQ(standIn_.requests().size(), 1u);
    EXPECT_EQ(standIn_.requests()[0].raw, second.str());
    EXPECT_FALSE(standIn_.requests()[0].parsed);

    standIn_.clearRequests();
    // The first 127 characters are the bytes 1 to 127, all ASCII. With one proper two-byte letter
    // behind them the text can be parsed and has to come back unchanged.
    const std::string ascii = everyByte.substr(0, 127) + "\xC3\xA9";
    ASSERT_EQ(service_.sendRequest(&text, "M", false, "s", "v", ascii.c_str()), 0);
    EXPECT_EQ(standIn_.requests()[0].param("v"), ascii);
}

// Simple results are turned into text: 42 becomes "42" and true becomes "true". A null result
// gives an empty text and does not leave the old one in place.
TEST_F(NuvServiceTest, ResultsArriveAsTextOrAsObject)
{
    struct Case
    {
        ServiceAnswer answer;
        std::string text;
    };
    const Case cases[] = {
        {ServiceAnswer::result("OK"), "OK"},
        {ServiceAnswer::result(42), "42"},
        {ServiceAnswer::result(-11), "-11"},
        {ServiceAnswer::result(true), "true"},
        {ServiceAnswer::result(Poco::Dynamic::Var()), ""},
        {ServiceAnswer::result("caf\xC3\xA9 \"quoted\" }{"), "caf\xC3\xA9 \"quoted\" }{"},
    };
    for (const Case& c : cases) {
        standIn_.answer("TRMX.GetParam", c.answer);
        std::string text = "before";
        EXPECT_EQ(service_.sendRequest(&text, "TRMX.GetParam", false, "s", "key", "k"), 0) << c.text;
        EXPECT_EQ(text, c.text);
    }

    Poco::JSON::Object::Ptr infos = new Poco::JSON::Object();
    Poco::JSON::Object::Ptr printer = new Poco::JSON::Object();
    printer->set("major", "READY");
    infos->set("Printer 1", printer);
    standIn_.answer("SUPERVISION.GetInfos", ServiceAnswer::result(infos));
    // The form that takes an Any can hold an object, and hands it over as a shared pointer that is
    // taken out by its exact type.
    Poco::Any any;
    ASSERT_EQ(service_.sendRequest(&any, "SUPERVISION.GetInfos", false, nullptr), 0);
    ASSERT_EQ(any.type(), typeid(Poco::JSON::Object::Ptr));
    const auto object = Poco::AnyCast<Poco::JSON::Object::Ptr>(any);
    EXPECT_EQ(object->getObject("Printer 1")->getValue<std::string>("major"), "READY");
    // The text form leaves its result alone for an object.
    std::string text = "unchanged";
    // The code is still 0, so a caller of the text form cannot tell from the code alone that
    // nothing was written.
    EXPECT_EQ(service_.sendRequest(&text, "SUPERVISION.GetInfos", false, nullptr), 0);
    EXPECT_EQ(text, "unchanged");
}

// The code of an error reply is passed on, also when it arrives as text. An error without a code,
// or with code 0, becomes -1, because 0 means success to the caller. A reply that cannot be used
// gives NUVARA_RC_SVC_EREPLY.
TEST_F(NuvServiceTest, ErrorRepliesOfEveryShapeGiveTheirCode)
{
    struct Case
    {
        const char* what;
        ServiceAnswer answer;
        int rc;
    };
    const Case cases[] = {
        {"service error", ServiceAnswer::error(1100, "(W) Device not found"), 1100},
        {"JSON-RPC error", ServiceAnswer::error(-32602, "(E) Invalid params"), -32602},
        {"supervisor form, code as text", ServiceAnswer::supervisorError(-32603, "(E) Internal error"),
         -32603},
        {"error object without code",
         ServiceAnswer::raw(R"({"error":{"message":"m"},"id":"1","jsonrpc":"2.0"})"), -1},
        // An error must never read as success.
        {"error code 0", ServiceAnswer::raw(R"({"error":{"code":0,"message":"m"},"id":"1","jsonrpc":"2.0"})"),
         -1},
        {"neither result nor error", ServiceAnswer::raw(R"({"id":"1","jsonrpc":"2.0"})"),
         NUVARA_RC_SVC_EREPLY},
        {"unreadable code", ServiceAnswer::raw(R"({"error":{"code":"x"},"id":"1","jsonrpc":"2.0"})"),
         NUVARA_RC_SVC_EREPLY},
        {"reply to another request", ServiceAnswer::result("OK").id("7"), NUVARA_RC_SVC_EREPLY},
        {"error of another request", ServiceAnswer::error(1100, "(W) Device not found").id("2"),
         NUVARA_RC_SVC_EREPLY},
        {"reply without id", ServiceAnswer::raw(R"({"jsonrpc":"2.0","result":"OK"})"), NUVARA_RC_SVC_EREPLY},
        {"result with an empty id", ServiceAnswer::result("OK").id(""), NUVARA_RC_SVC_EREPLY},
        // The service answers a request it could not read with an empty id.
        {"error with an empty id", ServiceAnswer::supervisorError(-32603, "(E) Internal error").id(""),
         -32603},
        {"numeric id is the same id", ServiceAnswer::raw(R"({"id":1,"jsonrpc":"2.0","result":"OK"})"), 0},
    };
    for (const Case& c : cases) {
        standIn_.answer("CMD.GetStatus", c.answer);
        std::string text;
        // The request has the id 1, since the hidden flag is not set. A reply has to bring it
        // back, as text or as a number; an empty id is accepted together with an error but not
        // with a result.
        EXPECT_EQ(service_.sendRequest(&text, "CMD.GetStatus", false, "s", "device", "P1"), c.rc) << c.what;
    }
    // The capture is not cleared between the cases, so the line of the one with id 7 is still
    // there after the loop.
    EXPECT_TRUE(
        logged("E sendRawRequest: [com.nuvara.nuvservice] reply id '7' does not match the request id '1'"))
        << logText();
}

// sendRawRequest gives back the whole reply object and not its result alone, and it reports
// success as a bool. The caller builds the request, its id included.
TEST_F(NuvServiceTest, RawRequestsAndParse)
{
    standIn_.answer("ECHO.Echo", ServiceAnswer::result("hi"));
    Poco::JSON::Object request;
    request.set("id", "1");
    request.set("jsonrpc", "2.0");
    request.set("method", "ECHO.Echo");
    request.set("params", Poco::JSON::Object::Ptr(new Poco::JSON::Object()));
    Poco::JSON::Object reply;
    ASSERT_TRUE(service_.sendRawRequest(request, &reply, 5000));
    EXPECT_EQ(reply.getValue<std::string>("result"), "hi");
    EXPECT_EQ(standIn_.requests().back().raw,
              R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{}})");

    standIn_.answer("ECHO.Echo", ServiceAnswer::raw("not json"));
    // A reply that is no JSON makes the call fail, although the exchange itself went well.
    EXPECT_FALSE(service_.sendRawRequest(request, &reply, 5000));

    struct Case
    {
        const char* text;
        bool ok;
    };
    // parse accepts exactly one object. An array, a bare text, an empty or unfinished text and a
    // second object behind the first are refused.
    const Case cases[] = {{"{}", true},    {R"({"a":[1,{"b":2}]})", true},
                          {"[]", false},   {"\"text\"", false},
                          {"", false},     {"{", false},
                          {"{} {}", false}};
    for (const Case& c : cases) {
        Poco::JSON::Object parsed;
        EXPECT_EQ(service_.parse(c.text, &parsed), c.ok) << c.text;
    }
    Poco::JSON::Object parsed;
    ASSERT_TRUE(service_.parse(R"({"a":1})", &parsed));
    EXPECT_EQ(parsed.getValue<int>("a"), 1);
    EXPECT_TRUE(logged("E NuvService#parse: JSON parse error")) << logText();
}

// --- Framing ---------------------------------------------------------------------

TEST_F(NuvServiceTest, ReplySplitAtEveryByteArrivesWhole)
{
    // Quotes, braces and a backslash in the value make some of the cuts fall in the middle of an
    // escape.
    const std::string value = R"(a "} {" \ b)";
    nuvtest::ServiceRequest request;
    // text() gets a request so that the reply is given the id 1, as the client's own requests have
    // it.
    request.id = "1";
    const std::string reply = ServiceAnswer::result(value).text(request);
    // Runs from 1 to the size less one, so that neither piece is empty.
    for (std::size_t at = 1; at < reply.size(); ++at) {
        standIn_.answer("TRMX.GetParam", ServiceAnswer::result(value).splitAt({at}));
        std::string text;
        ASSERT_EQ(service_.sendRequest(5000, &text, "TRMX.GetParam", false, "s", "key", "k"), 0)
            << "split at " << at;
        EXPECT_EQ(text, value) << "split at " << at;
    }
    // One byte at a time, too.
    standIn_.answer("TRMX.GetParam", ServiceAnswer::result(value).pieces(1, milliseconds(0)));
    std::string text;
    EXPECT_EQ(service_.sendRequest(5000, &text, "TRMX.GetParam", false, "s", "key", "k"), 0);
    EXPECT_EQ(text, value);
}

// The sizes lie just below, at and just above 2048 bytes, and at two and three times that. A reply
// that ends exactly with a full read is the one where a reader could believe that more is to come.
TEST_F(NuvServiceTest, RepliesOfChunkMultiplesDoNotWaitForTheTimeout)
{
    // The connection stays open after the reply: a reader that waits for more
    // after a full chunk would sit out the whole time-out.
    for (const std::size_t size : {std::size_t{2047}, std::size_t{2048}, std::size_t{2049}, std::size_t{4096},
                                   std::size_t{3 * 2048}}) {
        const std::string reply = replyOfSize(size);
        ASSERT_EQ(reply.size(), size);
        standIn_.answer("TRMX.GetParam", ServiceAnswer::raw(reply));
        std::string text;
        const auto [rc, beforeTheTimeout] = getParamBeforeTheTimeout(&text);
        EXPECT_EQ(rc, 0) << size;
        EXPECT_TRUE(beforeTheTimeout) << size;
        // For a reply of 2048 bytes the text has 2010, which shows that nothing was lost or added
        // between two reads.
        EXPECT_EQ(text.size(), size - replyOverhead()) << size;
    }
}

// A brace ends the reply only outside a string. The value "} with its quote goes out as \"}, so a
// reader that took the escaped quote for the end of the string would count the brace and stop too
// early.
TEST_F(NuvServiceTest, BracesAndQuotesInsideStringsDoNotEndTheReply)
{
    const std::string values[] = {"}", "{", "}}}}", "\"}", "\\", "\\\"}", "a\\\\\"}{b", "\x01\x1F}"};
    for (const std::string& value : values) {
        // Pieces of 3 bytes also separate some backslashes from the character they escape.
        standIn_.answer("TRMX.GetParam", ServiceAnswer::result(value).pieces(3));
        std::string text;
        EXPECT_EQ(service_.sendRequest(5000, &text, "TRMX.GetParam", false, "s", "key", "k"), 0) << value;
        EXPECT_EQ(text, value);
    }
    // Blanks before the object and bytes behind it are no part of the reply.
    standIn_.answer("TRMX.GetParam",
                    ServiceAnswer::raw(" \r\n\t{\"id\":\"1\",\"jsonrpc\":\"2.0\",\"result\":\"v\"}junk"));
    std::string text;
    EXPECT_EQ(service_.sendRequest(5000, &text, "TRMX.GetParam", false, "s", "key", "k"), 0);
    EXPECT_EQ(text, "v");
}

// The text has 3145735 bytes and arrives in more than 3100 pieces, so the reply has to be gathered
// over a great many reads.
TEST_F(NuvServiceTest, LargeReplyInSmallPiecesArrivesWhole)
{
    const std::string block = "base64:" + std::string(3 * 1024 * 1024, 'Q');
    standIn_.answer("SCAN.GetImages", ServiceAnswer::result(block).pieces(1000, milliseconds(0)));
    std::string text;
    ASSERT_EQ(service_.sendRequest(20000, &text, "SCAN.GetImages", false, nullptr), 0);
    // Compared on its own first, because a wrong length says more than two texts of 3 MB.
    EXPECT_EQ(text.size(), block.size());
    EXPECT_EQ(text, block);
}

// Two kinds of failure are kept apart: a connection closed before the reply was complete gives
// NUVARA_RC_SVC_ENOCOM, and text that is no usable object gives NUVARA_RC_SVC_EREPLY. Neither may
// wait for the time-out or change the output text.
TEST_F(NuvServiceTest, BadRepliesGiveAClearCodeWithoutWaiting)
{
    struct Case
    {
        const char* what;
        ServiceAnswer answer;
        int rc;
        const char* log;
    };
    // 100 bytes in total, so a cut after 99 takes away nothing but the last brace. In the last
    // case the brace stands inside an open string and does not end the reply either, so it is the
    // closing that decides.
    const std::string reply = replyOfSize(100);
    const Case cases[] = {
        {"no reply, closed", ServiceAnswer::hangUp(), NUVARA_RC_SVC_ENOCOM,
         "the service closed the connection before its reply was complete (0 bytes received)"},
        {"cut after one byte", ServiceAnswer::raw(reply).cutAfter(1), NUVARA_RC_SVC_ENOCOM,
         "the service closed the connection before its reply was complete (1 bytes received)"},
        {"cut in the middle", ServiceAnswer::raw(reply).cutAfter(50).pieces(20), NUVARA_RC_SVC_ENOCOM,
         "the service closed the connection before its reply was complete (50 bytes received)"},
        {"cut before the last brace", ServiceAnswer::raw(reply).cutAfter(99), NUVARA_RC_SVC_ENOCOM,
         "the service closed the connection before its reply was complete (99 bytes received)"},
        {"garbage", ServiceAnswer::raw("HTTP/1.1 400 Bad Request\r\n\r\n"), NUVARA_RC_SVC_EREPLY,
         "NuvService#parse: JSON parse error"},
        {"array", ServiceAnswer::raw("[1,2,3]"), NUVARA_RC_SVC_EREPLY, "NuvService#parse: JSON parse error"},
        {"malformed object", ServiceAnswer::raw(R"({"id":"1",,"result":})"), NUVARA_RC_SVC_EREPLY,
         "NuvService#parse: JSON parse error"},
        {"unterminated string", ServiceAnswer::raw(R"({"id":"1","result":"abc})").closeAfter(),
         NUVARA_RC_SVC_ENOCOM, "the service closed the connection before its reply was complete"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same parse error, so a line left from the one before would hide
        // a missing one.
        clearLog();
        standIn_.answer("TRMX.GetParam", c.answer);
        std::string text = "unchanged";
        const auto [rc, beforeTheTimeout] = getParamBeforeTheTimeout(&text);
        EXPECT_EQ(rc, c.rc) << c.what;
        EXPECT_TRUE(beforeTheTimeout) << c.what << ": refused as soon as it is read";
        EXPECT_EQ(text, "unchanged") << c.what;
        EXPECT_TRUE(loggedContaining(c.log)) << c.what << "\n" << logText();
    }
}

// The limit is 33554432 bytes, that is 32 * 1024 * 1024. A reply of exactly that size is accepted
// and one byte more is refused.
TEST_F(NuvServiceTest, OversizedRepliesAreRefusedAtTheLimit)
{
    // Debug lines would hold the whole 32 MB reply.
    nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_INFORMATION);
    // A well-formed reply one byte too large, and one that never ends.
    const std::string tooLarge = replyOfSize(NuvService::kMaxReplyBytes + 1);
    // It has no closing quote and no brace and runs 4096 bytes past the limit, so nothing but the
    // size can end the reading.
    const std::string endless =
        "{\"id\":\"1\",\"result\":\"" + std::string(NuvService::kMaxReplyBytes + 4096, 'x');
    // Goes through pointers, because a list of strings would copy both texts of 32 MB.
    for (const std::string* reply : {&tooLarge, &endless}) {
        clearLog();
        standIn_.answer("SCAN.GetImages", ServiceAnswer::raw(*reply));
        std::string text;
        // Refused at the limit, not at the time-out.
        nuvtest::ManualClock clock;
        const auto start = clock.time();
        EXPECT_EQ(
            clock.runWhileAdvancing(
                [&] { return service_.sendRequest(20000, &text, "SCAN.GetImages", false, nullptr); }, 1ms),
            NUVARA_RC_SVC_EREPLY);
        // The clock moves in steps of 1 ms, so a refusal that came only with the time-out would
        // show here.
        EXPECT_LT(clock.time() - start, 20000ms);
        EXPECT_TRUE(
            logged("E sendRawRequest: [com.nuvara.nuvservice] reply refused: larger than 33554432 bytes"))
            << logText();
    }
    // The largest reply accepted.
    const std::string largest = replyOfSize(NuvService::kMaxReplyBytes);
    standIn_.answer("SCAN.GetImages", ServiceAnswer::raw(largest));
    std::string text;
    EXPECT_EQ(service_.sendRequest(20000, &text, "SCAN.GetImages", false, nullptr), 0);
    // The accepted text is the limit less the 38 bytes around it.
    EXPECT_EQ(text.size(), NuvService::kMaxReplyBytes - replyOverhead());
}

// A service that accepts the request and says nothing must not hold the caller longer than the
// time-out, and the code differs from that of a closed connection.
TEST_F(NuvServiceTest, SilentServiceEndsWithTheTimeout)
{
    standIn_.answer("ECHO.Echo", ServiceAnswer::silence());
    std::string text;
    nuvtest::ManualClock clock; // the request's time-out
    // Used for both halves of the test, so the same 400 ms apply to no answer and to half an
    // answer.
    const auto request = [&] {
        return service_.sendRequest(400, &text, "ECHO.Echo", false, "s", "data", "x");
    };
    const auto start = clock.time();
    // The manual clock moves in steps of 50 ms, so eight of them reach the time-out.
    EXPECT_EQ(clock.runWhileAdvancing(request, milliseconds(50)), NUVARA_RC_ETIMEOUT);
    EXPECT_GE(clock.time() - start, milliseconds(400));
    EXPECT_TRUE(
        loggedContaining("E sendRawRequest: [com.nuvara.nuvservice] I/O error => Connection timed out "
                         "(waiting for the reply, 0 bytes, time-out 400 ms)"))
        << logText();

    // A reply that starts and then stalls ends the same way.
    standIn_.answer("ECHO.Echo", ServiceAnswer::raw(replyOfSize(100)).splitAt({40}, milliseconds(3000)));
    // The clock has moved on since the first request, so the second one is measured from its own
    // start. 40 bytes of 100 are not a reply, however promptly they came.
    const auto again = clock.time();
    EXPECT_EQ(clock.runWhileAdvancing(request, milliseconds(50)), NUVARA_RC_ETIMEOUT);
    EXPECT_GE(clock.time() - again, milliseconds(400));
    EXPECT_LT(clock.time() - again, milliseconds(3000)) << "not held until the rest of the reply";
}

// The process-wide handler and the signal mask of this thread are changed for the length of one
// request and then put back. The request has to run in this same thread, because the mask does not
// apply to others.
TEST_F(NuvServiceTest, ServiceClosingDuringALargeRequestGivesNoSignal)
{
    // Without MSG_NOSIGNAL the write into the closed connection would raise
    // SIGPIPE and end this test program. POCO blocks SIGPIPE in the main
    // thread when it loads, and the program may start with it ignored:
    // undo both here, so that nothing but the flag saves the program.
    struct sigaction deflt = {};
    deflt.sa_handler = SIG_DFL;
    struct sigaction previous = {};
    ::sigaction(SIGPIPE, &deflt, &previous);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t previousMask;
    ::pthread_sigmask(SIG_UNBLOCK, &pipe, &previousMask);
    // The service goes away after 4096 bytes, while the command alone has more than 8 MB, so the
    // client is still writing when the connection closes.
    standIn_.closeAfterReceiving(4096);
    const std::string command = "base64:" + std::string(8 * 1024 * 1024, 'A');
    std::string text;
    // The code is kept and checked further down, after the signal settings are back in place.
    const int rc = service_.sendRequest(20000, &text, "CMD.SendCommand", true, "ss", "device", "P1",
                                        "command", command.c_str());
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    ::sigaction(SIGPIPE, &previous, nullptr);
    EXPECT_EQ(rc, NUVARA_RC_SVC_ENOCOM);
    EXPECT_TRUE(loggedContaining("E sendRawRequest: [com.nuvara.nuvservice] I/O error => ")) << logText();
}

// Eight threads send 20 requests each through one client. Each text is unique, so a reply that
// reaches the wrong thread is noticed.
TEST_F(NuvServiceTest, ConcurrentRequestsEachGetTheirReply)
{
    // The echo comes in pieces of 7 bytes, so replies of several connections are under way at the
    // same time.
    standIn_.handle("ECHO.Echo", [](const nuvtest::ServiceRequest& request) {
        return ServiceAnswer::result(request.param("data")).pieces(7);
    });
    // The threads only count their errors, and the one assertion is made after they have ended.
    std::atomic<int> wrong{0};
    nuvtest::runConcurrently(8, [&](int thread) {
        for (int i = 0; i < 20; ++i) {
            const std::string data = "thread " + std::to_string(thread) + " request " + std::to_string(i);
            std::string text;
            // The text is looked at only when the code is 0, and either failure counts once.
            if (service_.sendRequest(10000, &text, "ECHO.Echo", false, "s", "data", data.c_str()) != 0 ||
                text != data) {
                ++wrong;
            }
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    // 8 threads times 20 requests: none is missing and none was sent twice.
    EXPECT_EQ(standIn_.requestCount("ECHO.Echo"), 160u);
}

// --- Resource requests -------------------------------------------------------------

TEST_F(NuvServiceTest, ResourceRequestRefusesImpossibleSizesBeforeTouchingThem)
{
    nuvtest::ResourceServerStandIn resources(root_.real("/var/run/Trmx2ServerResources00.sock"));
    resources.addInstance("P1");
    // Starts as zeros, so the few bytes copied below are followed by NUL up to the end of their
    // fields.
    nuvcore::ResourceRequest request{};
    request.requestType = nuvcore::RESOURCE_READ;
    std::memcpy(request.instanceName, "P1", 2);
    std::memcpy(request.resourceId, "r", 1);

    // A reply announcing more data than any resource holds is not allocated for.
    nuvtest::ResourceServerStandIn::Fault lie;
    lie.kind = nuvtest::ResourceServerStandIn::FaultKind::LyingDataSize;
    // The largest value that the 32-bit size field can hold.
    lie.dataSize = 0xFFFFFFFFu;
    resources.setFault(lie);
    nuvcore::ResourceReply reply{};
    std::vector<unsigned char> out;
    // Refused as soon as the record is read, not at the time-out.
    nuvtest::ManualClock clock;
    const auto start = clock.time();
    EXPECT_FALSE(clock.runWhileAdvancing(
        [&] { return service_.sendRequest(request, &reply, nullptr, &out, 5000); }, 1ms));
    EXPECT_LT(clock.time() - start, 5000ms);
    // The output stays empty, so no part of the announced data was made room for.
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(loggedContaining("I/O error => the reply announces more data than a resource holds"))
        << logText();

    // Data announced but not given.
    resources.setFault({});
    request.requestType = nuvcore::RESOURCE_CREATE;
    // 16 bytes are announced here while the call below passes null for the data.
    request.dataSize = 16;
    EXPECT_FALSE(service_.sendRequest(request, &reply, nullptr, nullptr, 5000));
    EXPECT_TRUE(loggedContaining("I/O error => no data for the request's data size")) << logText();
    EXPECT_TRUE(logged("D sendRequest: [com.nuvara.nuvservice]   => return rc=false")) << logText();
}

// --- Logs ------------------------------------------------------------------------

TEST(NuvServiceLogs, Base64PayloadsAreShortenedForLogLines)
{
    struct Case
    {
        std::string text;
        std::string shortened;
    };
    const Case cases[] = {
        {"", ""},
        {"base64", "base64"},
        {"no marker in this text", "no marker in this text"},
        {R"({"command":"base64:12345678"})", R"({"command":"base64:12345678"})"},
        {R"({"command":"base64:123456789"})", R"({"command":"base64:123456[..]"})"},
        {R"({"command":"base64:QUJDREVGR0hJSktMTU5PUA==","device":"P1"})",
         R"({"command":"base64:QUJDRE[..]","device":"P1"})"},
        // Only the first payload is shortened.
        {R"({"a":"base64:AAAAAAAAAAAA","b":"base64:BBBBBBBBBBBB"})",
         R"({"a":"base64:AAAAAA[..]","b":"base64:BBBBBBBBBBBB"})"},
        // No closing quote: left as it is (with a warning).
        {"base64:AAAAAAAAAAAAAAAA", "base64:AAAAAAAAAAAAAAAA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nuvara::truncateBase64Data(c.text), c.shortened) << c.text;
    }
}

// The flag replaces a text result by "<hidden>" in the log, and the long command is shortened
// there. The caller still gets the real result and the service the whole command.
TEST_F(NuvServiceTest, HiddenResultsAndBase64PayloadsStayOutOfTheDebugLogAndTheTrace)
{
    standIn_.answer("CMD.SendCommand", ServiceAnswer::result("SECRET-REPLY"));
    std::string text;
    // 64 characters are well over the 8 that would be logged in full.
    const std::string command = "base64:" + std::string(64, 'Z');
    ASSERT_EQ(service_.sendRequest(&text, "CMD.SendCommand", true, "ss", "device", "P1", "command",
                                   command.c_str()),
              0);
    EXPECT_EQ(text, "SECRET-REPLY");
    EXPECT_TRUE(logged(R"(D sendRawRequest request => : [com.nuvara.nuvservice] )"
                       R"({"id":"2","jsonrpc":"2.0","method":"CMD.SendCommand","params":)"
                       R"({"command":"base64:ZZZZZZ[..]","device":"P1"}})"))
        << logText();
    EXPECT_TRUE(logged(R"(D sendRawRequest response => : [com.nuvara.nuvservice] )"
                       R"({"id":"2","jsonrpc":"2.0","result":"<hidden>"})"))
        << logText();
    EXPECT_FALSE(loggedContaining("SECRET-REPLY")) << logText();
    // Nor at trace, which shows the other replies whole.
    nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_TRACE);
    // The same request again at trace, where the whole reply would otherwise be written.
    ASSERT_EQ(service_.sendRequest(&text, "CMD.SendCommand", true, "ss", "device", "P1", "command",
                                   command.c_str()),
              0);
    EXPECT_EQ(text, "SECRET-REPLY");
    EXPECT_FALSE(loggedContaining("SECRET-REPLY")) << logText();
    nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_DEBUG);

    // Without the flag the result is logged; an object result is logged unchanged even with it.
    standIn_.answer("CMD.SendCommand", ServiceAnswer::result("VISIBLE"));
    ASSERT_EQ(service_.sendRequest(&text, "CMD.SendCommand", false, "s", "device", "P1"), 0);
    EXPECT_TRUE(logged(R"(D sendRawRequest response => : [com.nuvara.nuvservice] )"
                       R"({"id":"1","jsonrpc":"2.0","result":"VISIBLE"})"))
        << logText();
    // An object with the flag set is logged with its content, so the flag protects text results
    // alone.
    Poco::JSON::Object::Ptr object = new Poco::JSON::Object();
    object->set("k", "v");
    standIn_.answer("CMD.SendCommand", ServiceAnswer::result(object));
    Poco::Any any;
    ASSERT_EQ(service_.sendRequest(&any, "CMD.SendCommand", true, "s", "device", "P1"), 0);
    EXPECT_TRUE(logged(R"(D sendRawRequest response => : [com.nuvara.nuvservice] )"
                       R"({"id":"2","jsonrpc":"2.0","result":{"k":"v"}})"))
        << logText();
}

// A request that reads a secret back (a Wi-Fi passphrase, a magnetic track),
// sent raw or without the hidden flag: its reply's result shows in no line,
// at debug or at trace.
TEST_F(NuvServiceTest, RepliesToASecretReadShowNoSecret)
{
    // The commands themselves mark the reply as secret, one in plain form and one in base64, so
    // both forms have to be recognised without help from the caller.
    const struct
    {
        const char* command;
        const char* secret;
    } cases[] = {
        {"Rwifi;WPP0", "Corr3ctHorseBattery"},
        {"base64:G1JtYjsxDQ==", "HOLDERNAMEXYZW4912"}, // ESC "Rmb;1" CR
    };
    // Both levels are needed, because trace shows more of a reply than debug does.
    for (const Poco::Message::Priority level : {Poco::Message::PRIO_DEBUG, Poco::Message::PRIO_TRACE}) {
        nuvcore::Log::get("LibNuvara").setLevel(level);
        for (const auto& c : cases) {
            standIn_.answer("CMD.SendCommand", ServiceAnswer::result(std::string(c.secret)));
            std::string text;
            ASSERT_EQ(service_.sendRequest(&text, "CMD.SendCommand", false, "ss", "command", c.command,
                                           "device", "P1"),
                      0);
            // The secret is missing from the log only; the caller has to get it unchanged, here
            // and from the raw request below.
            EXPECT_EQ(text, c.secret);
            Poco::JSON::Object reply;
            // Sent as a finished text, so the command has to be recognised in the request's JSON
            // and not from the arguments of a call.
            ASSERT_TRUE(service_.sendRawRequest(
                R"({"id":"1","jsonrpc":"2.0","method":"CMD.SendCommand","params":{"command":")" +
                    std::string(c.command) + R"(","device":"P1"}})",
                &reply, 5000));
            EXPECT_EQ(reply.getValue<std::string>("result"), c.secret);
            EXPECT_FALSE(loggedContaining(c.secret)) << logText();
        }
    }
    // The mask is a row of asterisks and not "<hidden>", which belongs to the flag. The line
    // itself is still written, so the exchange can be followed in the log.
    EXPECT_TRUE(loggedContaining("sendRawRequest response => : [com.nuvara.nuvservice] "
                                 R"({"id":"1","jsonrpc":"2.0","result":"********"})"))
        << logText();
    // The logger is shared by the whole program, so its level is put back for the tests that
    // follow.
    nuvcore::Log::get("LibNuvara").setLevel(Poco::Message::PRIO_DEBUG);
}

// With the folder set, each exchange leaves two files, one for the request and one for the reply,
// with the text as it was sent and received.
TEST_F(NuvServiceTest, DebugFolderReceivesEveryRequestAndReply)
{
    const std::string folder = root_.base() + "/dumps";
    std::filesystem::create_directories(folder);
    standIn_.answer("ECHO.Echo", ServiceAnswer::result("Are you running ?"));
    // The global keeps a bare pointer into the string, so folder has to live until it is unset.
    _nuvara_service_dbg_folder = folder.c_str();
    const bool running = service_.isRunning();
    // Unset before the first assertion, because ASSERT_TRUE leaves the test on failure and the
    // global would then point into a destroyed string.
    _nuvara_service_dbg_folder = nullptr;
    ASSERT_TRUE(running);
    EXPECT_TRUE(service_.isRunning()); // nothing written once the folder is unset

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Two files from the first call and none from the second.
    ASSERT_EQ(names.size(), 2u);
    // A folder is listed in no fixed order. A name starts with 4 digits, a dash, 6 digits and a
    // dash, so the counter begins at character 12; its leading zeros make the order of the texts
    // that of the numbers.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.substr(12) < b.substr(12); // by counter
    });
    const std::regex pattern(R"((\d{4}-\d{6})-(\d{6})_(query|reply)\.json)");
    std::smatch query;
    std::smatch reply;
    // The matches refer to the strings in names, which therefore must not change from here on.
    ASSERT_TRUE(std::regex_match(names[0], query, pattern)) << names[0];
    ASSERT_TRUE(std::regex_match(names[1], reply, pattern)) << names[1];
    EXPECT_EQ(query[3], "query");
    EXPECT_EQ(reply[3], "reply");
    // Both files draw from one counter that runs up to 65535 and then starts at 0: a query 000041
    // has the reply 000042.
    EXPECT_EQ(std::stoi(reply[2]), (std::stoi(query[2]) + 1) % 65536);
    EXPECT_EQ(nuvtest::readFile(folder + "/" + names[0]),
              R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"Are you running ?"}})");
    EXPECT_EQ(nuvtest::readFile(folder + "/" + names[1]),
              R"({"id":"1","jsonrpc":"2.0","result":"Are you running ?"})");
}

// --- Version ---------------------------------------------------------------------

TEST_F(NuvServiceTest, VersionIsAskedUntilTheServiceAnswersThenKept)
{
    // Used up by the first request; the answer set after it serves the later ones.
    standIn_.answerOnce("TRMX.GetParam", ServiceAnswer::error(2100, "(E) Unknown parameter"));
    standIn_.answer("TRMX.GetParam", ServiceAnswer::result("9.10.0"));
    EXPECT_TRUE(service_.getVersion().empty());
    // The version is split at its dots and the parts stay texts, so "10" is one part and not two
    // digits.
    const std::vector<std::string> expected = {"9", "10", "0"};
    EXPECT_EQ(service_.getVersion(), expected);
    EXPECT_EQ(service_.getVersion(), expected);
    const auto asked = standIn_.requests("TRMX.GetParam");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(
        asked[1].raw,
        R"({"id":"1","jsonrpc":"2.0","method":"TRMX.GetParam","params":{"key":"TRMXService.version"}})");
    EXPECT_TRUE(logged("I Service version is: 9.10.0")) << logText();

    // Threads asking together share one request.
    NuvService fresh;
    standIn_.clearRequests();
    // The delay keeps the first request open long enough for the other threads to ask meanwhile.
    standIn_.answer("TRMX.GetParam", ServiceAnswer::result("9.2.9").delay(milliseconds(50)));
    nuvtest::runConcurrently(6, [&](int) { fresh.getVersion(); });
    // The parentheses keep the commas in the braces from being read as further arguments of the
    // macro.
    EXPECT_EQ(fresh.getVersion(), (std::vector<std::string>{"9", "2", "9"}));
    // Still one after the extra call above, which is answered from the kept version.
    EXPECT_EQ(standIn_.requestCount("TRMX.GetParam"), 1u);
}

// --- Printer events ----------------------------------------------------------------

TEST_F(NuvServiceTest, PrinterEventGivesItsNameAndOfferedActions)
{
    struct Case
    {
        ServiceAnswer answer;
        int rc;
        std::string event;
        std::string log;
    };
    const Case cases[] = {
        {ServiceAnswer::result("ERR_COVER_OPEN:OK,CANCEL"),
         NUVARA_SERVICE_ACTION_OK | NUVARA_SERVICE_ACTION_CANCEL, "ERR_COVER_OPEN", ""},
        {ServiceAnswer::result("DEF_FEEDER_EMPTY:OK,RETRY,CANCEL"), 7, "DEF_FEEDER_EMPTY", ""},
        {ServiceAnswer::result("DEF_NO_RIBBON:RETRY"), NUVARA_SERVICE_ACTION_RETRY, "DEF_NO_RIBBON", ""},
        {ServiceAnswer::result("DEF_NO_RIBBON:NONE"), 0, "DEF_NO_RIBBON", ""},
        {ServiceAnswer::result("NONE"), NUVARA_RC_SVC_NO_EVENT, "NONE", ""},
        // The name is kept even when the actions cannot be read.
        {ServiceAnswer::result("ERR_COVER_OPEN:"), NUVARA_RC_SVC_EREPLY, "ERR_COVER_OPEN",
         "E Unknown action: "},
        {ServiceAnswer::result("ERR_COVER_OPEN:OK,ok"), NUVARA_RC_SVC_EREPLY, "ERR_COVER_OPEN",
         "E Unknown action: ok"},
        {ServiceAnswer::result("ERR_COVER_OPEN"), NUVARA_RC_SVC_EREPLY, "before",
         "E Invalid reply from GetEvent ERR_COVER_OPEN"},
        {ServiceAnswer::error(1100, "(W) Device not found"), NUVARA_RC_SVC_ERROR, "before", ""},
        {ServiceAnswer::hangUp(), NUVARA_RC_SVC_ERROR, "before", ""},
    };
    for (const Case& c : cases) {
        clearLog();
        standIn_.answer("SUPERVISION.GetEvent", c.answer);
        std::string event = "before";
        // The service's own code, such as 1100, is not passed on here: any failed request becomes
        // NUVARA_RC_SVC_ERROR, so it cannot be taken for action bits.
        EXPECT_EQ(service_.getPrinterEvent("Printer 1", &event), c.rc) << c.event;
        // The name is written before the actions are read. Without a colon there is no name to
        // take, so the old text stays.
        EXPECT_EQ(event, c.event);
        // An empty log text stands for a case whose log is not checked.
        if (!c.log.empty()) {
            EXPECT_TRUE(logged(c.log)) << c.log << "\n" << logText();
        }
    }
    const auto asked = standIn_.requests("SUPERVISION.GetEvent");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(
        asked[0].raw,
        R"({"id":"1","jsonrpc":"2.0","method":"SUPERVISION.GetEvent","params":{"device":"Printer 1"}})");
}

// Setting an event first asks for the current one and sends the action only if the event is the
// same and offers it. Each case says how many questions were asked and what was sent, so a check
// made too late shows as a request too many.
TEST_F(NuvServiceTest, PrinterEventIsAnsweredOnlyWithAnOfferedAction)
{
    struct Case
    {
        const char* what;
        ServiceAnswer current;
        std::string event;
        // An int and not the enum, so that 3, two actions at once, can be given too.
        int action;
        ServiceAnswer setReply;
        int rc;
        int getEvents;    // SUPERVISION.GetEvent requests
        std::string sent; // the "action" of the SUPERVISION.SetEvent sent, "" for none
        std::string log;
    };
    const ServiceAnswer ok = ServiceAnswer::result("OK");
    const ServiceAnswer coverOpen = ServiceAnswer::result("ERR_COVER_OPEN:OK,CANCEL");
    // The missing action is refused before the service is asked, hence 0 questions. The value 3 is
    // refused after one. An error from SetEvent becomes NUVARA_RC_SVC_ERROR, and a result other
    // than "OK" becomes NUVARA_RC_SVC_EREPLY.
    const Case cases[] = {
        {"OK offered", coverOpen, "ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_OK, ok, 0, 1, "ERR_COVER_OPEN:OK",
         ""},
        {"CANCEL offered", coverOpen, "ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_CANCEL, ok, 0, 1,
         "ERR_COVER_OPEN:CANCEL", ""},
        {"RETRY not offered", coverOpen, "ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_RETRY, ok,
         NUVARA_RC_SVC_EACTION, 1, "",
         "E The action ERR_COVER_OPEN:RETRY is not available for the event ERR_COVER_OPEN"},
        {"two actions at once", coverOpen, "ERR_COVER_OPEN", 3, ok, NUVARA_RC_SVC_EDATA, 1, "",
         "E Invalid action value: 3"},
        {"no action", coverOpen, "ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_NONE, ok, NUVARA_RC_SVC_EDATA, 0, "",
         "E No action defined"},
        {"no event", ServiceAnswer::result("NONE"), "ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_OK, ok,
         NUVARA_RC_SVC_NO_EVENT, 1, "",
         "E An error occured while checking the SetEvent validity NUVARA_RC_SVC_NO_EVENT"},
        {"event unreadable", ServiceAnswer::error(1100, "(W) Device not found"), "ERR_COVER_OPEN",
         NUVARA_SERVICE_ACTION_OK, ok, NUVARA_RC_SVC_ERROR, 1, "",
         "E An error occured while checking the SetEvent validity NUVARA_RC_SVC_ERROR"},
        {"another event", ServiceAnswer::result("DEF_FEEDER_EMPTY:OK"), "ERR_COVER_OPEN",
         NUVARA_SERVICE_ACTION_OK, ok, NUVARA_RC_SVC_EEVENT, 1, "",
         "E The current event DEF_FEEDER_EMPTY is different from the targeted event ERR_COVER_OPEN"},
        {"service refuses", coverOpen, "ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_OK,
         ServiceAnswer::error(1001, "(E) Set event action error"), NUVARA_RC_SVC_ERROR, 1,
         "ERR_COVER_OPEN:OK", ""},
        {"odd reply", coverOpen, "ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_OK, ServiceAnswer::result("KO"),
         NUVARA_RC_SVC_EREPLY, 1, "ERR_COVER_OPEN:OK", "E Unexpected reply from the service: KO"},
    };
    for (const Case& c : cases) {
        clearLog();
        // The counts below hold for one case, so the requests of the one before have to go.
        standIn_.clearRequests();
        standIn_.answer("SUPERVISION.GetEvent", c.current);
        standIn_.answer("SUPERVISION.SetEvent", c.setReply);
        EXPECT_EQ(
            service_.setPrinterEvent("Printer 1", c.event, static_cast<nuvara_service_action_e>(c.action)),
            c.rc)
            << c.what;
        EXPECT_EQ(standIn_.requestCount("SUPERVISION.GetEvent"), static_cast<std::size_t>(c.getEvents))
            << c.what;
        const auto sent = standIn_.requests("SUPERVISION.SetEvent");
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty()) << c.what;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            // The event and the action travel together in one text, for example ERR_COVER_OPEN:OK.
            EXPECT_EQ(sent[0].param("action"), c.sent) << c.what;
            EXPECT_EQ(sent[0].param("device"), "Printer 1") << c.what;
        }
        if (!c.log.empty()) {
            EXPECT_TRUE(logged(c.log)) << c.what << "\n" << logText();
        }
    }
}

// --- Starting and stopping -------------------------------------------------------------

TEST_F(NuvServiceTest, RestartStopsOnlyARunningService)
{
    // Records what it is told to do and starts nothing. The list of calls grows over the whole
    // test, so later comparisons include the earlier calls.
    nuvtest::FakeServiceLauncher launcher;
    service_.setServiceLauncher(&launcher);

    // Nothing answers: only started.
    standIn_.answer("ECHO.Echo", ServiceAnswer::hangUp());
    EXPECT_TRUE(service_.restart());
    EXPECT_EQ(launcher.calls(), (std::vector<std::string>{"start com.nuvara.nuvservice"}));

    standIn_.answer("ECHO.Echo", ServiceAnswer::result("Are you running ?"));
    EXPECT_TRUE(service_.restart());
    EXPECT_EQ(launcher.calls(),
              (std::vector<std::string>{"start com.nuvara.nuvservice", "stop com.nuvara.nuvservice",
                                        "start com.nuvara.nuvservice"}));

    // Only a zero exit status is success; a failed stop does not keep restart from starting.
    launcher.setExitStatus("start", 1);
    // The two statuses differ, so the log line at the end can be traced to the stop.
    launcher.setExitStatus("stop", 2);
    EXPECT_FALSE(service_.start());
    EXPECT_FALSE(service_.stop());
    EXPECT_FALSE(service_.restart());
    // The start was still tried after the stop had ended with status 2.
    EXPECT_EQ(launcher.calls().back(), "start com.nuvara.nuvservice");
    launcher.setExitStatus("start", 0);
    // The stop still fails, but the start now ends with 0, and that is enough for success.
    EXPECT_TRUE(service_.restart());
    EXPECT_TRUE(logged("E stop: [com.nuvara.nuvservice] the service launcher ended with status 2"))
        << logText();
}

} // namespace
