// The service process with the real Devices and Server slices, detecting a
// queue of a private cupsd whose device is an emulated printer.

#include "ServerSliceFixture.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/ChildProcess.h>
#include <nuvtest/PrivateCupsd.h>
#include <nuvtest/ServiceProcess.h>
#include <nuvtest/Skip.h>

#include <Poco/JSON/Array.h>
#include <Poco/JSON/Object.h>
#include <Poco/JSON/Parser.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

using nuvtest::Client;
using nuvtest::ServiceProcess;

namespace {

using Devices = std::map<std::string, std::map<std::string, std::string>>;

const std::string kLpadmin = "/usr/sbin/lpadmin";

std::string request(const std::string& method, const std::string& params)
{
    return R"({"id":"7","jsonrpc":"2.0","method":")" + method + "\"" +
           (params.empty() ? "" : ",\"params\":" + params) + "}";
}

// The printers of a GetList reply ({"contentMap2":[{"<name>":[{"<key>":"<value>"},...]},...]}).
Devices devicesOf(const std::string& reply)
{
    Devices devices;
    try {
        auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
        auto list = object->getObject("result")->getArray("contentMap2");
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto entry = list->getObject(static_cast<unsigned int>(i));
            const std::string name = entry->begin()->first;
            auto pairs = entry->getArray(name);
            devices[name];
            for (std::size_t j = 0; j < pairs->size(); ++j) {
                auto pair = pairs->getObject(static_cast<unsigned int>(j));
                devices[name][pair->begin()->first] = pair->begin()->second.toString();
            }
        }
    } catch (const Poco::Exception&) {
        devices["(unreadable reply)"]["reply"] = reply;
    }
    return devices;
}

class DevicesServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
        const std::string why = nuvtest::PrivateCupsd::unavailableReason();
        if (!why.empty())
            NUVTEST_SKIP_UNLESS_CI("no private cupsd: " + why);
        if (::access(kLpadmin.c_str(), X_OK) != 0)
            NUVTEST_SKIP_UNLESS_CI("no " + kLpadmin);
        cupsd_.start();
        setManaged("0");
        lpadmin({"-p", "P", "-E", "-v", printer_.uri(), "-P", NUVTEST_CUPS_PPD_DIR "/nuvara-corvel2.ppd"});
        ASSERT_GT(service_.start(), 0);
        running_ = true;
        ASSERT_TRUE(
            nuvtest::pollUntil([&] { return Client::unix(socket()).connected(); }, std::chrono::seconds(30)))
            << service_.log();
    }
    void TearDown() override
    {
        if (running_) {
            service_.signal(SIGTERM);
            EXPECT_EQ(service_.wait(), 0) << service_.log();
        }
    }

    void lpadmin(const std::vector<std::string>& args)
    {
        const nuvtest::ProgramResult result = nuvtest::runProgram(kLpadmin, args);
        ASSERT_EQ(result.exitCode, 0) << result.err << cupsd_.errorLog();
    }
    void setManaged(const std::string& flag)
    {
        const std::string folder = service_.root().real("/etc/printers/P");
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/PrinterIsManaged", std::ios::trunc) << flag;
    }
    std::string socket() const { return service_.root().real("/var/run/Trmx2Server00.sock"); }
    std::string ask(const std::string& text) const
    {
        Client client = Client::unix(socket());
        client.send(text);
        return client.readJson();
    }
    // Asks GetList until `done` holds for its printers (hang guard only).
    Devices listUntil(const std::function<bool(const Devices&)>& done)
    {
        Devices devices;
        nuvtest::pollUntil(
            [&] {
                devices = devicesOf(ask(request("DevicesSlice.GetList", "")));
                return done(devices);
            },
            std::chrono::seconds(60));
        return devices;
    }

    nuvtest::PrivateCupsd cupsd_;
    nuvemu::Emulator printer_;
    ServiceProcess service_{NUVSERVICE_TESTSLICES, "ServerSlice real\nDevicesSlice real\n",
                            std::string(ServiceProcess::kProperties) +
                                "RequestServer.pipeaddr = Trmx2Server00\n"
                                "ResourceServer.pipeaddr = Trmx2ServerResources00\n"
                                "ServiceAddOnManager.enabled = false\n"};
    bool running_ = false;
};

} // namespace

// The queue appears in the list with the data of its model and link, follows
// its managed flag, and leaves the list once the queue is gone.
TEST_F(DevicesServiceTest, QueueIsDetectedFollowedAndRemoved)
{
    Devices devices = listUntil([](const Devices& found) { return found.count("P") != 0; });
    ASSERT_EQ(devices.count("P"), 1u) << service_.log();
    const std::map<std::string, std::string> expected = {
        {"Name", "P"},        {"Type", "StdNuvara"}, {"PortType", "IP"},
        {"PortName", "-"},    {"LclPortName", "-"},  {"ManagedModeState", "Disabled"},
        {"DisplayName", "P"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(devices["P"][key], value) << key;
    EXPECT_FALSE(devices["P"]["DriverName"].empty());
    EXPECT_EQ(devices["P"].count("URI"), 0u);

    setManaged("1");
    devices = listUntil([](const Devices& found) {
        return found.count("P") != 0 && found.at("P").count("ManagedModeState") != 0 &&
               found.at("P").at("ManagedModeState") == "Enabled";
    });
    EXPECT_EQ(devices["P"]["ManagedModeState"], "Enabled");

    const std::string empty = ask(request("DevicesSlice.GetList", R"({"contentMap1":[]})"));
    EXPECT_NE(empty.find(R"("code":100056)"), std::string::npos) << empty;

    lpadmin({"-x", "P"});
    devices = listUntil([](const Devices& found) { return found.empty(); });
    EXPECT_TRUE(devices.empty()) << devices.begin()->first;
}
