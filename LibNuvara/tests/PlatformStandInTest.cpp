#include "com/platform/ProcessServiceLauncher.h"
#include "com/platform/SystemAdminRunner.h"
#include "nuvtest/FakeAdminRunner.h"
#include <nuvara/com/NuvService.h>
#include <nuvara/com/platform/ChildProcess.h>

#include "nuvtest/ArgvEcho.h"
#include "nuvtest/Poll.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nuvara::platform::ChildProcess;
using nuvara::platform::ProcessServiceLauncher;
using nuvara::platform::ServiceLauncher;
using nuvara::platform::SystemAdminRunner;
using nuvtest::FakeAdminRunner;
namespace fs = std::filesystem;

// Arguments that a shell would turn into commands, expansions or several words.
const std::vector<std::string> kHostileArguments = {
    "; rm -rf /", "$(touch PWNED)", "`touch PWNED`", "a b  c", "'single'", "\"double\"", "back\\slash",
    "*",          "$HOME",          "line\nbreak",   "",       "--exit=3", "|| true &",
};

SystemAdminRunner::Environment environment(long euid, const std::string& searchPath)
{
    SystemAdminRunner::Environment env;
    env.effectiveUid = euid;
    env.useProcessPath = false;
    env.searchPath = searchPath;
    return env;
}

// --- Administrator runner -----------------------------------------------------

class AdminRunnerTest : public ::testing::Test
{
protected:
    std::vector<std::string> echoCommand(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> argv = {nuvtest::argvEchoProgram(), out_};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return argv;
    }

    nuvtest::TempDir dir_{"nuvadmin"};
    std::string out_ = dir_ / "argv";
    std::string noPkexec_ = dir_.path(); // searched, holds no pkexec
};

TEST_F(AdminRunnerTest, RootRunsTheArgumentVectorDirectlyAndLiterally)
{
    const SystemAdminRunner runner(environment(0, noPkexec_));
    const std::vector<std::string> argv = echoCommand(kHostileArguments);
    std::string error;
    EXPECT_EQ(runner.elevate(argv, &error), argv);

    // The program runs in this folder: a shell would create PWNED here.
    const fs::path before = fs::current_path();
    fs::current_path(dir_.path());
    const int status = runner.run(argv, &error);
    fs::current_path(before);
    EXPECT_EQ(status, 0) << error;
    EXPECT_EQ(nuvtest::readEchoedArguments(out_), kHostileArguments);
    EXPECT_FALSE(fs::exists(dir_ / "PWNED"));
}

TEST_F(AdminRunnerTest, ExitStatusOfTheProgramIsTheAnswer)
{
    const SystemAdminRunner runner(environment(0, noPkexec_));
    std::vector<std::string> argv = {nuvtest::argvEchoProgram(), "--exit=7", out_};
    EXPECT_EQ(runner.run(argv), 7);
    std::string error;
    EXPECT_EQ(runner.run({dir_ / "missing-program"}, &error), -1);
    EXPECT_NE(error.find("missing-program"), std::string::npos) << error;
    EXPECT_EQ(runner.run({}, &error), -1);
}

TEST_F(AdminRunnerTest, WithoutRootGoesThroughPkexecWithTheSameVector)
{
    // A pkexec that runs its arguments as given, standing in for polkit's.
    const std::string bin = dir_ / "bin";
    fs::create_directories(bin);
    fs::create_symlink(nuvtest::argvEchoProgram(), bin + "/pkexec");
    const SystemAdminRunner runner(environment(1000, "relative/bin:" + bin));
    EXPECT_EQ(runner.findPkexec(), bin + "/pkexec");

    const std::vector<std::string> argv = {"/usr/bin/launcher", "start", "com.nuvara.nuvservice; reboot"};
    std::string error;
    std::vector<std::string> expected = {bin + "/pkexec"};
    expected.insert(expected.end(), argv.begin(), argv.end());
    EXPECT_EQ(runner.elevate(argv, &error), expected);

    // pkexec receives the program and each argument as one argument of its own.
    std::vector<std::string> run = {out_};
    run.insert(run.end(), kHostileArguments.begin(), kHostileArguments.end());
    EXPECT_EQ(runner.run(run, &error), 0) << error;
    EXPECT_EQ(nuvtest::readEchoedArguments(out_), kHostileArguments);
}

TEST_F(AdminRunnerTest, NeitherRootNorPkexecIsAClearFailure)
{
    for (const std::string& path : {noPkexec_, std::string()}) {
        const SystemAdminRunner runner(environment(1000, path));
        std::string error;
        EXPECT_TRUE(runner.elevate(echoCommand({"x"}), &error).empty()) << path;
        EXPECT_NE(error.find("not run as root and pkexec (polkit) is not installed"), std::string::npos)
            << error;
        error.clear();
        EXPECT_EQ(runner.run(echoCommand({"x"}), &error), -1);
        EXPECT_NE(error.find("pkexec"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(out_));
    }

    // A pkexec found through a relative PATH entry would depend on the folder
    // the program runs in: it does not count.
    fs::create_directories(dir_ / "rel");
    fs::create_symlink(nuvtest::argvEchoProgram(), dir_ / "rel/pkexec");
    const fs::path before = fs::current_path();
    fs::current_path(dir_.path());
    const SystemAdminRunner runner(environment(1000, "rel:"));
    const std::string found = runner.findPkexec();
    std::string error;
    const bool refused = runner.elevate(echoCommand({"x"}), &error).empty();
    fs::current_path(before);
    EXPECT_EQ(found, "");
    EXPECT_TRUE(refused);
}

// --- Service launcher -------------------------------------------------------------

class ServiceLauncherTest : public ::testing::Test
{
protected:
    std::string pidFile() const { return root_.real(ProcessServiceLauncher::pidPath(label_)); }
    long pidInFile() const
    {
        std::ifstream in(pidFile());
        long pid = -1;
        in >> pid;
        return pid;
    }
    void registerEcho(const std::vector<std::string>& options)
    {
        std::vector<std::string> argv = {nuvtest::argvEchoProgram()};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(out_);
        argv.push_back("started by label");
        argv.push_back("$(touch PWNED)");
        std::string error;
        ASSERT_TRUE(ProcessServiceLauncher::registerJob(label_, argv, &error)) << error;
    }

    nuvtest::TestRoot root_{"nuvlaunch"};
    std::string out_ = root_.base() + "/argv";
    std::string label_ = "com.nuvara.nuvservice";
    FakeAdminRunner admin_;
};

TEST_F(ServiceLauncherTest, StartsByLabelRecordsThePidAndStops)
{
    registerEcho({"--linger"});
    ProcessServiceLauncher launcher(admin_);
    EXPECT_FALSE(launcher.isRunning(label_));

    ASSERT_EQ(launcher.start(label_), ServiceLauncher::kExitOk);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return fs::exists(out_); }));
    EXPECT_EQ(nuvtest::readEchoedArguments(out_),
              (std::vector<std::string>{"started by label", "$(touch PWNED)"}));
    // Started with administrator rights, from the job's argument vector.
    ASSERT_EQ(admin_.calls().size(), 1u);
    EXPECT_EQ(admin_.calls()[0].front(), nuvtest::argvEchoProgram());

    const long pid = pidInFile();
    EXPECT_GT(pid, 0);
    EXPECT_EQ(launcher.runningPid(label_), pid);
    EXPECT_TRUE(launcher.isRunning(label_));
    EXPECT_TRUE(ChildProcess::isAlive(static_cast<pid_t>(pid)));

    // Starting a running job starts nothing more.
    EXPECT_EQ(launcher.start(label_), ServiceLauncher::kExitOk);
    EXPECT_EQ(pidInFile(), pid);
    EXPECT_EQ(admin_.calls().size(), 1u);

    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitOk);
    EXPECT_FALSE(launcher.isRunning(label_));
    EXPECT_FALSE(fs::exists(pidFile()));
    EXPECT_FALSE(ChildProcess::isAlive(static_cast<pid_t>(pid)));
    // Stopping a job that does not run is no failure.
    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitOk);
}

TEST_F(ServiceLauncherTest, TheSuitesProgramIsTakenFromTheRoot)
{
    // The job names the installed program; the one run is the root's copy.
    const std::string installed = "/opt/nuvara/bin/nuvservice";
    fs::create_directories(fs::path(root_.real(installed)).parent_path());
    fs::copy_file(nuvtest::argvEchoProgram(), root_.real(installed));
    std::string error;
    ASSERT_TRUE(ProcessServiceLauncher::registerJob(label_, {installed, out_, "from the root"}, &error))
        << error;
    ProcessServiceLauncher launcher(admin_);

    ASSERT_EQ(launcher.start(label_), ServiceLauncher::kExitOk);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return fs::exists(out_); }));
    EXPECT_EQ(nuvtest::readEchoedArguments(out_), (std::vector<std::string>{"from the root"}));
    ASSERT_EQ(admin_.calls().size(), 1u);
    EXPECT_EQ(admin_.calls()[0].front(), root_.real(installed));
    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitOk);
}

TEST_F(ServiceLauncherTest, AProgramIgnoringSigtermIsKilledAfterTheGraceTime)
{
    registerEcho({"--linger", "--ignore-term"});
    ProcessServiceLauncher launcher(admin_, 200);
    ASSERT_EQ(launcher.start(label_), ServiceLauncher::kExitOk);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return fs::exists(out_); }));
    const long pid = pidInFile();
    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitOk);
    EXPECT_FALSE(ChildProcess::isAlive(static_cast<pid_t>(pid)));
    EXPECT_FALSE(launcher.isRunning(label_));
}

TEST_F(ServiceLauncherTest, StalePidFilesNeverNameAnotherProcess)
{
    registerEcho({"--linger"});
    ProcessServiceLauncher launcher(admin_);

    // A pid that has ended.
    const pid_t ended = ChildProcess::spawn({"/bin/true"}, false, nullptr);
    ASSERT_GT(ended, 0);
    ChildProcess::wait(ended);
    std::ofstream(pidFile()) << ended << "\n";
    EXPECT_FALSE(launcher.isRunning(label_));
    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitOk);
    EXPECT_FALSE(fs::exists(pidFile()));

    // A live process that is not the job's (this test program, under another start time).
    std::ofstream(pidFile()) << ::getpid() << " 1\n";
    EXPECT_FALSE(launcher.isRunning(label_));
    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitOk); // and this program still runs
    EXPECT_EQ(launcher.start(label_), ServiceLauncher::kExitOk);
    EXPECT_NE(pidInFile(), static_cast<long>(::getpid()));
    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitOk);
}

TEST_F(ServiceLauncherTest, FailuresLeaveNothingRunning)
{
    ProcessServiceLauncher launcher(admin_);
    // No job for the label.
    EXPECT_EQ(launcher.start(label_), ServiceLauncher::kExitUnknownJob);
    EXPECT_EQ(launcher.stop(label_), ServiceLauncher::kExitUnknownJob);

    // Labels become file names.
    for (const std::string& bad :
         {std::string(), std::string("../x"), std::string("a/b"), std::string(".hidden"), std::string("a b"),
          std::string("a\nb"), std::string("a..b")}) {
        EXPECT_FALSE(ProcessServiceLauncher::isValidLabel(bad)) << bad;
        EXPECT_EQ(launcher.start(bad), ServiceLauncher::kExitUnknownJob) << bad;
        EXPECT_EQ(launcher.stop(bad), ServiceLauncher::kExitUnknownJob) << bad;
        EXPECT_FALSE(ProcessServiceLauncher::registerJob(bad, {"/bin/true"}, nullptr)) << bad;
    }
    std::string error;
    EXPECT_FALSE(ProcessServiceLauncher::registerJob(label_, {"relative/program"}, &error));
    EXPECT_FALSE(ProcessServiceLauncher::registerJob(label_, {"/bin/echo", "two\nlines"}, &error));
    EXPECT_FALSE(ProcessServiceLauncher::registerJob(label_, {}, &error));

    // A job file that names no absolute program.
    fs::create_directories(root_.real(ProcessServiceLauncher::kJobFolder));
    std::ofstream(root_.real(ProcessServiceLauncher::jobPath(label_))) << "relative/program\n";
    EXPECT_EQ(launcher.start(label_), ServiceLauncher::kExitFailure);

    // No administrator rights.
    registerEcho({"--linger"});
    admin_.refuse("no way to get administrator rights");
    EXPECT_EQ(launcher.start(label_), ServiceLauncher::kExitFailure);
    EXPECT_FALSE(fs::exists(pidFile()));

    // A program that cannot be started.
    FakeAdminRunner granting;
    ProcessServiceLauncher other(granting);
    ASSERT_TRUE(ProcessServiceLauncher::registerJob(label_, {root_.base() + "/missing"}, &error)) << error;
    EXPECT_EQ(other.start(label_), ServiceLauncher::kExitFailure);
    EXPECT_FALSE(fs::exists(pidFile()));
    EXPECT_FALSE(other.isRunning(label_));
}

TEST(ServiceLauncherRunFolder, NoWritableRunFolderStartsNothing)
{
    nuvtest::TestRoot root("nuvlaunch", {"/etc/printers"}); // no /var/run
    const std::string out = root.base() + "/argv";
    std::string error;
    ASSERT_TRUE(ProcessServiceLauncher::registerJob("com.nuvara.nuvservice",
                                                    {nuvtest::argvEchoProgram(), "--linger", out}, &error))
        << error;
    FakeAdminRunner admin;
    ProcessServiceLauncher launcher(admin);
    EXPECT_EQ(launcher.start("com.nuvara.nuvservice"), ServiceLauncher::kExitFailure);
    // The program would write down its arguments at once: it never does.
    EXPECT_FALSE(nuvtest::pollUntil([&] { return fs::exists(out); }, std::chrono::milliseconds(300)));
}

TEST_F(ServiceLauncherTest, ServiceClientStartsAndStopsThroughTheLauncher)
{
    registerEcho({"--linger"});
    ProcessServiceLauncher launcher(admin_);
    nuvara::NuvService service;
    service.setServiceLauncher(&launcher);
    EXPECT_TRUE(service.start());
    EXPECT_TRUE(launcher.isRunning("com.nuvara.nuvservice"));
    EXPECT_TRUE(service.stop());
    EXPECT_FALSE(launcher.isRunning("com.nuvara.nuvservice"));

    service.initFromBrand(nuvara::Brand(nuvara::Brand::HLMS)); // no job for com.holma.nuvservice
    EXPECT_FALSE(service.start());
}

} // namespace
