// The cleaning wizards on a real X server, as the frame's own screenshots
// are taken (Xvfb, the program's style sheet, a real device handler of the
// emulated printer): every page of the advanced cleaning wizard with the card
// pages before and after their cleaning and the busy dialog, and the card
// page of the regular wizard where Next starts the cleaning, and the pages of
// the lamination module cleaning wizard. The PNG files go
// to the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a person to look at.
// Without Xvfb the tests are skipped, except in CI, where they fail.

#include "AdhesiveCardCleaning.h"
#include "AdvancedCleaningWizard.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "LaminationCleaningWizard.h"
#include "ManagerEntry.h"
#include "RegularCleaningWizard.h"
#include "TShapedCardCleaning.h"
#include "WizardShots.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvemu/StatusFlags.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using nuvtest::screen::unavailable;

namespace {

class CleaningWizardsScreenshotTest : public wizardshots::Shots<hometest::EmulatedPrinters>
{
protected:
    void SetUp() override
    {
        Shots::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        // Ready for the cleaning, the feeder empty; a Wi-Fi name for the
        // handler's first reads (an empty answer waits for the library's
        // time-out).
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        for (const char* flag : {"CFG_FEED_MANUALLY", "CFG_REWRITE", nuvemu::StatusFlags::kFeederEmpty}) {
            ASSERT_TRUE(printer().raiseFlag(flag));
        }
    }

    static void keep(const QString& picture, QWidget& window) { wizardshots::keep(picture, window); }

    static void next(GenericWizardWidget& wizard)
    {
        ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
        wizard.onNextPressed();
    }
};

TEST_F(CleaningWizardsScreenshotTest, EveryPageOfTheAdvancedCleaningWizard)
{
    AdvancedCleaningWizard wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 680);
    wizard.reinitWizard();
    keep("advanced-cleaning-prerequisites", wizard);
    next(wizard);
    keep("advanced-cleaning-prepare-printer", wizard);
    next(wizard);
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    keep("advanced-cleaning-prepare-for-cleaning", wizard);

    // The T-shaped card: before, the busy dialog (taken while the page
    // waits for the printer's answer), after.
    auto* tCard = static_cast<TShapedCardCleaning*>(wizard.pages().at(3));
    next(wizard);
    ASSERT_TRUE(waitFor([&] { return tCard->inBeforeState(); }));
    keep("advanced-cleaning-t-card-before", wizard);
    bool busyKept = false;
    QObject::connect(tCard, &CardCleaningStep::sendCommand, [&] {
        keep("advanced-cleaning-busy-dialog", *tCard->progressDialog());
        busyKept = true;
    });
    printer().loadCards(1, 0);
    ASSERT_TRUE(waitFor([&] {
        emit tCard->AskStatusInfos();
        return tCard->afterView()->isVisibleTo(tCard);
    }));
    EXPECT_TRUE(busyKept);
    keep("advanced-cleaning-t-card-after", wizard);
    printer().loadCards(0, 0);
    ASSERT_TRUE(printer().raiseFlag(nuvemu::StatusFlags::kFeederEmpty));
    ASSERT_TRUE(waitFor([&] {
        emit tCard->AskStatusInfos();
        return wizard.nextButton()->isEnabled();
    }));
    keep("advanced-cleaning-t-card-removed", wizard);
    next(wizard);

    auto* adhesive = static_cast<AdhesiveCardCleaning*>(wizard.pages().at(4));
    ASSERT_TRUE(waitFor([&] { return adhesive->inBeforeState(); }));
    keep("advanced-cleaning-adhesive-card-before", wizard);
    printer().loadCards(1, 0);
    ASSERT_TRUE(waitFor([&] {
        emit adhesive->AskStatusInfos();
        return adhesive->afterView()->isVisibleTo(adhesive);
    }));
    keep("advanced-cleaning-adhesive-card-after", wizard);
    next(wizard);

    keep("advanced-cleaning-print-head", wizard);
    printer().openCover();
    next(wizard);
    printer().closeCover();
    keep("advanced-cleaning-end", wizard);
}

TEST_F(CleaningWizardsScreenshotTest, TheAdhesivePageWhereNextStartsTheCleaning)
{
    const hometest::Model qtx200{static_cast<nuvara_model_e>(51), "Nuvara QTX200"};
    RegularCleaningWizard wizard(handlerOf(qtx200));
    wizard.resize(1100, 680);
    wizard.reinitWizard();
    keep("regular-cleaning-prerequisites", wizard);
    wizardshots::reach(wizard, 3);
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    keep("regular-cleaning-adhesive-card-next-starts", wizard);
}

TEST_F(CleaningWizardsScreenshotTest, EveryPageOfTheLaminationCleaningWizard)
{
    usePrinter("laminator");
    printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
    LaminationCleaningWizard wizard(handlerOf(hometest::kCorvel2));
    wizard.resize(1100, 680);
    wizard.reinitWizard();
    keep("lamination-cleaning-prerequisites", wizard);
    next(wizard);
    ASSERT_TRUE(printer().raiseFlag("INF_LAMI_READY_FOR_CLEANING"));
    ASSERT_TRUE(waitFor([&] {
        emit wizard.currentPage()->AskStatusInfos();
        return wizard.nextButton()->isEnabled();
    }));
    keep("lamination-cleaning-prepare", wizard);
    next(wizard);
    auto* page = static_cast<LaminationCleaning*>(wizard.currentPage());
    ASSERT_TRUE(waitFor([&] { return page->inBeforeState(); }));
    keep("lamination-cleaning-before", wizard);
    ASSERT_TRUE(printer().raiseFlag("INF_LAMI_CARD"));
    ASSERT_TRUE(waitFor([&] {
        emit page->AskStatusInfos();
        return page->afterView()->isVisibleTo(page);
    }));
    keep("lamination-cleaning-done", wizard);
}

} // namespace
