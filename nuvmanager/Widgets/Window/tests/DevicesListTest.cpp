// The device list's tiles on real device handlers of emulated printers:
// removal and its replacement, the looks and the lock, the fitted names and
// their tooltips, and the picture following the printer's status.
#include "DevicesListWidget.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHoverEvent>
#include <QSignalSpy>
#include <QTextDocument>

#include <map>
#include <vector>

namespace {

using windowtest::recordOf;

// Drives the device list and its tiles directly, with no main window around them. Handlers are
// made on first use per printer name and kept by the fixture, while lists and tiles live inside
// the test bodies. Input comes in through calls on the list, Qt mouse and hover events sent to a
// tile, and statuses of the emulated printer published through a handler. Results are read back
// from object names, label texts, tooltips and pixmaps. The emulated printer is started once for
// the suite, so what a test fits to it has to come off again.
class DevicesListTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite() { startPrinters("nuvmanagerwindowlist"); }
    static void TearDownTestSuite() { stopPrinters(); }
    // The layout direction belongs to the whole application, so a test that left it right to left
    // would change the object names the next one reads.
    void TearDown() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    // Looking up a new name inserts an empty slot, which is filled at once; later calls with that
    // name give the same handler, so several tiles can share it.
    DeviceHandler& handler(const QString& name)
    {
        std::unique_ptr<DeviceHandler>& slot = handlers_[name];
        if (!slot) {
            slot = makeHandler(name);
        }
        return *slot;
    }
    // The caller owns the tile: the tests either hand it to a list or hold it in a unique_ptr. An
    // empty displayName is passed on to the record as it is.
    DeviceItemWidget* tile(const QString& name, const QString& displayName = {})
    {
        return new DeviceItemWidget(
            &handler(name), *recordOf(name, NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2", uri(), displayName));
    }

    // Tiles hold a plain pointer to their handler. As a fixture member the map is destroyed after
    // the test body's locals, so the handlers outlast the tiles.
    std::map<QString, std::unique_ptr<DeviceHandler>> handlers_;
};

TEST_F(DevicesListTest, RemovingATileReturnsTheFirstOtherTileInListOrder)
{
    // Removing B from A, B, C answers A, and removing A answers B. Removing C from A, C hides the
    // column without a signal, since a tile is left; an unknown X answers empty and changes
    // nothing.
    const struct
    {
        std::vector<QString> tiles;
        QString removed;
        QString replacement;
        bool columnShown;
        int lastGone; // visibilityChanged(false) signals
    } cases[] = {
        {{"A", "B", "C"}, "B", "A", true, 0}, {{"A", "B", "C"}, "A", "B", true, 0},
        {{"A", "C"}, "C", "A", false, 0},     {{"A"}, "A", "", false, 1},
        {{"A", "B", "C"}, "X", "", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed.toStdString() + " of " + std::to_string(c.tiles.size()));
        DevicesListWidget list;
        QSignalSpy visibility(&list, &DevicesListWidget::visibilityChanged);
        for (const QString& name : c.tiles) {
            list.addDeviceItem(tile(name));
            // The column shows from the second tile on: after the first the count is 1 and the
            // list must still be hidden.
            EXPECT_EQ(list.isVisibleTo(nullptr) || !list.isHidden(), list.getDeviceCount() > 1);
        }
        // The signal comes even for a first tile that leaves the column hidden, so it tells that
        // tiles exist and not that the column is on screen.
        ASSERT_EQ(visibility.count(), int(c.tiles.size())) << "one visibilityChanged(true) per tile";
        for (const QList<QVariant>& shown : visibility) {
            EXPECT_TRUE(shown.at(0).toBool());
        }
        // Drops the signals of the additions, so that the count below is the removal's alone.
        visibility.clear();

        EXPECT_EQ(list.deleteDeviceItem(c.removed), c.replacement);
        EXPECT_EQ(!list.isHidden(), c.columnShown);
        EXPECT_EQ(visibility.count(), c.lastGone);
        if (c.lastGone > 0) {
            EXPECT_FALSE(visibility.at(0).at(0).toBool());
        }
        const bool known = std::find(c.tiles.begin(), c.tiles.end(), c.removed) != c.tiles.end();
        EXPECT_EQ(list.getDeviceCount(), int(c.tiles.size()) - (known ? 1 : 0));
    }
}

TEST_F(DevicesListTest, RemovingTheTilesOneByOneEndsWithAnEmptyAnswer)
{
    DevicesListWidget list;
    for (const char* name : {"A", "B", "C"}) {
        list.addDeviceItem(tile(name));
    }
    // Created after the tiles were added, so the single signal expected below can only come from a
    // removal.
    QSignalSpy visibility(&list, &DevicesListWidget::visibilityChanged);
    EXPECT_EQ(list.deleteDeviceItem("B"), "A");
    EXPECT_EQ(list.deleteDeviceItem("A"), "C");
    EXPECT_TRUE(list.isHidden()) << "one tile left";
    EXPECT_EQ(list.deleteDeviceItem("C"), "");
    ASSERT_EQ(visibility.count(), 1);
    EXPECT_FALSE(visibility.at(0).at(0).toBool());
    EXPECT_EQ(list.deleteDeviceItem("C"), "") << "already gone";
    EXPECT_EQ(visibility.count(), 1);
}

TEST_F(DevicesListTest, SelectionLooksClicksAndTheLock)
{
    DevicesListWidget list;
    for (const char* name : {"A", "B"}) {
        list.addDeviceItem(tile(name));
    }
    DeviceItemWidget* a = list.items().at(0);
    DeviceItemWidget* b = list.items().at(1);
    QSignalSpy clicks(a, &DeviceItemWidget::clicked);

    list.clickItem("A");
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), "A");
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(a->objectName(), "LeftToRightSelected");
    EXPECT_EQ(a->nameLabel()->objectName(), "DeviceItemWidgetNameHover");
    EXPECT_EQ(a->pictureLabel()->objectName(), "DeviceItemWidgetTrHover");

    // focus selects B without touching A, so two tiles are selected until unclickOther clears the
    // rest.
    list.focus("B");
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(a->isSelected()) << "focus leaves the others as they are";
    list.unclickOther("B");
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(a->objectName(), "LeftToRight");
    EXPECT_EQ(a->nameLabel()->objectName(), "DeviceItemWidgetName");
    list.clickItem("X");
    list.focus("X");
    EXPECT_EQ(clicks.count(), 1);

    // Right to left: the selected tile takes the right-to-left names.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    EXPECT_EQ(b->objectName(), "RightToLeftSelected");
    EXPECT_EQ(a->objectName(), "RightToLeft");
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::processEvents();
    EXPECT_EQ(b->objectName(), "LeftToRightSelected");

    // Locked: clicks and selection are ignored, the hover look still shows.
    list.lockNav(true);
    list.clickItem("A");
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // Unlocked, this call would deselect B.
    list.unclickOther("A");
    EXPECT_TRUE(b->isSelected());
    // The event goes straight to the tile, so no real pointer is needed. Hovering borrows the
    // selected object name while isSelected stays false: the name alone does not tell the
    // selection.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
    QCoreApplication::sendEvent(a, &enter);
    EXPECT_EQ(a->objectName(), "LeftToRightSelected");
    EXPECT_FALSE(a->isSelected());
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
    QCoreApplication::sendEvent(a, &leave);
    EXPECT_EQ(a->objectName(), "LeftToRight");

    list.lockNav(false);
    QTest::mouseClick(a, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1) << "only the left button clicks";
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}

// The tooltip's text as a person reads it.
QStringList tooltipLines(const QLabel& label)
{
    QTextDocument document;
    document.setHtml(label.toolTip());
    // A newline and the Unicode line separator both end a line, so paragraph breaks and line
    // breaks in the HTML count alike.
    return document.toPlainText().split(QRegularExpression(QStringLiteral("[\n\u2028]")));
}

TEST_F(DevicesListTest, TheNameIsFittedIntoTwoLinesOf77Pixels)
{
    const QString longWords = "Desk A printer of floor two";
    const QString noSpaces = "Receptiondeskprinterofthesecondfloor";
    const struct
    {
        QString name;
        int lines;
        bool tooltip;
    } cases[] = {
        {"Desk", 1, false},
        {longWords, 2, true},
        {noSpaces, 1, true},
    };
    // A name without spaces has no place to break, so it stays on one line, shortened to the
    // width, and needs the tooltip just as the two-line name does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        std::unique_ptr<DeviceItemWidget> item(tile("A", c.name));
        // Measured with the label's own font, so the width check holds for whichever font the
        // machine supplies.
        const QFontMetrics metrics(item->nameLabel()->font());
        const QStringList lines = item->nameLabel()->text().split('\n');
        ASSERT_EQ(lines.size(), c.lines);
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), 77) << line.toStdString();
        }
        EXPECT_EQ(!item->nameLabel()->toolTip().isEmpty(), c.tooltip);
        if (c.lines == 2) {
            // The first line is the longest group of whole words that fits.
            EXPECT_TRUE(c.name.startsWith(lines.at(0) + " "));
            // Finds the end of the word after the first line. If that line were "Desk A" (6
            // characters), the search would start at 7 and stop at 14, and "Desk A printer" would
            // have to be wider than 77 pixels.
            const qsizetype next = c.name.indexOf(' ', lines.at(0).size() + 1);
            EXPECT_GT(metrics.horizontalAdvance(c.name.left(next)), 77);
            EXPECT_TRUE(lines.at(1).endsWith(QChar(0x2026)));
        }
        if (c.tooltip) {
            EXPECT_EQ(tooltipLines(*item->nameLabel()).join(""), "A") << "the printer's full name";
        }
    }
}

TEST_F(DevicesListTest, PrinterTextsShowAsWrittenAndLongTooltipsNeverCutACharacter)
{
    // A full name of 60 characters: a printer sign (a surrogate pair) as
    // the 50th, where a cut after 50 code units would fall between its
    // halves.
    const QString printerSign = QString::fromUcs4(U"\U0001F5A8");
    // 49 + 1 + 8 + 2 characters make 60, but 61 UTF-16 code units, as the sign takes two.
    const QString fullName = QString(49, 'P') + printerSign + "<b>x</b>" + QString(2, 'Q');
    auto record = recordOf("A", NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2", uri(), "<i>Desk</i> " + fullName);
    // The tooltip is built from this name, while the label shows the display name given above.
    record->_name = fullName;
    DeviceItemWidget item(&handler("A"), *record);

    const std::unique_ptr<DeviceItemWidget> marked(tile("A", "<b>A</b>"));
    // With plain text format QLabel does not guess at rich text, so the tags stay visible.
    EXPECT_EQ(marked->nameLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(marked->nameLabel()->text(), "<b>A</b>");
    // The 60 characters split into 50 and 10: the first line ends with the whole sign, the second
    // holds the 8 characters of markup and the two Qs.
    const QStringList lines = tooltipLines(*item.nameLabel());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QString(49, 'P') + printerSign);
    EXPECT_EQ(lines.at(1), "<b>x</b>QQ") << "the markup shows as text";
    for (const QString& line : lines) {
        // A lone half of the surrogate pair would make the line invalid UTF-16.
        EXPECT_TRUE(line.isValidUtf16()) << line.toStdString();
    }
}

TEST_F(DevicesListTest, TheTileFollowsTheRecordAndTheStatusOfTheEmulatedPrinter)
{
    DeviceHandler& a = handler("A");
    DeviceItemWidget item(&a, *recordOf("A", NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2", uri()));
    EXPECT_EQ(item.printerPicture(), ":/images/printers/CRV2_LED-side-1.png") << "before any status";
    EXPECT_FALSE(item.pictureLabel()->pixmap().isNull());
    const QImage offline = item.pictureLabel()->pixmap().toImage();

    // A new discovery record of the printer renames the tile.
    a.setDeviceOfflineInfos(*recordOf("A", NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2", uri(), "Hall"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return item.nameLabel()->text() == "Hall"; }, windowtest::kHangGuardMs));

    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "module fit 1"), "ok");
    // The picture is read with no further wait, so the status must have reached the tile by the
    // time this returns.
    ASSERT_TRUE(publishStatus(a));
    EXPECT_EQ(item.printerPicture(), ":/images/printers/CRV2_lamination.png");

    // Brings the first picture back and also leaves the shared printer without the module for
    // other tests.
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "module remove 1"), "ok");
    ASSERT_TRUE(publishStatus(a));
    EXPECT_EQ(item.printerPicture(), ":/images/printers/CRV2_LED-side-1.png");
    const QImage ready = item.pictureLabel()->pixmap().toImage();
    // Two separate areas are compared: the 20 by 20 corner with the state icon must differ, the 60
    // by 50 area inside the printer picture must not.
    EXPECT_NE(ready.copy(0, 5, 20, 20), offline.copy(0, 5, 20, 20)) << "the state icon changed";
    EXPECT_EQ(ready.copy(40, 30, 60, 50), offline.copy(40, 30, 60, 50)) << "the same printer picture";

    // A major state outside 0 to 3 leaves the picture as it is.
    StatusInfos unknown;
    unknown._majorState = 7;
    // Called directly, with no status from the printer. The whole image is compared, so the state
    // icon must stay as well.
    item.GetStatusInfos(unknown);
    EXPECT_EQ(item.pictureLabel()->pixmap().toImage(), ready);
}

} // namespace
