// The wizard step's message area, its three dialogs and its status icon, on
// a real device handler of the emulated printer.
#include "CheckIcon.h"
#include "EmulatedPrinters.h"
#include "ErrorMessageWidget.h"
#include "WizardKit.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using wizardtest::TestStep;

namespace {

// Checks single steps outside a wizard: what the message bar shows, which signals a step sends,
// and how its progress, error and message dialogs open, give way to each other and close. The
// fixture builds one step without an action for each test, and tests that compare pages or need an
// action make further ones. Dialog buttons are clicked directly, and their effect is read from the
// step's dialog pointers and from signal spies. The last test leaves the steps aside and puts a
// CheckIcon through its statuses.
class WizardStepTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        step_ = std::make_unique<TestStep>(handlerOf(hometest::kCorvel2), "Prerequisites", false);
    }
    void TearDown() override
    {
        // The step was built on a handler from the base fixture, so it is deleted first.
        step_.reset();
        EmulatedPrinters::TearDown();
    }

    // Labels of this name may be hidden, so the search by name is filtered. isHidden() reads the
    // label's own state, whereas isVisible() would be false for all of them as long as the step
    // itself is not shown.
    QList<QLabel*> visibleMessageLabels() const
    {
        QList<QLabel*> shown;
        for (QLabel* label : step_->messageArea()->findChildren<QLabel*>("wizardMessageLabel")) {
            if (!label->isHidden()) {
                shown.append(label);
            }
        }
        return shown;
    }

    std::unique_ptr<TestStep> step_;
};

TEST_F(WizardStepTest, MessagesShowTheirTextAndLook)
{
    EXPECT_TRUE(step_->messageArea()->isHidden()) << "no message after construction";
    EXPECT_EQ(step_->titleLabel()->text(), "Prerequisites");

    step_->setMessage(GenericWizardStep::WarningMessage, "Do not disconnect the printer", true);
    EXPECT_FALSE(step_->messageArea()->isHidden());
    EXPECT_EQ(step_->messageArea()->objectName(), "wizardMessageWarning");
    ASSERT_EQ(visibleMessageLabels().size(), 1);
    EXPECT_EQ(visibleMessageLabels().at(0)->text(), "Do not disconnect the printer");

    // The last argument chooses translation. With false the text is shown as given and as plain
    // text, so the <b> tags appear as characters.
    step_->setMessage(GenericWizardStep::InfoMessage, "<b>1.2</b>", false);
    EXPECT_EQ(step_->messageArea()->objectName(), "wizardMessageInfo");
    ASSERT_EQ(visibleMessageLabels().size(), 1);
    EXPECT_EQ(visibleMessageLabels().at(0)->text(), "<b>1.2</b>");
    EXPECT_EQ(visibleMessageLabels().at(0)->textFormat(), Qt::PlainText);

    step_->setMessage(GenericWizardStep::ErrorMessage, "Failed", true);
    EXPECT_EQ(step_->messageArea()->objectName(), "wizardMessageError");
    // Hiding keeps the text: enabling the bar again brings back "Failed" without a new
    // setMessage().
    step_->enableMessage(false);
    EXPECT_TRUE(step_->messageArea()->isHidden());
    step_->enableMessage(true);
    EXPECT_FALSE(step_->messageArea()->isHidden());
    EXPECT_EQ(visibleMessageLabels().at(0)->text(), "Failed");

    // NoMessage hides the bar, the same state as after construction.
    step_->setMessage(GenericWizardStep::NoMessage, "", true);
    EXPECT_TRUE(step_->messageArea()->isHidden());
}

// The bar keeps the height and the text its place beside the icon whether
// the page had its message before it was first shown or was given it later
// (the Wi-Fi page shows the printer's serial number once it is entered, and
// its text then sat on the bar's bottom edge); an empty message keeps the
// height of a line. The bar's rules of the program's style sheet.
TEST_F(WizardStepTest, TheMessageBarIsTheSameWhenTheMessageComesLater)
{
    const QString style = QStringLiteral(
        "#wizardMessageInfo { padding: 5px; border-radius: 12px; margin-bottom: 16px; background: #e9f7ff; }"
        "#wizardMessageLabel { font-size: 12px; font-weight: 600; padding: 7px; background: transparent; }"
        "#iconTypeLabel { padding-top: 5px; background: transparent; }");
    // Both pages get the same style and the same 800 by 500 size, without which their geometry
    // could not be compared. Processing events lets pending layout work finish first.
    const auto show = [&style](TestStep& page) {
        page.setStyleSheet(style);
        page.resize(800, 500);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
    };
    // Gives null when no label is shown. The cast there gives both returns of the lambda the same
    // type.
    const auto shownLabel = [](const TestStep& page) {
        for (QLabel* label : page.messageArea()->findChildren<QLabel*>("wizardMessageLabel")) {
            if (!label->isHidden()) {
                return label;
            }
        }
        return static_cast<QLabel*>(nullptr);
    };
    TestStep early(handlerOf(hometest::kCorvel2), "Early", false);
    // This page is the reference: it has its message before it is shown and is not changed
    // afterwards.
    early.setMessage(GenericWizardStep::InfoMessage, "Do not disconnect the printer", true);
    show(early);
    TestStep late(handlerOf(hometest::kCorvel2), "Late", false);
    // Shown with no message yet, so its bar has to be laid out later, when the loop sets one.
    show(late);
    const struct
    {
        const char* text;
        bool translate;
    } cases[] = {{"Please note your printer's serial number: K2A00123", false}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same page serves both cases, so the second also covers a change from a text to an
        // empty message.
        late.setMessage(GenericWizardStep::InfoMessage, c.text, c.translate);
        QCoreApplication::processEvents();
        // The comparisons below read through this pointer, so the test stops here if no label is
        // shown.
        ASSERT_NE(shownLabel(late), nullptr);
        EXPECT_EQ(late.messageArea()->height(), early.messageArea()->height());
        EXPECT_EQ(shownLabel(late)->geometry(), shownLabel(early)->geometry());
        EXPECT_EQ(late.messageArea()->findChild<QLabel*>("iconTypeLabel")->geometry(),
                  early.messageArea()->findChild<QLabel*>("iconTypeLabel")->geometry());
    }
}

TEST_F(WizardStepTest, ActionAndCurrentPageSignals)
{
    QSignalSpy results(step_.get(), &GenericWizardStep::doActionResult);
    QSignalSpy ready(step_.get(), &GenericWizardStep::allActionsDone);
    // A step without an action reports 0 by itself, the result on which the frame moves to the
    // next page.
    step_->doAction();
    ASSERT_EQ(results.count(), 1) << "a page without action answers at once";
    EXPECT_EQ(results.at(0).at(0).toInt(), 0);

    // With false the page is not becoming current, so internalSetAsCurrentPage() must not run and
    // the count stays at 0.
    step_->setAsCurrentPage(false);
    EXPECT_EQ(step_->becameCurrent, 0);
    step_->setDone(true);
    step_->setAsCurrentPage(true);
    EXPECT_EQ(step_->becameCurrent, 1);
    // Three signals in all: one from setDone() and two from the step's own calls. The last carries
    // the true that setDone() stored.
    ASSERT_EQ(ready.count(), 3);
    EXPECT_EQ(ready.at(2).at(0).toBool(), true);

    TestStep withAction(handlerOf(hometest::kCorvel2), "Acting", true);
    QSignalSpy acted(&withAction, &GenericWizardStep::doActionResult);
    // TestStep's action just counts, so no result may appear here. Were the step to answer as
    // well, a wizard would move on before the action had ended.
    withAction.doAction();
    EXPECT_EQ(withAction.actions, 1);
    EXPECT_EQ(acted.count(), 0) << "the page's action answers itself";
}

TEST_F(WizardStepTest, OneProgressAtATimeAndErrorsCloseIt)
{
    step_->createAndDisplayProgress(step_.get(), false, 1, 0, 0);
    QPointer<WindowedDialog> first = step_->progressDialog();
    ASSERT_NE(first, nullptr);
    // A request while a progress dialog is open keeps that dialog, unlike message dialogs, which
    // are replaced.
    step_->createAndDisplayProgress(step_.get(), false, 1, 0, 0);
    EXPECT_EQ(step_->progressDialog(), first.data());
    step_->closeAndDeleteProgressDialog();
    EXPECT_EQ(step_->progressDialog(), nullptr);
    step_->createAndDisplayProgress(step_.get(), true, 0, 0, 20);
    // This check gives the next one its meaning: first may have become null by now, and comparing
    // two null pointers would say nothing about a new dialog.
    ASSERT_NE(step_->progressDialog(), nullptr);
    EXPECT_NE(step_->progressDialog(), first.data());

    step_->createAndDisplayErrorDialog("Update failed", "Try again", step_.get());
    EXPECT_EQ(step_->progressDialog(), nullptr) << "the error closes the progress";
    ASSERT_NE(step_->errorWidget(), nullptr);
    EXPECT_EQ(step_->errorWidget()->objectName(), "errorMessageDialog");
    step_->errorWidget()->okButton()->click();
    EXPECT_EQ(step_->errorDialog(), nullptr);
    // OK has already cleared the error dialog, so closing it once more must be harmless.
    step_->closeAndDeleteErrorDialog();
    // Gives the event loop a turn, so that work left by the closed dialogs, such as a deferred
    // deletion, can run while the step still exists.
    QTest::qWait(0);
}

TEST_F(WizardStepTest, MessageDialogButtonsByType)
{
    QSignalSpy exits(step_.get(), &GenericWizardStep::exitWizard);
    QSignalSpy carries(step_.get(), &GenericWizardStep::carryOnClicked);

    step_->createAndDisplayMessageDialog("Title", "Text", MessageWidget::Error, step_.get(), QString());
    ASSERT_NE(step_->messageWidget(), nullptr);
    // Exit on an error clears the dialog and asks for the end of the wizard through exitWizard.
    step_->messageWidget()->exitButton()->click();
    EXPECT_EQ(step_->messageDialog(), nullptr);
    EXPECT_EQ(exits.count(), 1);

    step_->createAndDisplayMessageDialog("Title", "Text", MessageWidget::Warning, step_.get(), QString());
    QPointer<WindowedDialog> warning = step_->messageDialog();
    step_->createAndDisplayMessageDialog("Title", "Text", MessageWidget::Warning, step_.get(), QString());
    EXPECT_NE(step_->messageDialog(), warning.data()) << "a new message replaces the open one";
    // Back on a warning sends no carryOnClicked. Continue on the next warning does, which takes
    // the count from 0 to 1.
    step_->messageWidget()->backButton()->click();
    EXPECT_EQ(carries.count(), 0);
    step_->createAndDisplayMessageDialog("Title", "Text", MessageWidget::Warning, step_.get(), QString());
    step_->messageWidget()->continueButton()->click();
    EXPECT_EQ(carries.count(), 1);

    step_->createAndDisplayMessageDialog("Title", "Text", MessageWidget::Information, step_.get(), QString());
    // OK on an information clears the dialog and adds to neither count, so both stay at 1.
    step_->messageWidget()->okButton()->click();
    EXPECT_EQ(step_->messageDialog(), nullptr);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(carries.count(), 1);
    QTest::qWait(0);
}

TEST(CheckIconTest, StatusesShowTheirIconAndShadow)
{
    CheckIcon icon;
    const struct
    {
        // An int, so that the table can also hold 8, a status that gives no picture.
        int status;
        bool picture;
        QColor shadow;
    } cases[] = {
        {CheckIcon::Online, true, QColor(0, 216, 140, 60)}, {CheckIcon::Ok, true, QColor(0, 216, 140, 60)},
        {CheckIcon::Nok, true, QColor(0, 0, 0, 80)},        {CheckIcon::Waiting, true, QColor(0, 0, 0, 80)},
        {CheckIcon::Error, true, QColor(0, 0, 0, 80)},      {8, false, QColor(0, 0, 0, 80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // One icon goes through all the cases, so 8, which follows Error, also checks that the
        // earlier picture is removed.
        icon.setStatus(CheckIcon::CheckStatus(c.status));
        const QPixmap shown = icon.iconLabel()->pixmap();
        EXPECT_EQ(!shown.isNull(), c.picture);
        if (c.picture) {
            EXPECT_EQ(shown.size(), QSize(24, 24));
        }
        // The shadow must exist even for the status without a picture, where it has the same
        // colour as for Error.
        auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(icon.graphicsEffect());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->color(), c.shadow);
        EXPECT_EQ(effect->offset(), QPointF(0, 8));
    }
    icon.setStatus(CheckIcon::Online);
    // Kept as an image so that the two statuses are compared pixel by pixel and not just by size.
    const QImage online = icon.iconLabel()->pixmap().toImage();
    icon.setStatus(CheckIcon::Ok);
    EXPECT_EQ(icon.iconLabel()->pixmap().toImage(), online) << "the same green tick";
}

} // namespace
