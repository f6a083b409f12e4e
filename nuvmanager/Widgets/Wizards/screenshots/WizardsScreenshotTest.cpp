// The wizard frame, its exit confirmation and the picture pane's zoom on a
// real X server: Xvfb at 1440x900, the Qt xcb platform, the program's own
// style sheet, a real device handler of the emulated printer behind a
// private cupsd. Each page of a three-page wizard and of the firmware,
// scanner firmware and LCD calibration wizards (with the calibration's
// progress), the exit dialog, a row of picture panes and the zoom dialog are
// grabbed into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR)
// for a person to look at.
// Without Xvfb the tests are skipped, except in CI, where they fail.

#include "EmulatedPrinters.h"
#include "FirmwareUpdateWizard.h"
#include "GlobalTranslator.h"
#include "ImageModal.h"
#include "ImagePane.h"
#include "LCDCalibrationWizard.h"
#include "ManagerEntry.h"
#include "ScanFwUpdateWizard.h"
#include "UpdateFirmware.h"
#include "WizardKit.h"
#include "WizardShots.h"

#include <nuvcommon/NuvRadialProgress.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/ManualClock.h>
#include <nuvtest/ScannerDouble.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using nuvtest::screen::unavailable;

namespace {

// A card printer drawn as a rounded block with a card slot (our own
// picture, made here).
QPixmap printerPicture(QColor body)
{
    QPixmap picture(320, 240);
    picture.fill(QColor(0xE9, 0xF7, 0xFF));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRoundedRect(60, 70, 200, 110, 18, 18);
    painter.setBrush(QColor(0x00, 0x55, 0x92));
    painter.drawRect(110, 95, 100, 8);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(125, 40, 70, 50, 6, 6);
    return picture;
}

class WizardsScreenshotTest : public wizardshots::Shots<hometest::EmulatedPrinters>
{
protected:
    static void keep(const QString& picture, QWidget& window) { wizardshots::keep(picture, window); }
};

TEST_F(WizardsScreenshotTest, EveryPageOfTheFrameAndTheExitDialog)
{
    wizardtest::TestWizard wizard(handlerOf(hometest::kCorvel2), 3);
    wizard.resize(1100, 640);
    wizard.reinitWizard();
    wizard.page(0)->setMessage(GenericWizardStep::InfoMessage, "Make sure that the printer is switched on.",
                               true);
    wizard.page(0)->setDone(true);
    wizard.page(1)->setMessage(
        GenericWizardStep::WarningMessage,
        "Do not disconnect the USB or power cable from the printer during the operation", true);
    wizard.page(2)->setMessage(GenericWizardStep::ErrorMessage, "The printer did not answer.", true);
    keep("wizard-frame-page-0", wizard);
    wizard.onNextPressed();
    keep("wizard-frame-page-1", wizard);
    wizard.onNextPressed();
    keep("wizard-frame-page-2", wizard);
    wizard.page(2)->setDone(true);
    keep("wizard-frame-page-2-done", wizard);

    wizard.exitButton()->click();
    ASSERT_TRUE(wizard.exitDialog()->isVisible());
    keep("wizard-exit-dialog", *wizard.exitDialog());
    wizard.exitDialog()->close();
}

TEST_F(WizardsScreenshotTest, EveryPageOfThePrinterFirmwareWizard)
{
    FirmwareUpdateWizard wizard(handlerOf(hometest::kCorvel2), FirmwareUpdateWizard::PrinterFirmware);
    wizard.resize(1100, 640);
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    keep("firmware-wizard-prepare-printer", wizard);
    wizard.onNextPressed();
    auto* step = static_cast<UpdateFirmware*>(wizard.currentPage());
    ASSERT_TRUE(waitFor([&] { return !step->currentVersion().isEmpty(); }));
    keep("firmware-wizard-update-firmware", wizard);
    auto* printerStep = static_cast<PrinterUpdateFirmware*>(step);
    EXPECT_TRUE(waitFor([&] { return !printerStep->versionQueryPending(); }));
}

TEST_F(WizardsScreenshotTest, EveryPageOfTheScannerFirmwareWizard)
{
    nuvtest::ManualClock clock;
    nuvtest::ScannerDouble scanner;
    scanner.script().setFirmwareVersion("NUV SCN 1.2");
    ASSERT_TRUE(printer().raiseFlag("CFG_SCANNER"));
    ScanFwUpdateWizard wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 640);
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    keep("scanner-firmware-wizard-prepare-printer", wizard);
    wizard.onNextPressed();
    auto* step = static_cast<ScanFwUpdateStep*>(wizard.currentPage());
    ASSERT_TRUE(waitFor([&] { return step->currentVersion() == "1.2"; }));
    keep("scanner-firmware-wizard-update-firmware", wizard);
}

TEST_F(WizardsScreenshotTest, EveryPageOfTheLcdCalibrationWizard)
{
    nuvtest::ManualClock clock;
    LCDCalibrationWizard wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 640);
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    keep("lcd-calibration-wizard-prepare-printer", wizard);
    wizard.onNextPressed();
    auto* step = static_cast<LCDCalibFinishStep*>(wizard.currentPage());
    ASSERT_TRUE(waitFor([&] { return step->progressDialog() != nullptr; }));
    // Half-way through the run, then its end.
    const auto tickUntil = [&](const std::function<bool()>& done) {
        return waitFor([&] {
            if (!done()) {
                clock.advance(std::chrono::milliseconds(LCDCalibFinishStep::kTickMs));
            }
            return done();
        });
    };
    ASSERT_TRUE(tickUntil([&] { return step->tickCounter() >= 11; }));
    // The ticks came at once, where the run spaces them a second apart: the
    // drawn sector is let catch up with the value, as it does between two
    // ticks of a run.
    auto* ring = step->progressDialog()->findChild<NuvRadialProgress*>();
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(waitFor([&] { return ring->visibleValue() == ring->value(); }));
    keep("lcd-calibration-wizard-progress", *step->progressDialog());
    ASSERT_TRUE(tickUntil([&] { return step->progressDialog() == nullptr; }));
    keep("lcd-calibration-wizard-finish", wizard);
}

TEST_F(WizardsScreenshotTest, PicturePanesAndTheZoomDialog)
{
    QWidget page;
    page.setObjectName("panes");
    auto* row = new QHBoxLayout(&page);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(12);
    auto* first = new ImagePane(&page, 1, printerPicture(QColor(0xA0, 0xB3, 0xC2)), true,
                                "Make sure that the printer is switched on", true, false);
    first->setStatus(CheckIcon::Ok);
    auto* second = new ImagePane(&page, 2, printerPicture(QColor(0x76, 0x91, 0xA6)), true, "Open the cover",
                                 false, false);
    auto* inverted = new ImagePane(&page, printerPicture(QColor(0x76, 0x91, 0xA6)), false, " ", false, false,
                                   ImagePane::FixedHeight);
    inverted->setPixmap(QPixmap(), true);
    for (QWidget* pane :
         {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(inverted)}) {
        row->addWidget(pane);
    }
    keep("image-panes", page);

    first->zoomImage();
    ASSERT_TRUE(first->zoomDialog()->isVisible());
    keep("image-zoom-dialog", *first->zoomDialog());
    first->zoomDialog()->close();
}

} // namespace

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-wizard-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
