// The wizard frame and step on real device handlers of the emulated printer:
// buttons, tree rows and moves between pages, the exit confirmation, the
// help link, and the page connections that must exist once.
#include "EmulatedPrinters.h"
#include "ExitWizardDialogWidget.h"
#include "GlobalTranslator.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using wizardtest::Browser;
using wizardtest::TestWizard;

namespace {

// Drives wizards of one to seven test pages by calling the frame's slots, clicking its buttons and
// emitting the pages' signals, then checks the current page, the marked tree row, the button
// states and the counts of endings. Next runs the current page's action, and the page answers with
// doActionResult(): 0 moves on, 1 stays. Pages built without an action answer at once, so a single
// onNextPressed() moves them, while pages with one wait for the test to emit the result. A page
// that was left is no longer heard, so these signals must come from the current page to have an
// effect.
constexpr hometest::Model kQtx200{static_cast<nuvara_model_e>(51), "Nuvara QTX200"};

class WizardFrameTest : public hometest::EmulatedPrinters
{
protected:
    // A wizard of `pages` pages as the wizard area shows it.
    std::unique_ptr<TestWizard> shown(int pages, bool withActions = false)
    {
        auto wizard = std::make_unique<TestWizard>(handlerOf(hometest::kCorvel2), pages, withActions);
        // The constructor has already run initFirstPage(). After both calls page 0 must have
        // become current exactly once, which FirstPageHasNoBackAndLastPageNoNext checks.
        wizard->reinitWizard();
        return wizard;
    }

    // The flags read the other way round from what one expects: a normal row lacks ItemIsEnabled,
    // while a faint row has it and nothing else. The comparison is exact, so a row that is also
    // selectable does not count as faint.
    static bool faint(const QTreeWidgetItem* row) { return row->flags() == Qt::ItemIsEnabled; }
    // Gives -1 when the tree's current item is not among treeRows(). It follows the current item,
    // not the selection, which AClickedStepLeavesTheMarkOnTheCurrentPage checks separately.
    static int selectedRow(const TestWizard& wizard)
    {
        return int(wizard.treeRows().indexOf(wizard.stepTree()->currentItem()));
    }
};

// A single page is first and last at once, so Back and Next are both hidden and Finish is there
// from the start.
TEST_F(WizardFrameTest, OnePageWizardShowsFinishOnlyWhenThePageIsDone)
{
    auto wizard = shown(1);
    EXPECT_TRUE(wizard->backButton()->isHidden());
    EXPECT_TRUE(wizard->nextButton()->isHidden());
    EXPECT_FALSE(wizard->finishButton()->isHidden());
    EXPECT_FALSE(wizard->finishButton()->isEnabled());
    EXPECT_FALSE(wizard->exitButton()->isHidden());

    // setDone() emits allActionsDone, and the frame reacts without a move: Finish becomes enabled
    // and Exit disappears. Passing false reverses both.
    wizard->page(0)->setDone(true);
    EXPECT_TRUE(wizard->finishButton()->isEnabled());
    EXPECT_TRUE(wizard->exitButton()->isHidden());
    wizard->page(0)->setDone(false);
    EXPECT_FALSE(wizard->finishButton()->isEnabled());
    EXPECT_FALSE(wizard->exitButton()->isHidden());
}

TEST_F(WizardFrameTest, FirstPageHasNoBackAndLastPageNoNext)
{
    auto wizard = shown(3);
    EXPECT_TRUE(wizard->backButton()->isHidden());
    EXPECT_FALSE(wizard->nextButton()->isHidden());
    EXPECT_TRUE(wizard->finishButton()->isHidden());
    EXPECT_EQ(wizard->page(0)->becameCurrent, 1);

    // These pages have no action, so each call completes on the spot and two calls lead from page
    // 0 to page 2.
    wizard->onNextPressed();
    wizard->onNextPressed();
    EXPECT_EQ(wizard->currentIndex(), 2);
    EXPECT_FALSE(wizard->backButton()->isHidden());
    EXPECT_TRUE(wizard->nextButton()->isHidden());
    EXPECT_FALSE(wizard->finishButton()->isHidden());
    EXPECT_EQ(wizard->pageStack()->currentWidget(), wizard->page(2));
    EXPECT_EQ(selectedRow(*wizard), 2);
    EXPECT_FALSE(wizard->treeRows().at(1)->flags() & Qt::ItemIsEnabled) << "the row left is drawn normal";

    // Nothing after the last page: it stays current.
    emit wizard->page(2)->doActionResult(0);
    EXPECT_EQ(wizard->currentIndex(), 2);
    EXPECT_TRUE(wizard->page(2)->isCurrentPage());
}

TEST_F(WizardFrameTest, HiddenRowsAreJumpedOverBothWays)
{
    auto wizard = shown(5);
    wizard->onNextPressed();
    // Hiding the row takes its page out of the path: Next goes from 1 to 3, and Back from 3 to 1.
    wizard->setStepVisibility(wizard->page(2), false);
    wizard->onNextPressed();
    EXPECT_EQ(wizard->currentIndex(), 3);
    EXPECT_EQ(selectedRow(*wizard), 3);

    wizard->onBackPressed();
    EXPECT_EQ(wizard->currentIndex(), 1);
    EXPECT_EQ(selectedRow(*wizard), 1);

    // A hidden row at the end leaves nowhere to go.
    wizard->setStepVisibility(wizard->page(2), true);
    // From page 1, with row 2 visible again, two moves pass page 2 and end on page 3.
    wizard->onNextPressed();
    wizard->onNextPressed();
    wizard->setStepVisibility(wizard->page(4), false);
    wizard->onNextPressed();
    EXPECT_EQ(wizard->currentIndex(), 3);
}

TEST_F(WizardFrameTest, IndexJumpsGoToTheirPageAndRow)
{
    // Seven pages are needed so that row 6, which is page 5 plus offset 1, exists.
    auto wizard = shown(7);
    wizard->page(0)->setNextIndexJump(5);
    wizard->page(5)->setTreeRowOffset(1);
    wizard->page(5)->setPreviousIndexJump(0);
    wizard->onNextPressed();
    EXPECT_EQ(wizard->currentIndex(), 5);
    EXPECT_EQ(selectedRow(*wizard), 6) << "row 5 plus the page's row offset";

    wizard->page(5)->setTreeRowOffset(0);
    // Reinitialising returns to page 0 but keeps the jumps, so a single Next leads to page 5
    // again, now on row 5 because the offset is 0.
    wizard->reinitWizard();
    wizard->onNextPressed();
    EXPECT_EQ(selectedRow(*wizard), 5);
    wizard->onBackPressed();
    EXPECT_EQ(wizard->currentIndex(), 0);
    EXPECT_EQ(selectedRow(*wizard), 0);
}

// The step list shows where the wizard is, not a way to move: a click on a
// faint step (enabled, not selectable) neither takes the mark from the
// current page's step nor misleads the next moves.
TEST_F(WizardFrameTest, AClickedStepLeavesTheMarkOnTheCurrentPage)
{
    auto wizard = shown(5);
    wizard->resize(900, 500);
    // The tree must be on screen and laid out before visualItemRect() can give a row's real place
    // for the click.
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    wizard->onNextPressed();
    // Emitted by page 1 because it is the current page and the frame listens to it.
    emit wizard->page(1)->disableSteps({3, 4});
    QTreeWidget* steps = wizard->stepTree();
    const QRect faint = steps->visualItemRect(wizard->treeRows().at(3));
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the tree widget.
    QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, faint.center());
    // Comparing the whole list proves both that step 1 kept the mark and that no second row
    // received it.
    EXPECT_EQ(steps->selectedItems(), QList<QTreeWidgetItem*>{wizard->treeRows().at(1)});
    // The move must start from the current page and not from the clicked row: Next goes from 1 to
    // 2, where a start at row 3 would give 4.
    wizard->onNextPressed();
    EXPECT_EQ(wizard->currentIndex(), 2);
    EXPECT_EQ(steps->selectedItems(), QList<QTreeWidgetItem*>{wizard->treeRows().at(2)});
    wizard->onBackPressed();
    EXPECT_EQ(wizard->currentIndex(), 1);
    EXPECT_EQ(steps->selectedItems(), QList<QTreeWidgetItem*>{wizard->treeRows().at(1)});
}

TEST_F(WizardFrameTest, FailedActionKeepsThePageAndGivesTheButtonsBack)
{
    auto wizard = shown(3, true);
    // With an action, Next starts it and the page stays until a result arrives. Exit, Back and
    // Next are disabled until then.
    wizard->onNextPressed();
    EXPECT_EQ(wizard->page(0)->actions, 1);
    for (QPushButton* button : {wizard->exitButton(), wizard->backButton(), wizard->nextButton()}) {
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    }
    // Result 1 is a failure: page and row stay as they were, and the three buttons are enabled
    // again.
    emit wizard->page(0)->doActionResult(1);
    EXPECT_EQ(wizard->currentIndex(), 0);
    EXPECT_EQ(selectedRow(*wizard), 0);
    for (QPushButton* button : {wizard->exitButton(), wizard->backButton(), wizard->nextButton()}) {
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    }
    // The frame still listens to page 0 after the failure, so a later 0 moves on without another
    // press of Next.
    emit wizard->page(0)->doActionResult(0);
    EXPECT_EQ(wizard->currentIndex(), 1);
}

TEST_F(WizardFrameTest, DisabledStepsAreDrawnFaintAndEnabledOnesNormal)
{
    auto wizard = shown(6);
    // Six pages give rows 0 to 5, so 99 has no row and must be passed over without adding one.
    emit wizard->page(0)->disableSteps({1, 2, 3, 4, 99});
    // Rows 1 to 4 must be faint. Row 0, the current one, and row 5, which was not in the list,
    // must not be.
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(faint(wizard->treeRows().at(row)), row >= 1 && row <= 4) << row;
    }
    emit wizard->page(0)->enableSteps({1, 2, 3, 4, 5, 99});
    // A normal row lacks ItemIsEnabled. The loop starts at 1 because row 0 belongs to the current
    // page.
    for (int row = 1; row < 6; ++row) {
        EXPECT_FALSE(wizard->treeRows().at(row)->flags() & Qt::ItemIsEnabled) << row;
    }
    EXPECT_EQ(wizard->treeRows().size(), 6);
}

TEST_F(WizardFrameTest, ExitAsksFirstAndLeavingRestartsAtPageZero)
{
    // The wizard is not handed this area, yet its endings must come out as the area's showWizard
    // signal, so the area has to exist before the wizard ends.
    WizardManager area;
    QSignalSpy areaShown(&area, &WizardManager::showWizard);
    auto wizard = shown(3);
    wizard->onNextPressed();

    wizard->exitButton()->click();
    ASSERT_TRUE(wizard->exitDialog()->isVisible());
    EXPECT_EQ(wizard->exitDialogWidget()->titleLabel()->text(), "Do you really want to leave the wizard?");
    // Continue closes the dialog and nothing else: page 1 stays current, no abort is counted and
    // the area sends no signal.
    wizard->exitDialogWidget()->continueButton()->click();
    EXPECT_FALSE(wizard->exitDialog()->isVisible());
    EXPECT_EQ(wizard->currentIndex(), 1);
    EXPECT_EQ(wizard->aborted, 0);
    EXPECT_EQ(areaShown.count(), 0);

    wizard->exitButton()->click();
    // Leaving counts one abort, goes back to page 0 and makes the area emit showWizard(false)
    // once.
    wizard->exitDialogWidget()->exitButton()->click();
    EXPECT_FALSE(wizard->exitDialog()->isVisible());
    EXPECT_EQ(wizard->aborted, 1);
    EXPECT_EQ(wizard->currentIndex(), 0);
    EXPECT_EQ(selectedRow(*wizard), 0);
    ASSERT_EQ(areaShown.count(), 1);
    EXPECT_EQ(areaShown.at(0).at(0).toBool(), false);

    // A page that leaves the wizard itself, and Finish, end it the same way.
    wizard->onNextPressed();
    emit wizard->page(1)->exitWizard();
    EXPECT_EQ(wizard->aborted, 2);
    EXPECT_EQ(wizard->currentIndex(), 0);
    // Called from page 0, so finishing does not depend on being on the last page. The three
    // signals counted below come from the exit button, exitWizard and this call.
    wizard->onFinished();
    EXPECT_EQ(wizard->finished, 1);
    EXPECT_EQ(areaShown.count(), 3);
}

TEST_F(WizardFrameTest, StandaloneWizardHandlesItsEndAlone)
{
    WizardManager area;
    QSignalSpy areaShown(&area, &WizardManager::showWizard);
    auto wizard = shown(3);
    wizard->setStandalone(true);
    wizard->onNextPressed();
    // Both endings still reach wizardAborted() and wizardFinished(), but neither resets the page
    // nor signals the area.
    wizard->onAbort();
    wizard->onFinished();
    EXPECT_EQ(wizard->aborted, 1);
    EXPECT_EQ(wizard->finished, 1);
    EXPECT_EQ(wizard->currentIndex(), 1) << "not reinitialised";
    EXPECT_EQ(areaShown.count(), 0);
}

TEST_F(WizardFrameTest, HelpOpensTheModelsPageInTheUsersLanguage)
{
    // Takes over http before the click, so the address lands in opened instead of a web browser.
    // Its destructor gives the scheme back.
    Browser browser;
    const struct
    {
        const char* language;
        const char* link;
    } cases[] = {
        {"en", "CRV2-941-ENG"},
        {"fr", "CRV2-941-FRE"},
        {"", "CRV2-941-"},
        {"xx", "CRV2-941-"},
    };
    auto wizard = shown(2);
    ASSERT_NE(wizard->helpButton(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set after the wizard was built, and changed for each case, so the language must be read
        // when the button is clicked.
        NuvManagerSettings::setStringValue(NuvManagerSettings::Language, c.language);
        browser.opened.clear();
        wizard->helpButton()->click();
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(browser.opened.at(0).toString(), QString("http://help.nuvara.com/") + c.link);
    }
    // Without this, the last case's xx would remain set for whatever reads the language next.
    NuvManagerSettings::remove(NuvManagerSettings::Language);
}

TEST_F(WizardFrameTest, PrinterWithoutHelpLinksHasNoHelpButton)
{
    TestWizard wizard(handlerOf(kQtx200), 2);
    EXPECT_EQ(wizard.helpButton(), nullptr);
    // The search by object name also rules out a button that was built but is not returned by
    // helpButton().
    EXPECT_EQ(wizard.findChild<QPushButton*>("wizardHelpButton"), nullptr);
}

// A page activated again (after Back, or by reinitialising the wizard)
// must reach the frame once: one request runs its action once, one result
// moves one page.
TEST_F(WizardFrameTest, PageActivatedAgainActsOncePerRequest)
{
    auto wizard = shown(5, true);
    wizard->onNextPressed();
    emit wizard->page(0)->doActionResult(0);
    wizard->onBackPressed();
    ASSERT_EQ(wizard->currentIndex(), 0);
    wizard->onNextPressed();
    // Page 0 is active for the second time here. If its signals were connected twice, this one
    // result could move two pages, to 2 instead of 1, and five pages leave room to see that.
    emit wizard->page(0)->doActionResult(0);
    ASSERT_EQ(wizard->currentIndex(), 1);

    // A page can ask to go on by itself, and this must run its action once, just as the Next
    // button does.
    emit wizard->page(1)->goToNextPage(0);
    EXPECT_EQ(wizard->page(1)->actions, 1);
    emit wizard->page(1)->doActionResult(0);
    EXPECT_EQ(wizard->currentIndex(), 2);
    EXPECT_EQ(selectedRow(*wizard), 2);

    // A page left behind no longer drives the frame.
    emit wizard->page(1)->doActionResult(0);
    // Page 0 has acted twice, once for each Next above, and its count must stay at 2.
    emit wizard->page(0)->goToNextPage(0);
    EXPECT_EQ(wizard->currentIndex(), 2);
    EXPECT_EQ(wizard->page(0)->actions, 2);

    // The first call leaves page 2 for page 0, and the second makes page 0 current again without
    // leaving it. The request that follows must still add one action, from 2 to 3.
    wizard->reinitWizard();
    wizard->reinitWizard();
    emit wizard->page(0)->goToNextPage(0);
    EXPECT_EQ(wizard->page(0)->actions, 3);
    emit wizard->page(0)->doActionResult(0);
    EXPECT_EQ(wizard->currentIndex(), 1);
}

TEST_F(WizardFrameTest, TitlesAndRowsAreTranslatedTexts)
{
    auto wizard = shown(2);
    EXPECT_EQ(wizard->titleLabel()->text(), "Test wizard");
    EXPECT_EQ(wizard->subtitleLabel()->text(), "A wizard of test pages");
    EXPECT_EQ(wizard->treeRows().at(1)->text(0), "Page one");
    EXPECT_EQ(wizard->exitButton()->text(), "Exit the wizard");
    EXPECT_EQ(wizard->backButton()->text(), "Previous");
    EXPECT_EQ(wizard->finishButton()->text(), "Finish");
}

TEST_F(WizardFrameTest, LanguageChangeRetranslatesTheFrameAndTheExitDialog)
{
    auto wizard = shown(2);
    GlobalTranslator::changeLanguage(LangFrench, true);
    // The test runs no event loop, so pending LanguageChange events are delivered here. The null
    // receiver means all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(wizard->exitButton()->text(), QString::fromUtf8("Quitter l'assistant"));
    EXPECT_EQ(wizard->backButton()->text(), QString::fromUtf8("Précédent"));
    // The exit dialog has not been opened in this test, yet its texts must follow the language.
    // The French question has a no-break space before its question mark.
    EXPECT_EQ(wizard->exitDialogWidget()->titleLabel()->text(),
              QString::fromUtf8("Voulez-vous vraiment quitter l'assistant\u00a0?"));
    EXPECT_EQ(wizard->treeRows().at(1)->text(0), "Page one") << "a title without translation stays";
    // The language is global to the program, so English is put back for the tests that compare
    // English texts.
    GlobalTranslator::changeLanguage(LangEnglish, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(wizard->exitButton()->text(), "Exit the wizard");
}

} // namespace
