#include "PackageInstaller.h"
#include "SuitePackages.h"
#include "UpdaterTestEnvironment.h"

#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>
#include <nuvtest/UpdaterDoubles.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using updatertest::PackageSpec;

class PackageInstallerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // dpkg's private root is the suite's root: the reboot flag lands where
        // the installer looks for it.
        dpkgRoot = testRoot().root();
        fs::remove_all(dpkgRoot + "/var/lib/dpkg");
        fs::remove_all(dpkgRoot + "/run");
        fs::remove_all(dpkgRoot + "/opt/nuvara/share");
        updatertest::makeDpkgDatabase(dpkgRoot);
    }

    PackageInstaller::Outcome install(const std::string& package)
    {
        PackageInstaller installer(runner);
        return installer.install(QString::fromStdString(package), std::chrono::minutes(10));
    }

    nuvtest::TempDir packages{"nuvupdate-packages"};
    std::string dpkgRoot;
    nuvtest::PrivateRootAdminRunner runner{testRoot().root()};
};

TEST_F(PackageInstallerTest, SuitePackageIsInstalledIntoTheRoot)
{
    const std::string package = updatertest::buildPackage(packages.path(), "suite.deb", {});
    const PackageInstaller::Outcome outcome = install(package);
    EXPECT_EQ(outcome.result, PackageInstaller::kInstalled) << outcome.log.toStdString();
    EXPECT_TRUE(fs::exists(dpkgRoot + "/opt/nuvara/share/updated.txt"));
    EXPECT_TRUE(updatertest::installedIn(dpkgRoot));
    const std::vector<std::vector<std::string>> expected = {{"/usr/bin/dpkg", "-i", package}};
    EXPECT_EQ(runner.calls(), expected);
}

TEST_F(PackageInstallerTest, RebootAskedForByThePackageNeedsARestart)
{
    PackageSpec spec;
    spec.postinst = "mkdir -p \"$DPKG_ROOT/run\"\ntouch \"$DPKG_ROOT/run/reboot-required\"";
    const PackageInstaller::Outcome outcome =
        install(updatertest::buildPackage(packages.path(), "reboot.deb", spec));
    EXPECT_EQ(outcome.result, PackageInstaller::kRestartNeeded) << outcome.log.toStdString();
    EXPECT_TRUE(updatertest::installedIn(dpkgRoot));
}

TEST_F(PackageInstallerTest, AnythingButTheSuitePackageNeverReachesDpkg)
{
    PackageSpec other;
    other.name = "other-package";
    const std::string suite = updatertest::buildPackage(packages.path(), "suite.deb", {});
    const std::string unreadable = packages / "unreadable.deb";
    fs::copy_file(suite, unreadable);
    fs::permissions(unreadable, fs::perms::none);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"another package", updatertest::buildPackage(packages.path(), "other.deb", other)},
        {"a truncated package", updatertest::truncatedCopy(suite)},
        {"a file that is no package",
         [&] {
             std::ofstream(packages / "text.deb") << "Package: nuvara-velora-suite\n";
             return packages / "text.deb";
         }()},
        {"a missing file", packages / "missing.deb"},
        // Root reads any file: only a test run as another user sees this one refused.
        {"an unreadable file", unreadable},
    };
    for (const auto& [what, package] : cases) {
        SCOPED_TRACE(what);
        if (what == "an unreadable file" && ::geteuid() == 0) {
            continue;
        }
        const PackageInstaller::Outcome outcome = install(package);
        EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
        EXPECT_FALSE(outcome.log.isEmpty());
        EXPECT_TRUE(runner.calls().empty());
        EXPECT_FALSE(fs::exists(dpkgRoot + "/opt/nuvara/share/updated.txt"));
        EXPECT_FALSE(updatertest::installedIn(dpkgRoot, "other-package"));
    }
}

TEST_F(PackageInstallerTest, FailingMaintainerScriptIsAFailure)
{
    PackageSpec spec;
    spec.postinst = "exit 3";
    const PackageInstaller::Outcome outcome =
        install(updatertest::buildPackage(packages.path(), "fails.deb", spec));
    EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
    EXPECT_NE(outcome.log.indexOf("exit status 1"), -1) << outcome.log.toStdString();
    EXPECT_FALSE(updatertest::installedIn(dpkgRoot));
}

TEST_F(PackageInstallerTest, DpkgStillRunningAtTheLimitIsStopped)
{
    nuvtest::ManualClock clock;
    PackageSpec spec;
    // The script's sleep outlives the killed dpkg: it leaves its pid behind to be stopped.
    spec.postinst = "echo $$ > \"$DPKG_ROOT/postinst.pid\"\nexec sleep 600 </dev/null >/dev/null 2>&1";
    const std::string package = updatertest::buildPackage(packages.path(), "hangs.deb", spec);
    // The limit passes once the package's script is running.
    std::error_code ignored;
    std::thread mover([&] {
        nuvtest::pollUntil(
            [&] {
                const auto size = fs::file_size(dpkgRoot + "/postinst.pid", ignored);
                return !ignored && size > 0;
            },
            std::chrono::seconds(60));
        clock.advance(std::chrono::minutes(10));
    });
    const PackageInstaller::Outcome outcome = install(package);
    mover.join();
    pid_t script = 0;
    std::ifstream(dpkgRoot + "/postinst.pid") >> script;
    if (script > 0) {
        ::kill(script, SIGKILL);
    }
    EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
    EXPECT_NE(outcome.log.indexOf("did not end in time"), -1) << outcome.log.toStdString();
    EXPECT_FALSE(updatertest::installedIn(dpkgRoot));
}

} // namespace
