/*
 * Exercises the bundle parser, the printer status frame search, the answer check and the job
 * writer. bundle and statusBlock build input byte by byte, and the tables of cases join, cut or
 * spoil it. The parser tests hand over data with feed, call parse and clear the fields of a
 * finished bundle before going on. The writer test runs in a child process, so that standard
 * output can be replaced without touching the test's own.
 */
#include "DriverTestSupport.h"

#include "alloc/Allocator.h"
#include "bundle/parser/BundleParser.h"
#include "lm/LmWriter.h"
#include "pipe/PipeAnswer.h"
#include "util/Util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using driver::bundle::Bundle;
using driver::bundle::parser::BundleParser;
using driver::util::pipe::PipeAnswer;
using nuvdrivertest::le32;

namespace {

// The length field counts the 8 header bytes too: a 6-byte payload is announced as 14. Payloads
// that need their final zero come with an explicit size, as a plain literal would stop before it.
std::string bundle(uint32_t type, const std::string& payload)
{
    return le32(static_cast<uint32_t>(payload.size() + 8)) + le32(type) + payload;
}

// Hands the parser `piece` as a new allocator buffer.
void feed(BundleParser& parser, const std::string& piece)
{
    unsigned char* buffer = driver::alloc::Allocator::alloc(static_cast<unsigned>(piece.size()));
    if (buffer != nullptr) {
        std::memcpy(buffer, piece.data(), piece.size());
    }
    parser.setParseBuffer(buffer, static_cast<unsigned>(piece.size()));
}

// Keeps the low byte of each character, which is enough for the ASCII paths and names compared
// here; the text must not be null.
std::string narrow(const wchar_t* text)
{
    std::string out;
    for (; *text; ++text) {
        out += static_cast<char>(*text);
    }
    return out;
}

// The bundles take 20, 11 and 14 bytes, 45 in all, so pieces of three split headers and payloads;
// the piece at 18 carries the first bundle's last two bytes and the second one's first.
TEST(BundleParser, StreamInThreeBytePieces)
{
    const std::string first = bundle(0, std::string("Trmx2Server\0", 12));
    const std::string second = bundle(1, std::string("00\0", 3));
    const std::string third = bundle(7, "pixels");
    const std::string stream = first + second + third;
    BundleParser parser;
    std::vector<std::string> got;
    std::vector<size_t> completedAt;
    for (size_t at = 0; at < stream.size(); at += 3) {
        feed(parser, stream.substr(at, 3));
        while (parser.isThereDataToRead()) {
            // An unfinished bundle gives false without a parse error, and the outer loop then
            // feeds the next piece.
            if (!parser.parse()) {
                break;
            }
            std::unique_ptr<Bundle> b(parser.getCurrentBundle());
            ASSERT_NE(b, nullptr);
            // The 8 header bytes are expected right in front of the payload, so the comparison
            // below covers length and type as well.
            got.emplace_back(reinterpret_cast<char*>(b->getBuffer()) - 8, b->getSize() + 8);
            completedAt.push_back(std::min(at + 3, stream.size()));
            parser.clearRequestFields();
        }
        EXPECT_FALSE(parser.isParsingError());
    }
    EXPECT_EQ(got, (std::vector<std::string>{first, second, third}));
    EXPECT_EQ(completedAt.front(), 21u); // the piece that holds the 20th byte
    EXPECT_EQ(narrow(parser.getPrintServer()), "/var/run/Trmx2Server00.sock");
    EXPECT_EQ(narrow(parser.getResourceServer()), "/var/run/Trmx2ServerResources00.sock");
    EXPECT_EQ(parser.getCurrentBundle(), nullptr);
    parser.initParser();
    EXPECT_EQ(narrow(parser.getPrintServer()), "");
}

TEST(BundleParser, StreamsThatAreParseErrors)
{
    struct Case
    {
        const char* name;
        std::string stream;
    };
    // A length of 7 is shorter than the header itself, and 58414155 is one above the largest
    // accepted length. In the last case the print path with 90 letters has 9 + 90 + 5 = 104
    // characters; the 20 digits make it 124, more than the 108 bytes of a Linux socket path.
    const std::vector<Case> cases = {
        {"type 11", bundle(11, "x")},
        {"type 18", bundle(18, "x")},
        {"length below 8", le32(7) + le32(2)},
        {"length above the largest face bound", le32(58414155) + le32(7)},
        {"empty server name", bundle(0, std::string("\0", 1))},
        {"server name with a slash", bundle(0, std::string("../etc/x\0", 9))},
        {"server name with dots", bundle(0, std::string("a..b\0", 5))},
        {"server name too long for a socket", bundle(0, std::string(120, 'S') + std::string(1, '\0'))},
        {"identifier with a slash",
         bundle(0, std::string("Trmx2Server\0", 12)) + bundle(1, std::string("0/1\0", 4))},
        {"identifier with dots",
         bundle(0, std::string("Trmx2Server\0", 12)) + bundle(1, std::string("..\0", 3))},
        {"empty identifier", bundle(0, std::string("Trmx2Server\0", 12)) + bundle(1, std::string("\0", 1))},
        {"identifier makes it too long", bundle(0, std::string(90, 'S') + std::string(1, '\0')) +
                                             bundle(1, std::string(20, '1') + std::string(1, '\0'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BundleParser parser;
        feed(parser, c.stream);
        bool error = false;
        // Accepted leading bundles, such as the server name ahead of a bad identifier, are cleared
        // and parsing goes on until the refusal.
        while (parser.isThereDataToRead() && !error) {
            if (parser.parse()) {
                parser.clearRequestFields();
            } else {
                error = parser.isParsingError();
                EXPECT_EQ(parser.getCurrentBundle(), nullptr);
            }
        }
        EXPECT_TRUE(error);
        // The cases are picked by words in their names: a new one about a server name or an
        // identifier is covered only if its name says "server" or "identifier".
        if (std::string(c.name).find("identifier") != std::string::npos ||
            std::string(c.name).find("server") != std::string::npos) {
            // Refused, never cut: no path is left behind.
            EXPECT_EQ(narrow(parser.getPrintServer()), "");
        }
    }
}

TEST(BundleParser, BundleWithoutPayloadAndLargestLength)
{
    BundleParser parser;
    feed(parser, le32(8) + le32(2));
    // A length of 8 is the header alone, so the bundle is complete without any payload.
    EXPECT_TRUE(parser.parse());
    EXPECT_FALSE(parser.isThereDataToRead());
    parser.clearRequestFields();
    // The largest bound itself is accepted and waits for its payload.
    feed(parser, le32(58414154) + le32(7) + "abc");
    // Only three payload bytes have come, so false means unfinished here, not refused.
    EXPECT_FALSE(parser.parse());
    EXPECT_FALSE(parser.isParsingError());
}

TEST(BundleParser, TypeNames)
{
    const std::vector<std::pair<unsigned, std::string>> names = {{0, "SERVER_DEFINITION"},
                                                                 {1, "SERVERID_DEFINITION"},
                                                                 {2, "OPTIONS"},
                                                                 {3, "PUBLIC_DEV_MODE"},
                                                                 {4, "MAGNETIC_TRACK"},
                                                                 {5, "PASSTHROUGH"},
                                                                 {6, "RECTANGLE"},
                                                                 {7, "BITMAP"},
                                                                 {8, "OVERLAY"},
                                                                 {9, "BLACK"},
                                                                 {10, "UNDEFINED"},
                                                                 {11, "UNDEFINED"},
                                                                 {12, "COLOR_PROFILE"},
                                                                 {13, "DRIVER_TYPE"},
                                                                 {14, "ERROR"},
                                                                 {15, "UNDEFINED"},
                                                                 {16, "UNDEFINED"},
                                                                 {17, "UV"},
                                                                 {18, "UNDEFINED"},
                                                                 {1000, "UNDEFINED"}};
    for (const auto& [type, name] : names) {
        // Starts as null for each type, so a text left by the previous one cannot pass.
        const wchar_t* text = nullptr;
        BundleParser::getRequestTypeString(static_cast<Bundle::Type>(type), &text);
        EXPECT_EQ(narrow(text), name) << type;
    }
}

// The marker stands at answer.size() + 3, behind the zero and the two length bytes; 16 filler
// bytes, a 2 and two more bytes follow it. With "OK" and two items the frame has 2 + 3 + 20 + 10 =
// 35 bytes.
std::string statusBlock(const std::string& answer, int extensions)
{
    std::string out = answer + std::string(1, '\0');
    out += static_cast<char>(answer.size() & 0xFF);
    out += static_cast<char>(answer.size() >> 8);
    out += '\x10';
    out += std::string(16, '\x01');
    out += '\x02';
    out += "\x12\x34";
    for (int i = 0; i < extensions; ++i) {
        // The escape has a literal of its own because "\x04EXT" would take the E as another hex
        // digit.
        out += std::string("\x04", 1) + "EXT" + static_cast<char>('0' + i);
    }
    return out;
}

TEST(BackChannel, StatusFrameSearch)
{
    struct Case
    {
        const char* name;
        std::string data;
        std::string expected;
        int offset;
    };
    const std::string ok = statusBlock("OK", 2);
    // The marker near the end is at 30 of 41 bytes, while the search starts at 25. In the cut case
    // two of an item's five bytes are there, so the "CD" frame is passed over for "AB". The last
    // case loses its first letter: a length of 2 with one byte of answer.
    const std::vector<Case> cases = {
        {"answer OK with two extension items", "junk" + ok, ok, 5},
        {"the last of two frames", statusBlock("AB", 0) + statusBlock("XYZ", 1), statusBlock("XYZ", 1), 6},
        {"no marker", std::string(40, 'a'), "", -1},
        {"marker too near the end", std::string(30, 'a') + "\x10" + std::string(10, 'b'), "", -1},
        {"cut extension item: the earlier frame", statusBlock("AB", 0) + statusBlock("CD", 0) + "\x04\x01",
         statusBlock("AB", 0), 5},
        {"answer longer than the data", statusBlock("OK", 0).substr(1), "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string data = c.data;
        // In the cases without a frame, -1 must survive: the offset is written only for a match.
        int offset = -1;
        auto frame =
            driver::util::Util::parserBackChannelBuffer(static_cast<int>(data.size()), data.data(), &offset);
        EXPECT_EQ(std::string(frame.begin(), frame.end()), c.expected);
        EXPECT_EQ(offset, c.offset);
    }
}

TEST(BackChannel, PipeAnswers)
{
    struct Case
    {
        const char* name;
        std::string answer;
        bool result, succeeded, canceled;
    };
    const std::vector<Case> cases = {
        {"success", R"({"jsonrpc":"2.0","id":"3","result":{"content":"done"}})", true, true, false},
        {"cancelled job", R"({"jsonrpc":"2.0","id":"3","error":{"code":1705,"message":"Job canceled"}})",
         true, false, true},
        {"cancelled, spaced", R"({"error": {"code" : 1705}})", true, false, true},
        {"request id 1705", R"({"jsonrpc":"2.0","id":"1705","error":{"code":1001,"message":"x"}})", true,
         false, false},
        {"1705 in the message", R"({"error":{"code":1001,"message":"job 1705"}})", true, false, false},
        {"code 17050", R"({"error":{"code":17050}})", true, false, false},
        {"other error", R"({"error":{"code":1001}})", true, false, false},
        {"empty", "", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string answer = c.answer;
        // Starts as true to show that evaluate resets it; canceled starts as false because
        // evaluate only ever sets it.
        bool succeeded = true;
        bool canceled = false;
        char what[] = "PRINT.SendJob";
        EXPECT_EQ(PipeAnswer::evaluate(answer.data(), answer.size(), &succeeded, &canceled, what), c.result);
        EXPECT_EQ(succeeded, c.succeeded);
        EXPECT_EQ(canceled, c.canceled);
    }
    bool succeeded = true;
    char what[] = "x";
    EXPECT_FALSE(PipeAnswer::evaluate(nullptr, 4, &succeeded, nullptr, what));
    EXPECT_FALSE(succeeded);
}

// Runs LmWriter::Write in a child whose standard output is `target`.
int writeInChild(const char* target, unsigned* written)
{
    // The child has its own copy of memory, so the byte count comes back through this pipe and the
    // result of Write as the exit status.
    int pipeFd[2];
    if (pipe(pipeFd) != 0) {
        return -1;
    }
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(target, O_WRONLY);
        dup2(fd, 1);
        driver::lm::job::LmWriter writer;
        unsigned char data[8192] = {};
        unsigned count = 0;
        int rc = writer.Write(data, sizeof data, &count);
        if (write(pipeFd[1], &count, sizeof count) != sizeof count) {
            _exit(99);
        }
        // _exit ends the child without running exit handlers or flushing stdio buffers copied from
        // the test process.
        _exit(rc);
    }
    // With the parent's write end closed, a child that dies before reporting gives end of file
    // instead of an endless wait.
    close(pipeFd[1]);
    if (read(pipeFd[0], written, sizeof *written) != sizeof *written) {
        *written = 0;
    }
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// /dev/full answers a write with ENOSPC, which has to come back as 1; the count is not checked
// there.
TEST(BackChannel, LmWriterFailsWhenBytesAreLeft)
{
    unsigned written = 0;
    EXPECT_EQ(writeInChild("/dev/null", &written), 0);
    EXPECT_EQ(written, 8192u);
    EXPECT_EQ(writeInChild("/dev/full", &written), 1);
}

} // namespace
