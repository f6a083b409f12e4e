// The holographic varnish wizard on a real X server, as the other wizards'
// pages are taken (Xvfb, the program's style sheet, a real device handler of
// the emulated printer): the preparation page, the count page before a run,
// its busy dialog with Cancel, and the count page after the run. The PNG
// files go to the artefact folder (NUVMANAGER_SCREENSHOT_DIR). Without Xvfb
// the tests are skipped, except in CI, where they fail.

#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "HoloPrintingWizard.h"
#include "ManagerEntry.h"
#include "NuvTranslatedControls.h"
#include "WizardShots.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QSpinBox>

#include <gtest/gtest.h>

using nuvtest::screen::unavailable;

namespace {

class HoloPrintingScreenshotTest : public wizardshots::Shots<hometest::EmulatedPrinters>
{
protected:
    void SetUp() override
    {
        Shots::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        printer().loadCards(20, 0);
    }
};

TEST_F(HoloPrintingScreenshotTest, EveryPageOfTheHoloPrintingWizard)
{
    HoloPrintingWizard wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 680);
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizardshots::keep("holo-printing-prepare", wizard);
    wizard.onNextPressed();

    auto* step = static_cast<CardsNumberToPrint*>(wizard.pages().at(1));
    ASSERT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
    step->spinBox()->setValue(3);
    wizardshots::keep("holo-printing-count", wizard);
    bool busyKept = false;
    QObject::connect(step, &CardsNumberToPrint::sendCommand, [&] {
        if (!busyKept) {
            wizardshots::keep("holo-printing-busy-dialog", *step->progressDialog());
            busyKept = true;
        }
    });
    step->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return !step->printing(); }));
    EXPECT_TRUE(busyKept);
    wizardshots::keep("holo-printing-count-after", wizard);
}

} // namespace
