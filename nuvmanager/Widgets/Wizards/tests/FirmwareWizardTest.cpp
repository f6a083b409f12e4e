// The firmware update wizard on real device handlers of the emulated
// printer: its pages and texts by kind, the check of a chosen printer
// firmware file against the printer's model and internal version ("Rifv"),
// and an update that the printer takes, restarts with and reports.
#include "EmulatedPrinters.h"
#include "FirmwareUpdateWizard.h"
#include "PreparePrinter.h"
#include "UpdateFirmware.h"
#include "WizardKit.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <nuvemu/FirmwareDownload.h>
#include <nuvtest/FileDialogAnswer.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace {

// A printer firmware file of the new layout: the type word at 7 and the
// version numbers at 15, 17 and 19.
QByteArray newHeaderFile(std::uint64_t typeBits, unsigned short major, unsigned short minor = 0)
{
    // Zero-filled, so a check that reads a byte not set below finds 0. The last byte written is at
    // 20, well inside the 64.
    QByteArray file(64, '\0');
    // Writes the type word low byte first into bytes 7 to 14. The test value 1 << 30, for example,
    // has its bit in the fourth byte, so byte 10 becomes 0x40 and the other seven stay 0.
    for (int i = 0; i < 8; ++i) {
        file[7 + i] = static_cast<char>((typeBits >> (8 * i)) & 0xFF);
    }
    // The third number is fixed at 1, so newHeaderFile(1, 6, 2) describes version 6.2.1, the text
    // the update test waits for at its end.
    const unsigned short numbers[] = {major, minor, 1};
    // Two bytes per number, low byte first: major in 15 and 16, minor in 17 and 18, the last one
    // in 19 and 20.
    for (int i = 0; i < 3; ++i) {
        file[15 + 2 * i] = static_cast<char>(numbers[i] & 0xFF);
        file[16 + 2 * i] = static_cast<char>(numbers[i] >> 8);
    }
    return file;
}

// The old layout: the type at 0, ";VEZ" at 3, the version (two bytes read
// as four hexadecimal digits) at 16.
QByteArray oldHeaderFile(const char* type, unsigned char high, unsigned char low)
{
    QByteArray file(32, '\0');
    // The type has to be exactly three characters long: replace() resizes the array for any other
    // length, and the marker and the version would no longer stand at their offsets.
    file.replace(0, 3, type);
    file.replace(3, 4, ";VEZ");
    // The bytes are taken as digits, not as a number: 0x30 and 0x00 read as "3000".
    file[16] = static_cast<char>(high);
    file[17] = static_cast<char>(low);
    return file;
}

// Gives each test firmware files on disk, access to the wizard's update page and a way to move the
// manager's clock while the printer works in real time. A test that builds a printer-kind wizard
// calls settle() before it lets go of the handlers.
class FirmwareWizardTest : public hometest::EmulatedPrinters
{
protected:
    // Each call writes a file of its own, firmware-1.firm first, so a later choice never meets an
    // earlier file's bytes. The QFile closes as the function returns, which puts the content on
    // disk before the wizard opens it. The ending is .firm for the LCD and laminator tests too.
    QString fileOf(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("firmware-%1.firm").arg(++files_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The cast is unchecked and holds for the PrinterFirmware kind alone; tests of the other kinds
    // cast the same page to UpdateFirmware.
    static PrinterUpdateFirmware* printerStep(FirmwareUpdateWizard& wizard)
    {
        return static_cast<PrinterUpdateFirmware*>(wizard.pages().at(1));
    }

    // Lets the printer kind's version query end before its printer goes.
    static void settle(FirmwareUpdateWizard& wizard)
    {
        // The kind is tested first because printerStep() may not be used on the other kinds' page.
        if (wizard.kind() == FirmwareUpdateWizard::PrinterFirmware) {
            EXPECT_TRUE(waitFor([&] { return !printerStep(wizard)->versionQueryPending(); }));
        }
    }

    static QString messageOf(const GenericWizardStep& step)
    {
        // isHidden() tells whether the label itself was hidden. isVisible() would be false for
        // every label here, as the tests never show the wizard. With all labels hidden the result
        // is empty, and a test looking for a text in it fails.
        for (QLabel* label : step.messageArea()->findChildren<QLabel*>("wizardMessageLabel")) {
            if (!label->isHidden()) {
                return label->text();
            }
        }
        return {};
    }

    // The update waits on the manager's clock, which the test moves on,
    // while the printer restarts in real time: the first pause after the
    // download lasts until the restart is over.
    void holdPauseForRestart(nuvtest::ManualClock& clock, std::chrono::milliseconds restart)
    {
        // Arms the hold again, so each call of this method covers one download.
        held_ = false;
        printer().setObserver([this, &clock, restart](const nuvemu::Exchange& exchange,
                                                      const nuvemu::PrinterState&) {
            // The order of the two conditions matters: held_ is set by a download only, so earlier
            // exchanges do not use up the hold. exchange() returns the former value, false for the
            // first download and true for later ones, which pass without a hold.
            if (nuvemu::FirmwareDownload::isDownload(exchange.received) && !held_.exchange(true)) {
                // The 20 ms are a margin on top of the restart: with a restart of 0 the pause
                // still lasts until 20 ms after the download.
                const auto back = std::chrono::steady_clock::now() + restart + std::chrono::milliseconds(20);
                // Due 1 ms ahead on the manual clock, so the next 100 ms step of waitMoving()
                // reaches it. The sleep then blocks in real time and keeps the manual clock from
                // running through the update's waits before the printer is back. The time is
                // captured by value because the lambda outlives this exchange.
                clock.at(clock.time() + std::chrono::milliseconds(1),
                         [back] { std::this_thread::sleep_until(back); });
            }
        });
    }
    // Waits for `done` while the manager's clock moves on.
    static bool waitMoving(nuvtest::ManualClock& clock, const std::function<bool()>& done)
    {
        // Every poll moves the clock by 100 ms before it looks at the condition, so the manager's
        // waits pass in step with the polls and not with real time.
        return waitFor([&] {
            clock.advance(std::chrono::milliseconds(100));
            return done();
        });
    }
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        // The update copies the file next to the manager's preferences.
        ASSERT_TRUE(QDir().mkpath(
            QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_SETTING))));
    }
    void TearDown() override
    {
        // The observer uses this fixture's held_, so it goes first, before the base class takes
        // down its part.
        printer().setObserver({});
        EmulatedPrinters::TearDown();
        // The test's firmware download goes with it (its handlers are gone):
        // the printer serves the next test of this process.
        printer().removeProtocols("firmware");
    }

    // Holds the firmware files and the logs of one test and deletes them with the fixture.
    QTemporaryDir dir_;
    int files_ = 0;
    // True once a download has had its pause set; atomic so that the test and set in the observer
    // are one step.
    std::atomic<bool> held_{false};
};

TEST_F(FirmwareWizardTest, PagesAndTextsByKind)
{
    // The titles and the language part of the help link are compared in English. The setting is
    // removed again at the end so that later tests do not inherit it.
    NuvManagerSettings::setStringValue(NuvManagerSettings::Language, "en");
    const struct
    {
        FirmwareUpdateWizard::FirmwareType kind;
        const char* title;
        const char* firstPage;
        const char* extension;
    } cases[] = {
        {FirmwareUpdateWizard::PrinterFirmware, "Printer firmware update wizard", "Preparing the printer",
         "(*.firm)"},
        {FirmwareUpdateWizard::LcdFirmware, "LCD firmware update wizard", "Preparing the printer",
         "(*.lcdfirm)"},
        {FirmwareUpdateWizard::LcdResources, "LCD graphical resources update wizard", "Preparing the printer",
         "(*.lcdbmp)"},
        {FirmwareUpdateWizard::LaminatorFirmware, "Lamination module firmware update wizard",
         "Preparing the lamination module", "(*.lamfirm)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), c.kind);
        ASSERT_EQ(wizard.pages().size(), 2);
        EXPECT_EQ(wizard.titleLabel()->text(), c.title);
        // Only the printer kind has a subtitle; for the other three kinds the text must be empty.
        EXPECT_EQ(wizard.subtitleLabel()->text().isEmpty(), c.kind != FirmwareUpdateWizard::PrinterFirmware);
        EXPECT_EQ(wizard.pages().at(0)->titleLabel()->text(), c.firstPage);
        EXPECT_EQ(wizard.getWizardName(), "FirmwareUpdateWizard");
        auto* step = static_cast<UpdateFirmware*>(wizard.pages().at(1));
        EXPECT_EQ(step->getExtension(), c.extension);
        EXPECT_EQ(step->firmwareKind(), int(c.kind));
        ASSERT_NE(step->linkLabel(), nullptr);
        EXPECT_TRUE(step->linkLabel()->text().contains("href=\"http://help.nuvara.com/CRV2-942-ENG\""));
        settle(wizard);
        releaseHandlers();
    }
    // The link's model part follows the model name: a name it does not know leaves that part
    // empty, and only "-942-ENG" remains after the host.
    const hometest::Model unknown{NUVARA_MODEL_CORVEL_2, "Nuvara Unknown"};
    FirmwareUpdateWizard wizard(handlerOf(unknown), FirmwareUpdateWizard::LcdFirmware);
    EXPECT_EQ(static_cast<UpdateFirmware*>(wizard.pages().at(1))->downloadLink(),
              "http://help.nuvara.com/-942-ENG");
    NuvManagerSettings::remove(NuvManagerSettings::Language);
}

// The file's header against the Corvel 2's model (type bit 1) and the
// printer's internal version.
TEST_F(FirmwareWizardTest, PrinterFileIsCheckedAgainstModelAndVersion)
{
    // The type word is a set of bits, and one match is enough: 1 | 16 passes, 16 alone does not.
    // Against 5.1.14.2071, major 5 or 6 passes and 4 is too old. Bit 30 passes even with major 1.
    // A printer that reports just "2071" takes major 1, and also the old header's 3000, which the
    // dotted version refuses as too old. Two bytes are too short for either header and count as
    // incompatible. "must be more recent" is the standing warning of an accepted file, not a
    // refusal.
    const struct
    {
        const char* name;
        QByteArray file;
        const char* internalVersion;
        bool accepted;
        const char* message; // part of the step's message
    } cases[] = {
        {"same major", newHeaderFile(1, 5), "5.1.14.2071", true, "must be more recent"},
        {"newer", newHeaderFile(1 | 16, 6), "5.1.14.2071", true, "must be more recent"},
        {"older", newHeaderFile(1, 4), "5.1.14.2071", false,
         "The selected firmware file has a version older than the current version"},
        {"foreign type", newHeaderFile(16, 6), "5.1.14.2071", false,
         "The selected firmware file is incompatible with the printer"},
        {"production configuration", newHeaderFile(std::uint64_t(1) << 30, 1), "5.1.14.2071", true,
         "must be more recent"},
        {"four-digit printer", newHeaderFile(1, 1), "2071", true, "must be more recent"},
        {"old header, dotted printer", oldHeaderFile("X20", 0x30, 0x00), "5.1.14.2071", false,
         "The selected firmware file has a version older than the current version"},
        {"old header, four digits", oldHeaderFile("X20", 0x30, 0x00), "2071", true, "must be more recent"},
        {"short file", QByteArray("Df"), "5.1.14.2071", false,
         "The selected firmware file is incompatible with the printer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the wizard is built, because the step asks for the version without any
        // further call from the test.
        printer().update([&](nuvemu::PrinterState& s) { s.internalFirmwareVersion = c.internalVersion; });
        FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::PrinterFirmware);
        PrinterUpdateFirmware* step = printerStep(wizard);
        // Without the version Update stays disabled whatever the file, so the refused cases would
        // pass without any check having run.
        ASSERT_TRUE(waitFor([&] { return step->internalVersion() == c.internalVersion; }));
        step->browseTextChanged(fileOf(c.file));
        EXPECT_EQ(step->updateButton()->isEnabled(), c.accepted);
        EXPECT_TRUE(messageOf(*step).contains(c.message)) << messageOf(*step).toStdString();
        EXPECT_EQ(step->messageType(),
                  c.accepted ? GenericWizardStep::WarningMessage : GenericWizardStep::ErrorMessage);
        settle(wizard);
        releaseHandlers();
    }
}

// Update waits for the printer's version: the answer that comes after the
// choice runs the check.
TEST_F(FirmwareWizardTest, FileChosenBeforeTheVersionIsEnabledByTheAnswer)
{
    FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::PrinterFirmware);
    PrinterUpdateFirmware* step = printerStep(wizard);
    // The test is about a choice made while the answer is still outstanding; if it were already
    // here, the following lines would prove nothing.
    ASSERT_TRUE(step->internalVersion().isEmpty());
    step->browseTextChanged(fileOf(newHeaderFile(1, 6)));
    EXPECT_FALSE(step->updateButton()->isEnabled());
    EXPECT_EQ(step->fileLine()->text(), step->chosenPath());
    // Nothing touches the step between the choice and this wait, so it is the arriving version
    // that runs the check and enables Update.
    ASSERT_TRUE(waitFor([&] { return step->updateButton()->isEnabled(); }));
    EXPECT_EQ(step->internalVersion(), "5.1.14.2071");

    // A path naming no file is neither shown nor checked.
    const QString shown = step->fileLine()->text();
    step->browseTextChanged(dir_.filePath("missing.firm"));
    EXPECT_EQ(step->fileLine()->text(), shown);
    EXPECT_TRUE(step->updateButton()->isEnabled());
    settle(wizard);
}

// The LCD and laminator files are not checked: a chosen file enables
// Update; a cancelled dialog keeps the choice.
TEST_F(FirmwareWizardTest, UncheckedKindsTakeTheChosenFile)
{
    FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::LcdFirmware);
    auto* step = static_cast<UpdateFirmware*>(wizard.pages().at(1));
    const QString path = fileOf("LCD");
    // The answer has to be ready before the click: click() comes back only after the dialog has
    // closed, and the choice is read right after it.
    nuvtest::answerFileDialog(path);
    step->browseButton()->click();
    EXPECT_EQ(step->chosenPath(), path);
    EXPECT_EQ(step->fileLine()->text(), path);
    EXPECT_TRUE(step->updateButton()->isEnabled());
    // A null string is what Qt's file dialog returns when the operator cancels.
    nuvtest::answerFileDialog(QString());
    step->browseButton()->click();
    EXPECT_EQ(step->chosenPath(), path);
    EXPECT_TRUE(step->updateButton()->isEnabled());
}

TEST_F(FirmwareWizardTest, LaminatorKindShowsTheModulesVersions)
{
    usePrinter("laminator");
    // The order counts: the flag raised in the second pass is not cleared, so the pass with one
    // module has to come first.
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        if (second) {
            printer().raiseFlag("CFG_LAMINATION_MODULE_2");
        }
        FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::LaminatorFirmware);
        wizard.reinitWizard();
        ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); })) << "a module is counted";
        wizard.onNextPressed();
        auto* step = static_cast<UpdateFirmware*>(wizard.currentPage());
        // One version per module, joined by a comma; both emulated modules report 2.1.0.
        const QString expected = second ? "2.1.0, 2.1.0" : "2.1.0";
        ASSERT_TRUE(waitFor([&] { return step->currentVersion() == expected; }))
            << step->currentVersion().toStdString();
        step->browseTextChanged(fileOf("LAM"));
        EXPECT_TRUE(step->updateButton()->isEnabled());
        releaseHandlers();
    }
}

TEST_F(FirmwareWizardTest, PreparationFollowsThePrinterStatus)
{
    FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::PrinterFirmware);
    wizard.reinitWizard();
    auto* prepare = static_cast<PreparePrinter*>(wizard.pages().at(0));
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    EXPECT_TRUE(prepare->actionsDone());
    // The page keeps its warning even when its actions are done, so the message type does not tell
    // whether Next is open.
    EXPECT_EQ(prepare->messageType(), GenericWizardStep::WarningMessage);
    wizard.onNextPressed();
    EXPECT_EQ(wizard.currentPage(), wizard.pages().at(1));
    wizard.onBackPressed();
    EXPECT_TRUE(wizard.nextButton()->isEnabled()) << "the last answer is kept";
    settle(wizard);
}

// The printer takes the file, raises its updating flag, restarts and
// reports the new version; the step shows its completion and Finish.
TEST_F(FirmwareWizardTest, UpdateThatThePrinterTakesEndsWithFinish)
{
    nuvemu::FirmwareDownload::Options quick;
    quick.restart = std::chrono::milliseconds(0);
    auto owned = std::make_unique<nuvemu::FirmwareDownload>(quick);
    // The printer takes ownership below. The reference stays good because moving the unique_ptr
    // does not move the object, which lives until TearDown() removes the protocol.
    nuvemu::FirmwareDownload& download = *owned;
    printer().addProtocol(std::move(owned));
    const nuvtest::LogCapture capture(dir_.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                      "%q %t", Poco::Message::PRIO_TRACE);
    nuvtest::ManualClock clock;
    // Has to be in place before Update is clicked, since the observer must see the download
    // itself. The restart given here matches the one in the options above.
    holdPauseForRestart(clock, std::chrono::milliseconds(0));
    FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::PrinterFirmware);
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizard.onNextPressed();
    PrinterUpdateFirmware* step = printerStep(wizard);
    const QByteArray firmware = newHeaderFile(1, 6, 2);
    step->browseTextChanged(fileOf(firmware));
    ASSERT_TRUE(waitFor([&] { return step->updateButton()->isEnabled(); }));
    EXPECT_FALSE(wizard.finishButton()->isEnabled());

    step->updateButton()->click();
    EXPECT_NE(step->progressDialog(), nullptr);
    ASSERT_TRUE(waitMoving(clock, [&] { return !step->completionArea()->isHidden(); })) << capture.text();
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_TRUE(step->fileArea()->isHidden());
    EXPECT_EQ(step->completionLabel()->text(), "Printer firmware succefully updated");
    EXPECT_TRUE(wizard.finishButton()->isEnabled());
    EXPECT_TRUE(wizard.exitButton()->isHidden());
    EXPECT_EQ(download.downloads(), 1);
    // The whole file must arrive unchanged, all 64 bytes with the header included.
    EXPECT_EQ(QByteArray::fromStdString(download.lastFile()), firmware);
    EXPECT_TRUE(QFile::exists(step->chosenPath())) << "the operator's file stays";
    // Completion is shown before the new version is known, so the version needs a wait of its own.
    ASSERT_TRUE(waitMoving(clock, [&] { return step->currentVersion() == "6.2.1"; }));
    settle(wizard);
}

// A printer that refuses the file: the update fails, the step stays on its
// file area with the file still chosen for another try, and the manager's
// log says the update failed.
TEST_F(FirmwareWizardTest, FailedUpdateKeepsTheFileArea)
{
    // No hold on the clock is set in this test: a refused file brings no restart to wait for.
    auto owned = std::make_unique<nuvemu::FirmwareDownload>();
    nuvemu::FirmwareDownload& download = *owned;
    download.refuseFiles(true);
    printer().addProtocol(std::move(owned));
    const std::string before = printer().state().firmwareVersion;
    const nuvtest::LogCapture capture(dir_.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                      "%q %t", Poco::Message::PRIO_TRACE);
    nuvtest::ManualClock clock;
    FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::PrinterFirmware);
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizard.onNextPressed();
    PrinterUpdateFirmware* step = printerStep(wizard);
    step->browseTextChanged(fileOf(newHeaderFile(1, 6, 2)));
    ASSERT_TRUE(waitFor([&] { return step->updateButton()->isEnabled(); }));
    step->updateButton()->click();
    EXPECT_NE(step->progressDialog(), nullptr);
    // Waits for the busy dialog to close, as the completion area that ends a successful update
    // stays hidden here.
    ASSERT_TRUE(waitMoving(clock, [&] { return step->progressDialog() == nullptr; })) << capture.text();
    // The pattern "%q %t" puts the priority's first letter before the text, so the leading D means
    // that the failure is logged at debug level.
    EXPECT_TRUE(capture.logged("D [H&S - FW Update WZD] Printer FW update process: FAILURE"))
        << capture.text();
    EXPECT_FALSE(capture.loggedContaining("SUCCESSFULLY completed"));
    // One refusal and no download show that the file did reach the printer and was turned down
    // there; a failure before sending would leave both counts at 0.
    EXPECT_EQ(download.refused(), 1);
    EXPECT_EQ(download.downloads(), 0);
    EXPECT_EQ(printer().state().firmwareVersion, before);
    EXPECT_FALSE(step->fileArea()->isHidden());
    EXPECT_TRUE(step->completionArea()->isHidden());
    // The reverse of a successful update: Finish stays closed and Exit stays visible, so the
    // operator can still leave the wizard.
    EXPECT_FALSE(wizard.finishButton()->isEnabled());
    EXPECT_FALSE(wizard.exitButton()->isHidden());
    EXPECT_FALSE(step->fileLine()->text().isEmpty());
    EXPECT_TRUE(step->updateButton()->isEnabled()) << "the same file may be sent again";
    settle(wizard);
}

} // namespace
