// The built nuvmanager started with "-p P -w printerFirmware" in a private
// root, with a private cupsd whose queue P is an emulated printer: once the
// window has detected P it opens P's printer firmware wizard at its first
// page, which follows P's status. Seen in the manager's own log file.

#include "ManagerProgram.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/PrivateCupsd.h>
#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

class FirmwareWizardProgram : public managertest::ManagerProgram
{
protected:
    void SetUp() override
    {
        managertest::ManagerProgram::SetUp();
        if (IsSkipped()) {
            return;
        }
#if defined(__SANITIZE_THREAD__)
        // The program runs the main window, which is not run under
        // ThreadSanitizer (see the manager's end-to-end test).
        GTEST_SKIP() << "not under ThreadSanitizer";
#endif
        const std::string unavailable = nuvtest::PrivateCupsd::unavailableReason();
        if (!unavailable.empty()) {
            NUVTEST_SKIP_UNLESS_CI(unavailable);
        }
        emulator_.emplace();
        cupsd_.emplace();
        cupsd_->start();
        cupsd_->addQueueFromPpd("P", emulator_->uri(),
                                std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd",
                                "Nuvara Corvel 2 CUPS v1.2.3", "Front desk");
        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT"}) {
            if (const char* value = std::getenv(name)) {
                env_.insert(name, value);
            }
        }
    }

    // As waitForLine, for a line that starts with `start`.
    bool waitForLineStarting(QProcess* process, const std::string& path, const std::string& start)
    {
        for (int i = 0; i < 3000; ++i) {
            for (const std::string& written : managerLines(path)) {
                if (written.compare(0, start.size(), start) == 0) {
                    return true;
                }
            }
            if (process->state() == QProcess::NotRunning) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Waits (bounded) until `done`.
    template <typename Done>
    static bool waitUntil(Done done)
    {
        for (int i = 0; i < 3000; ++i) {
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::optional<nuvemu::Emulator> emulator_;
    std::optional<nuvtest::PrivateCupsd> cupsd_;
};

TEST_F(FirmwareWizardProgram, OpensThePrintersFirmwareWizard)
{
    writeSettings("[General]\nlogEnabled=true\nlogLevel=7\n");
    QProcess* manager = start({"-p", "P", "-w", "printerFirmware"});
    const std::string log = logFile("nuvmanager.log");
    ASSERT_TRUE(waitForLine(manager, log, "[P] new device detected in MainView -- End UI creation"))
        << nuvtest::readFile(log) << standardError(manager);
    // WizardManager::PrinterFirmware is wizard type 1.
    EXPECT_TRUE(waitForLine(manager, log, "WizardManager::activateWizard wizardType=1"))
        << nuvtest::readFile(log);
    EXPECT_TRUE(
        waitForLine(manager, log, "[P][FirmwareUpdateWizard] addPage step=Preparing the printer firstPage=1"))
        << nuvtest::readFile(log);
    EXPECT_TRUE(waitForLine(manager, log, "[P][FirmwareUpdateWizard] activatePage Preparing the printer"))
        << nuvtest::readFile(log);
    // The first page asks P's status and judges the answer.
    EXPECT_TRUE(
        waitForLineStarting(manager, log, "[P][FirmwareUpdateWizard][Preparing the printer] GetStatusInfos"))
        << nuvtest::readFile(log);
    // The request is done: it leaves the preferences file (when the
    // program writes its preferences back).
    EXPECT_TRUE(waitUntil([&] { return keys().count("UpdateFirmware") == 0; })) << settingsText();
    EXPECT_EQ(manager->state(), QProcess::Running);
}

} // namespace
