// The smart-card encoder test wizard on a real X server, as the other
// wizards' pages are taken (Xvfb, the program's style sheet, a real device
// handler of the emulated printer): the preparation pages, the encoder
// selection as this platform shows it (no reader) and with the readers of
// the double, the testing page before a run, its busy dialog, and the page
// with the counts of the run. The PNG files go to the artefact folder
// (NUVMANAGER_SCREENSHOT_DIR). Without Xvfb the tests are skipped, except in
// CI, where they fail.

#include "EmulatedPrinters.h"
#include "EncodingTestWizard.h"
#include "GlobalTranslator.h"
#include "ManagerEntry.h"
#include "NuvComboBox.h"
#include "NuvQSpinBox.h"
#include "PCSCTesting.h"
#include "WizardShots.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/ManualClock.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/SmartCardReaders.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <future>
#include <string>

using nuvtest::screen::unavailable;

namespace {

class EncodingTestScreenshotTest : public wizardshots::Shots<hometest::EmulatedPrinters>
{
protected:
    void SetUp() override
    {
        Shots::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        printer().loadCards(20, 0);
    }

    // The wizard at its selection page.
    void toSelection(EncodingTestWizard& wizard, const char* preparePicture, const char* printerPicture)
    {
        wizard.resize(1100, 680);
        wizard.reinitWizard();
        if (preparePicture != nullptr) {
            wizardshots::keep(preparePicture, wizard);
        }
        wizard.onNextPressed();
        ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
        if (printerPicture != nullptr) {
            wizardshots::keep(printerPicture, wizard);
        }
        wizard.onNextPressed();
    }

    nuvtest::ManualClock clock_;
};

TEST_F(EncodingTestScreenshotTest, TheSelectionWithoutAReader)
{
    EncodingTestWizard wizard(handlerOf(hometest::kCorvel2));
    ASSERT_NO_FATAL_FAILURE(toSelection(wizard, "encoder-test-prepare", "encoder-test-printer"));
    ASSERT_EQ(wizard.currentPage(), wizard.pages().at(2));
    wizardshots::keep("encoder-test-selection-no-reader", wizard);
}

TEST_F(EncodingTestScreenshotTest, TheSelectionAndTheRunWithReaders)
{
    nuvtest::SmartCardReaders readers({"Reader A 00", "Reader B 01", "Reader C 02"});
    readers.failConnection(2);
    EncodingTestWizard wizard(handlerOf(hometest::kCorvel2));
    ASSERT_NO_FATAL_FAILURE(toSelection(wizard, nullptr, nullptr));
    auto* selection = static_cast<EncodSelection*>(wizard.pages().at(2));
    selection->encoderBox()->setCurrentIndex(2);
    selection->contactButton()->setChecked(true);
    ASSERT_TRUE(wizard.nextButton()->isEnabled());
    wizardshots::keep("encoder-test-selection", wizard);
    wizard.onNextPressed();

    auto* step = static_cast<PCSCTesting*>(wizard.pages().at(3));
    ASSERT_EQ(wizard.currentPage(), step);
    step->choice(PCSCTesting::CustomTests)->setChecked(true);
    step->testsSpinBox()->setValue(3);
    step->cardsSpinBox()->setValue(2);
    wizardshots::keep("encoder-test-testing", wizard);

    // The printer holds its answer to the first station move until the
    // busy dialog is taken.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    struct Release
    {
        std::promise<void>& promise;
        bool done = false;
        void operator()()
        {
            if (!done) {
                done = true;
                promise.set_value();
            }
        }
        ~Release() { (*this)(); }
    } letGo{release};
    printer().setHandler("Sis", [released](const std::string&, nuvemu::PrinterState&) {
        released.wait();
        return std::string("OK");
    });
    step->startButton()->click();
    ASSERT_NE(step->progressDialog(), nullptr);
    wizardshots::keep("encoder-test-busy-dialog", *step->progressDialog());
    letGo();
    ASSERT_TRUE(waitFor([&] { return step->progressDialog() == nullptr; }));
    EXPECT_EQ(step->readsOkField()->text(), "5");
    EXPECT_EQ(step->readsFailedField()->text(), "1");
    wizardshots::keep("encoder-test-result", wizard);
}

} // namespace
