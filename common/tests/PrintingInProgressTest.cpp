#include <nuvcommon/ChildProgram.h>
#include <nuvcommon/Utils.h>

#include <nuvemu/Emulator.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/TestRoot.h>
#include <nuvtest/ThreadSanitizer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

// What lpstat's standard output tells of a queue.
TEST(LpstatOutput, IdleOrDisabledOrPrinting)
{
    struct Case
    {
        const char* output;
        bool printing;
    };
    const Case cases[] = {
        {"printer Q is idle.  enabled since Mon 28 Dec 2026 04:00:00 AM UTC\n", false},
        {"printer Q disabled since Mon 28 Dec 2026 04:00:00 AM UTC -\n\tPaused\n", false},
        {"Q-12 user 1024 Mon 28 Dec 2026\nprinter Q now printing Q-12.  enabled since Mon\n", true},
        // Another queue's idle line says nothing of this one.
        {"printer Q2 is idle.  enabled since Mon\nprinter Q now printing Q-3.\n", true},
        {"printer Q is printing something new\n", true},
        // No line of the queue's own: no such queue (lpstat complains on its
        // error output), even when other queues' jobs are listed.
        {"", false},
        {" \n\n", false},
        {"BusyQ-1 user 1024 Mon 28 Dec 2026\n", false},
        {"printer q is idle.  enabled since Mon\n", false},
        {"printer QQ now printing QQ-1.\n", false},
        {"the printer Q is idle.\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::lpstatShowsPrinting(c.output, "Q"), c.printing) << c.output;
    }
}

// lpstat replaced by a script of the test's own, first on the PATH.
class StubLpstat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* path = std::getenv("PATH")) {
            previousPath_ = path;
        }
        ::setenv("PATH", (folder_.path() + ":" + previousPath_).c_str(), 1);
        ::setenv("SOFTWARE", "from-the-parent", 1);
    }
    void TearDown() override
    {
        ::setenv("PATH", previousPath_.c_str(), 1);
        ::unsetenv("SOFTWARE");
        ChildProgram::installWait({});
    }

    void writeLpstat(const std::string& body)
    {
        const std::string path = folder_.path() + "/lpstat";
        nuvtest::writeFile(path, "#!/bin/sh\n" + body);
        ::chmod(path.c_str(), 0755);
    }
    std::string file(const char* name) const { return folder_.path() + "/" + name; }

    nuvtest::TempDir folder_{"nuvlpstat"};
    nuvtest::TempDir logs_{"nuvlpstatlog"};
    std::string previousPath_;
};

TEST_F(StubLpstat, ChildGetsTheArgumentVectorAndLangC)
{
    writeLpstat("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + file("args") +
                "\nprintf '%s|%s\\n' \"$LANG\" \"${SOFTWARE-unset}\" > " + file("env") +
                "\necho \"printer $3 is idle.  enabled since Mon\"\n");
    // A name that a shell would split or run is one argument here.
    for (const std::string& name : {std::string("Q"), "My Queue; touch " + file("ran")}) {
        EXPECT_FALSE(Utils::hasPrintingInProgress(QString::fromStdString(name))) << name;
        EXPECT_EQ(nuvtest::readFile(file("args")), "-o\n-p\n" + name + "\n");
        EXPECT_EQ(nuvtest::readFile(file("env")), "C|\n");
    }
    EXPECT_FALSE(std::filesystem::exists(file("ran")));
}

TEST_F(StubLpstat, PrintingLineMeansPrinting)
{
    writeLpstat("echo 'Q-7 user 2048 Mon'\necho 'printer Q now printing Q-7.  enabled since Mon'\n");
    EXPECT_TRUE(Utils::hasPrintingInProgress("Q"));
}

// An lpstat that never ends: the full wait is asked for, the answer is
// false with the error line, and the child does not outlive the call.
TEST_F(StubLpstat, HangingLpstatAnswersFalse)
{
    writeLpstat("echo $$ > " + file("pid") + "\nexec sleep 1000\n");
    int askedWait = -1;
    ChildProgram::installWait([&](QProcess& process, int milliseconds) {
        askedWait = milliseconds;
        // Until the script has written its pid, so that it is known to run:
        // the file exists as soon as the shell opens it, its line comes after.
        for (int i = 0; i < 3000 && nuvtest::readFile(file("pid")).find('\n') == std::string::npos; ++i) {
            process.waitForFinished(10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    });
    nuvtest::LogCapture capture(logs_.path() + "/log");

    EXPECT_FALSE(Utils::hasPrintingInProgress("Q"));

    EXPECT_EQ(askedWait, 30000);
    EXPECT_TRUE(capture.logged("E Unable to get job statistics for printer :`Q`")) << capture.text();
    const std::string pid = nuvtest::readFile(file("pid"));
    ASSERT_FALSE(pid.empty());
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(std::stoi(pid))));
}

TEST_F(StubLpstat, MissingLpstatAnswersFalse)
{
    ::setenv("PATH", folder_.path().c_str(), 1);
    nuvtest::LogCapture capture(logs_.path() + "/log");
    EXPECT_FALSE(Utils::hasPrintingInProgress("Q"));
    EXPECT_TRUE(capture.logged("E Unable to get job statistics for printer :`Q`")) << capture.text();
}

// The real lpstat against a private cupsd.
class PrintingInProgressOnCups : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { nuvtest::SuiteCupsd::start(); }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }

    nuvtest::SuiteCupsd::Queues queues_;
    nuvtest::TempDir logs_{"nuvlpstatlog"};
};

TEST_F(PrintingInProgressOnCups, QueueStates)
{
    if (nuvtest::kThreadSanitized)
        GTEST_SKIP() << "QProcess starts lpstat from a process that runs the emulator's threads, and "
                        "ThreadSanitizer stops the child of such a fork";
    nuvemu::Emulator idle;
    queues_.add("IdleQ", idle.uri(), "");
    queues_.add("DisabledQ", idle.uri(), "");
    nuvtest::SuiteCupsd::cupsd().pauseQueue("DisabledQ");
    // A printer that takes the job's connection and never answers keeps the
    // job processing.
    nuvemu::Emulator silent;
    silent.printer().faultAlways(nuvemu::Fault::noAnswer(std::chrono::minutes(10)));
    queues_.add("BusyQ", silent.uri(), "");
    nuvtest::SuiteCupsd::cupsd().submitJob("BusyQ");
    nuvtest::SuiteCupsd::cupsd().waitForState("BusyQ", nuvtest::PrivateCupsd::kProcessing);

    {
        nuvtest::LogCapture trace(logs_.path() + "/trace", Poco::Message::PRIO_TRACE, "%t",
                                  Poco::Message::PRIO_TRACE);
        EXPECT_FALSE(Utils::hasPrintingInProgress("IdleQ"));
        EXPECT_TRUE(trace.loggedContaining("lpstat output: ")) << trace.text();
        EXPECT_TRUE(trace.loggedContaining("printer IdleQ is idle.")) << trace.text();
    }
    EXPECT_FALSE(Utils::hasPrintingInProgress("DisabledQ"));
    EXPECT_TRUE(Utils::hasPrintingInProgress("BusyQ"));

    nuvtest::LogCapture capture(logs_.path() + "/log");
    // BusyQ's job is listed all the same.
    EXPECT_FALSE(Utils::hasPrintingInProgress("NoSuchQ"));
    EXPECT_TRUE(capture.logged("W lpstat knows no printer `NoSuchQ`")) << capture.text();
}

} // namespace
