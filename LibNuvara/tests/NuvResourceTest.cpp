#include <nuvara/com/NuvResource.h>
#include <nuvara/com/NuvService.h>
#include <nuvcore/Log.h>

#include <nuvtest/Concurrency.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/ResourceServerStandIn.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using nuvara::NuvResource;
using nuvara::NuvService;
using nuvtest::ResourceServerStandIn;
using Bytes = std::vector<unsigned char>;
using FaultKind = ResourceServerStandIn::FaultKind;

constexpr const char* kPrinter = "Nuvara Corvel 2";
constexpr const char* kRequestSocket = "/var/run/Trmx2Server00.sock";
constexpr const char* kResourceSocket = "/var/run/Trmx2ServerResources00.sock";

// Appends the value with its lowest byte first, whatever the byte order of the host: 300 (0x12C)
// becomes 2C 01 00 00.
void put32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// A 220-byte NUL-padded field.
Bytes textField(const std::string& text)
{
    // The field starts as zeros, so a shorter text is padded. A text of 220 bytes or more fills it
    // completely, loses what is over and has no NUL at its end.
    Bytes field(220, 0);
    std::memcpy(field.data(), text.data(), std::min<std::size_t>(text.size(), 220));
    return field;
}

// The request record as the resource socket expects it, built from the
// protocol's layout: u32 type, instance name, resource id, u32 data size.
Bytes requestRecord(std::uint32_t type, const std::string& instance, const std::string& id,
                    std::uint32_t dataSize)
{
    // The record is 448 bytes long: type at 0, instance name at 4, resource id at 224 and data
    // size at 444.
    Bytes record;
    put32(record, type);
    const Bytes name = textField(instance);
    record.insert(record.end(), name.begin(), name.end());
    const Bytes resource = textField(id);
    record.insert(record.end(), resource.begin(), resource.end());
    put32(record, dataSize);
    return record;
}

// Puts the 8-byte header in front of the data: the total size, header included, then a fixed 16.
// For 37 data bytes the total is 45.
Bytes rawBundle(const Bytes& data)
{
    Bytes bundle;
    put32(bundle, static_cast<std::uint32_t>(data.size() + 8));
    put32(bundle, 16);
    bundle.insert(bundle.end(), data.begin(), data.end());
    return bundle;
}

// Test data in which neighbouring bytes differ: 3, 10, 17 and so on, modulo 256. The sequence
// repeats after 256 bytes, so data moved by a few bytes does not compare equal.
Bytes pattern(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    return bytes;
}

// A private NUVARA_ROOT, the resource stand-in at the rooted resource socket
// of the default request socket, and the service client addressed to it.
class NuvResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root_ = std::make_unique<nuvtest::TestRoot>("nuvres");
        server_ = std::make_unique<ResourceServerStandIn>(root_->real(kResourceSocket));
        server_->addInstance(kPrinter);
        service_.setUrl(kRequestSocket);
        // Every logger down to information, as "<priority letter>|<logger>|<text>".
        log_.emplace(root_->base() + "/lib.log", Poco::Message::PRIO_INFORMATION, "%q|%[logger]|%t",
                     Poco::Message::PRIO_INFORMATION);
    }
    // Releases the log file and the socket before the root that contains them.
    void TearDown() override
    {
        log_.reset();
        server_.reset();
        root_.reset();
    }
    // Gives an empty text while no log is captured, so that it can be used in a failure message at
    // any time.
    std::string logText() const { return log_ ? log_->text() : std::string(); }
    // Builds a new client on the shared service_, so that one test can address several printers
    // through the same socket.
    NuvResource resource(const std::string& instance = kPrinter) const
    {
        return NuvResource(service_, instance);
    }

    // Members are destroyed in reverse order, so the root outlives the server and the log even
    // where TearDown did not reset them.
    std::unique_ptr<nuvtest::TestRoot> root_;
    std::unique_ptr<ResourceServerStandIn> server_;
    NuvService service_;
    std::optional<nuvtest::LogCapture> log_;
};

// The resource socket comes from replacing each "Server" in the URL. A URL without that word is
// returned as it is, and an empty one stays empty.
TEST_F(NuvResourceTest, ResourceSocketIsTheRequestSocketWithServerResources)
{
    struct Case
    {
        const char* url;
        const char* resources;
    };
    const Case cases[] = {
        {"/var/run/Trmx2Server00.sock", "/var/run/Trmx2ServerResources00.sock"},
        {"/var/run/Trmx2Server07.sock", "/var/run/Trmx2ServerResources07.sock"},
        {"/var/run/ServerServer.sock", "/var/run/ServerResourcesServerResources.sock"},
        {"/var/run/Printer.sock", "/var/run/Printer.sock"},
        {"", ""},
    };
    for (const Case& c : cases) {
        NuvService service;
        service.setUrl(c.url);
        EXPECT_EQ(service.resourcesUrl(), c.resources) << c.url;
    }

    // Used through NUVARA_ROOT: the request reaches the stand-in inside the root.
    EXPECT_TRUE(resource().create("probe", pattern(3).data(), 3, 2000));
    ASSERT_EQ(server_->requests().size(), 1u);
}

TEST_F(NuvResourceTest, CreateSendsOneRecordOfType1AndARawDataBundle)
{
    const Bytes data = pattern(37);
    ASSERT_TRUE(resource().create("Job-1-Internal-Prn", data.data(), 37, 2000));

    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].record, requestRecord(1, kPrinter, "Job-1-Internal-Prn", 37 + 8));
    EXPECT_TRUE(requests[0].complete);
    EXPECT_EQ(requests[0].data, rawBundle(data));
    EXPECT_EQ(server_->record(kPrinter, "Job-1-Internal-Prn"), rawBundle(data));
}

// Runs the four operations once each on one resource and compares whole records, so a wrong type,
// name, id or size is noticed. The read with a null buffer returns 5, the size without the header.
TEST_F(NuvResourceTest, EachOperationSendsItsRequestType)
{
    NuvResource store = resource();
    const Bytes data = pattern(5);
    ASSERT_TRUE(store.create("r", data.data(), 5, 2000));
    EXPECT_TRUE(store.exists("r", 2000));
    EXPECT_EQ(store.read("r", nullptr, 0, 2000), 5);
    EXPECT_TRUE(store.remove("r", 2000));

    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 4u);
    // In the order of the calls above: create is 1, exists 4, read 0 and remove 3.
    const std::uint32_t types[] = {1, 4, 0, 3};
    // Create alone carries data: 5 bytes plus the 8 of the header.
    const std::uint32_t sizes[] = {13, 0, 0, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(requests[i].record, requestRecord(types[i], kPrinter, "r", sizes[i])) << i;
        EXPECT_EQ(requests[i].data.size(), sizes[i]) << i;
    }
}

// Follows one resource from creation to removal. Its 300 bytes need more than one byte of the size
// field.
TEST_F(NuvResourceTest, StoredDataComesBackAndGoesAway)
{
    NuvResource store = resource();
    const Bytes data = pattern(300);
    ASSERT_TRUE(store.create("status", data.data(), 300, 2000));
    EXPECT_TRUE(store.exists("status", 2000));

    // A null buffer: the stored size, nothing copied.
    EXPECT_EQ(store.read("status", nullptr, 1000, 2000), 300);

    Bytes whole(300);
    EXPECT_EQ(store.read("status", whole.data(), 300, 2000), 300);
    EXPECT_EQ(whole, data);

    // A larger buffer: only the stored bytes are written.
    Bytes larger(400, 0xEE);
    // The result is the number of bytes stored, not the size of the buffer. Byte 300 is the first
    // one behind the data and must keep its 0xEE.
    EXPECT_EQ(store.read("status", larger.data(), 400, 2000), 300);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), larger.begin()));
    EXPECT_EQ(larger[300], 0xEE);

    // A smaller buffer, exactly its size on the heap: size bytes copied and
    // reported, never more (the sanitizers see any byte past it).
    auto small = std::make_unique<unsigned char[]>(16);
    EXPECT_EQ(store.read("status", small.get(), 16, 2000), 16);
    EXPECT_EQ(Bytes(small.get(), small.get() + 16), Bytes(data.begin(), data.begin() + 16));
    // Size 0 with a real buffer copies nothing and reports 0. It is the null pointer, not the
    // size, that asks for the stored size.
    EXPECT_EQ(store.read("status", small.get(), 0, 2000), 0);

    EXPECT_TRUE(store.remove("status", 2000));
    EXPECT_FALSE(store.exists("status", 2000));
    // 0 means that the service answered and does not have the resource; -1 is kept for a request
    // without a usable answer.
    EXPECT_EQ(store.existence("status", 2000), 0);
    EXPECT_EQ(store.read("status", whole.data(), 300, 2000), -1);
    // Removing it a second time is refused with code 2, the code for a missing id, and the refusal
    // is logged.
    EXPECT_FALSE(store.remove("status", 2000));
    EXPECT_NE(logText().find("E|LibNuvara|NuvResource#remove: error with returnCode=2"), std::string::npos)
        << logText();
}

// A refusal by the service gives false or -1 to the caller, and create and remove also log its
// code: 5 for a bad bundle, 1 for an unknown printer, 6 for a store that fails.
TEST_F(NuvResourceTest, ServiceRefusalsFailTheOperation)
{
    // An empty resource is a header-only bundle: the service refuses it.
    NuvResource store = resource();
    // A real byte, so that the pointer is not null: size 0 must reach the service and be refused
    // there, while a null pointer with a size is refused by the client itself.
    const unsigned char none[1] = {0};
    EXPECT_FALSE(store.create("empty", none, 0, 2000));
    ASSERT_EQ(server_->requests().size(), 1u);
    EXPECT_EQ(server_->requests()[0].record, requestRecord(1, kPrinter, "empty", 8));
    EXPECT_EQ(server_->requests()[0].data, rawBundle({}));
    EXPECT_NE(logText().find("E|LibNuvara|NuvResource#create: error with returnCode=5"), std::string::npos)
        << logText();

    // No store for that printer.
    NuvResource stranger = resource("Unknown printer");
    EXPECT_FALSE(stranger.create("r", none, 1, 2000));
    EXPECT_NE(logText().find("NuvResource#create: error with returnCode=1"), std::string::npos);
    EXPECT_FALSE(stranger.exists("r", 2000));
    EXPECT_EQ(stranger.read("r", nullptr, 0, 2000), -1);
    EXPECT_FALSE(stranger.remove("r", 2000));
    EXPECT_NE(logText().find("NuvResource#remove: error with returnCode=1"), std::string::npos);

    // The store could not keep it.
    server_->setFault({FaultKind::StoreFails});
    EXPECT_FALSE(store.create("r", none, 1, 2000));
    EXPECT_NE(logText().find("NuvResource#create: error with returnCode=6"), std::string::npos);

    // A stored resource without data.
    server_->setFault({});
    // Planted directly in the store, because a create of a bundle with nothing behind its header
    // is refused with code 5.
    Bytes headerOnly;
    put32(headerOnly, 8);
    put32(headerOnly, 16);
    server_->putRecord(kPrinter, "hollow", headerOnly);
    EXPECT_TRUE(store.exists("hollow", 2000));
    // The resource exists but holds no data, and read reports that as a failure instead of size 0.
    EXPECT_EQ(store.read("hollow", nullptr, 0, 2000), -1);

    // Refused before anything is sent.
    const std::size_t sent = server_->requests().size();
    EXPECT_FALSE(store.create("r", nullptr, 4, 2000));
    // The array has a single byte, so the length has to be refused before the data is touched.
    EXPECT_FALSE(store.create("r", none, NuvResource::kMaxCreateLength + 1, 2000));
    EXPECT_EQ(server_->requests().size(), sent);
}

// Lengths around the 220-byte field: 219 leaves one NUL, 220 fills the field, and 221, 300 and 400
// are cut. The last three cases end up with the same name and id after the cut, and create has to
// succeed each time.
TEST_F(NuvResourceTest, NamesFillTheirFieldAndLongerOnesAreCut)
{
    struct Case
    {
        std::size_t instanceLength;
        std::size_t idLength;
    };
    const Case cases[] = {{1, 219}, {219, 1}, {220, 220}, {221, 300}, {400, 220}};
    for (const Case& c : cases) {
        const std::string instance(c.instanceLength, 'P');
        const std::string id(c.idLength, 'r');
        // The store knows the printer by the name it receives.
        server_->addInstance(instance.substr(0, 220));
        const Bytes data = pattern(2);
        EXPECT_TRUE(resource(instance).create(id, data.data(), 2, 2000))
            << c.instanceLength << "/" << c.idLength;

        const auto requests = server_->requests();
        ASSERT_FALSE(requests.empty());
        const auto& request = requests.back();
        // requestRecord cuts long texts itself through textField, so the full names can be passed.
        // The size 10 is 2 data bytes plus the header.
        EXPECT_EQ(request.record, requestRecord(1, instance, id, 10))
            << c.instanceLength << "/" << c.idLength;
        EXPECT_EQ(request.instanceName, instance.substr(0, 220));
        EXPECT_EQ(request.resourceId, id.substr(0, 220));
        // A field that is filled has no terminating NUL.
        EXPECT_EQ(request.record[4 + 219] != 0, c.instanceLength >= 220);
        // Bytes 223 and 443 are the last ones of the name and of the id.
        EXPECT_EQ(request.record[224 + 219] != 0, c.idLength >= 220);
        // The same overlong id finds the resource again, because both calls cut it at the same
        // place.
        EXPECT_TRUE(resource(instance).exists(id, 2000));
    }
}

// Each case breaks the reply to a read of 40 bytes in another way. The reply record is 228 bytes
// long (code 4, id 220, data size 4), so a cut at 227 lacks its last byte, one at 238 lets 10 data
// bytes through and one at 267 lets 39 through.
TEST_F(NuvResourceTest, BrokenRepliesFailWithinTheTimeout)
{
    struct Case
    {
        const char* what;
        ResourceServerStandIn::Fault fault;
        // The client can tell at once (the stand-in closed, or the announced
        // size is past the limit) instead of waiting out the time-out.
        bool atOnce;
    };
    // One byte over the limit, the smallest size that has to be refused from the record alone.
    const std::uint32_t overLimit = nuvcore::ResourceReply::kMaxDataSize + 1;
    const Case cases[] = {
        {"no reply at all", {FaultKind::CutReply, 0, true, 0}, true},
        {"reply record cut after 1 byte", {FaultKind::CutReply, 0, true, 1}, true},
        {"reply record cut after 100 bytes", {FaultKind::CutReply, 0, true, 100}, true},
        {"reply record 1 byte short", {FaultKind::CutReply, 0, true, 227}, true},
        {"closed after 10 data bytes of 40", {FaultKind::CutReply, 0, true, 238}, true},
        {"closed 1 data byte short", {FaultKind::CutReply, 0, true, 267}, true},
        {"data size larger than sent, then closed", {FaultKind::LyingDataSize, 41, true}, true},
        {"data size larger than sent, held open", {FaultKind::LyingDataSize, 1000, false}, false},
        {"data size past the limit, held open", {FaultKind::LyingDataSize, overLimit, false}, true},
        {"data size 0xFFFFFFFF, held open", {FaultKind::LyingDataSize, 0xFFFFFFFFu, false}, true},
        {"never answers", {FaultKind::NeverAnswer}, false},
        {"closes after the request record", {FaultKind::CloseAfterRecord}, true},
    };
    constexpr int kTimeoutMs = 1500;
    const Bytes data = pattern(40);
    server_->putRecord(kPrinter, "status", rawBundle(data));
    NuvResource store = resource();
    for (const Case& c : cases) {
        server_->setFault(c.fault);
        // Exactly the announced size on the heap, so that the sanitizers see a write past it.
        auto buffer = std::make_unique<unsigned char[]>(40);
        nuvtest::ManualClock clock; // the request's time-out
        const auto start = clock.time();
        // A failure at once sees the clock barely moved; a wait needs it past
        // the time-out.
        const auto step = c.atOnce ? std::chrono::milliseconds(1) : std::chrono::milliseconds(50);
        // runWhileAdvancing returns the result of the read. With steps of 50 ms the clock needs 30
        // of them to reach 1500 ms.
        EXPECT_EQ(
            clock.runWhileAdvancing([&] { return store.read("status", buffer.get(), 40, kTimeoutMs); }, step),
            -1)
            << c.what;
        if (c.atOnce) {
            EXPECT_LT(clock.time() - start, std::chrono::milliseconds(kTimeoutMs)) << c.what;
        } else {
            // The time-out bounds the whole request: no hang.
            EXPECT_GE(clock.time() - start, std::chrono::milliseconds(kTimeoutMs)) << c.what;
        }
    }
    // One request per case: a failed read is not tried again.
    EXPECT_EQ(server_->requests().size(), std::size(cases));
}

// Repeats two of the faults, a record one byte short and no answer, for each operation. Each call
// has its own time-out of 400 ms.
TEST_F(NuvResourceTest, EveryOperationFailsOnABrokenReply)
{
    server_->putRecord(kPrinter, "r", rawBundle(pattern(4)));
    NuvResource store = resource();
    const Bytes data = pattern(4);
    for (const ResourceServerStandIn::Fault& fault :
         {ResourceServerStandIn::Fault{FaultKind::CutReply, 0, true, 227},
          ResourceServerStandIn::Fault{FaultKind::NeverAnswer}}) {
        server_->setFault(fault);
        // The time-outs of the store that never answers pass on the manual clock.
        nuvtest::ManualClock clock;
        clock.runWhileAdvancing(
            [&] {
                EXPECT_FALSE(store.create("new", data.data(), 4, 400));
                EXPECT_FALSE(store.exists("r", 400));
                // No answer is not the service saying the resource is gone.
                EXPECT_EQ(store.existence("r", 400), -1);
                EXPECT_FALSE(store.remove("r", 400));
                EXPECT_EQ(store.read("r", nullptr, 0, 400), -1);
            },
            std::chrono::milliseconds(50));
    }
    // A transport failure is not the service's refusal: create and remove stay silent.
    EXPECT_EQ(logText().find("NuvResource#"), std::string::npos) << logText();
}

// The reply to the read has 228 + 64 = 292 bytes and arrives with 1 ms between bytes, so one
// receive cannot be expected to bring a whole record. The time-out is wide because it runs in real
// time here.
TEST_F(NuvResourceTest, ReplyInOneBytePiecesIsReadWhole)
{
    const Bytes data = pattern(64);
    server_->putRecord(kPrinter, "status", rawBundle(data));
    server_->setFault({FaultKind::SplitReply, 0, true, 0, std::chrono::milliseconds(1)});
    NuvResource store = resource();

    Bytes buffer(64);
    EXPECT_EQ(store.read("status", buffer.data(), 64, 10000), 64);
    EXPECT_EQ(buffer, data);
    EXPECT_TRUE(store.exists("status", 10000));
    EXPECT_TRUE(store.create("other", data.data(), 64, 10000));
    EXPECT_TRUE(store.remove("other", 10000));
}

TEST_F(NuvResourceTest, PeerGoneDuringALargeCreateIsAFailureNotASignal)
{
    // The stand-in closes after the record, while 4 MiB of data are still to
    // go: the send fails (EPIPE) and must not raise SIGPIPE.
    server_->setFault({FaultKind::CloseAfterRecord});
    const Bytes data = pattern(4u << 20);
    EXPECT_FALSE(resource().create("big", data.data(), static_cast<unsigned int>(data.size()), 5000));
    ASSERT_EQ(server_->requests().size(), 1u);
    // The size comes from the record, which arrived whole; the data behind it did not.
    EXPECT_EQ(server_->requests()[0].dataSize, data.size() + 8);
}

TEST_F(NuvResourceTest, NoServiceListening)
{
    server_.reset();
    NuvResource store = resource();
    const Bytes data = pattern(4);
    EXPECT_FALSE(store.create("r", data.data(), 4, 1000));
    EXPECT_FALSE(store.exists("r", 1000));
    EXPECT_EQ(store.existence("r", 1000), -1);
    EXPECT_EQ(store.read("r", nullptr, 0, 1000), -1);
    EXPECT_FALSE(store.remove("r", 1000));
}

// Thread t stores t + 1 bytes of value t under its own id and reads them back, so a reply that
// went to the wrong thread differs in length. All threads share service_.
TEST_F(NuvResourceTest, ConcurrentOperationsUseTheirOwnConnections)
{
    constexpr int kThreads = 8;
    // One slot per thread, so no lock is needed. -2 means that the thread did not run, -3 that
    // create failed and -4 that other data came back.
    std::vector<int> results(kThreads, -2);
    nuvtest::runConcurrently(kThreads, [&](int t) {
        NuvResource store(service_, kPrinter);
        const std::string id = "res-" + std::to_string(t);
        const Bytes data(static_cast<std::size_t>(t + 1), static_cast<unsigned char>(t));
        if (!store.create(id, data.data(), static_cast<unsigned int>(data.size()), 5000)) {
            results[t] = -3;
            return;
        }
        Bytes back(data.size());
        results[t] = store.read(id, back.data(), static_cast<unsigned int>(back.size()), 5000);
        // For thread 0 the data is a single zero, equal to the untouched buffer, so there a failed
        // read shows by its result and not by this comparison.
        if (back != data) {
            results[t] = -4;
        }
    });
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(results[t], t + 1) << t;
    }
}

} // namespace

// The stand-in itself, spoken to with raw bytes: what the tests above rely on.
class ResourceStandInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root_ = std::make_unique<nuvtest::TestRoot>("nuvresraw");
        server_ = std::make_unique<ResourceServerStandIn>(root_->real(kResourceSocket));
        server_->addInstance(kPrinter);
    }

    // One request on its own connection; the whole reply until the stand-in closes.
    Bytes exchange(const Bytes& request) const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and at most its size less one is copied, so the path stays
        // terminated.
        std::strncpy(address.sun_path, server_->path().c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(request.size()));
        // The stand-in sees the end of a request cut short.
        ::shutdown(fd, SHUT_WR);
        Bytes reply;
        unsigned char chunk[512];
        // Collects the reply in pieces of up to 512 bytes, until the connection is closed or
        // fails.
        for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) {
            reply.insert(reply.end(), chunk, chunk + n);
        }
        ::close(fd);
        return reply;
    }

    // The reply is the code, the 220-byte id, the data size and the data. The data comes without
    // the bundle header, so a stored bundle of 14 bytes is read back as 6.
    static Bytes replyRecord(std::uint32_t code, const std::string& id, const Bytes& data)
    {
        Bytes reply;
        put32(reply, code);
        const Bytes field = textField(id);
        reply.insert(reply.end(), field.begin(), field.end());
        put32(reply, static_cast<std::uint32_t>(data.size()));
        reply.insert(reply.end(), data.begin(), data.end());
        return reply;
    }

    // Takes the record by value and appends to that copy.
    static Bytes withData(Bytes record, const Bytes& data)
    {
        record.insert(record.end(), data.begin(), data.end());
        return record;
    }

    std::unique_ptr<nuvtest::TestRoot> root_;
    std::unique_ptr<ResourceServerStandIn> server_;
};

// The cases run in order against one store and build on each other: the reads find what the create
// or the write before them stored, and the delete needs it still there.
TEST_F(ResourceStandInTest, AnswersEachRequestWithTheProtocolsCodes)
{
    const Bytes bundle = rawBundle(pattern(6));
    Bytes tooLong = bundle;
    // Raises the low byte of the total from 14 to 30, while 14 bytes are sent.
    tooLong[0] = 30;
    struct Case
    {
        const char* what;
        Bytes request;
        Bytes reply;
    };
    const Case cases[] = {
        {"read of a missing id", requestRecord(0, kPrinter, "r", 0), replyRecord(2, "r", {})},
        {"exists of a missing id", requestRecord(4, kPrinter, "r", 0), replyRecord(2, "r", {})},
        {"delete of a missing id", requestRecord(3, kPrinter, "r", 0), replyRecord(2, "r", {})},
        {"create without data", requestRecord(1, kPrinter, "r", 0), replyRecord(4, "r", {})},
        {"create of a header-only bundle", withData(requestRecord(1, kPrinter, "r", 8), rawBundle({})),
         replyRecord(5, "r", {})},
        {"create of a bundle whose total exceeds the data",
         withData(requestRecord(1, kPrinter, "r", 14), tooLong), replyRecord(5, "r", {})},
        {"create", withData(requestRecord(1, kPrinter, "r", 14), bundle), replyRecord(0, "r", {})},
        {"read back", requestRecord(0, kPrinter, "r", 0), replyRecord(0, "r", pattern(6))},
        {"exists", requestRecord(4, kPrinter, "r", 0), replyRecord(0, "r", {})},
        {"write replaces", withData(requestRecord(2, kPrinter, "r", 9), rawBundle({0x42})),
         replyRecord(0, "r", {})},
        {"read the written", requestRecord(0, kPrinter, "r", 0), replyRecord(0, "r", {0x42})},
        {"delete", requestRecord(3, kPrinter, "r", 0), replyRecord(0, "r", {})},
        {"unknown printer", requestRecord(4, "Other", "r", 0), replyRecord(1, "r", {})},
        {"data cut short", Bytes(requestRecord(1, kPrinter, "r", 20)), replyRecord(7, "r", {})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exchange(c.request), c.reply) << c.what;
    }
    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    // Case 4 is the header-only create: refused with code 5, yet received whole. The last case
    // announces 20 bytes and sends none, so it is marked incomplete.
    EXPECT_EQ(requests[4].data, rawBundle({}));
    EXPECT_TRUE(requests[4].complete);
    EXPECT_FALSE(requests.back().complete);
}
