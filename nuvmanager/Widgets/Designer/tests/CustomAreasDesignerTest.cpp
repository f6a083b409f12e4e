// The card areas designer: the area list value both ways, the mask bytes,
// adding, drawing, resizing and turning areas.

#include "DesignerFixture.h"
#include "NuvTranslatedControls.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>

#include <nuvtest/TestRoot.h>

#include <cstdint>

namespace {

using Purpose = NuvCustomAreasWidget::AreasPurpose;

// Reads four bytes, lowest first; at + 3 must lie inside the array. The cast to uint8_t prevents
// sign extension: 1016 is stored as f8 03 00 00, and a signed f8 would set all the upper bits.
std::uint32_t le32(const QByteArray& bytes, int at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

// The value for no areas is one space, not an empty string, because setAreas ignores an empty
// string while a space clears the list.
TEST_F(DesignerTest, TwoAddedAreasGiveTheirValueAndNoAreaGivesASpace)
{
    auto designer = make(NuvCustomAreasWidget::UvAreas);
    EXPECT_EQ(designer->getAreasList(false), " ");
    EXPECT_FALSE(designer->deleteAreasButton()->isEnabled());
    QSignalSpy lists(designer.get(), &NuvCustomAreasWidget::submitAreasList);
    QSignalSpy names(designer.get(), &NuvCustomAreasWidget::submitBitmapName);
    designer->addAreaButton()->click();
    designer->addAreaButton()->click();
    ASSERT_EQ(lists.count(), 2);
    // The arguments are the list, the landscape list of a turned card (empty here) and whether the
    // card is turned. The second area lies about 30 dots right of and below the first, so both
    // stay visible.
    EXPECT_EQ(lists.last(), (QList<QVariant>{"128x80x381x243:157x112x411x272", "", false}));
    EXPECT_EQ(names.last().first().toString(), "IFRwCustomBitmap");
    EXPECT_TRUE(designer->deleteAreasButton()->isEnabled());

    // One click removes both areas, not just the last one.
    designer->deleteAreasButton()->click();
    EXPECT_EQ(lists.last().first().toString(), " ");
    designer->setAreas(" ");
    EXPECT_TRUE(designer->areas().isEmpty());
}

TEST_F(DesignerTest, ReadingValues)
{
    auto designer = make(NuvCustomAreasWidget::SparedAreas);
    struct Case
    {
        const char* value;
        int areas;
        const char* readBack;
    };
    // Areas are held in widget pixels, 3/8 of a dot, so small numbers shift on the way back: 2
    // dots are 0.75 pixel, held as 1, which is 2.67 dots and reads as 3. The good part after "bad"
    // gives no area either. A null readBack leaves just the count to be checked.
    const Case cases[] = {
        {"0x0x1015x647", 1, "0x0x1015x647"},
        {"1x2x3x4:bad:5x6x7x8", 1, "0x3x3x5"},
        {"10x10x100x100:20x20x200x200:30x30x300x300:40x40x400x400:50x50x500x500:60x60x600x600", 6, nullptr},
        // Numbers beyond the card (or below it) are kept on the card.
        {"99999999999999999999x-5x3x4", 1, "1015x0x3x5"},
    };
    // The designer is shared by the cases, so the counts also show that setAreas replaces the
    // earlier areas instead of adding to them.
    for (const Case& c : cases) {
        designer->setAreas(c.value);
        EXPECT_EQ(designer->areas().size(), c.areas) << c.value;
        if (c.readBack != nullptr) {
            EXPECT_EQ(designer->getAreasList(false), c.readBack) << c.value;
        }
    }
    designer->setAreas("0x0x1015x647");
    // Repeated trips would reveal a drift. Dot 1015 is 380.6 pixels, held as 381; that is 1016
    // dots again, which is limited to 1015.
    for (int trip = 0; trip < 3; ++trip) {
        designer->setAreas(designer->getAreasList(false));
    }
    EXPECT_EQ(designer->getAreasList(false), "0x0x1015x647") << "the card's last dot survives round trips";
    EXPECT_EQ(designer->areas().first().rect.right(), 381);

    const QString before = designer->getAreasList(false);
    designer->setAreas("");
    EXPECT_EQ(designer->getAreasList(false), before) << "an empty value changes nothing";

    // The same size as an unknown Resolution value gives: without dots there is no scale between
    // pixels and card.
    designer->setResolution(QSize(-1, -1));
    EXPECT_EQ(designer->getAreasList(false), " ");
    EXPECT_TRUE(designer->getAreasBitmap().isEmpty());
    designer->setAreas("1x2x3x4");
    EXPECT_TRUE(designer->areas().isEmpty()) << "no areas are read without a resolution";
}

TEST_F(DesignerTest, SixAreasLeaveNoRoomForMore)
{
    auto designer = make(NuvCustomAreasWidget::RewriteAreas);
    designer->setAreas("10x10x20x20:30x30x40x40:50x50x60x60:70x70x80x80:90x90x100x100:110x110x120x120");
    ASSERT_EQ(designer->areas().size(), 6);
    designer->createNewArea();
    EXPECT_EQ(designer->areas().size(), 6);
    // The drag is large enough to be kept and starts clear of the six areas, which end near pixel
    // 45, so the limit alone can refuse it.
    drag(*designer, {300, 200}, {350, 230});
    EXPECT_EQ(designer->areas().size(), 6) << "no drawing starts";
}

TEST_F(DesignerTest, TheMaskBytesAtThreeHundredDpi)
{
    for (const Purpose purpose : {NuvCustomAreasWidget::UvAreas, NuvCustomAreasWidget::RewriteAreas}) {
        SCOPED_TRACE(int(purpose));
        auto designer = make(purpose);
        designer->setResolution(nuvara::Resolution::DPI300);
        // The top-left 100 x 49 dots of the card.
        designer->setAreas("0x0x99x48");
        const QByteArray bytes = designer->getAreasBitmap();
        // 1016 dots take 127 bytes, padded to a row of 128; 648 rows make 82944 bytes, plus the
        // header of 12.
        ASSERT_EQ(bytes.size(), 82956);
        EXPECT_EQ(le32(bytes, 0), 1016u);
        EXPECT_EQ(le32(bytes, 4), 648u);
        EXPECT_EQ(le32(bytes, 8), 1u);
        // The two purposes have opposite polarity: a UV area is set bits on a clear card, a
        // rewritable area clear bits on a set card. The leftmost dot is the highest bit, so four
        // area dots at the start of a byte give f0 or 0f.
        const bool uv = purpose == NuvCustomAreasWidget::UvAreas;
        const char area = uv ? char(0xff) : char(0x00);
        const char card = uv ? char(0x00) : char(0xff);
        const int stride = 128;
        // Card row r starts at 12 + (647 - r) * 128, so the top row is the last one, at byte
        // 82828.
        const int topRow = 12 + 647 * stride;
        EXPECT_EQ(bytes[12], card) << "the bottom row comes first";
        EXPECT_EQ(bytes[topRow], area);
        EXPECT_EQ(bytes[topRow + 11], area) << "dots 88 to 95";
        EXPECT_EQ(bytes[topRow + 12], uv ? char(0xf0) : char(0x0f)) << "dots 96 to 99, then the card";
        EXPECT_EQ(bytes[topRow + 13], card);
        EXPECT_EQ(bytes[12 + (647 - 48) * stride], area) << "the area's last row";
        EXPECT_EQ(bytes[12 + (647 - 49) * stride], card);
    }
}

TEST_F(DesignerTest, DrawingKeepsOnlyAreasLargerThanNineDots)
{
    struct Case
    {
        QPoint to;
        int areas;
    };
    // Both corners count, and the product must exceed nine: from (200,150) to (202,152) is 3 x 3 =
    // 9 and is dropped, to (201,154) is 2 x 5 = 10 and is kept, to (200,158) is 1 x 9 = 9 and is
    // dropped.
    const Case cases[] = {{{202, 152}, 0}, {{201, 154}, 1}, {{200, 158}, 0}, {{200, 150}, 0}};
    for (const Case& c : cases) {
        // A new designer for each case, so the count comes from this drag alone.
        auto designer = make(NuvCustomAreasWidget::RewriteAreas);
        drag(*designer, {200, 150}, c.to);
        EXPECT_EQ(designer->areas().size(), c.areas) << c.to.x() << "," << c.to.y();
    }
    auto designer = make(NuvCustomAreasWidget::RewriteAreas);
    designer->setAreas("0x0x99x49");
    mouse(*designer, QEvent::MouseButtonPress, {200, 150});
    mouse(*designer, QEvent::MouseButtonRelease, {200, 150});
    EXPECT_EQ(designer->areas().size(), 1) << "a press and release draws nothing and keeps the others";
}

TEST_F(DesignerTest, DraggingEdgesAndMovingAreas)
{
    auto designer = make(NuvCustomAreasWidget::RewriteAreas);
    drag(*designer, {10, 100}, {50, 140});
    ASSERT_EQ(designer->areas().size(), 1);
    EXPECT_EQ(designer->areas()[0].rect, QRect(QPoint(10, 100), QPoint(50, 140)));
    // The left edge is pulled past the right one at 50. The area turns over instead of vanishing:
    // left 70 and right 50 become 51 and 69, as QRect::normalized gives them.
    drag(*designer, {10, 120}, {70, 120});
    EXPECT_EQ(designer->areas()[0].rect.left(), 51);
    EXPECT_EQ(designer->areas()[0].rect.right(), 69);

    // Moved towards the right edge, the area stops at the card's edge.
    drag(*designer, {60, 120}, {380, 120});
    // The drag asks for 320 pixels, which would put the right edge at 389. It stops at 380, the
    // last pixel of 381, and the width stays 19, so the area is moved and not squeezed.
    const QRect moved = designer->areas()[0].rect;
    EXPECT_EQ(moved.right(), 380);
    EXPECT_EQ(moved.width(), 19);

    // Delete removes the selected area only.
    designer->setAreas("0x0x99x49:500x300x700x500");
    // (220,140) lies inside the second area, about (188,113) to (263,188) in pixels; the click
    // selects it for the key.
    mouse(*designer, QEvent::MouseButtonPress, {220, 140});
    mouse(*designer, QEvent::MouseButtonRelease, {220, 140});
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(designer.get(), &del);
    // The untouched first area reads 48 for 49 through rounding alone: 18.4 pixels are held as 18,
    // which is 48 dots.
    EXPECT_EQ(designer->getAreasList(false), "0x0x99x48");
}

TEST_F(DesignerTest, TurningGivesTheLandscapeListAndBack)
{
    auto designer = make(NuvCustomAreasWidget::SparedAreas);
    designer->createNewArea();
    EXPECT_EQ(designer->getAreasList(true), " ") << "a landscape designer has no turned list";
    // The spies start after the area is added, so they count just what the turn emits.
    QSignalSpy lists(designer.get(), &NuvCustomAreasWidget::submitAreasList);
    QSignalSpy turns(designer.get(), &NuvCustomAreasWidget::submitCardOrientation);
    designer->rotateButton()->click();
    ASSERT_EQ(lists.count(), 1);
    // The turned card still reports the area at its landscape place, the same numbers as before
    // the turn.
    EXPECT_EQ(lists.last().at(1).toString(), "128x80x381x243");
    EXPECT_TRUE(lists.last().at(2).toBool());
    EXPECT_EQ(turns.count(), 1);
    EXPECT_EQ(designer->cardSize(), QSize(243, 381));
    EXPECT_EQ(designer->getBitmap().size(), QSize(1016, 648)) << "the mask keeps the landscape card";
    designer->rotateAreas(true);
    EXPECT_EQ(designer->getAreasList(false), "128x80x381x243");
    EXPECT_EQ(turns.count(), 1) << "a silent turn";
}

TEST_F(DesignerTest, ResolutionsAndCardFormats)
{
    auto designer = make(NuvCustomAreasWidget::RewriteAreas);
    struct Case
    {
        nuvara::Resolution resolution;
        QSize dots;
        QSize dpi;
    };
    // Dots follow the dpi: 648 rows at 300 dpi become 561.6 at 260, rounded to 562. The value 9
    // stands for one the designer does not know, answered with -1 sizes.
    const Case cases[] = {{nuvara::Resolution::DPI300260, {1016, 562}, {300, 260}},
                          {nuvara::Resolution::DPI600300, {2032, 1296}, {600, 600}},
                          {nuvara::Resolution::DPI1200300, {4064, 2592}, {1200, 1200}},
                          {nuvara::Resolution(9), {-1, -1}, {-1, -1}}};
    for (const Case& c : cases) {
        designer->setResolution(c.resolution);
        EXPECT_EQ(designer->cardDots(), c.dots);
        EXPECT_EQ(designer->resolution(), c.dpi);
    }
    // The last case left the designer without a resolution, so this also shows that the card
    // format does not depend on it.
    EXPECT_EQ(designer->getCardFormat(), (std::pair<double, double>{86.0, 54.9}));
    NuvCustomAreasWidget longCard(NuvCustomAreasWidget::RewriteAreas, QSize(480, 200), false, nullptr);
    // A quarter of the size in pixels, unlike the 381 x 243 designer, which gives 86.0 x 54.9.
    EXPECT_EQ(longCard.getCardFormat(), (std::pair<double, double>{120, 50}));
    designer->rotateDesigner();
    EXPECT_EQ(designer->getCardFormat(), (std::pair<double, double>{54.9, 86.0}));
}

} // namespace

namespace {

TEST_F(DesignerTest, HoverCursorsAndTheUpperAreaOnAPress)
{
    auto designer = make(NuvCustomAreasWidget::RewriteAreas);
    // Widget pixels (10,10)-(50,50) and (30,30)-(90,90) once read.
    designer->setAreas("27x27x133x133:80x80x240x240");
    ASSERT_EQ(designer->areas()[0].rect, QRect(QPoint(10, 10), QPoint(50, 50)));
    ASSERT_EQ(designer->areas()[1].rect, QRect(QPoint(30, 30), QPoint(90, 90)));
    // The points lie two pixels inside an edge or corner and still count as on it. At (48,48) and
    // (40,48) the first area's border decides the cursor although the second area covers both
    // points.
    const std::pair<QPoint, Qt::CursorShape> cases[] = {
        {{12, 12}, Qt::SizeFDiagCursor}, {{48, 48}, Qt::SizeFDiagCursor}, {{48, 12}, Qt::SizeBDiagCursor},
        {{12, 30}, Qt::SizeHorCursor},   {{30, 12}, Qt::SizeVerCursor},   {{25, 25}, Qt::SizeAllCursor},
        {{200, 200}, Qt::ArrowCursor},   {{40, 48}, Qt::SizeVerCursor},
    };
    for (const auto& [point, shape] : cases) {
        EXPECT_EQ(designer->getMouseCursor(point), shape) << point.x() << "," << point.y();
    }
    // (40,48) is on the first area's bottom edge, inside the second one: a
    // press takes the upper area and moves it.
    drag(*designer, {40, 48}, {50, 58});
    EXPECT_EQ(designer->areas()[0].rect, QRect(QPoint(10, 10), QPoint(50, 50)));
    EXPECT_EQ(designer->areas()[1].rect, QRect(QPoint(40, 40), QPoint(100, 100)));
}

TEST_F(DesignerTest, TheTemplateIsChosenThroughTheFileSeam)
{
    const nuvtest::TestRoot root("nuvmanager-designer-template");
    const QString picture = QString::fromStdString(root.base() + "/template.png");
    QImage(100, 60, QImage::Format_RGB32).save(picture);
    QString folder;
    int asked = 0;
    // The chooser is static and so shared by all designers; it replaces the file dialog. The first
    // call answers with an empty path, as a cancelled dialog, and later ones with the picture.
    NuvCustomAreasWidget::setFileChooser(
        [&](QWidget*, const QString&, const QString& start, const QString& filter) {
            ++asked;
            folder = start;
            EXPECT_EQ(filter, "Images (*.bmp *.png *.jpg *.jpeg)");
            return asked == 1 ? QString() : picture;
        });
    auto designer = make(NuvCustomAreasWidget::RewriteAreas);
    designer->templateButton()->click();
    // The label names what the next click will do, so its key tells whether a template is shown.
    EXPECT_STREQ(designer->templateLabel()->tuple()->key(), "QVL2_Manager_CustomAreasWidget_ShowTemplateBtn")
        << "a cancelled dialog changes nothing";
    designer->templateButton()->click();
    EXPECT_EQ(folder, QDir::homePath());
    EXPECT_STREQ(designer->templateLabel()->tuple()->key(),
                 "QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn");
    designer->templateButton()->click();
    EXPECT_EQ(asked, 2) << "a shown template is removed without asking";
    EXPECT_STREQ(designer->templateLabel()->tuple()->key(), "QVL2_Manager_CustomAreasWidget_ShowTemplateBtn");
    // The chooser refers to locals of this test, so it must be taken out before they go. The
    // checks above do not end the test on failure, so this line is still reached.
    NuvCustomAreasWidget::setFileChooser(nullptr);
}

} // namespace
