/*
 * Exercises the kit's compound widgets (combo box, timed spin box, tab widget, drop-down section,
 * contextual help) through their public methods and checks the sizes, states and texts they
 * report. Input is made by hand: events are sent directly, buttons are clicked in code and the
 * timer's signal is invoked, so no test waits for real time. The translation tests fill the
 * fixture's catalogue under the page's class name and install it before or after the widget is
 * built, which covers both the first text and the retranslation.
 */
#include "ContextuelHelp.h"
#include "KitFixture.h"
#include "NuvComboBox.h"
#include "NuvDropDownMenu.h"
#include "NuvQSpinBox.h"
#include "NuvQTabWidget.h"

#include <QAbstractItemView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using CompoundControlsTest = KitTest;

TEST_F(CompoundControlsTest, ComboBoxSeparatorRowsAreThinLines)
{
    NuvComboBox combo;
    combo.addItems({"First", "Second"});
    combo.insertSeparator(1);
    // QComboBox marks a separator with the text "separator" in this same role. Another text there
    // must leave the row ordinary, so the delegate has to compare the value, not just find one.
    combo.setItemData(2, "not a separator", Qt::AccessibleDescriptionRole);
    auto* delegate = qobject_cast<NuvComboBoxDelegate*>(combo.itemDelegate());
    ASSERT_NE(delegate, nullptr);

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 11);
    const QModelIndex separator = combo.model()->index(1, 0);
    const QModelIndex ordinary = combo.model()->index(2, 0);
    // Width 0 keeps a separator from widening the list; 2 is the height of the row.
    EXPECT_EQ(delegate->sizeHint(option, separator), QSize(0, 2));
    EXPECT_GT(delegate->sizeHint(option, ordinary).height(), 2);

    QImage image(40, 11, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        delegate->paint(&painter, option, separator);
    }
    // One line at (0 + 10) / 2, in rgba(0, 85, 146, 0.25).
    const QColor line = image.pixelColor(20, 5);
    // The tolerance covers rounding in premultiplied colour: at alpha 64, green 85 is stored as 21
    // and read back as about 84.
    EXPECT_NEAR(line.red(), 0, 2);
    EXPECT_NEAR(line.green(), 85, 2);
    EXPECT_NEAR(line.blue(), 146, 2);
    // 0.25 of 255 is 63.75, rounded to 64. The empty rows 4 and 6 below show that the line is one
    // pixel thick.
    EXPECT_EQ(line.alpha(), 64);
    EXPECT_EQ(image.pixelColor(20, 4).alpha(), 0);
    EXPECT_EQ(image.pixelColor(20, 6).alpha(), 0);
}

TEST_F(CompoundControlsTest, ComboBoxIgnoresTheWheelAndShowsFiveRows)
{
    NuvComboBox combo;
    combo.addItems({"a", "b", "c"});
    // The middle row leaves room to move both ways, so a wheel step in either direction would
    // show.
    combo.setCurrentIndex(1);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&combo, &wheel);
    EXPECT_EQ(combo.currentIndex(), 1);
    // An ignored event goes on to the parent, so a page can scroll while the pointer is over the
    // box.
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(combo.maxVisibleItems(), 5);
    // StrongFocus takes focus by Tab and click but, unlike WheelFocus, not by the wheel.
    EXPECT_EQ(combo.focusPolicy(), Qt::StrongFocus);
    QWidget* popup = combo.view()->window();
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    EXPECT_TRUE(popup->testAttribute(Qt::WA_TranslucentBackground));
}

TEST_F(CompoundControlsTest, SpinBoxReportsOnceAfterTheLastChange)
{
    NuvQSpinBox spin(1000);
    spin.setRange(0, 100);
    QSignalSpy reports(&spin, &NuvQSpinBox::timedValueChanged);
    auto* timer = spin.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());

    // Five changes follow within one delay. No event loop runs here, so the timer cannot fire by
    // itself between them.
    for (int value = 1; value <= 5; ++value) {
        spin.setValue(value * 10);
    }
    EXPECT_EQ(reports.count(), 0);
    EXPECT_TRUE(timer->isActive());

    // The delay ends (driven here, not waited for).
    QMetaObject::invokeMethod(timer, "timeout");
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).toInt(), 50);
    // Invoking the signal does not stop a QTimer, so the control has to stop it on reporting;
    // otherwise a second report would follow.
    EXPECT_FALSE(timer->isActive());
}

TEST_F(CompoundControlsTest, TabWidthsFromRequestedWidths)
{
    // The rows fit 60 plus seven tenths of the request, cut to a whole number, up to 100 (50 gives
    // 95, 99 gives 129), and the request plus 30 from there on (150 gives 180).
    const std::pair<int, int> rows[] = {{0, 60}, {50, 95}, {99, 129}, {100, 130}, {150, 180}};
    for (const auto& [requested, stored] : rows) {
        EXPECT_EQ(NuvQTabWidget::storedTabWidth(requested), stored) << requested;
    }

    NuvQTabWidget tabs;
    tabs.addTab(new QWidget, "Front");
    tabs.addTab(new QWidget, "Back");
    tabs.insertTab(1, new QWidget, "Middle");
    // A new tab starts with a stored width of 100, which is not the result of a request for 100:
    // that gives 130, as tab 2 shows below.
    EXPECT_EQ(tabs.tabBar()->tabWidths(), (QList<int>{100, 100, 100}));
    tabs.setTabWidth(0, 0);
    tabs.setTabWidth(2, 100);
    tabs.setTabWidth(7, 100); // no such tab
    EXPECT_EQ(tabs.tabBar()->tabWidths(), (QList<int>{60, 100, 130}));
    tabs.setTabBarObjectName("sidesTabs");
    EXPECT_EQ(tabs.tabBar()->objectName(), "sidesTabs");
}

// A width asked for from a smaller font than the bar's (as a page measures
// its side tabs) leaves each tab at least the room of its icon and text, in
// every language; a width wider than that is kept.
TEST_F(CompoundControlsTest, TabsAreNeverNarrowerThanTheirIconAndText)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Front", "Back"},  {"Vorderseite", "Rückseite"},
        {"Recto", "Verso"}, {"Лицевая сторона", "Оборотная сторона"},
        {"表面", "裏面"},
    };
    QPixmap icon(24, 16);
    icon.fill(Qt::darkBlue);
    // The request is measured at 10 pixels while the bar draws at 20, so the requested width alone
    // would be too small for the longer texts.
    QFont measured;
    measured.setPixelSize(10);
    for (const auto& [front, back] : rows) {
        NuvQTabWidget tabs;
        tabs.setIconSize(icon.size());
        QFont shown = tabs.tabBar()->font();
        shown.setPixelSize(20);
        tabs.tabBar()->setFont(shown);
        const QStringList texts = {QString::fromUtf8(front), QString::fromUtf8(back)};
        for (int tab = 0; tab < texts.size(); ++tab) {
            tabs.addTab(new QWidget, QIcon(icon), texts.at(tab));
            tabs.setTabWidth(tab, QFontMetrics(measured).horizontalAdvance(texts.at(tab)) + icon.width());
        }
        // The third tab asks for far more than its text needs; the exact comparison at the end
        // shows that the minimum adds nothing to a sufficient width.
        tabs.addTab(new QWidget, QIcon(icon), texts.at(0));
        tabs.setTabWidth(2, 400);
        tabs.resize(1200, 200);
        // Showing the widget lays out the bar, so that tabRect returns final rectangles.
        tabs.show();
        for (int tab = 0; tab < texts.size(); ++tab) {
            const int needed = QFontMetrics(shown).horizontalAdvance(texts.at(tab)) + icon.width();
            EXPECT_GE(tabs.tabBar()->tabRect(tab).width(), needed) << texts.at(tab).toStdString();
        }
        EXPECT_EQ(tabs.tabBar()->tabRect(2).width(), NuvQTabWidget::storedTabWidth(400)) << front;
    }
}

TEST_F(CompoundControlsTest, TabMovesKeepWidthsWithTheirTabs)
{
    NuvQTabWidget tabs;
    for (const char* name : {"A", "B", "C"}) {
        tabs.addTab(new QWidget, name);
    }
    tabs.setTabWidth(0, 0);
    tabs.setTabWidth(2, 150);
    NuvQTabBar* bar = tabs.tabBar();

    bar->moveTab(0, 3); // 3 is the number of tabs: nothing moves
    EXPECT_EQ(bar->tabText(0), "A");
    EXPECT_EQ(bar->tabWidths(), (QList<int>{60, 100, 180}));

    // A goes from the front to the end and B and C move up: 60, 100, 180 becomes 100, 180, 60.
    bar->moveTab(0, 2);
    EXPECT_EQ(bar->tabText(2), "A");
    EXPECT_EQ(bar->tabWidths(), (QList<int>{100, 180, 60}));

    // Tab 1 is now C, so its 180 must go and A keeps its 60.
    tabs.removeTab(1);
    EXPECT_EQ(bar->tabWidths(), (QList<int>{100, 60}));
    bar->addTabWidth(5, 70); // past the end: ignored
    EXPECT_EQ(bar->tabWidths(), (QList<int>{100, 60}));
}

namespace {

// A page class of its own, whose name is the translation context.
class FoldingPage : public QWidget
{
    Q_OBJECT
};

} // namespace

TEST_F(CompoundControlsTest, DropDownOpensToItsContentAndRetranslates)
{
    catalogue.add("FoldingPage", "Colour", "Couleur");
    // The page is declared before its child section, so the section is destroyed first and leaves
    // the page; in the other order the page would delete an object on the stack.
    FoldingPage page;
    NuvDropDownMenu section("Colour", 0, &page);
    // The catalogue is filled but not installed yet, so the key itself is shown.
    EXPECT_EQ(section.toggleButton()->text(), "Colour");
    EXPECT_EQ(section.toggleButton()->objectName(), "dropdown");
    EXPECT_FALSE(section.isExpanded());
    EXPECT_EQ(section.contentArea()->maximumHeight(), 0);

    auto* content = new QWidget;
    content->setFixedHeight(80);
    section.setContentLayout(content);
    // Read with the content in place and the section closed; the heights below are measured
    // against it.
    const int collapsed = section.collapsedHeight();
    EXPECT_EQ(section.contentArea()->maximumHeight(), 0);

    section.toggleButton()->click();
    EXPECT_TRUE(section.isExpanded());
    EXPECT_EQ(section.contentArea()->maximumHeight(), 80);
    EXPECT_EQ(section.maximumHeight(), collapsed + 80);

    section.toggle(false);
    EXPECT_FALSE(section.isExpanded());
    // Folding in code must also release the button, or the next click would start from the wrong
    // state.
    EXPECT_FALSE(section.toggleButton()->isChecked());
    EXPECT_EQ(section.contentArea()->maximumHeight(), 0);
    EXPECT_EQ(section.maximumHeight(), collapsed);

    installCatalogue();
    EXPECT_EQ(section.toggleButton()->text(), "Couleur");
    section.setTitle("As given");
    EXPECT_EQ(section.toggleButton()->text(), "As given");
}

TEST_F(CompoundControlsTest, ContextualHelpShowsItsDescription)
{
    catalogue.add("FoldingPage", "Fixed", "The fixed help");
    catalogue.add("FoldingPage", "Zero", "Help zero");
    catalogue.add("FoldingPage", "Two", "Help two");
    installCatalogue();
    FoldingPage page;

    ContextuelHelp fixed("Fixed", 300, &page);
    fixed.translateUi();
    EXPECT_EQ(fixed.currentText(), "The fixed help");

    const QMap<int, const char*> descriptions{{0, "Zero"}, {2, "Two"}, {3, "Three"}};
    ContextuelHelp chosen(descriptions, 300, &page);
    // Without a chosen id the text of id 0 is shown, if there is one.
    EXPECT_EQ(chosen.currentText(), "Help zero");
    chosen.setDescriptionId(2);
    EXPECT_EQ(chosen.currentText(), "Help two");
    chosen.setDescriptionId(9);
    EXPECT_EQ(chosen.currentText(), "");

    // What remains is the overlap of both lists: 5 is allowed but has no description, 0 and 3 have
    // one but are not allowed, so 2 is left. An empty list of allowed values, further down, leaves
    // none rather than all.
    std::unique_ptr<ContextuelHelp> allowed(
        ContextuelHelp::createFromAllowedValues({2, 5}, descriptions, &page, 300));
    EXPECT_EQ(allowed->currentText(), ""); // no id 0 left
    allowed->setDescriptionId(2);
    EXPECT_EQ(allowed->currentText(), "Help two");
    allowed->setDescriptionId(3); // not allowed: dropped
    EXPECT_EQ(allowed->currentText(), "");
    std::unique_ptr<ContextuelHelp> none(
        ContextuelHelp::createFromAllowedValues({}, descriptions, &page, 300));
    EXPECT_EQ(none->currentText(), "");
}

TEST_F(CompoundControlsTest, ContextualHelpFoldsAndUnfoldsItsText)
{
    const QString longText = QString("word ").repeated(60).trimmed();
    // The widget is given a plain pointer, so the bytes stay in a variable that outlives it.
    const QByteArray key = longText.toUtf8();
    ContextuelHelp help(key.constData(), 200, nullptr);
    // The width comes before translateUi, which cuts the text to fit: 299 characters cannot fit on
    // one line of 200 pixels.
    help.resize(200, 60);
    help.translateUi();
    const QFontMetrics metrics(help.textLabel()->font());
    EXPECT_FALSE(help.textLabel()->wordWrap());
    EXPECT_NE(help.textLabel()->text(), longText); // elided
    EXPECT_TRUE(help.textLabel()->text().endsWith(QChar(0x2026)));
    // Folded, the frame is one text line plus 24 pixels; unfolded, it must exceed two lines plus
    // the same 24.
    EXPECT_EQ(help.frame()->height(), metrics.height() + 24);

    help.expandButton()->click();
    EXPECT_TRUE(help.textLabel()->wordWrap());
    EXPECT_EQ(help.textLabel()->text(), longText);
    EXPECT_GT(help.frame()->height(), metrics.height() * 2 + 24);
}

#include "CompoundControlsTest.moc"
