/*
 * Runs PackageInstaller on small Debian packages and a dpkg database in a private root, and
 * compares its result, reason and log with tables of cases. A package goes from buildPackage
 * through install() to an administrator runner: one working in the private root, one without
 * pkexec, or one whose pkexec is a script of the test. Afterwards installedIn asks dpkg what
 * became of it. Loops whose cases change the root call SetUp() again, since gtest calls it once
 * per test. In the time limit test a second thread moves a manual clock while install() blocks.
 */
#include "PackageInstaller.h"
#include "SuitePackages.h"
#include "UpdaterTestEnvironment.h"
#include "com/platform/SystemAdminRunner.h"

#include <nuvara/com/platform/ChildProcess.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>
#include <nuvtest/UpdaterDoubles.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using updatertest::PackageSpec;

// The expectations below spell this value out: 10 minutes is "600.000s" on the timeout command
// line and "10 min" in the reason. The time limit test also compares a case's limit with it to
// decide whether to move the clock, so a change here has to reach all of these.
constexpr auto kLimit = std::chrono::minutes(10);

// gtest makes a new fixture for each test, but the cases inside one test share it. SetUp() renews
// the root; it leaves the packages folder and the runner as they are.
class PackageInstallerTest : public ::testing::Test
{
protected:
    // Also called by the tests themselves between cases, so it has to work on a root that an
    // earlier case has filled. Files outside the four folders removed here stay, which is why the
    // time limit test deletes its pid file itself.
    void SetUp() override
    {
        // dpkg's private root is the suite's root: the reboot flag lands where
        // the installer looks for it.
        dpkgRoot = testRoot().root();
        fs::remove_all(dpkgRoot + "/var/lib/dpkg");
        fs::remove_all(dpkgRoot + "/var/lib/apt");
        fs::remove_all(dpkgRoot + "/run");
        fs::remove_all(dpkgRoot + "/opt/nuvara/share");
        // Has to come after the removal of var/lib/dpkg, or the empty status file that dpkg needs
        // would be deleted with it.
        updatertest::makeDpkgDatabase(dpkgRoot);
    }

    // The installer lives for this one call, so nothing it holds passes from one case to the next.
    // The runner belongs to the caller, who can look at its recorded calls afterwards.
    PackageInstaller::Outcome install(const std::string& package, nuvara::platform::AdminRunner& with,
                                      const PackageInstaller::Programs& programs = {},
                                      std::chrono::milliseconds limit = kLimit)
    {
        PackageInstaller installer(with, programs);
        return installer.install(QString::fromStdString(package), limit);
    }
    PackageInstaller::Outcome install(const std::string& package) { return install(package, runner); }

    // A shell script of the test, made executable.
    std::string script(const std::string& name, const std::string& body)
    {
        const std::string path = packages / name;
        // The temporary stream closes at the end of this statement. The script is therefore
        // complete and no longer open for writing when it is executed; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    // The processes whose pids the script wrote into `file`, one a line.
    static std::vector<pid_t> pidsIn(const std::string& file)
    {
        std::vector<pid_t> pids;
        std::ifstream in(file);
        // Reading stops at the first thing that is no number or at the end of the file. A file
        // that does not exist yet gives an empty list, which lets the time limit test poll with
        // this before the script has started.
        for (pid_t pid = 0; in >> pid;) {
            pids.push_back(pid);
        }
        return pids;
    }

    nuvtest::TempDir packages{"nuvupdate-packages"};
    std::string dpkgRoot;
    nuvtest::PrivateRootAdminRunner runner{testRoot().root()};
};

// apt where it is installed (any path: the file reaches it by an absolute
// path, as one argument), dpkg otherwise and for a name apt would not take as
// a file; either way the package lands in the root, as the suite's own.
TEST_F(PackageInstallerTest, AptOrDpkgInstallsTheSuitePackage)
{
    // The slash makes this a folder and a file in it. The blank, semicolon, command substitution
    // and both kinds of quotes would each change the command if the path ever went through a shell
    // unquoted.
    const std::string odd = packages / "a folder; $(touch x)/it's \"the\" suite-.deb";
    fs::create_directories(fs::path(odd).parent_path());
    // The file and the given path differ in the relative case: the installer gets the relative
    // path, while the expected command holds the absolute one.
    struct Case
    {
        const char* what;
        std::string file;  // where the package is
        std::string given; // the path handed to the installer
        bool aptInstalled;
        const char* tool; // what runs
    };
    const std::string plain = packages / "suite.deb";
    const std::string noSuffix = packages / "suite-package";
    const std::vector<Case> cases = {
        {"apt", plain, plain, true, "/usr/bin/apt-get"},
        {"apt, a relative path", plain, fs::relative(plain).string(), true, "/usr/bin/apt-get"},
        {"apt, blanks, quotes and shell characters", odd, odd, true, "/usr/bin/apt-get"},
        {"apt, a name without .deb", noSuffix, noSuffix, true, "/usr/bin/dpkg"},
        {"no apt", plain, plain, false, "/usr/bin/dpkg"},
        {"no apt, blanks, quotes and shell characters", odd, odd, false, "/usr/bin/dpkg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new root the package of the case before would still be installed, and the
        // checks below would pass even if nothing ran.
        SetUp();
        const fs::path folder = fs::path(c.file).parent_path();
        // buildPackage puts the path between single quotes in a shell command, and the apostrophe
        // in the odd file name would end that quoting. So the package is built under a plain name
        // and then renamed.
        fs::rename(updatertest::buildPackage(folder.string(), "built.deb", {}), c.file);
        PackageInstaller::Programs programs;
        if (!c.aptInstalled) {
            // Nothing is created at this path, so it stands for a machine without apt, whatever
            // the real one has.
            programs.aptGet = QString::fromStdString(packages / "no-apt-get");
        }
        // New for each case, because the whole list of calls is compared below and must hold this
        // case's command alone.
        nuvtest::PrivateRootAdminRunner recorder{dpkgRoot};
        const PackageInstaller::Outcome outcome = install(c.given, recorder, programs);
        EXPECT_EQ(outcome.result, PackageInstaller::kInstalled) << outcome.log.toStdString();
        EXPECT_TRUE(outcome.reason.isEmpty());
        EXPECT_TRUE(fs::exists(dpkgRoot + "/opt/nuvara/share/updated.txt"));
        EXPECT_TRUE(updatertest::installedIn(dpkgRoot));
        // What the programs printed goes to the log.
        EXPECT_NE(outcome.log.indexOf("Unpacking nuvara-velora-suite (2.1.0)"), -1)
            << outcome.log.toStdString();
        // The limit reaches timeout in seconds with three decimals: 10 minutes becomes "600.000s".
        // The tool and its arguments follow as separate elements, so a path with blanks stays one
        // argument.
        std::vector<std::string> expected = {"/usr/bin/timeout", "--verbose", "--kill-after=10s", "600.000s",
                                             c.tool};
        if (std::string(c.tool) == "/usr/bin/apt-get") {
            expected.insert(expected.end(),
                            {"-o", "Dpkg::Use-Pty=0", "install", "-y", fs::absolute(c.file).string()});
        } else {
            expected.insert(expected.end(), {"-i", fs::absolute(c.file).string()});
        }
        // Comparing the whole list also shows that one administrator command was enough; a second
        // one would mean a second password request under pkexec.
        EXPECT_EQ(recorder.calls(), std::vector<std::vector<std::string>>{expected});
        fs::remove(c.file);
    }
    // Had a shell expanded the $(touch x) in the folder name, it would have left this file in the
    // working directory.
    EXPECT_FALSE(fs::exists("x"));
}

// The restart is asked for only when the suite's package asked for it: the
// flag made by its script, or the flag there before with the suite named in
// the list beside it; a flag left by another package is no reason.
TEST_F(PackageInstallerTest, RestartOnlyWhenTheSuiteAsksForIt)
{
    PackageSpec flagging;
    // SetUp() has removed the run folder and this case does not put it back, so the script makes
    // it before touching the flag.
    flagging.postinst = "mkdir -p \"$DPKG_ROOT/run\"\ntouch \"$DPKG_ROOT/run/reboot-required\"";
    PackageSpec naming;
    // Appends, so the list ends up with linux-image-amd64 first and the suite after it: the suite
    // has to be found among other names. The run folder is there already, made by the case.
    naming.postinst = "echo nuvara-velora-suite >> \"$DPKG_ROOT/run/reboot-required.pkgs\"";
    struct Case
    {
        const char* what;
        bool flagBefore;
        PackageSpec spec;
        int result;
    };
    const std::vector<Case> cases = {
        {"the package makes the flag", false, flagging, PackageInstaller::kRestartNeeded},
        {"another package's flag", true, PackageSpec{}, PackageInstaller::kInstalled},
        {"the flag there, the package names itself", true, naming, PackageInstaller::kRestartNeeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.flagBefore) {
            fs::create_directories(dpkgRoot + "/run");
            // Opening the stream is enough to create the empty flag.
            std::ofstream(dpkgRoot + "/run/reboot-required");
            std::ofstream(dpkgRoot + "/run/reboot-required.pkgs") << "linux-image-amd64\n";
        }
        // The same file name serves all cases. buildPackage removes its tree after building, so
        // the postinst of one case does not slip into the next package, which may have none.
        const PackageInstaller::Outcome outcome =
            install(updatertest::buildPackage(packages.path(), "s.deb", c.spec));
        EXPECT_EQ(outcome.result, c.result) << outcome.log.toStdString();
        EXPECT_TRUE(updatertest::installedIn(dpkgRoot));
    }
}

// Files that are not a readable suite package are refused before administrator rights are used:
// the result is kNotInstalled, the reason names the file, and the runner has seen no command.
TEST_F(PackageInstallerTest, AnythingButTheSuitePackageNeverReachesDpkg)
{
    PackageSpec other;
    other.name = "other-package";
    const std::string suite = updatertest::buildPackage(packages.path(), "suite.deb", {});
    const std::string unreadable = packages / "unreadable.deb";
    // The permissions are taken from a copy, since truncatedCopy still has to read the original
    // below.
    fs::copy_file(suite, unreadable);
    fs::permissions(unreadable, fs::perms::none);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"another package", updatertest::buildPackage(packages.path(), "other.deb", other)},
        {"a truncated package", updatertest::truncatedCopy(suite)},
        {"a file that is no package",
         [&] {
             // The text holds the very line a control file would have, so finding the suite's name
             // in the file's bytes must not be enough to accept it.
             std::ofstream(packages / "text.deb") << "Package: nuvara-velora-suite\n";
             return packages / "text.deb";
         }()},
        {"a missing file", packages / "missing.deb"},
        // Root reads any file: only a test run as another user sees this one refused.
        {"an unreadable file", unreadable},
    };
    // There is no SetUp() between these cases: a refused file must leave the root as it was, so
    // there is nothing to renew.
    for (const auto& [what, package] : cases) {
        SCOPED_TRACE(what);
        if (what == "an unreadable file" && ::geteuid() == 0) {
            continue;
        }
        const PackageInstaller::Outcome outcome = install(package);
        EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
        EXPECT_NE(outcome.reason.indexOf(QString::fromStdString(package)), -1)
            << outcome.reason.toStdString();
        EXPECT_TRUE(runner.calls().empty());
        EXPECT_FALSE(fs::exists(dpkgRoot + "/opt/nuvara/share/updated.txt"));
        EXPECT_FALSE(updatertest::installedIn(dpkgRoot, "other-package"));
    }
}

// A failed installation says why in its reason: the first line of the
// programs' output that tells it, whichever program wrote it; the log has the
// whole output.
TEST_F(PackageInstallerTest, FailureReasonIsTheFirstFailingLine)
{
    PackageSpec failing;
    // The message goes to stderr and is expected in the log, while the exit status 3 turns up in
    // the reason, in dpkg's own words.
    failing.postinst = "echo 'the script went wrong' >&2\nexit 3";
    PackageSpec needing;
    needing.depends = "nuvtest-absent (>= 1)";
    struct Case
    {
        const char* what;
        PackageSpec spec;
        bool apt;
        std::string reason;
        const char* inLog;
    };
    // dpkg's first line ends with a colon and gives the cause on the next, indented line. The
    // reason takes both, without the indentation.
    const std::string scriptFailed = "dpkg: error processing package nuvara-velora-suite (--install):\n"
                                     "installed nuvara-velora-suite package post-installation script "
                                     "subprocess returned error exit status 3";
    const std::vector<Case> cases = {
        {"dpkg, a failing script", failing, false, scriptFailed, "the script went wrong"},
        // dpkg's line comes before apt's "E: Sub-process /usr/bin/dpkg returned an error code (1)".
        {"apt, a failing script", failing, true,
         "dpkg: error processing package nuvara-velora-suite (--configure):\n"
         "installed nuvara-velora-suite package post-installation script subprocess returned error exit "
         "status 3",
         "E: Sub-process /usr/bin/dpkg returned an error code (1)"},
        {"apt, a dependency nowhere to be had", needing, true,
         "E: Unable to correct problems, you have held broken packages.",
         "Depends: nuvtest-absent (>= 1) but it is not installable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failing postinst leaves the package half-configured in the database, so the next case
        // needs an empty one.
        SetUp();
        PackageInstaller::Programs programs;
        if (!c.apt) {
            programs.aptGet = QString::fromStdString(packages / "no-apt-get");
        }
        const PackageInstaller::Outcome outcome =
            install(updatertest::buildPackage(packages.path(), "s.deb", c.spec), runner, programs);
        EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
        EXPECT_EQ(outcome.reason.toStdString(), c.reason) << outcome.log.toStdString();
        EXPECT_NE(outcome.log.indexOf(c.inLog), -1) << outcome.log.toStdString();
    }
    EXPECT_FALSE(updatertest::installedIn(dpkgRoot));
}

// Works on text alone, without fixture or dpkg. Warnings and notices are passed over and the first
// error wins, so "W:", "N:", "E: first", "E: second" gives "E: first". A line ending in a colon
// brings the next one along. A signal sent by timeout gives no reason, but its failure to start
// the command does. An empty result means that no line tells why.
TEST(PackageInstallerLines, FirstLineThatTellsWhy)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Reading package lists...\nW: a warning\nN: a notice\nE: first\nE: second\n", "E: first"},
        {"dpkg: warning: downgrading\ndpkg-deb: error: 'x' is not a Debian format archive\n",
         "dpkg-deb: error: 'x' is not a Debian format archive"},
        {"dpkg: dependency problems prevent configuration of p:\n p depends on q; however:\n",
         "dpkg: dependency problems prevent configuration of p:\np depends on q; however:"},
        {"Error executing command as another user: Not authorized\n\nThis incident has been reported.\n",
         "Error executing command as another user: Not authorized"},
        {"timeout: sending signal TERM to command 'apt-get'\n", ""},
        {"timeout: failed to run command '/usr/bin/apt-get': No such file or directory\n",
         "timeout: failed to run command '/usr/bin/apt-get': No such file or directory"},
        {"Setting up p (1.0) ...\n", ""},
        {"", ""},
    };
    for (const auto& [output, line] : cases) {
        EXPECT_EQ(PackageInstaller::failingLine(output).toStdString(), line) << output;
    }
}

// Without a way to administrator rights, or with them refused, nothing is
// installed and the reason says so, not the restart.
TEST_F(PackageInstallerTest, RightsNotGrantedAreTheirOwnReason)
{
    const std::string package = updatertest::buildPackage(packages.path(), "suite.deb", {});
    // A user id other than 0 and a search path with one empty folder give the "no pkexec" case
    // even where the test runs as root or pkexec is installed.
    nuvara::platform::SystemAdminRunner::Environment noPkexec;
    noPkexec.effectiveUid = 1000;
    noPkexec.useProcessPath = false;
    const nuvtest::TempDir empty{"nuvupdate-no-pkexec"};
    noPkexec.searchPath = empty.path();
    nuvara::platform::SystemAdminRunner withoutPkexec(noPkexec);
    // Prints what pkexec prints on a refusal and ends with its status 127. The reason must be the
    // first of these lines, not the closing remark about the incident.
    nuvtest::FakePkexecRunner refusing(
        script("pkexec", "echo 'Error executing command as another user: Not authorized' >&2\necho >&2\n"
                         "echo 'This incident has been reported.' >&2\nexit 127"));
    // Prints nothing, so there is no line to quote and the reason has to be made from the
    // program's name and its exit status, 126.
    nuvtest::FakePkexecRunner dismissed(script("pkexec-dismissed", "exit 126"));
    const std::vector<std::tuple<const char*, nuvara::platform::AdminRunner*, std::string>> cases = {
        {"no pkexec", &withoutPkexec,
         "Administrator rights are needed: this program does not run as root and pkexec (polkit) is not "
         "installed"},
        {"the password refused", &refusing, "Error executing command as another user: Not authorized"},
        {"the request dismissed", &dismissed,
         "Administrator rights were not granted (pkexec-dismissed ended with exit status 126)"},
    };
    for (const auto& [what, admin, reason] : cases) {
        SCOPED_TRACE(what);
        const PackageInstaller::Outcome outcome = install(package, *admin);
        EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
        EXPECT_EQ(outcome.reason.toStdString(), reason) << outcome.log.toStdString();
    }
    // A refusal is final: the installer must not ask for the password a second time.
    EXPECT_EQ(refusing.calls().size(), 1U);
    EXPECT_FALSE(updatertest::installedIn(dpkgRoot));
}

// The limit ends the run as administrator with everything it started: the
// "timeout" inside the rights at the limit, the updater itself when even that
// does not end it (a password request nobody answers, before timeout runs).
TEST_F(PackageInstallerTest, TimeLimitEndsTheElevatedRun)
{
    const std::string pids = packages / "pids";
    // Writes its pid and its child's, then waits for the child.
    const std::string sleeper = "echo $$ >> '" + pids + "'\nsleep 600 &\necho $! >> '" + pids + "'\nwait";
    const std::string package = updatertest::buildPackage(packages.path(), "suite.deb", {});
    PackageSpec hanging;
    // With exec, sleep takes over the shell's pid, so the pid written is that of the process that
    // hangs. Its streams go to /dev/null, so it does not hold open the output it inherited.
    hanging.postinst = "echo $$ >> \"$DPKG_ROOT/pids\"\nexec sleep 600 </dev/null >/dev/null 2>&1";
    const std::string scriptPids = dpkgRoot + "/pids";
    struct Case
    {
        const char* what;
        // A function rather than a result, so that the installation starts after the case's clock
        // and mover thread exist.
        std::function<PackageInstaller::Outcome()> install;
        std::chrono::milliseconds limit;
        const char* inLog;
    };
    nuvtest::FakePkexecRunner unanswered(script("pkexec-unanswered", sleeper));
    // Runs the command it is handed under the same pid, as if the rights had been granted.
    nuvtest::FakePkexecRunner granting(script("pkexec", "exec \"$@\""));
    PackageInstaller::Programs sleepingDpkg;
    sleepingDpkg.aptGet = QString::fromStdString(packages / "no-apt-get");
    sleepingDpkg.dpkg = QString::fromStdString(script("dpkg", sleeper));
    // Waiting ten real minutes is out of the question, so the kLimit cases move the clock and the
    // updater's own limit ends them. The 300 ms case leaves the clock alone and lets the real
    // timeout program end the run, which its line in the log shows.
    const std::vector<Case> cases = {
        {"a password request nobody answers", [&] { return install(package, unanswered, {}, kLimit); },
         kLimit, ""},
        {"an installation past its limit",
         [&] { return install(package, granting, sleepingDpkg, std::chrono::milliseconds(300)); },
         std::chrono::milliseconds(300), "timeout: sending signal TERM"},
        {"a maintainer script that hangs",
         [&] {
             return install(updatertest::buildPackage(packages.path(), "h.deb", hanging), runner, {}, kLimit);
         },
         kLimit, "Setting up nuvara-velora-suite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fs::remove(pids);
        fs::remove(scriptPids);
        nuvtest::ManualClock clock;
        // The updater's own limit passes once the run is under way.
        std::thread mover([&] {
            // A pid in either file shows that the processes to be stopped exist. If none appears
            // within 60 seconds the clock still moves, so install() is not left waiting.
            nuvtest::pollUntil([&] { return !pidsIn(pids).empty() || !pidsIn(scriptPids).empty(); },
                               std::chrono::seconds(60));
            if (c.limit == kLimit) {
                // Twice the grace on top of the limit puts the clock well past the moment at which
                // the updater itself steps in.
                clock.advance(kLimit + 2 * PackageInstaller::kStopGrace);
            }
        });
        const PackageInstaller::Outcome outcome = c.install();
        // The thread uses the clock and this loop's variables by reference, so it has to end
        // before they go.
        mover.join();
        EXPECT_EQ(outcome.result, PackageInstaller::kNotInstalled);
        EXPECT_EQ(outcome.reason.toStdString(), "The installation did not end within " +
                                                    std::string(c.limit == kLimit ? "10 min" : "300 ms") +
                                                    " and was stopped.");
        EXPECT_NE(outcome.log.indexOf(c.inLog), -1) << outcome.log.toStdString();
        std::vector<pid_t> started = pidsIn(pids);
        for (const pid_t pid : pidsIn(scriptPids)) {
            started.push_back(pid);
        }
        // Without a single pid the loop below would check nothing and pass.
        EXPECT_FALSE(started.empty());
        // A stopped process can take a moment to disappear, hence the polling. The SIGKILL
        // afterwards keeps a survivor from sleeping on for 600 seconds when the check fails.
        for (const pid_t pid : started) {
            EXPECT_TRUE(nuvtest::pollUntil([&] { return !nuvara::platform::ChildProcess::isAlive(pid); }))
                << "pid " << pid << " still runs";
            ::kill(pid, SIGKILL);
        }
    }
    // The last case was stopped in its postinst, with the files already unpacked, so it is the
    // status in the database that tells it from a finished installation.
    EXPECT_FALSE(updatertest::installedIn(dpkgRoot));
}

} // namespace
