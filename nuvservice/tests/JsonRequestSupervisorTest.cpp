/*
 * Pushes request bytes into a supervisor and checks when it sees a complete request, how long that
 * request is and what it answers. Whole texts go through the bus and come back as a reply. Tests
 * of chunks, remainders and the size cap drive a supervisor directly: push bytes, ask for
 * completeness to get a length, then process that length or take what lies behind it. Pushed bytes
 * add up inside a supervisor, so independent texts get a new one. The bus in the fixture supplies
 * what the supervisors are built from.
 */
#include "RequestBus.h"

#include <nuvservice/slice/server/request/JsonRequestSupervisor.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sliceServer::JsonRequestSupervisor;

namespace {

const std::string kEcho = R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":{"a":1}},"id":7})";
// The numeric id 7 of the request comes back as the text "7", and "data" itself becomes the
// result.
const std::string kEchoReply = R"({"id":"7","jsonrpc":"2.0","result":{"a":1}})";

// Feeds the chunks one after the other and records after which chunk the
// request was first complete, and with which length.
struct Feed
{
    int completions = 0;
    std::size_t completedAfter = 0;
    int length = 0;
};

// Asks for completeness after each push, so a request that completed too early is counted again at
// the next chunk and shows as more than one completion.
Feed feed(JsonRequestSupervisor& supervisor, const std::vector<std::string>& chunks)
{
    Feed result;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        supervisor.PushData(chunks[i].data(), chunks[i].size());
        // Starts at -1, which matches no expected length, so a completion that leaves the length
        // unset is noticed.
        int length = -1;
        if (supervisor.IsRpcRequestComplete(&length)) {
            if (result.completions++ == 0) {
                result.completedAfter = i;
                result.length = length;
            }
        }
    }
    return result;
}

class JsonRequestSupervisorTest : public ::testing::Test
{
protected:
    // Supervisors hold on to parts of the bus; as a fixture member it outlives those a test body
    // creates.
    reqtest::RequestBus bus;

    std::unique_ptr<JsonRequestSupervisor> make()
    {
        return std::make_unique<JsonRequestSupervisor>(&bus.provider(), bus.server(),
                                                       std::map<std::string, std::string>());
    }
};

} // namespace

TEST_F(JsonRequestSupervisorTest, EchoAnswersItsDataExactly)
{
    EXPECT_EQ(bus.ask(kEcho), kEchoReply);
}

TEST_F(JsonRequestSupervisorTest, TypeCheckNeedsABraceOrBracketAnywhere)
{
    struct Case
    {
        std::string bytes;
        bool valid;
    } cases[] = {{"", false}, {"hello world\r\n", false}, {"  \n{", true}, {"abc[", true}, {"xyz}{", true}};
    // One brace or bracket is enough wherever it stands: "xyz}{" is valid although it could never
    // parse, while an empty buffer and plain words are not.
    for (const Case& c : cases) {
        auto supervisor = make();
        supervisor->PushData(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(supervisor->IsRpcRequestTypeValid(), c.valid) << c.bytes;
    }
}

// The reply to a buffer of text pushed in one chunk, whether or not complete.
TEST_F(JsonRequestSupervisorTest, FramingCases)
{
    // This error has its code as text and an empty id. The "{}" case below gets the other form, an
    // error object with a numeric code and a null id.
    const std::string internalError =
        R"({"error":"-32603","id":"","jsonrpc":"2.0","message":"(E) Internal error"})";
    // Completeness is judged by braces outside strings, not by parsing. "abc" before the request
    // therefore still completes but fails to parse, and the batch is cut after its first object,
    // leaving an unclosed "[". Braces within "data" must not count, even behind an escaped quote.
    struct Case
    {
        const char* name;
        std::string text;
        std::string reply;
    } cases[] = {
        {"leading white space", "  \r\n" + kEcho, kEchoReply},
        {"letters before the request", "abc" + kEcho, internalError},
        {"a closing brace inside a string",
         R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"}"},"id":"1"})",
         R"({"id":"1","jsonrpc":"2.0","result":"}"})"},
        {"escaped quote and braces inside a string",
         R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"a\"}{\\"},"id":"2"})",
         R"({"id":"2","jsonrpc":"2.0","result":"a\"}{\\"})"},
        {"a batch completes at its first object and does not parse",
         R"([{"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":1},"id":"1"},{}])", internalError},
        {"an array without braces", "[1,2]", "(incomplete)"},
        {"a leading closing brace", "}{}", "(incomplete)"},
        {"not an object", "{}",
         R"({"error":{"code":-32600,"message":"(E) Invalid Request"},"id":null,"jsonrpc":"2.0"})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bus.ask(c.text), c.reply) << c.name;
}

TEST_F(JsonRequestSupervisorTest, ARequestSplitAnywhereCompletesOnceAtItsEnd)
{
    // The data hold a brace, an escaped quote and another brace, so some cuts fall inside the
    // string and one falls between the backslash and its quote. The scan has to carry its state
    // from one push to the next.
    const std::string text = R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"x}\"{"},"id":"9"})";
    // Both parts are non-empty for every cut, so the first is never a whole request and completion
    // belongs to chunk index 1.
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        auto supervisor = make();
        Feed result = feed(*supervisor, {text.substr(0, cut), text.substr(cut)});
        EXPECT_EQ(result.completions, 1) << cut;
        EXPECT_EQ(result.completedAfter, 1u) << cut;
        EXPECT_EQ(result.length, static_cast<int>(text.size())) << cut;
    }
    std::vector<std::string> bytes;
    for (char byte : text)
        bytes.emplace_back(1, byte);
    auto supervisor = make();
    Feed result = feed(*supervisor, bytes);
    EXPECT_EQ(result.completions, static_cast<int>(1)) << "complete once, then it stays complete";
    EXPECT_EQ(result.completedAfter, text.size() - 1);
    std::string reply;
    // The length found while feeding is handed on, as processing needs to know where the request
    // ends.
    supervisor->ProcessRpcRequest(result.length, &reply);
    EXPECT_EQ(reply, R"({"id":"9","jsonrpc":"2.0","result":"x}\"{"})");
}

TEST_F(JsonRequestSupervisorTest, TwoRequestsInOneBufferAreAnsweredOneAfterTheOther)
{
    const std::string second = R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":2},"id":"8"})";
    // No separator stands between the requests: the first one's length alone tells where the
    // second begins.
    std::string buffer = kEcho + second;
    std::vector<std::string> replies;
    while (!buffer.empty()) {
        auto supervisor = make();
        supervisor->PushData(buffer.data(), buffer.size());
        int length = 0;
        // Has to stop the test on failure: with length still 0 the buffer might not shrink and the
        // loop would not end.
        ASSERT_TRUE(supervisor->IsRpcRequestComplete(&length));
        std::string reply;
        supervisor->ProcessRpcRequest(length, &reply);
        replies.push_back(reply);
        // After the first pass this leaves exactly the second request, and after the second an
        // empty text, which ends the loop.
        buffer = supervisor->GetRemainder(length);
    }
    EXPECT_EQ(replies, (std::vector<std::string>{kEchoReply, R"({"id":"8","jsonrpc":"2.0","result":2})"}));
}

TEST_F(JsonRequestSupervisorTest, ARequestPastTheCapIsRefused)
{
    auto supervisor = make();
    std::string reply;
    // Opens the data string without closing it, so the filler pushed below stays inside one
    // unfinished request.
    const std::string head = R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":")";
    supervisor->PushData(head.data(), head.size());
    EXPECT_FALSE(supervisor->IsRequestOversized(&reply));
    const std::string chunk(1024 * 1024, 'x');
    // Counts the head as sent and pushes while the total is at most the cap, so the last chunk
    // takes it past the cap by at most one chunk.
    for (std::size_t sent = head.size(); sent <= JsonRequestSupervisor::kMaxRequestSize; sent += chunk.size())
        supervisor->PushData(chunk.data(), chunk.size());
    EXPECT_TRUE(supervisor->IsRequestOversized(&reply));
    EXPECT_EQ(reply, R"({"error":"-32600","id":"","jsonrpc":"2.0","message":"(E) Invalid Request"})");
    // Closes the string and both objects, which would complete a request below the cap.
    const std::string tail = R"("},"id":"1"})";
    supervisor->PushData(tail.data(), tail.size());
    int length = 0;
    EXPECT_FALSE(supervisor->IsRpcRequestComplete(&length)) << "an oversized request never completes";
    // The refusal persists after further pushes, and the reply pointer may be null when just the
    // verdict is wanted.
    EXPECT_TRUE(supervisor->IsRequestOversized(nullptr));
}

TEST_F(JsonRequestSupervisorTest, SupervisorRepliesCarryTheIdAsText)
{
    struct Case
    {
        std::string id;
        std::string replyId;
    } cases[] = {{"5", "5"}, {"true", "true"}, {"null", ""}, {"\"x\"", "x"}, {"[1]", "[\\n  1\\n]"}};
    // An id that is not a string is turned into text: null becomes empty, and [1] is written over
    // three lines, whose line feeds appear escaped in the reply.
    for (const Case& c : cases) {
        const std::string text =
            R"({"jsonrpc":"2.0","method":"TRMX.GetParam","params":{"key":null},"id":)" + c.id + "}";
        EXPECT_EQ(bus.ask(text), R"({"error":"-32603","id":")" + c.replyId +
                                     R"(","jsonrpc":"2.0","message":"(E) Internal error"})")
            << c.id;
    }
}

// Long data travel back exactly, whether they were set aside from the parser
// (plain ASCII) or parsed by it (escapes, UTF-8), and from any request socket.
TEST_F(JsonRequestSupervisorTest, LongEchoesAnswerTheirDataExactly)
{
    const std::string plain(1u << 20, 'Z');
    const struct
    {
        const char* name;
        std::string sent;     // the data as the request writes them
        std::string answered; // and as the reply does
    } cases[] = {
        {"plain", plain, plain},
        {"escapes", plain + "\\n\\u00e9\\/", plain + "\\n\xc3\xa9/"},
        {"UTF-8", plain + "\xc3\xa9", plain + "\xc3\xa9"},
    };
    for (const auto& c : cases) {
        // The member "x" after the data makes the parser go on correctly behind the long value.
        const std::string request =
            R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":")" + c.sent + R"(","x":1},"id":"9"})";
        EXPECT_EQ(bus.ask(request), R"({"id":"9","jsonrpc":"2.0","result":")" + c.answered + "\"}") << c.name;
    }
}
