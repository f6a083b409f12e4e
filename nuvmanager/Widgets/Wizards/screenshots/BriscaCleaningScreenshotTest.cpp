// The Brisca family's cleaning wizards on a real X server, as the other
// wizards' screenshots are taken: every page of the regular and of the
// advanced wizard (a printer with a laminator, so the feeder roller page is
// in), and the card pages after their cleaning. The PNG files go to the
// artefact folder (NUVMANAGER_SCREENSHOT_DIR). Without Xvfb the tests are
// skipped, except in CI, where they fail.

#include "AdvancedCleaningBrisca.h"
#include "BriscaAdvancedCleaningPages.h"
#include "BriscaCleaningPages.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "ManagerEntry.h"
#include "RegularCleaningBrisca.h"
#include "WizardShots.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using nuvtest::screen::unavailable;

namespace {

constexpr hometest::Model kBrisca{NUVARA_MODEL_BRISCA, "Nuvara Brisca"};

class BriscaCleaningScreenshotTest : public wizardshots::Shots<hometest::EmulatedPrinters>
{
protected:
    void SetUp() override
    {
        Shots::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) {
            return;
        }
        usePrinter("brisca-encoder");
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        // The side door open: the cassette page ticked, the print head page
        // before the door closes (not its busy wait).
        printer().openCover();
    }

    // The busy dialog of a finished cleaning is gone from the screen.
    static bool noDialogShown()
    {
        return waitFor([] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::none_of(windows.begin(), windows.end(), [](const QWidget* window) {
                return qobject_cast<const WindowedDialog*>(window) != nullptr && window->isVisible();
            });
        });
    }

    // Each page in turn, named after the wizard's prefix and `names`.
    static void keepPages(GenericWizardWidget& wizard, const QString& prefix, const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i) {
            wizardshots::reach(wizard, i);
            emit wizard.pages().at(i)->AskStatusInfos();
            wizardshots::keep(prefix + names.at(i), wizard);
        }
    }
};

TEST_F(BriscaCleaningScreenshotTest, EveryPageOfTheRegularCleaningWizard)
{
    RegularCleaningBrisca wizard(handlerOf(kBrisca));
    wizard.resize(1100, 680);
    wizard.reinitWizard();
    keepPages(
        wizard, "brisca-regular-cleaning-",
        {"prerequisites", "prepare-printer", "cassettes-axes", "print-head", "adhesive-card-before", "end"});

    // The adhesive card's removal view, after the printer's "OK".
    auto* adhesive = static_cast<AdhesiveCardCleaningBrisca*>(wizard.pages().at(4));
    wizardshots::reach(wizard, 4);
    ASSERT_TRUE(printer().raiseFlag("INF_CARD_HOPPER"));
    ASSERT_TRUE(waitFor([&] {
        emit adhesive->AskStatusInfos();
        return !adhesive->removalArea()->isHidden();
    }));
    ASSERT_TRUE(noDialogShown());
    wizardshots::keep("brisca-regular-cleaning-adhesive-card-after", wizard);
}

TEST_F(BriscaCleaningScreenshotTest, EveryPageOfTheAdvancedCleaningWizard)
{
    ASSERT_TRUE(printer().raiseFlag("CFG_LAMINATOR"));
    AdvancedCleaningBrisca wizard(handlerOf(kBrisca));
    wizard.resize(1100, 680);
    wizard.reinitWizard();
    keepPages(wizard, "brisca-advanced-cleaning-",
              {"prerequisites", "prepare-printer", "prepare-for-cleaning", "cassettes-axes", "print-head",
               "t-card-before", "feeder-roller-before", "adhesive-card-before", "end"});

    // The T-shaped card's and the feeder roller's after views.
    auto* tCard = static_cast<TShapedCardCleaningBrisca*>(wizard.pages().at(5));
    wizardshots::reach(wizard, 5);
    ASSERT_TRUE(printer().raiseFlag("INF_CARD_EJECT"));
    ASSERT_TRUE(waitFor([&] {
        emit tCard->AskStatusInfos();
        return !tCard->afterView()->isHidden();
    }));
    ASSERT_TRUE(noDialogShown());
    wizardshots::keep("brisca-advanced-cleaning-t-card-after", wizard);
    auto* roller = static_cast<CleaningFeederRoller*>(wizard.pages().at(6));
    wizardshots::reach(wizard, 6);
    ASSERT_TRUE(printer().raiseFlag("WAR_FEEDER_OPEN"));
    ASSERT_TRUE(waitFor([&] {
        emit roller->AskStatusInfos();
        return !roller->afterView()->isHidden();
    }));
    ASSERT_TRUE(noDialogShown());
    wizardshots::keep("brisca-advanced-cleaning-feeder-roller-after", wizard);
}

} // namespace
