// The built nuvmanager in a private root beside the real service program,
// with a private cupsd holding a queue for each of two emulated printers:
// the window builds both printers' pages, a second start hands its request
// to it through the preferences file (as the notifier's tray entry does), a
// printer whose queue goes is deleted once the window is done with it, and
// the network-installation mode opens its own window beside it.

#include "ManagerProgram.h"

#include "PrinterInfo.h"
#include "SystemTrayIconManager.h"

#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLauncher.h>

#include <nuvemu/Emulator.h>
#include <nuvtest/FakeAdminRunner.h>
#include <nuvtest/Files.h>
#include <nuvtest/PrivateCupsd.h>
#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using managertest::Keys;
using managertest::Outcome;

// The notifier's program starts handed to the test's runner: what the tray
// asks to start runs as the built manager in this test's root.
class ForwardingLauncher : public ProgramLauncher
{
public:
    explicit ForwardingLauncher(std::function<int(const QStringList&)> run) : run_(std::move(run)) {}
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        programs.append(program);
        exitCodes.push_back(run_(arguments));
        return true;
    }

    QStringList programs;
    std::vector<int> exitCodes;

private:
    std::function<int(const QStringList&)> run_;
};

class ManagerEndToEnd : public managertest::ManagerProgram
{
protected:
    void SetUp() override
    {
        managertest::ManagerProgram::SetUp();
        if (IsSkipped()) {
            return;
        }
#if defined(__SANITIZE_THREAD__)
        // The programs started here run the main window, which is not run
        // under ThreadSanitizer (its runtime fails a check of its own thread
        // registry there, and the window's printers hand their requests over
        // through Qt's uninstrumented locks: a started manager ended with
        // its report's exit status 66); the device layer's threads are
        // tested under it on their own.
        GTEST_SKIP() << "not under ThreadSanitizer";
#endif
        const std::string unavailable = nuvtest::PrivateCupsd::unavailableReason();
        if (!unavailable.empty()) {
            NUVTEST_SKIP_UNLESS_CI(unavailable);
        }
        for (auto& emulator : emulators_) {
            emulator.emplace();
        }
        cupsd_.emplace();
        cupsd_->start();
        const std::string ppd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";
        cupsd_->addQueueFromPpd("Desk", emulators_[0]->uri(), ppd, "Nuvara Corvel 2 CUPS v1.2.3",
                                "Front desk");
        cupsd_->addQueueFromPpd("Badges", emulators_[1]->uri(), ppd, "Nuvara Talmo 2 Classic CUPS v2.0",
                                "Badge office");
        // The programs meet this scheduler, as this process does.
        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT"}) {
            if (const char* value = std::getenv(name)) {
                env_.insert(name, value);
            }
        }
    }
    void TearDown() override
    {
        if (service_ != nullptr) {
            service_->terminate();
            service_->waitForFinished(30000);
        }
    }

    // The service program with its installed properties, logging, in the
    // same root; true once its request socket is there.
    bool startService()
    {
        fs::create_directories(root_.real("/opt/nuvara/var/log"));
        nuvtest::writeFile(root_.real("/opt/nuvara/etc/nuvservice.properties"),
                           nuvtest::readFile(NUVSERVICE_PROPERTIES_FILE) +
                               "TRMXService.log = true\nTRMXService.loglevel = 8\n");
        service_ = start({}, true, NUVSERVICE_PROGRAM);
        const std::string socket = root_.real("/var/run/Trmx2Server00.sock");
        for (int i = 0; i < 3000 && !fs::exists(socket); ++i) {
            if (service_->state() == QProcess::NotRunning) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return fs::exists(socket);
    }

    // Waits (bounded) until the preferences file has none of `names`.
    bool waitUntilGone(std::initializer_list<const char*> names)
    {
        for (int i = 0; i < 3000; ++i) {
            const Keys now = keys();
            bool any = false;
            for (const char* name : names) {
                any = any || now.count(name) > 0;
            }
            if (!any) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::array<std::optional<nuvemu::Emulator>, 2> emulators_;
    std::optional<nuvtest::PrivateCupsd> cupsd_;
    QProcess* service_ = nullptr;
};

TEST_F(ManagerEndToEnd, SecondStartShowsItsPrinterInTheRunningWindow)
{
    ASSERT_TRUE(startService()) << nuvtest::readFile(root_.real("/opt/nuvara/var/log/nuvservice.log"));
    writeSettings("[General]\nlogEnabled=true\nlogLevel=7\n");
    QProcess* first = start({});
    const std::string log = logFile("nuvmanager.log");
    for (const char* printer : {"Desk", "Badges"}) {
        ASSERT_TRUE(waitForLine(
            first, log, std::string("[") + printer + "] new device detected in MainView -- End UI creation"))
            << printer << "\n"
            << nuvtest::readFile(log);
    }

    const Outcome second = run({"-s", "-p", "Badges"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(waitForLine(first, log, "[Badges] shown at the request of the preferences file"));
    EXPECT_TRUE(waitUntilGone({"ShowPrinter", "ShowWindow"})) << settingsText();
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(service_->state(), QProcess::Running);

    // The notifier's tray entry of a printer does the same.
    ForwardingLauncher launcher([this](const QStringList& arguments) {
        std::vector<std::string> args;
        for (const QString& argument : arguments) {
            args.push_back(argument.toStdString());
        }
        return run(args).exitCode;
    });
    nuvtest::FakeAdminRunner admin;
    SystemTrayIconManager tray(nullptr, &launcher, &admin);
    tray.init();
    tray.updatePrintersInfo({{"Desk", PrinterInfoPtr::create("Desk", "Front desk", "Nuvara Corvel 2", "READY",
                                                             "PRINTER_READY", "NONE", QList<QString>{})}});
    QAction* entry = nullptr;
    for (QAction* action : tray.menu()->actions()) {
        if (action->text().startsWith("Front desk")) {
            entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(launcher.exitCodes, std::vector<int>{0});
    EXPECT_EQ(launcher.programs, QStringList{QString::fromStdString(
                                     PathManager::getPathOfEntity(PathManager::MAC_PACKAGE_FILE))});
    EXPECT_TRUE(waitForLine(first, log, "[Desk] shown at the request of the preferences file"));
    EXPECT_TRUE(waitUntilGone({"ShowPrinter", "ShowWindow"})) << settingsText();

    // A queue that goes: once the window has removed its pages, the manager
    // deletes the printer's handler.
    cupsd_->removeQueue("Desk");
    EXPECT_TRUE(waitForLine(first, log, "[Desk] >> Remove new device >> "));
    EXPECT_TRUE(waitForLine(first, log, "Delete DeviceHandler : Desk"));

    // The network-installation mode beside the normal manager.
    QProcess* network = start({"-n"});
    ASSERT_TRUE(waitForLine(network, logFile("nuvmanager_netwiz.log"), "After new NetworkWidget"))
        << standardError(network);
    EXPECT_TRUE(waitForLine(network, logFile("nuvmanager_netwiz.log"), "Before exec"));
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(network->state(), QProcess::Running);
}

} // namespace
