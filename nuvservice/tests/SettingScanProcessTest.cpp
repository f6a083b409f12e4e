// The settings and scan services through the real service process: a
// private cupsd with the queue "P" whose device is the printer emulator,
// requests over the request socket, each on a connection of its own and so
// each told apart by the credentials of the connecting process.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/Connection.h>

#include "ManagedPrinterService.h"

#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using nuvtest::ManagedPrinterService;

TEST(SettingScanProcessTest, SessionsLastAcrossConnectionsOfOneUser)
{
    const std::string reason = ManagedPrinterService::unavailableReason();
    if (!reason.empty()) {
        if (nuvtest::runningInCi())
            ADD_FAILURE() << "fixture unavailable on the CI machine: " << reason;
        else
            GTEST_SKIP() << reason;
        return;
    }
    ManagedPrinterService service;
    const std::string started = service.start();
    ASSERT_TRUE(started.empty()) << started;
    const auto code = [&](const std::string& method, const std::string& params) {
        return ManagedPrinterService::errorCode(service.ask(method, params));
    };
    const auto result = [&](const std::string& method, const std::string& params) {
        return ManagedPrinterService::resultText(service.ask(method, params));
    };

    EXPECT_EQ(code("SETTING.Begin", R"({"device":"P"})"), 1302);
    const std::string supervised = service.supervise();
    ASSERT_TRUE(supervised.empty()) << supervised;

    EXPECT_EQ(result("SETTING.Begin", R"({"device":"P"})"), "SET000001");
    EXPECT_EQ(result("SETTING.Set", R"({"session":"SET000001","data":"GInputTray=FEEDER"})"), "OK");
    EXPECT_EQ(result("SETTING.Get", R"({"session":"SET000001","data":"GInputTray"})"), "FEEDER");
    EXPECT_EQ(result("SETTING.Export", R"({"session":"SET000001","format":"text"})"), "GInputTray=FEEDER; ");
    EXPECT_EQ(result("SETTING.End", R"({"session":"SET000001"})"), "OK");
    EXPECT_EQ(code("SETTING.End", R"({"session":"SET000001"})"), 1500);

    // The emulated printer shows no scanner.
    EXPECT_EQ(result("SCAN.GetSession", ""), "");
    EXPECT_EQ(code("SCAN.Begin", R"({"device":"P"})"), 1900);
    EXPECT_EQ(code("SCAN.End", R"({"session":"SCAN1"})"), 1902);
    EXPECT_EQ(service.stop(), 0);
}

} // namespace
