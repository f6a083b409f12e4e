// The network installation wizard as the built program "nuvmanager -n",
// offscreen in a private root, inside a network namespace of the test: the
// emulated printer answers the program's discovery, then (once the discovery
// has let go of TCP port 9100) listens on 9100 itself. A scripted user (a Qt
// input plugin the program loads) walks the Ethernet route: the type, the
// printer picked from the discovery's list, its address changed, the queue
// made by the real lpadmin in a private cupsd with the suite's PPDs, Finish.
// The test holds the user back (the steps are a file it appends to) until
// the printer listens.

#include "ManagerProgram.h"
#include "NetworkQueues.h"

#include <nuvemu/DiscoveryResponder.h>
#include <nuvemu/Printer.h>
#include <nuvemu/TcpServer.h>
#include <nuvtest/NetNamespace.h>
#include <nuvtest/Poll.h>
#include <nuvtest/PrivateCupsd.h>
#include <nuvtest/Skip.h>
#include <nuvtest/ThreadSanitizer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nuvtest::NetNamespace;

// A guard against a hang only.
constexpr auto kHangGuard = 60s;

constexpr const char* kInstalled = "Your printer has been successfully installed.";

// One step the scripted user did: the program, its process and the step.
struct Step
{
    std::string program;
    long long pid = -1;
    std::string step;
};

std::vector<Step> stepsIn(const std::string& record)
{
    std::vector<Step> steps;
    if (!fs::exists(record)) {
        return steps;
    }
    std::istringstream lines(nuvtest::readFile(record));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Step step;
        words >> step.program >> step.pid;
        std::getline(words >> std::ws, step.step);
        steps.push_back(step);
    }
    return steps;
}

class NetworkWizardProgram : public managertest::ManagerProgram
{
protected:
    // The stand-in the launcher starts as the manager, and the scripted user
    // in the program's environment.
    void prepareUser()
    {
        if (nuvtest::kThreadSanitized) {
            GTEST_SKIP() << "the program runs the discovery's threads beside Qt's own, which ThreadSanitizer "
                            "does not see through in a Qt built without it";
        }
        const std::string plugin =
            std::string(NUVTEST_USER_PLUGIN_PATH) + "/generic/libnuvtest_scripted_user.so";
        if (!fs::exists(plugin)) {
            GTEST_SKIP() << "the scripted user's plugin is not built: " << plugin;
        }
        const std::string standIn = root_.real("/opt/nuvara/bin/nuvmanager");
        nuvtest::writeFile(standIn, "#!/bin/sh\necho \"started$*\" >> '" + started_ + "'\n");
        ::chmod(standIn.c_str(), 0755);
        env_.insert("QT_PLUGIN_PATH", NUVTEST_USER_PLUGIN_PATH);
        env_.insert("QT_QPA_GENERIC_PLUGINS", "nuvtestuser");
        env_.insert("NUVTEST_USER_SCRIPT", QString::fromStdString(script_));
        env_.insert("NUVTEST_USER_RECORD", QString::fromStdString(record_));
    }

    // Inside the namespace, besides the user: the scheduler with the
    // suite's back end and filter, and the PPDs in the root.
    void prepare()
    {
        prepareUser();
        if (IsSkipped()) {
            return;
        }
        const std::string unavailable = nuvtest::PrivateCupsd::unavailableReason();
        if (!unavailable.empty()) {
            NUVTEST_SKIP_UNLESS_CI("no private cupsd: " + unavailable);
        }
        cupsd_.emplace();
        cupsd_->start();
        cupsd_->installBackend("nuvsrv", NUVMANAGER_NETWORK_BACKEND);
        cupsd_->installFilter("nuvrasterizer", NUVMANAGER_NETWORK_RASTERIZER);
        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT"}) {
            if (const char* value = std::getenv(name)) {
                env_.insert(name, value);
            }
        }
        networktest::installPpds(NUVMANAGER_NETWORK_PPD_DIR);
    }

    // Gives the scripted user its next steps.
    void allow(const std::vector<std::string>& steps) const
    {
        std::ofstream file(script_, std::ios::app);
        for (const std::string& step : steps) {
            file << step << "\n";
        }
    }

    // Waits until the user did `step`; false when the program ended first.
    bool waitForStep(QProcess* program, const std::string& step) const
    {
        return nuvtest::pollUntil(
                   [&] {
                       for (const Step& done : stepsIn(record_)) {
                           if (done.step == step) {
                               return true;
                           }
                       }
                       return program->state() == QProcess::NotRunning;
                   },
                   kHangGuard) &&
               program->state() != QProcess::NotRunning;
    }

    // The printer on TCP 9100 once the program's discovery let go of it.
    bool listenOn9100()
    {
        return nuvtest::pollUntil(
            [this] {
                try {
                    server_.emplace(printer_, 9100);
                    return true;
                } catch (const std::system_error&) {
                    return false;
                }
            },
            kHangGuard);
    }

    std::string diagnostics(QProcess* program) const
    {
        const std::string log = logFile("nuvmanager_netwiz.log");
        return "steps done:\n" + (fs::exists(record_) ? nuvtest::readFile(record_) : std::string()) +
               "\nprogram's error output:\n" + standardError(program) + "\nwizard's log:\n" +
               (fs::exists(log) ? nuvtest::readFile(log) : std::string());
    }

    std::optional<nuvtest::PrivateCupsd> cupsd_;
    nuvemu::Printer printer_;
    std::optional<nuvemu::TcpServer> server_;
    std::string script_ = root_.base() + "/user-script.txt";
    std::string record_ = root_.base() + "/user-record.txt";
    std::string started_ = root_.base() + "/started.txt";
};

// The Ethernet route end to end, the printer given a new fixed address: the
// printer gets exactly one "Pip;10.0.0.9" while reserved, the queue
// "Nuvara_Corvel_2" goes to that address, not shared; Finish ends the
// program, which with "-o" starts the manager (the root's program, with no
// arguments) and without it starts nothing.
TEST_F(NetworkWizardProgram, EthernetRouteMakesTheQueueAndFinishEnds)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);
    prepare();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    nuvemu::DiscoveryResponder::Options responderOptions;
    responderOptions.hostName = "corvel-lab";
    responderOptions.dhcp = false;
    nuvemu::DiscoveryResponder responder(printer_, responderOptions);

    struct Case
    {
        std::vector<std::string> args;
        bool managerStarted;
    };
    const Case cases[] = {
        {{"-n"}, false},
        {{"-n", "-o"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size() == 1 ? "-n" : "-n -o");
        for (const std::string& path : {script_, record_, started_}) {
            fs::remove(path);
        }
        for (const std::string& name : networktest::queueNames()) {
            cupsd_->removeQueue(name);
        }
        server_.reset();
        printer_.clearRecord();
        printer_.update([](nuvemu::PrinterState& state) {
            state.ipAddress = "127.0.0.1";
            state.settings.dhcp = false;
        });

        const std::vector<std::string> untilPicked = {
            "click Wired Ethernet network installation",
            "click Next",
            "select corvel-lab",
        };
        allow(untilPicked);
        QProcess* program = start(c.args);
        const qint64 pid = program->processId();
        ASSERT_TRUE(waitForStep(program, "select corvel-lab")) << diagnostics(program);
        ASSERT_TRUE(listenOn9100()) << diagnostics(program);
        // Each page shown before its step ("see"), so that no click lands on
        // the page before.
        const std::vector<std::string> toTheEnd = {
            "click Next",   "see Select how the printer gets its IP address:",
            "click Next",   "edit 127.0.0.1=>10.0.0.9",
            "click Next",   std::string("see ") + kInstalled,
            "click Finish",
        };
        allow(toTheEnd);
        ASSERT_TRUE(program->waitForFinished(static_cast<int>(std::chrono::milliseconds(kHangGuard).count())))
            << diagnostics(program);
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0) << diagnostics(program);

        // Every step, in order, by the program itself.
        std::vector<std::string> expected = untilPicked;
        expected.insert(expected.end(), toTheEnd.begin(), toTheEnd.end());
        std::vector<std::string> done;
        for (const Step& step : stepsIn(record_)) {
            EXPECT_EQ(step.program, "nuvmanager");
            EXPECT_EQ(step.pid, pid);
            done.push_back(step.step);
        }
        EXPECT_EQ(done, expected);

        // The printer's record and the queue.
        EXPECT_EQ(networktest::reservedFor(printer_, "Pip;10.0.0.9"), std::vector<bool>{true});
        EXPECT_EQ(networktest::reservedFor(printer_, "Pip;dhcp"), std::vector<bool>{});
        EXPECT_EQ(printer_.state().ipAddress, "10.0.0.9");
        EXPECT_EQ(networktest::queueNames(), std::vector<std::string>{"Nuvara_Corvel_2"});
        const auto options = networktest::queueOptions("Nuvara_Corvel_2");
        EXPECT_EQ(options.count("device-uri") ? options.at("device-uri") : "",
                  "nuvsrv:/socket://10.0.0.9:9100/");
        EXPECT_EQ(options.count("printer-is-shared") ? options.at("printer-is-shared") : "", "false");

        // The manager started once, with no arguments; or not at all.
        if (c.managerStarted) {
            ASSERT_TRUE(nuvtest::pollUntil([this] { return fs::exists(started_); }, kHangGuard));
            EXPECT_EQ(nuvtest::readFile(started_), "started\n");
        } else {
            EXPECT_FALSE(fs::exists(started_));
        }
    }
}

// Exit, confirmed, ends the program, with "-o" too, and starts nothing.
TEST_F(NetworkWizardProgram, ExitEndsWithoutStartingTheManager)
{
    prepareUser();
    if (IsSkipped()) {
        return;
    }
    const std::vector<std::string> steps = {
        "click Exit the wizard",
        "see Do you really want to leave the wizard?",
        "click Exit",
    };
    allow(steps);
    QProcess* program = start({"-n", "-o"});
    ASSERT_TRUE(program->waitForFinished(static_cast<int>(std::chrono::milliseconds(kHangGuard).count())))
        << diagnostics(program);
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << diagnostics(program);
    std::vector<std::string> done;
    for (const Step& step : stepsIn(record_)) {
        done.push_back(step.step);
    }
    EXPECT_EQ(done, steps);
    EXPECT_FALSE(fs::exists(started_));
}

} // namespace
