// The real service process with the real Server and Device slices: printers
// of the emulator behind queues of a private cupsd, reached through JSON-RPC
// requests on the request socket.

#include "ServerSliceFixture.h"

#include "nuvemu/Emulator.h"

#include <nuvtest/PrivateCupsd.h>
#include <nuvtest/ServiceProcess.h>

#include <Poco/JSON/Object.h>
#include <Poco/JSON/Parser.h>

#include <gtest/gtest.h>

#include <csignal>

using nuvtest::Client;
using nuvtest::ServiceProcess;

namespace {

// The params are pasted in as they are, so they must already be valid JSON, and the method name is
// not escaped. The id is fixed at 7, which the test's comparison with a whole reply relies on.
std::string request(const std::string& method, const std::string& params)
{
    return R"({"id":"7","jsonrpc":"2.0","method":")" + method + R"(","params":)" + params + "}";
}

// Gives 0 for a reply without an error member and -1 for one that cannot be parsed as a JSON
// object, so that a broken reply is not taken for success.
int errorCode(const std::string& reply)
{
    try {
        auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
        auto error = object->getObject("error");
        return error.isNull() ? 0 : error->getValue<int>("code");
    } catch (const Poco::Exception&) {
        return -1;
    }
}

// The entries of a reply's result "contentMap" (one object per entry).
std::map<std::string, std::string> contentMap(const std::string& reply)
{
    // Entries are merged by key, a later one replacing an earlier one of the same name, so the
    // size counts distinct names. A result without a contentMap gives an empty map; a reply
    // without a result makes Poco throw, which fails the test.
    std::map<std::string, std::string> entries;
    auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
    auto array = object->getObject("result")->getArray("contentMap");
    for (std::size_t i = 0; array && i < array->size(); ++i) {
        auto member = array->getObject(static_cast<unsigned>(i));
        for (const auto& [key, value] : *member) {
            entries[key] = value.toString();
        }
    }
    return entries;
}

class DeviceSliceServiceTest : public ::testing::Test
{
protected:
    static constexpr const char* kDriver = "Nuvara Corvel 2 CUPS v1.2.3";

    void SetUp() override
    {
        // Both skips leave SetUp before anything is started, but GoogleTest still runs TearDown
        // after them.
        NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
        if (std::string why = nuvtest::PrivateCupsd::unavailableReason(); !why.empty()) {
            GTEST_SKIP() << why;
        }
        cupsd_.start();
        const std::string ppd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";
        cupsd_.addQueueFromPpd("P", managed_.uri(), ppd, kDriver);
        cupsd_.addQueueFromPpd("U", unmanaged_.uri(), ppd, kDriver);
        cupsd_.addQueueFromPpd("S", silent_.uri(), ppd, kDriver);
        // Stopped only after its URI went into queue S, so the queue exists but leads to a printer
        // that no longer answers.
        silent_.stop();
        ASSERT_GT(service_.start(), 0);
        // Set only once the process has started, as it tells TearDown that there is something to
        // signal and wait for.
        running_ = true;
        // A started process does not listen at once; requests sent before the socket accepts
        // connections would fail.
        ASSERT_TRUE(
            nuvtest::pollUntil([&] { return Client::unix(socket()).connected(); }, std::chrono::seconds(30)))
            << service_.log();
    }
    void TearDown() override
    {
        if (running_) {
            // Each test that started the service also checks that it ends with code 0 on SIGTERM.
            // The private cupsd is stopped after that, so the queues exist for as long as the
            // service runs.
            service_.signal(SIGTERM);
            EXPECT_EQ(service_.wait(), 0);
        }
        cupsd_.stop();
    }

    // The file name follows RequestServer.pipeaddr in the properties below; the two must be
    // changed together.
    std::string socket() const { return service_.root().real("/var/run/Trmx2Server00.sock"); }
    std::string ask(const std::string& text) const
    {
        Client client = Client::unix(socket());
        client.send(text);
        return client.readJson();
    }
    // Asks until the answer is no longer `transient` (hang guard only); the last answer.
    std::string askUntil(const std::string& text, const std::function<bool(const std::string&)>& done) const
    {
        // After 60 seconds the last reply is returned as it is, so the caller's own expectation
        // fails and shows it.
        std::string reply;
        nuvtest::pollUntil(
            [&] {
                reply = ask(text);
                return done(reply);
            },
            std::chrono::seconds(60));
        return reply;
    }

    nuvtest::PrivateCupsd cupsd_;
    nuvemu::Emulator managed_;
    nuvemu::Emulator unmanaged_;
    nuvemu::Emulator silent_;
    bool running_ = false;
    // Declared last and so destroyed first, before the emulators and the cupsd it talks to. Each
    // printer is listed for both slices; X, which the test also asks for, is in neither list.
    ServiceProcess service_{
        NUVSERVICE_TESTSLICES,
        "ServerSlice real\nDeviceSlice real\n"
        "DeviceSlice add P managed\nDeviceSlice add U unmanaged\nDeviceSlice add S managed\n"
        "DevicesSlice printer P P-ID\nDevicesSlice printer U U-ID\nDevicesSlice printer S S-ID\n",
        std::string(ServiceProcess::kProperties) + "RequestServer.pipeaddr = Trmx2Server00\n"
                                                   "ResourceServer.pipeaddr = Trmx2ServerResources00\n"
                                                   "ServiceAddOnManager.enabled = false\n"
                                                   "RequestServer.tcpport = 0\n"};
};

} // namespace

TEST_F(DeviceSliceServiceTest, SupervisedPrintersAnswerTheDeviceSliceMethods)
{
    const std::string openP =
        request("DeviceSlice.Mcl_Open", R"({"contentMap":[{"ClientID":"c1"},{"Name":"P"}]})");
    // The service accepts requests before P is ready, so the open is repeated until no error comes
    // back, and only then is the whole reply compared.
    EXPECT_EQ(askUntil(openP, [](const std::string& reply) { return errorCode(reply) == 0; }),
              R"({"id":"7","jsonrpc":"2.0","result":{"content":"OK"}})")
        << service_.log();

    const auto status = contentMap(ask(request("DeviceSlice.Status_Get", R"({"content":"P"})")));
    EXPECT_EQ(status.size(), 177u);
    EXPECT_EQ(status.count("DSE_UNDEFINED"), 1u);
    EXPECT_EQ(status.count("DSE_STDNUVARA_CFG_FLIP"), 1u);

    const auto state = contentMap(ask(request("DeviceSlice.State_Get", R"({"content":"P"})")));
    EXPECT_EQ(state.size(), 2u);
    EXPECT_EQ(state.count("MajorState"), 1u);

    const std::string openU =
        request("DeviceSlice.Mcl_Open", R"({"contentMap":[{"ClientID":"c1"},{"Name":"U"}]})");
    // 100101 is also the answer for the unknown printer X below, so it may just mean that U has
    // not been added yet. The wait ends at the first other code, which must be 100102.
    EXPECT_EQ(errorCode(askUntil(openU, [](const std::string& reply) { return errorCode(reply) != 100101; })),
              100102)
        << "a printer that is not supervised";
    EXPECT_EQ(
        errorCode(ask(request("DeviceSlice.Mcl_Open", R"({"contentMap":[{"ClientID":"c1"},{"Name":"X"}]})"))),
        100101);

    // S is managed, but its emulator was stopped in SetUp. Other answers may come until the
    // service has noticed, so only 100105 ends the wait; on a timeout the outer check sees the
    // last code.
    const std::string statusS = request("DeviceSlice.Status_Get", R"({"content":"S"})");
    EXPECT_EQ(
        errorCode(askUntil(statusS, [](const std::string& reply) { return errorCode(reply) == 100105; })),
        100105)
        << "a printer that does not answer";
}
