#include "InstallationTask.h"
#include "ManagerStandIn.h"
#include "PackageInstaller.h"
#include "SuitePackages.h"
#include "UpdaterTestEnvironment.h"

#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/UpdaterDoubles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using updatertest::ManagerStandIn;

constexpr const char* kUnableToClose =
    "[KVDInstaller::launchInstallProcess] Unable to close printer manager, can't proceed !";
constexpr const char* kClosed = "[KVDInstaller::launchInstallProcess] Printer manager closed successfully !";

class InstallationTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::remove_all(testRoot().root() + "/var/lib/dpkg");
        fs::remove_all(testRoot().root() + "/opt/nuvara/share");
        updatertest::makeDpkgDatabase(testRoot().root());
        package = updatertest::buildPackage(folder.path(), "suite.deb", {});
    }

    PackageInstaller::Outcome run(nuvtest::NamedProcessFinder& finder)
    {
        PackageInstaller installer(runner);
        InstallationTask task(finder, quitter, installer);
        return task.run(QString::fromStdString(package));
    }

    std::string logText() const
    {
        std::ifstream file(logPath);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    nuvtest::TempDir folder{"nuvupdate-task"};
    std::string logPath = folder / "task.log";
    nuvtest::LogCapture log{logPath, Poco::Message::PRIO_TRACE, "%t", Poco::Message::PRIO_DEBUG};
    nuvtest::ManualClock clock;
    nuvtest::RecordingAppQuitter quitter;
    nuvtest::PrivateRootAdminRunner runner{testRoot().root()};
    std::string package;
    QString name = updatertest::uniqueManagerName();
};

TEST_F(InstallationTaskTest, ManagerNotRunningGoesStraightToTheInstallation)
{
    nuvtest::NamedProcessFinder finder(name);
    EXPECT_EQ(run(finder).result, PackageInstaller::kInstalled);
    EXPECT_EQ(finder.calls(), 1);
    EXPECT_EQ(finder.askedNames(), QStringList{"nuvmanager"});
    EXPECT_TRUE(quitter.calls().isEmpty());
    EXPECT_EQ(clock.sleeps(), 0);
    EXPECT_EQ(runner.calls().size(), 1U);
    EXPECT_TRUE(updatertest::installedIn(testRoot().root()));
}

TEST_F(InstallationTaskTest, ManagerThatQuitsIsClosedBeforeTheInstallation)
{
    ManagerStandIn manager(folder, name, false);
    ASSERT_TRUE(manager.ready());
    nuvtest::NamedProcessFinder finder(name);
    // The stand-in ends at SIGTERM; the checks find it gone within a few pauses.
    EXPECT_EQ(run(finder).result, PackageInstaller::kInstalled);
    EXPECT_TRUE(manager.ended());
    ASSERT_EQ(quitter.calls().size(), 1);
    EXPECT_EQ(quitter.calls().front(), QList<pid_t>{manager.pid()});
    EXPECT_EQ(finder.calls(), 2 + clock.sleeps());
    EXPECT_NE(logText().find(kClosed), std::string::npos);
    EXPECT_EQ(runner.calls().size(), 1U);
}

TEST_F(InstallationTaskTest, ManagerThatNeverQuitsStopsTheInstallation)
{
    ManagerStandIn manager(folder, name, true);
    ASSERT_TRUE(manager.ready());
    nuvtest::NamedProcessFinder finder(name);
    const PackageInstaller::Outcome outcome = run(finder);
    EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
    EXPECT_EQ(outcome.reason.toStdString(),
              "The printer manager (nuvmanager) is still running: it did not quit when asked to.");
    EXPECT_EQ(finder.calls(), 121);
    EXPECT_EQ(clock.sleeps(), 120);
    EXPECT_EQ(clock.slept(), std::chrono::seconds(30));
    EXPECT_FALSE(manager.ended());
    EXPECT_NE(logText().find(kUnableToClose), std::string::npos);
    EXPECT_TRUE(runner.calls().empty());
    EXPECT_FALSE(updatertest::installedIn(testRoot().root()));
}

TEST_F(InstallationTaskTest, FinderThatFailsIsNoClosedManager)
{
    // pgrep ends with status 2 on a pattern it cannot read.
    nuvtest::NamedProcessFinder finder("[");
    const PackageInstaller::Outcome outcome = run(finder);
    EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
    EXPECT_EQ(
        outcome.reason.toStdString(),
        "The printer manager (nuvmanager) cannot be looked for: /usr/bin/pgrep ended with exit status 2");
    EXPECT_EQ(finder.calls(), 1);
    EXPECT_NE(
        logText().find("Unable to look for the printer manager: /usr/bin/pgrep ended with exit status 2"),
        std::string::npos)
        << logText();
    EXPECT_TRUE(runner.calls().empty());
}

} // namespace
