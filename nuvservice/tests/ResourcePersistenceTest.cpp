// Persistent resources through the service process: the ribbon type the
// Device slice stores for a supervised printer lands byte for byte in the
// permanent resources file and comes back on the resource socket after an
// orderly restart and after the service was killed.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>
#include <nuvara/com/NuvService.h>

#include "ManagedPrinterService.h"
#include "ResourceFileSupport.h"

#include <nuvtest/Files.h>
#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <regex>
#include <string>

using nuvtest::ManagedPrinterService;

namespace {

constexpr const char* kResourceSocket = "/var/run/NuvCmdResources00.sock";

class ResourcePersistenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string reason = ManagedPrinterService::unavailableReason();
        if (!reason.empty())
            NUVTEST_SKIP_UNLESS_CI(reason);
        service_ = std::make_unique<ManagedPrinterService>();
        const std::string failure = service_->start();
        ASSERT_TRUE(failure.empty()) << failure;
    }

    std::string file() const
    {
        return nuvtest::readFile(
            service_->service().root().real("/opt/nuvara/etc/PermanentResources/PermanentResources"));
    }

    // The printer's "Id" from the Devices slice's list; "" when not listed.
    std::string printerId() const
    {
        const std::string reply = service_->ask("DevicesSlice.GetList", "");
        std::smatch found;
        static const std::regex id(R"re("Id":"([^"]*)")re");
        return std::regex_search(reply, found, id) ? found[1].str() : std::string();
    }

    // The resource's data as the resource socket reads it back; nothing when
    // the service does not answer with code 0.
    std::optional<std::string> readBack(const std::string& id) const
    {
        nuvara::NuvService client;
        nuvara::NuvResource resource(client, ManagedPrinterService::kPrinter);
        nuvcore::ResourceRequest request{};
        nuvcore::ResourceReply reply{};
        resource._initRequest(request, reply, nuvcore::RESOURCE_READ, id);
        nuvtest::Client socket = nuvtest::Client::unix(service_->service().root().real(kResourceSocket));
        if (!socket.connected() ||
            !socket.send(std::string(reinterpret_cast<const char*>(&request), sizeof request)))
            return std::nullopt;
        const std::string head = socket.read(sizeof reply);
        if (head.size() != sizeof reply)
            return std::nullopt;
        std::memcpy(&reply, head.data(), sizeof reply);
        if (reply.returnCode != 0)
            return std::nullopt;
        return socket.read(reply.dataSize);
    }

    // Starts the service again in the same root and waits until the socket
    // gives the resource back.
    std::optional<std::string> restartAndRead(const std::string& id)
    {
        if (service_->service().start() <= 0)
            return std::nullopt;
        std::optional<std::string> read;
        ManagedPrinterService::pollEvery([&] { return (read = readBack(id)).has_value(); });
        return read;
    }

    std::unique_ptr<ManagedPrinterService> service_;
};

} // namespace

TEST_F(ResourcePersistenceTest, RibbonTypeRecordSurvivesRestartsAndKills)
{
    ASSERT_EQ(service_->supervise(), "");
    const std::string target = printerId();
    ASSERT_FALSE(target.empty()) << service_->ask("DevicesSlice.GetList", "");
    const std::string id = "RIBBON_TYPE_ID_" + target;

    // The stored ribbon type of the emulator's ribbon: decimal text in a
    // raw-data bundle, the file's only record.
    std::string payload;
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        const std::string stored = file();
        const std::string head = id + "\n" + target + "\n";
        if (stored.compare(0, head.size(), head) != 0 || stored.size() < head.size() + 9)
            return false;
        std::uint32_t length = 0;
        std::memcpy(&length, stored.data() + head.size(), 4);
        payload = stored.substr(head.size() + 8, length >= 8 ? length - 8 : 0);
        // Until the printer's ribbon is read the type is -1, "none".
        return payload != "-1" && stored == resourcetest::record(id, target, 16, payload);
    })) << file()
        << service_->sliceLog();
    EXPECT_TRUE(std::regex_match(payload, std::regex("[0-9]+"))) << payload;
    const std::string saved = file();
    EXPECT_EQ(readBack(id), payload);

    service_->service().signal(SIGTERM);
    ASSERT_EQ(service_->service().wait(), 0);
    EXPECT_EQ(file(), saved);
    EXPECT_EQ(restartAndRead(id), payload) << service_->sliceLog();

    service_->service().signal(SIGKILL);
    service_->service().wait();
    EXPECT_EQ(file(), saved) << "written when stored, not only at the end";
    EXPECT_EQ(restartAndRead(id), payload) << service_->sliceLog();
    EXPECT_EQ(file(), saved);
}
