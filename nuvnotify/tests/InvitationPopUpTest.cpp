/*
 * Checks the update and tutorial pop-ups as bare widgets, with no manager behind them, and the
 * English catalogue as a plain lookup. The pop-up tests call notifyTestRoot() first, then build
 * their widgets, reach the controls through getUi() and observe the outcome through properties,
 * texts or signal spies. Tests that show a pop-up shorten its timings beforehand and wait for
 * popUpClosed, so the closing has finished before the widget is destroyed.
 */
#include "EnglishCatalogue.h"
#include "NotifyTestEnvironment.h"
#include "TutoPopUp.h"
#include "UpdatePopUp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Gathers the dynamic "highlight" property in the order given, so one comparison covers a whole
// row of buttons and also catches a second one lit by mistake. A button on which the property was
// never set reads as false.
std::vector<bool> highlights(std::initializer_list<QPushButton*> buttons)
{
    std::vector<bool> values;
    for (const QPushButton* b : buttons) {
        values.push_back(b->property("highlight").toBool());
    }
    return values;
}

} // namespace

TEST(InvitationPopUps, ConstructionStateAndTexts)
{
    notifyTestRoot();
    EnglishCatalogue english;
    // The catalogue is installed only while the two pop-ups are built. The expectations run after
    // its removal, so they hold only if the texts were fetched during construction and kept.
    QCoreApplication::installTranslator(&english);
    UpdatePopUp update;
    TutoPopUp tuto;
    QCoreApplication::removeTranslator(&english);

    const Ui::UpdatePopUp* u = update.getUi();
    EXPECT_EQ(update.objectName(), "UpdatePopUp");
    EXPECT_EQ(update.size(), QSize(505, 282));
    // The pop-up carries its own texts, as the tutorial's does.
    EXPECT_EQ(u->printerName->text(), "Software updates");
    EXPECT_EQ(u->popUpTitle->text(), "Available software/firmware new version(s)");
    EXPECT_EQ(u->popUpDescription->text(), "Discover update details and enjoy this full automatic update "
                                           "process by pressing \"Update\" button below");
    EXPECT_EQ(u->ignoreButton->text(), "Ignore");
    EXPECT_EQ(u->laterButton->text(), "Later");
    EXPECT_EQ(u->updateButton->text(), "Update");
    // Nothing is highlighted until setButtonHighlight() is called; the tutorial differs, its
    // discover button being lit from the start.
    EXPECT_EQ(highlights({u->ignoreButton, u->laterButton, u->updateButton}),
              (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(u->popUpImage->pixmap().isNull());
    EXPECT_FALSE(u->infoIcon->pixmap().isNull());
    EXPECT_EQ(u->topFrame->property("popUpType").toInt(), 0);

    const Ui::TutoPopUp* t = tuto.getUi();
    EXPECT_EQ(tuto.objectName(), "TutoPopUp");
    EXPECT_EQ(t->printerName->text(), "Your card printer is ready");
    EXPECT_EQ(t->popUpTitle->text(), "Discover its full potential !");
    // The catalogue's text for this label ends in "your printer %1."; the pop-up has put the brand
    // in place of the marker.
    EXPECT_EQ(t->popUpDescription->text(),
              "In this tutorial, discover the printer driver interface and learn how "
              "to easily use the main features of your printer Nuvara.");
    EXPECT_EQ(t->discoverButton->text(), "Discover now");
    EXPECT_EQ(t->laterButton->text(), "Remind me later");
    EXPECT_EQ(t->ignoreButton->text(), "Ignore");
    EXPECT_EQ(highlights({t->laterButton, t->ignoreButton, t->discoverButton}),
              (std::vector<bool>{false, false, true}));
}

TEST(InvitationPopUps, ButtonHelpers)
{
    notifyTestRoot();
    UpdatePopUp update;
    update.setButtonHighlight();
    const Ui::UpdatePopUp* u = update.getUi();
    EXPECT_EQ(highlights({u->ignoreButton, u->laterButton, u->updateButton}),
              (std::vector<bool>{false, false, true}));

    TutoPopUp tuto;
    tuto.hideButtons();
    // isHidden() tells whether the button itself was hidden, which works although the pop-up is
    // never shown here. isVisible() would be false for all three buttons and could not tell them
    // apart.
    EXPECT_TRUE(tuto.getUi()->laterButton->isHidden());
    EXPECT_TRUE(tuto.getUi()->ignoreButton->isHidden());
    EXPECT_FALSE(tuto.getUi()->discoverButton->isHidden());
}

TEST(InvitationPopUps, SignalsAndTheShorterClosingWait)
{
    notifyTestRoot();
    UpdatePopUp update;
    QSignalSpy updates(&update, &UpdatePopUp::updateButtonClicked);
    QSignalSpy laters(&update, &UpdatePopUp::laterButtonClicked);
    QSignalSpy ignores(&update, &UpdatePopUp::ignoreButtonClicked);
    // click() emits before it returns, so the counts can be read at once without running the event
    // loop.
    update.getUi()->updateButton->click();
    update.getUi()->laterButton->click();
    update.getUi()->ignoreButton->click();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(laters.count(), 1);
    EXPECT_EQ(ignores.count(), 1);

    TutoPopUp tuto;
    QSignalSpy discovers(&tuto, &TutoPopUp::discoverButtonClicked);
    tuto.getUi()->discoverButton->click();
    EXPECT_EQ(discovers.count(), 1);

    // The real wait is checked as a constant rather than measured; only this instance then gets
    // the short timings.
    EXPECT_EQ(UpdatePopUp::kClosingWaitMs, 2000);
    EXPECT_EQ(TutoPopUp::kClosingWaitMs, 2000);
    update.setTimings(10, 10);
    QSignalSpy closed(&update, &UpdatePopUp::popUpClosed);
    update.showPopUp();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The position is read before the event loop runs, so it is the starting point of the slide.
    // With an available width of 800 the left edge lies at x = 800, just past the last visible
    // column, 799.
    EXPECT_EQ(update.pos(), QPoint(available.width(), 20));
    update.closePopUp();
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
}

// The update pop-up's title in the languages' longest forms: shown whole
// beside the icon, elided only where the row ends.
TEST(InvitationPopUps, TheUpdateTitleShowsWholeWhereItFits)
{
    notifyTestRoot();
    struct Case
    {
        const char* title;
        bool elided;
    };
    const Case cases[] = {
        {"Software updates", false},
        {"Обновления программного обеспечения", false},
        {"Mises à jour des logiciels et micrologiciels", false},
        {"Software-Aktualisierungen für Drucker, Bildschirm, Laminiermodule und Scanner des Druckers", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new pop-up for each title, so a shortened text cannot carry over into the next case.
        UpdatePopUp update;
        update.setTimings(10, 10);
        QLabel* title = update.getUi()->printerName;
        // The title goes in before showPopUp(), because the checks read what that call leaves in
        // the label: a title that is too long is replaced by its shortened form in the label's own
        // text.
        title->setText(QString::fromUtf8(c.title));
        QSignalSpy closed(&update, &UpdatePopUp::popUpClosed);
        update.showPopUp();
        if (c.elided) {
            // Elided with the font's ellipsis, or three dots where it has none.
            const QString shown = title->text();
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)) || shown.endsWith(QLatin1String("...")))
                << shown.toStdString();
            EXPECT_LT(shown.size(), QString::fromUtf8(c.title).size());
            // The width in pixels decides, not the number of characters. The label must have its
            // final width for this comparison, hence after showing.
            EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
        } else {
            EXPECT_EQ(title->text(), QString::fromUtf8(c.title));
        }
        update.closePopUp();
        ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    }
}

TEST(EnglishCatalogue, Words)
{
    struct Case
    {
        const char* context;
        const char* source;
        const char* english; // "" when the catalogue leaves the text alone
    };
    // Some sources are keys, others are English sentences that the catalogue rewords: "Retransfert
    // film close to the end" loses its stray t. The %1 markers must come back unfilled, as the
    // caller puts in the link or the printer's brand.
    const Case cases[] = {
        {"Globals", "QVL2_Notifier_RibbonCloseEnd_Text",
         "Ribbon close to the end. Please arrange for replacement."},
        {"Globals", "QVL2_Notifier_RibbonCompleted_Text", "Ribbon completed, please insert a new ribbon."},
        {"Globals", "QVL2_Notifier_Laminator_Cleaning_Title", "Cleaning of lamination module required"},
        {"Globals", "QVL2_Notifier_Laminator_Cleaning_Msg", "Your lamination module needs to be cleaned."},
        {"Globals", "HLMS2_Notifier_RibbonCloseEnd_Text%1",
         "Ribbon close to the end. Please arrange for replacement.\nDiscover %1here</a> why it is important "
         "to use "
         "genuine Holma ribbons."},
        {"Globals", "HLMS2_Notifier_RibbonCompleted_Text%1",
         "Ribbon completed, please insert a new ribbon.\nDiscover %1here</a> why it is important to use "
         "genuine "
         "Holma ribbons."},
        {"Globals", "System failure", "Communication problem with the printer"},
        {"Globals", "Retransfer film identification impossible. Please contact your reseller.",
         "Retransfer film identification impossible. Please Contact your reseller."},
        {"Globals", "The lamination module has encountered a temperature error.",
         "An error has been encountered during the temperature adjustment process of the lamination module. "
         "Please wait for temperature adjustement. If the problem persists, please contact your reseller."},
        {"Globals", "Retransfert film close to the end", "Retransfer film close to the end"},
        {"Globals", "Ready", ""},
        {"TutoPopUp", "QVL2_Notifier_Tutorial_DiscoverTitle", "Your card printer is ready"},
        {"TutoPopUp", "QVL2_Notifier_Tutorial_DiscoverSubtitle", "Discover its full potential !"},
        {"TutoPopUp", "QVL2_Notifier_Tutorial_DiscoverLbl%1",
         "In this tutorial, discover the printer driver interface and learn how to easily use the main "
         "features of "
         "your printer %1."},
        {"CommonTranslate", "GEN_Discover", "Discover now"},
        {"CommonTranslate", "GEN_Postpone", "Remind me later"},
        {"CommonTranslate", "GEN_Ignore", "Ignore"},
        // The key is looked up in its own context only.
        {"PopUp", "GEN_Ignore", ""},
    };
    const EnglishCatalogue english;
    for (const Case& c : cases) {
        // translate() is called on the object itself, without installing it, so the test sees the
        // catalogue's own answer and not Qt's fallback to the source text. Qt treats a null and an
        // empty string as equal, so either one matches the expected "".
        EXPECT_EQ(english.translate(c.context, c.source), QString(c.english)) << c.source;
    }
}
