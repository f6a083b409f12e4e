// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvcore/bundle/ResourceReply.h>
#include <nuvcore/bundle/ResourceRequest.h>

#include "LongResourceReadTimeout.h"
#include "ServerSliceFixture.h"
#include "slice/server/resource/ResourceRequestHeader.h"
#include "slice/server/resource/ResourceRequestReply.h"
#include "slice/server/unix-socket/connection/ResourceUnixSocketConnectionSupervisor.h"
#include <nuvara/com/NuvResource.h>
#include <nuvara/com/NuvService.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using nuvtest::Client;
using nuvtest::ServerSliceFixture;

namespace {

// What a client got back for one request. The default code 99 is none of the codes the tests
// expect, so a reply that never came fails the code comparison even in tests that do not look at
// `whole`.
struct Reply
{
    bool whole = false;
    std::uint32_t code = 99;
    std::string id;
    std::uint32_t dataSize = 0;
    std::string data;
};

// Builds the fixed-size request record as the raw bytes that go over the socket. The
// value-initialised struct leaves unused bytes zero, and the bounded copies cut a text that is too
// long, so one that fills its field has no terminator. `dataSize` is taken as given and not
// checked against what is sent, which lets a test announce data it never sends.
std::string header(std::uint32_t type, const std::string& instance, const std::string& id,
                   std::uint32_t dataSize)
{
    nuvcore::ResourceRequest request{};
    request.requestType = type;
    std::memcpy(request.instanceName, instance.data(),
                std::min(instance.size(), sizeof(request.instanceName)));
    std::memcpy(request.resourceId, id.data(), std::min(id.size(), sizeof(request.resourceId)));
    request.dataSize = dataSize;
    return std::string(reinterpret_cast<const char*>(&request), sizeof(request));
}

// One bundle record: u32 total length, u32 type, the payload.
std::string bundle(const std::string& payload, std::uint32_t type = 16)
{
    std::string bytes(8, '\0');
    // The length counts its own 8-byte header: "first" has 5 bytes, so the record announces 13.
    const std::uint32_t total = static_cast<std::uint32_t>(payload.size() + 8);
    std::memcpy(bytes.data(), &total, 4);
    std::memcpy(bytes.data() + 4, &type, 4);
    return bytes + payload;
}

// Reads the fixed reply record, then exactly as many payload bytes as it announces. On a
// connection that carries several requests it must run once after each, or the bytes left over
// would be taken for the next reply. A short record returns the defaults, with `whole` false.
Reply readReply(const Client& client)
{
    Reply reply;
    const std::string record = client.read(sizeof(nuvcore::ResourceReply));
    if (record.size() != sizeof(nuvcore::ResourceReply))
        return reply;
    nuvcore::ResourceReply raw{};
    std::memcpy(&raw, record.data(), sizeof(raw));
    reply.whole = true;
    reply.code = raw.returnCode;
    // An id that fills the field has no terminating zero, so the search for the end is bounded by
    // the field size.
    reply.id = std::string(raw.resourceId, strnlen(raw.resourceId, sizeof(raw.resourceId)));
    reply.dataSize = raw.dataSize;
    reply.data = client.read(raw.dataSize);
    return reply;
}

class ResourceSocketTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in SetUp keeps gtest from running the test body, so the tests
        // can count on a started slice.
        NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
        ASSERT_EQ(service.startSlice(), 0) << service.log();
    }

    // One request on a connection of its own.
    Reply exchange(std::uint32_t type, const std::string& instance, const std::string& id,
                   const std::string& data = "", std::optional<std::uint32_t> announced = std::nullopt)
    {
        Client client = service.resource();
        EXPECT_TRUE(client.connected());
        // Unless a size is announced explicitly, the header carries the real data length, and
        // header and data leave in one send.
        client.send(
            header(type, instance, id, announced ? *announced : static_cast<std::uint32_t>(data.size())) +
            data);
        return readReply(client);
    }

    ServerSliceFixture service;
};

} // namespace

TEST_F(ResourceSocketTest, WritesAreAnsweredWithTheirCodes)
{
    // The id returned here is used again below, so the cases that need an existing resource depend
    // on this create.
    const Reply created = exchange(1, "Brisca", "", bundle("first"));
    ASSERT_TRUE(created.whole);
    EXPECT_EQ(created.code, 0u);
    EXPECT_EQ(created.dataSize, 0u);
    EXPECT_FALSE(created.id.empty()) << "the Resource slice made the id";

    // The cases share one slice and run in order, each on a new connection. Type 1 refuses an
    // existing id with code 6, while type 2 replaces it. "Nobody" with the data "abc" gives 1 and
    // not 5, so the unknown printer outranks the bad bundle. "abc" has 3 bytes, fewer than the 8
    // of a bundle header.
    struct Case
    {
        const char* what;
        std::uint32_t type;
        const char* instance;
        std::string id;
        std::string data;
        std::uint32_t code;
    } cases[] = {
        {"create of an id that exists", 1, "Brisca", created.id, bundle("again"), 6},
        {"create or replace", 2, "Brisca", created.id, bundle("second"), 0},
        {"no data", 1, "Brisca", "R2", "", 4},
        {"unknown printer", 1, "Nobody", "R3", bundle("x"), 1},
        {"unknown printer and no bundle", 1, "Nobody", "R4", "abc", 1},
        {"no bundle", 1, "Brisca", "R5", "abc", 5},
        {"bundle of the undefined type", 1, "Brisca", "R6", bundle("x", 18), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = exchange(c.type, c.instance, c.id, c.data);
        ASSERT_TRUE(reply.whole);
        EXPECT_EQ(reply.code, c.code);
        // Refusals carry the requested id back too, not just successes.
        EXPECT_EQ(reply.id, c.id);
        EXPECT_EQ(reply.dataSize, 0u);
    }
    // The read names no printer: the id alone finds the resource. Its payload also shows that the
    // refused create with "again" did not win.
    const Reply read = exchange(0, "", created.id);
    EXPECT_EQ(read.code, 0u);
    EXPECT_EQ(read.data, "second") << "type 2 replaced the bundle";
}

TEST_F(ResourceSocketTest, ReadsChecksAndDeletes)
{
    // The stored bundle is 21 bytes long, 13 of payload and 8 of header; the read below returns
    // the 13.
    ASSERT_EQ(exchange(1, "Brisca", "card", bundle("payload bytes")).code, 0u);

    Client client = service.resource();
    ASSERT_TRUE(client.send(header(0, "", "card", 0)));
    Reply read = readReply(client);
    EXPECT_EQ(read.code, 0u);
    EXPECT_EQ(read.dataSize, 13u) << "the bundle's length less its 8-byte header";
    EXPECT_EQ(read.data, "payload bytes");
    // The same connection carries the next request.
    ASSERT_TRUE(client.send(header(4, "", "card", 0)));
    // Type 4 answers whether the id exists and sends no payload, so nothing is left to read before
    // the connection is used again.
    Reply check = readReply(client);
    EXPECT_EQ(check.code, 0u);
    EXPECT_EQ(check.dataSize, 0u);

    // Reading, checking and deleting an unknown id all give code 2. The delete of "card" must come
    // before the last read, which shows that the resource is really gone.
    EXPECT_EQ(exchange(0, "", "unknown").code, 2u);
    EXPECT_EQ(exchange(4, "", "unknown").code, 2u);
    EXPECT_EQ(exchange(3, "", "unknown").code, 2u);
    EXPECT_EQ(exchange(3, "", "card").code, 0u);
    EXPECT_EQ(exchange(0, "", "card").code, 2u);
}

TEST_F(ResourceSocketTest, UnknownTypeClosesTheConnectionUnanswered)
{
    Client client = service.resource();
    // The other tests use types 0 to 4, and all of those are answered; 5 gets no reply record at
    // all.
    ASSERT_TRUE(client.send(header(5, "Brisca", "x", 0)));
    EXPECT_TRUE(client.closedByPeer());
}

// An announced size beyond the limit is refused before anything is read or
// allocated, and the connection ends.
TEST_F(ResourceSocketTest, OversizedWriteGetsCodeSevenThenTheConnectionCloses)
{
    Client client = service.resource();
    // The header announces 68157440 bytes and none follow. That a reply comes at all shows the
    // server does not wait for the data first.
    ASSERT_TRUE(client.send(header(1, "Brisca", "big", 65u * 1024u * 1024u)));
    const Reply reply = readReply(client);
    EXPECT_EQ(reply.code, 7u);
    EXPECT_TRUE(client.closedByPeer());
}

TEST(ResourceSocketTimeout, HalfAHeaderIsClosedAfterTheReadTimeout)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    // The timeout is static and outlives this test's service, so it is set before the slice starts
    // and put back at the end; other tests in the process would otherwise run with 100 ms.
    sliceServer::ResourceUnixSocketConnectionSupervisor::setReadTimeout(std::chrono::milliseconds(100));
    ServerSliceFixture service;
    ASSERT_EQ(service.startSlice(), 0);
    Client client = service.resource();
    // 200 bytes are less than the 448 of a full header, so the server is left waiting for the
    // rest.
    ASSERT_TRUE(client.send(header(0, "", "x", 0).substr(0, 200)));
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(service.waitForLog(
        "[ResourceUnixSocketConnectionSupervisor::readResourceData] [Read timeout elapsed]"));
    sliceServer::ResourceUnixSocketConnectionSupervisor::setReadTimeout(
        sliceServer::ResourceUnixSocketConnectionSupervisor::kDefaultReadTimeout);
}

// A resource connection that waits for its next request holds no thread:
// however many clients sit idle, before their first request or after their
// answer, the next client is answered. (Served on threads, they would keep
// the resource server's threads past the client's hang guard.)
TEST(ResourceSocketWaits, WaitingClientsNeverKeepTheNextOneWaiting)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    // Declared before the service, so it is destroyed after it and the long timeout holds for the
    // service's whole life.
    const nuvtest::LongResourceReadTimeout longReadTimeout;
    ServerSliceFixture service;
    ASSERT_EQ(service.startSlice(), 0) << service.log();
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered, then silent" : "nothing sent");
        // Holds the 48 clients until the end of the round, so their connections are still open
        // when `next` asks.
        std::vector<Client> waiting;
        for (int i = 0; i < 48; ++i) {
            waiting.push_back(service.resource());
            ASSERT_TRUE(waiting.back().connected());
            if (answered) {
                ASSERT_TRUE(waiting.back().send(header(4, "", "unknown", 0)));
                // Reading the answer makes sure the server has finished this request and the
                // connection is idle again.
                ASSERT_EQ(readReply(waiting.back()).code, 2u);
            }
        }
        Client next = service.resource();
        ASSERT_TRUE(next.send(header(4, "", "unknown", 0)));
        EXPECT_EQ(readReply(next).code, 2u);
    }
}

TEST(ResourceSocketLog, HeadersGoToTheResourceLog)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    auto config = ServerSliceFixture::defaultConfig();
    // The option has to be in the configuration before the fixture is built from it.
    config["ResourceServer.logresource"] = "true";
    ServerSliceFixture service(config);
    ASSERT_EQ(service.startSlice(), 0);
    Client client = service.resource();
    ASSERT_TRUE(client.send(header(4, "Brisca", "some-id", 0)));
    EXPECT_EQ(readReply(client).code, 2u);
    const std::string path = service.root().real("/opt/nuvara/var/log/Resources.log");
    // The log line may reach the file after the client has its reply, so the test polls for it.
    // The size 448 is the whole header: 4 bytes of type, 220 of instance name, 220 of resource id
    // and 4 of data size.
    EXPECT_TRUE(nuvtest::pollUntil([&] {
        return nuvtest::readFile(path).find(
                   "Resource request: [type = 4, size = 448, dataSize = 0, resource ID = "
                   "some-id, instance name = Brisca]") != std::string::npos;
    })) << nuvtest::readFile(path);
}

// The device library's resource client against the service's socket.
TEST_F(ResourceSocketTest, LibraryClientStoresReadsAndRemoves)
{
    nuvara::NuvService client;
    client.setUrl("/var/run/Trmx2Server00.sock");
    nuvara::NuvResource resource(client, "Brisca");
    const std::string data = "resource data";
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    ASSERT_TRUE(resource.create("doc", bytes, static_cast<unsigned int>(data.size()), 2000));
    EXPECT_TRUE(resource.exists("doc", 2000));
    // The buffer is larger than the data: read returns the 13 bytes it filled, and the comparison
    // stops there.
    std::vector<unsigned char> back(64);
    ASSERT_EQ(resource.read("doc", back.data(), static_cast<unsigned int>(back.size()), 2000),
              static_cast<int>(data.size()));
    EXPECT_EQ(std::string(back.begin(), back.begin() + static_cast<long>(data.size())), data);
    EXPECT_FALSE(resource.create("doc", bytes, static_cast<unsigned int>(data.size()), 2000))
        << "create does not replace";
    EXPECT_TRUE(resource.remove("doc", 2000));
    EXPECT_EQ(resource.existence("doc", 2000), 0);
    // Creating under an unknown printer name fails in the library as it does on the raw socket,
    // although "doc" is free again after the remove.
    nuvara::NuvResource stranger(client, "Nobody");
    EXPECT_FALSE(stranger.create("doc", bytes, static_cast<unsigned int>(data.size()), 2000));
}

TEST(ResourceRecords, TextsStopAtTheirFieldAndRepliesCutTheId)
{
    sliceServer::ResourceRequestHeader request;
    // The name fills all 220 bytes from offset 4 and the id follows at once at 224. Without a
    // bound at the field's end, the name would run on into the 'I's.
    std::memset(request.buffer() + 4, 'N', 220);
    std::memset(request.buffer() + 224, 'I', 10);
    // The data size is little-endian at offset 444, so 0x10 in its lowest byte reads as 16.
    request.buffer()[444] = 0x10;
    EXPECT_EQ(request.instanceName(), std::string(220, 'N'));
    EXPECT_EQ(request.resourceId(), std::string(10, 'I'));
    EXPECT_EQ(request.dataSize(), 16u);
    EXPECT_TRUE(request.isResourceIdDefined());

    sliceServer::ResourceRequestReply reply;
    // The reply is 228 bytes: code at 0, id at 4 and data size at 224. The 300-character id must
    // be cut to 220, or it would overwrite the size.
    const std::string bytes = reply.get(std::string(300, 'x'), 6, 42);
    ASSERT_EQ(bytes.size(), 228u);
    EXPECT_EQ(bytes[0], 6);
    EXPECT_EQ(bytes.substr(4, 220), std::string(220, 'x'));
    EXPECT_EQ(static_cast<unsigned char>(bytes[224]), 42);
}
