// The information dialog's content on real device handlers of the emulated
// printer: its tabs by the printer's cleaning offer and their titles, the
// dialog hidden by a cleaning wizard and closed by its button (widgets
// offscreen).
#include "MoreInfosWidget.h"
#include "CleaningWidget.h"
#include "EmulatedPrinters.h"
#include "KitFixture.h"
#include "LaminatorCleaning.h"
#include "NuvQTabWidget.h"
#include "PrinterDetailsWidget.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>

namespace {

using hometest::EmulatedPrinters;

// Adds a translator for the retitling check and the expected tab widths to the emulated printers.
class MoreInfosWidgetTest : public EmulatedPrinters
{
protected:
    // Removed here and not at the end of the test, so that it also happens after a failed ASSERT.
    // Removing a translator that was not installed does nothing.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&catalogue);
        EmulatedPrinters::TearDown();
    }

    // The expected width is measured from the title in the application font at 12 points, so the
    // checks hold whatever font the platform supplies.
    static int widthOf(const QString& title)
    {
        QFont font = QApplication::font();
        font.setPointSize(12);
        return NuvQTabWidget::storedTabWidth(QFontMetrics(font).horizontalAdvance(title));
    }

    TableTranslator catalogue;
};

// Without a cleaning offer cleaningWidget() is null, so callers have to check it before use. The
// second half changes the language while the content exists.
TEST_F(MoreInfosWidgetTest, APrinterWithoutCleaningHasOnlyThePrinterDetails)
{
    DeviceHandler& kiosk = handlerOf(hometest::kKiosk);
    ASSERT_FALSE(kiosk.hasCleaning());
    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* content = new MoreInfosWidget(&dialog, kiosk, nullptr);
    dialog.addWidget(content);
    EXPECT_EQ(content->cleaningWidget(), nullptr);
    ASSERT_EQ(content->tabWidget()->count(), 1);
    EXPECT_EQ(content->tabWidget()->widget(0), content->printerDetailsWidget());
    EXPECT_EQ(content->tabWidget()->tabText(0), "Printer details");
    EXPECT_EQ(content->tabWidget()->tabBar()->tabWidths().value(0), widthOf("Printer details"));

    catalogue.add("MoreInfosWidget", "Printer details", QStringLiteral("Détails de l'imprimante"));
    QCoreApplication::installTranslator(&catalogue);
    // Sent straight to the content, so the new title is there on return without running the event
    // loop.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(content, &change);
    EXPECT_EQ(content->tabWidget()->tabText(0), QStringLiteral("Détails de l'imprimante"));
    // The width has to be measured again with the new text, or the longer French title would keep
    // the room of the English one.
    EXPECT_EQ(content->tabWidget()->tabBar()->tabWidths().value(0),
              widthOf(QStringLiteral("Détails de l'imprimante")));
    EXPECT_EQ(content->objectName(), "printerDetailsDialog");
    EXPECT_EQ(content->tabWidget()->objectName(), "MoreInfoPanel");
}

TEST_F(MoreInfosWidgetTest, APrinterWithCleaningHasTheCleaningTabFirst)
{
    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* content = new MoreInfosWidget(&dialog, handlerOf(hometest::kCorvel2), nullptr);
    dialog.addWidget(content);
    // Fatal, as the checks below dereference the cleaning widget.
    ASSERT_NE(content->cleaningWidget(), nullptr);
    ASSERT_EQ(content->tabWidget()->count(), 2);
    EXPECT_EQ(content->tabWidget()->widget(0), content->cleaningWidget());
    EXPECT_EQ(content->tabWidget()->widget(1), content->printerDetailsWidget());
    EXPECT_EQ(content->tabWidget()->tabText(0), "Cleaning");
    EXPECT_EQ(content->tabWidget()->tabText(1), "Printer details");
    EXPECT_EQ(content->tabWidget()->tabBar()->tabWidths(),
              (QList<int>{widthOf("Cleaning"), widthOf("Printer details")}));
    EXPECT_EQ(content->cleaningWidget()->contentsMargins(), QMargins(15, 0, 0, 0));
}

TEST_F(MoreInfosWidgetTest, StartingACleaningWizardHidesTheDialogAndCloseClosesIt)
{
    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* content = new MoreInfosWidget(&dialog, handlerOf(hometest::kCorvel2), nullptr);
    dialog.addWidget(content);
    CleaningWidget* cleaning = content->cleaningWidget();
    // The casts give the list a single element type, which a braced list in a range loop needs. No
    // identity is asked for here, so the laminator block may still be hidden; click() needs only
    // an enabled button.
    for (QPushButton* button : {static_cast<QPushButton*>(cleaning->regularButton()),
                                static_cast<QPushButton*>(cleaning->advancedButton()),
                                static_cast<QPushButton*>(cleaning->laminatorCleaning()->button())}) {
        // The previous click has hidden the dialog, so it is shown anew each turn; otherwise the
        // check after the click would prove nothing.
        dialog.show();
        ASSERT_TRUE(dialog.isVisible());
        button->click();
        EXPECT_FALSE(dialog.isVisible());
    }
    // One request for each click, in the order of the buttons above: 4 for regular, 2 for
    // advanced, 10 for the laminator.
    EXPECT_EQ(WizardManager::requests(), (QList<int>{4, 2, 10}));

    dialog.show();
    content->closeButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(content->closeButton()->objectName(), "closeInfoButton");
}

TEST_F(MoreInfosWidgetTest, TheDialogTakesTheSizeOfWhatThePrinterSaidWhileItWasHidden)
{
    // Measured at addWidget with the first texts; the laminator block and
    // the counters come while the dialog is hidden.
    usePrinter("laminator");
    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* content = new MoreInfosWidget(&dialog, handlerOf(hometest::kCorvel2), nullptr);
    dialog.addWidget(content);
    CleaningWidget* cleaning = content->cleaningWidget();
    LaminatorCleaning* laminator = cleaning->laminatorCleaning();
    PrinterDetailsWidget* details = content->printerDetailsWidget();
    // Each request brings a different part of the content, and the wait below has one condition
    // for each answer. The sizes are compared only once all four have arrived.
    emit cleaning->AskCleanInfos();
    emit cleaning->AskDeviceInfos();
    emit laminator->AskLaminationInfos();
    emit details->AskStatusInfos();
    ASSERT_TRUE(waitFor([&] {
        return !laminator->isHidden() && laminator->remaining() > 0 && cleaning->cardsBeforeCleaning() > 0 &&
               details->serialLine()->text().endsWith("K2A00123");
    }));

    // Shown on either tab, as the home page does, without an event between
    // the display and the check.
    for (int tab : {1, 0}) {
        // The tab changes while the dialog is hidden, so display() itself has to bring the size up
        // to date. The loop ends on tab 0, the cleaning tab, which holds the laminator button
        // checked last.
        dialog.hide();
        content->tabWidget()->setCurrentIndex(tab);
        dialog.display();
        EXPECT_EQ(dialog.size(), dialog.sizeHint()) << "tab " << tab;
    }
    // The button's rectangle is moved into the dialog's coordinates to compare it with the
    // content's geometry. A button reaching beyond the content would be cut off.
    const QRect button(laminator->button()->mapTo(&dialog, QPoint(0, 0)), laminator->button()->size());
    EXPECT_TRUE(content->geometry().contains(button));
}

} // namespace
