/*
 * Runs the systemd launcher against a fake systemctl program and a fake administrator runner, both
 * of which record what they were asked to do. A start or stop has to appear in both records, while
 * a query for the running state appears in the systemctl record alone. The tests set the exit
 * status of the fake program through the test root and check how the launcher translates it. The
 * last tests cover the choice between the systemd and the process launcher, and the name of the
 * unit.
 */
#include "com/platform/SystemdServiceLauncher.h"
#include "com/platform/ProcessServiceLauncher.h"
#include "nuvtest/FakeAdminRunner.h"
#include "nuvtest/FakeSystemctl.h"
#include "nuvtest/TestRoot.h"
#include <nuvara/com/Brand.h>
#include <nuvara/com/NuvService.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using nuvara::platform::ProcessServiceLauncher;
using nuvara::platform::ServiceLauncher;
using nuvara::platform::SystemdServiceLauncher;
using nuvtest::FakeAdminRunner;

// The root comes first because the fake systemctl keeps its status and its calls under it, and
// admin_ stands before launcher_, which is constructed with it.
class SystemdServiceLauncherTest : public ::testing::Test
{
protected:
    // Reads the record anew at each call, so it includes the runs made since the last look.
    std::vector<std::string> calls() const { return nuvtest::readSystemctlCalls(root_.root()); }

    nuvtest::TestRoot root_{"nuvsystemd"};
    FakeAdminRunner admin_;
    SystemdServiceLauncher launcher_{admin_, nuvtest::fakeSystemctlProgram()};
    std::string label_ = "com.nuvara.nuvservice";
};

TEST_F(SystemdServiceLauncherTest, StartAndStopRunSystemctlWithAdministratorRights)
{
    struct Case
    {
        bool start;
        int systemctlStatus;
        int answer;
    };
    // Exit status 0 becomes kExitOk and 5 becomes kExitUnknownJob; the other two tried, 1 and 4,
    // become kExitFailure.
    const std::vector<Case> cases{
        {true, 0, ServiceLauncher::kExitOk},          {false, 0, ServiceLauncher::kExitOk},
        {true, 5, ServiceLauncher::kExitUnknownJob}, // unit not installed
        {false, 5, ServiceLauncher::kExitUnknownJob}, {true, 1, ServiceLauncher::kExitFailure},
        {false, 4, ServiceLauncher::kExitFailure},
    };
    std::size_t n = 0;
    for (const Case& c : cases) {
        const std::string verb = c.start ? "start" : "stop";
        nuvtest::setSystemctlStatus(root_.root(), c.systemctlStatus);
        EXPECT_EQ(c.start ? launcher_.start(label_) : launcher_.stop(label_), c.answer) << verb;
        ++n;
        // Fatal, since back() on an empty list is undefined; the growing count also shows that one
        // request runs one command.
        ASSERT_EQ(admin_.calls().size(), n);
        EXPECT_EQ(admin_.calls().back(),
                  (std::vector<std::string>{nuvtest::fakeSystemctlProgram(), verb, label_ + ".service"}));
        ASSERT_EQ(calls().size(), n);
        EXPECT_EQ(calls().back(), verb + " " + label_ + ".service");
    }
}

// Goes through the service client instead of the launcher, so the label comes from the client. The
// third call fails with status 5 yet is recorded, as systemctl did run.
TEST_F(SystemdServiceLauncherTest, ServiceClientStartsAndStopsTheBrandsUnit)
{
    nuvara::NuvService service;
    service.setServiceLauncher(&launcher_);
    EXPECT_TRUE(service.start());
    EXPECT_TRUE(service.stop());
    nuvtest::setSystemctlStatus(root_.root(), 5);
    EXPECT_FALSE(service.start());
    EXPECT_EQ(calls(), (std::vector<std::string>{"start com.nuvara.nuvservice.service",
                                                 "stop com.nuvara.nuvservice.service",
                                                 "start com.nuvara.nuvservice.service"}));
}

TEST_F(SystemdServiceLauncherTest, IsRunningAsksIsActiveWithoutAdministratorRights)
{
    EXPECT_TRUE(launcher_.isRunning(label_));
    nuvtest::setSystemctlStatus(root_.root(), 3); // inactive
    EXPECT_FALSE(launcher_.isRunning(label_));
    EXPECT_TRUE(admin_.calls().empty());
    EXPECT_EQ(calls(), (std::vector<std::string>(2, "is-active --quiet " + label_ + ".service")));
}

// Labels that are empty, look like an option, contain a space or a path are refused before any
// program starts. With a good label but refused rights the answer is kExitFailure, so a caller can
// tell the two apart.
TEST_F(SystemdServiceLauncherTest, RefusedLabelsAndRightsRunNothing)
{
    for (const std::string& bad : {std::string(), std::string("--now"), std::string("a b"),
                                   std::string("x.service other"), std::string("../x")}) {
        EXPECT_EQ(launcher_.start(bad), ServiceLauncher::kExitUnknownJob) << bad;
        EXPECT_EQ(launcher_.stop(bad), ServiceLauncher::kExitUnknownJob) << bad;
        EXPECT_FALSE(launcher_.isRunning(bad)) << bad;
    }
    EXPECT_TRUE(admin_.calls().empty());

    admin_.refuse("no way to get administrator rights");
    EXPECT_EQ(launcher_.start(label_), ServiceLauncher::kExitFailure);
    EXPECT_EQ(launcher_.stop(label_), ServiceLauncher::kExitFailure);
    // Covers both halves of the test, including the isRunning() calls with refused labels, which
    // do not pass through the administrator runner.
    EXPECT_TRUE(calls().empty());
}

// The choice depends on a marker looked up under the test root, not on the machine that runs the
// test. It is made when forThisSystem() is called, hence the second call after the marker is
// created.
TEST_F(SystemdServiceLauncherTest, SystemdIsChosenOnlyWhileItIsTheRunningInit)
{
    EXPECT_FALSE(SystemdServiceLauncher::systemdRuns());
    auto standIn = ServiceLauncher::forThisSystem(admin_);
    EXPECT_NE(dynamic_cast<ProcessServiceLauncher*>(standIn.get()), nullptr);

    std::filesystem::create_directories(root_.real(SystemdServiceLauncher::kRunningMarker));
    EXPECT_TRUE(SystemdServiceLauncher::systemdRuns());
    auto systemd = ServiceLauncher::forThisSystem(admin_);
    EXPECT_NE(dynamic_cast<SystemdServiceLauncher*>(systemd.get()), nullptr);
}

// The package installs the service's unit under the name the launcher asks for.
TEST(SystemdServiceUnit, NamedAfterTheBrandsServiceName)
{
    EXPECT_EQ(SystemdServiceLauncher::unitName(nuvara::Brand(nuvara::Brand::KVD).serviceName()),
              NUVARA_SERVICE_UNIT);
}

} // namespace
