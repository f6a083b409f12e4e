/*
 * Exercises the emulator's TCP and local socket servers inside the test process, with real
 * connections from RawClient. Because the printer object is at hand, a test can compare what the
 * client received with the exchanges the printer recorded, change its state or set up a fault
 * beforehand. Some tests use the whole Emulator; others build a Printer and attach one server to
 * it, with the printer declared first so that it outlives the server. Client threads are joined
 * before their results are read.
 */
#include "RawClient.h"

#include "nuvemu/Emulator.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace std::chrono_literals;
using nuvemu::Emulator;
using nuvemu::Fault;
using rawclient::frame;

// Checks one exchange byte for byte at both ends: the pieces of the answer, and the record that
// the printer keeps of the same request and reply.
TEST(Server, FirmwareCommandOverTcpGivesTextAndTheProfileStatus)
{
    Emulator emulator(nuvemu::PrinterProfile::loadNamed("ribbon-low"));
    // The explicit length of 6 keeps the final NUL, which the constructor would otherwise take for
    // the end of the string.
    const std::string request("\x1B\x52\x66\x76\x0D\x00", 6); // ESC "Rfv" CR, NUL
    const rawclient::Reply reply = rawclient::tcp(emulator.port(), request);
    ASSERT_TRUE(reply.closed);
    const rawclient::Answer answer = rawclient::split(reply.bytes);
    ASSERT_TRUE(answer.framed);
    EXPECT_EQ(answer.text, "5.1.14");
    EXPECT_EQ(answer.gap, "\r\n");
    const auto status = rawclient::decodeStatus(answer.block);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->cfg, 0x08520400u);
    EXPECT_EQ(status->inf, 0x00080004u);
    EXPECT_EQ(status->war, 0u);
    EXPECT_EQ(status->err, 0u);
    EXPECT_EQ(status->session, 0);
    EXPECT_EQ(status->ex, (std::vector<std::uint32_t>{0x80000000u, 0x80000000u, 0x80000000u, 0u}));

    const auto record = emulator.printer().exchanges();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].transport, "tcp");
    EXPECT_EQ(record[0].received, request);
    EXPECT_EQ(record[0].commands(), std::vector<std::string>{"Rfv"});
    EXPECT_EQ(record[0].sent, reply.bytes);
}

// A client that connects and half-closes without sending gets a full answer with nothing before
// the NUL. The error bit set beforehand must appear in its status block, and the recorded exchange
// has no frames.
TEST(Server, StatusOnlyReadAnswersAnEmptyText)
{
    Emulator emulator;
    emulator.printer().update([](nuvemu::PrinterState& s) { s.status.err = 0x02000000u; });
    const rawclient::Reply reply = rawclient::tcp(emulator.port(), "");
    ASSERT_TRUE(reply.closed);
    const rawclient::Answer answer = rawclient::split(reply.bytes);
    EXPECT_TRUE(answer.framed);
    EXPECT_EQ(answer.text, "");
    ASSERT_TRUE(rawclient::decodeStatus(answer.block));
    EXPECT_EQ(rawclient::decodeStatus(answer.block)->err, 0x02000000u);
    EXPECT_TRUE(emulator.printer().lastExchange()->frames.empty());
}

TEST(Server, LocalSocketServesTheSamePrinter)
{
    rawclient::TempDir dir;
    Emulator emulator;
    const std::string path = emulator.listenUnix(dir.file("printer.sock"));
    const rawclient::Reply reserve = rawclient::local(path, frame("Psid;321;45"));
    EXPECT_EQ(rawclient::split(reserve.bytes).text, "OK");
    // The session was reserved over the local socket and is read back over TCP, so both servers
    // must share one printer state.
    const auto status =
        rawclient::decodeStatus(rawclient::split(rawclient::tcp(emulator.port(), "").bytes).block);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->session, 321);
    EXPECT_EQ(emulator.printer().exchanges().front().transport, "unix");
}

TEST(Server, LocalSocketFileIsReplacedAndRemoved)
{
    rawclient::TempDir dir;
    const std::string path = dir.file("printer.sock");
    nuvemu::Printer printer;
    {
        // The server exists for this block alone, and its destructor has to remove the socket
        // file.
        nuvemu::UnixServer first(printer, path);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        // A stale socket file left by a crashed emulator does not stop the next one.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // Closing a bound local socket leaves its file behind, and a plain bind to an existing
        // path fails. The second server therefore has to clear the old file before it can listen.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        nuvemu::UnixServer second(printer, path);
        EXPECT_EQ(rawclient::split(rawclient::local(path, frame("Rok")).bytes).text, "OK");
    }
    // 200 characters exceed what a local socket address can hold, so the constructor must throw
    // and not listen on a shortened path.
    EXPECT_THROW(nuvemu::UnixServer(printer, std::string(200, 'x')), std::invalid_argument);
}

// Eight threads make 20 requests each, so 160 good answers and 160 recorded exchanges are
// expected.
TEST(Server, ConcurrentClientsAreAllServedAndRecorded)
{
    Emulator emulator;
    constexpr int kThreads = 8;
    constexpr int kRounds = 20;
    // The threads only count successes, and the main thread compares the total after the joins.
    // The counter is atomic because all of them increment it.
    std::atomic<int> good{0};
    std::vector<std::thread> clients;
    for (int t = 0; t < kThreads; ++t) {
        clients.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                const rawclient::Answer answer =
                    rawclient::split(rawclient::tcp(emulator.port(), frame("Rok")).bytes);
                // 40 bytes are the 20 fixed bytes of a status block and four groups of five.
                if (answer.text == "OK" && answer.block.size() == 40) {
                    ++good;
                }
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(good, kThreads * kRounds);
    const auto record = emulator.printer().exchanges();
    ASSERT_EQ(record.size(), static_cast<std::size_t>(kThreads * kRounds));
    // A set drops duplicates, so equal sizes prove that no two exchanges were given the same
    // number, even under parallel load.
    std::set<std::uint64_t> numbers;
    for (const auto& exchange : record) {
        numbers.insert(exchange.number);
    }
    EXPECT_EQ(numbers.size(), record.size());
}

// The fault holds the answer back for 60 seconds and the client waits 20. A normal close without
// bytes therefore shows that stop() ended the connection, as a time-out would leave closed false.
TEST(Server, StopEndsAHeldConnection)
{
    Emulator emulator;
    emulator.printer().faultNext(Fault::noAnswer(60s));
    rawclient::Reply reply;
    std::thread client([&] { reply = rawclient::tcp(emulator.port(), frame("Rok"), 20000); });
    // The exchange is counted although its answer is still held back. Waiting for it makes sure
    // the request has arrived before stop() is called.
    ASSERT_TRUE(emulator.printer().waitForExchanges(1, 5s));
    emulator.stop();
    client.join();
    EXPECT_TRUE(reply.closed);
    EXPECT_TRUE(reply.bytes.empty());
}

// The frame is complete with its CR and NUL, yet the server goes on waiting for the client's
// half-close. After 200 ms of silence it closes the connection, and nothing is answered or
// recorded.
TEST(Server, ClientThatNeverHalfClosesIsDroppedUnanswered)
{
    nuvemu::Printer printer;
    nuvemu::TcpServer server(printer);
    server.setIdleTimeout(200ms);
    const int fd = rawclient::connectTcp(server.port());
    ASSERT_GE(fd, 0);
    const rawclient::Reply reply = rawclient::exchangeOn(fd, frame("Rok"), 5000, false);
    EXPECT_TRUE(reply.closed);
    EXPECT_TRUE(reply.bytes.empty());
    EXPECT_EQ(printer.exchangeCount(), 0u);
}

// The client starts after 100 ms so that the wait normally begins before the command exists. The
// name alone matches "Psid;12;45", and a command that never comes gives false once the time-out
// has passed.
TEST(Server, WaitsForWhatThePrinterReceives)
{
    Emulator emulator;
    std::thread client([&] {
        std::this_thread::sleep_for(100ms);
        rawclient::tcp(emulator.port(), frame("Psid;12;45"));
    });
    EXPECT_TRUE(emulator.printer().waitForCommand("Psid", 5s));
    EXPECT_TRUE(emulator.printer().waitForExchanges(1, 1s));
    EXPECT_FALSE(emulator.printer().waitForCommand("Pem", 50ms));
    client.join();
    EXPECT_EQ(emulator.uri(), "socket://127.0.0.1:" + std::to_string(emulator.port()));
}
