// The scan-only wizard on a real X server, as the other wizards' pages are
// taken (Xvfb, the program's style sheet, a real device handler of the
// emulated printer, its card scanner played by the scanner double): the
// preparation page, the scanning page before a card side is chosen and
// before a batch, its busy dialog with Cancel, the feeder dialog of a batch
// cut short, the page after it, and the folder dialog. The PNG files go to
// the artefact folder (NUVMANAGER_SCREENSHOT_DIR). Without Xvfb the tests
// are skipped, except in CI, where they fail.

#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "ManagerEntry.h"
#include "NuvMultiButtonWidget.h"
#include "ScanOnlyWizard.h"
#include "WizardShots.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/ScannerDouble.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

using nuvtest::screen::unavailable;

namespace {

std::vector<char> cardFace(QColor colour)
{
    QImage image(1012, 638, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<char>(bytes.begin(), bytes.end());
}

void setFeeder(nuvemu::PrinterState& s, bool cards)
{
    nuvemu::StatusFlags::find("INF_CARD_FEEDER")->set(s.status, cards);
    nuvemu::StatusFlags::find(nuvemu::StatusFlags::kFeederEmpty)->set(s.status, !cards);
}

class ScanOnlyScreenshotTest : public wizardshots::Shots<hometest::EmulatedPrinters>
{
protected:
    void SetUp() override
    {
        Shots::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        printer().setReply("Rscan", "E 12 345 6");
        ASSERT_TRUE(printer().raiseFlag("CFG_SCANNER"));
        scanner_.script().setImages(cardFace(Qt::darkBlue), cardFace(Qt::darkRed));
        ASSERT_TRUE(root_.isValid());
        NuvManagerSettings::setStringValue(NuvManagerSettings::ScannedImagesRepository, root_.path());
        // Two cards in the feeder: the first "Sce" takes out none.
        printer().update([](nuvemu::PrinterState& s) { setFeeder(s, true); });
        printer().setHandler("Sce", [this](const std::string&, nuvemu::PrinterState& s) {
            if (++ejects_ > 2) {
                setFeeder(s, false);
            }
            return std::string("OK");
        });
    }
    void TearDown() override
    {
        Shots::TearDown();
        printer().resetCommands();
        NuvManagerSettings::remove(NuvManagerSettings::ScannedImagesRepository);
    }

    nuvtest::ScannerDouble scanner_;
    QTemporaryDir root_;
    std::atomic<int> ejects_{0};
};

TEST_F(ScanOnlyScreenshotTest, EveryPageAndDialogOfTheScanOnlyWizard)
{
    ScanOnlyWizard wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 680);
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizardshots::keep("scan-only-prepare", wizard);
    wizard.onNextPressed();

    auto* step = static_cast<ScanningCards*>(wizard.pages().at(1));
    ASSERT_TRUE(waitFor([&] { return step->ready(); }));
    // The first answer has no default to show here: no side, no Start. The
    // next one shows the printer's sides.
    ASSERT_TRUE(waitFor([&] { return step->sidesReceived(); }));
    step->countBox()->setValue(5);
    ASSERT_FALSE(step->startButton()->isEnabled());
    wizardshots::keep("scan-only-scanning-no-side", wizard);
    emit step->AskPLScanCardSides();
    ASSERT_TRUE(waitFor([&] { return step->sidesSelector()->buttonGroup()->checkedId() != -1; }));
    step->countBox()->setValue(5);
    ASSERT_TRUE(step->startButton()->isEnabled());
    wizardshots::keep("scan-only-scanning", wizard);

    bool busyKept = false;
    QObject::connect(step, &ScanningCards::sendCommand, [&] {
        if (!busyKept) {
            wizardshots::keep("scan-only-busy-dialog", *step->progressDialog());
            busyKept = true;
        }
    });
    step->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return !step->scanning(); }));
    EXPECT_TRUE(busyKept);
    ASSERT_TRUE(step->scanErrorDialog()->isVisible());
    wizardshots::keep("scan-only-feeder-empty-dialog", *step->scanErrorDialog());
    step->errorPanel()->closeButton()->click();
    wizardshots::keep("scan-only-scanning-after", wizard);

    ASSERT_TRUE(QDir(root_.path()).removeRecursively());
    step->launchScanning();
    ASSERT_TRUE(step->scanErrorDialog()->isVisible());
    wizardshots::keep("scan-only-folder-error-dialog", *step->scanErrorDialog());
    step->errorPanel()->closeButton()->click();
}

} // namespace
