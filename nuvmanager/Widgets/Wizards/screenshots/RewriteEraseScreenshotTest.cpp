// The rewritable card erase wizard on a real X server, as the other wizards'
// pages are taken (Xvfb, the program's style sheet, a real device handler of
// the emulated printer in rewrite mode): the preparation page, the erase
// page with a count chosen, its busy dialog with Cancel, and the erase page
// after the run. The PNG files go to the artefact folder
// (NUVMANAGER_SCREENSHOT_DIR). Without Xvfb the tests are skipped, except in
// CI, where they fail.

#include "EmulatedRewritePrinter.h"
#include "GlobalTranslator.h"
#include "ManagerEntry.h"
#include "RewriteEraseWizard.h"
#include "WizardShots.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using nuvtest::screen::unavailable;

namespace {

class RewriteEraseScreenshotTest : public wizardshots::Shots<erasetest::EmulatedRewritePrinter>
{
protected:
    void SetUp() override
    {
        Shots::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        storeRewriteSettings("MBLUE", 5, 11);
    }
};

TEST_F(RewriteEraseScreenshotTest, EveryPageOfTheRewriteEraseWizard)
{
    RewriteEraseWizard wizard(handlerOf(erasetest::kRewritePrinter));
    wizard.resize(1100, 680);
    EXPECT_EQ(wizard.titleLabel()->text(), "Rewritable erasing wizard")
        << "the English translation of the key";
    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizardshots::keep("rewrite-erase-prepare", wizard);
    wizard.onNextPressed();

    auto* step = static_cast<ErasingRWCards*>(wizard.pages().at(1));
    ASSERT_TRUE(waitFor([&] { return step->spinBox()->maximum() >= 3; }));
    step->spinBox()->setValue(3);
    ASSERT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
    wizardshots::keep("rewrite-erase-count", wizard);
    bool busyKept = false;
    QObject::connect(step, &ErasingRWCards::sendCommand, [&] {
        if (!busyKept && step->progressDialog() != nullptr) {
            wizardshots::keep("rewrite-erase-busy-dialog", *step->progressDialog());
            busyKept = true;
        }
    });
    step->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return !step->erasing(); }));
    EXPECT_TRUE(busyKept);
    wizardshots::keep("rewrite-erase-after", wizard);
}

} // namespace
