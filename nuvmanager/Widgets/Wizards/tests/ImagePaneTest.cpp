// The picture pane: its text row and number, the zoom on a press, the
// stored picture shown inverted, the sizes by usage, and the printer model
// code that names the printers' pictures (on real device handlers of the
// emulated printer).
#include "ImagePane.h"
#include "EmulatedPrinters.h"
#include "ImageModal.h"
#include "NuvTranslatedControls.h"
#include "WizardKit.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

namespace {

// A 40 x 30 picture, red on the left half and blue on the right.
QPixmap twoColours()
{
    // Fills the whole picture blue, then paints columns 0 to 19 red, so a test can tell from one
    // pixel which half it reads and whether its colour was inverted.
    QPixmap picture(40, 30);
    picture.fill(Qt::blue);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 20, 30, Qt::red);
    return picture;
}

// Reads the pixel a quarter of the way across and halfway down, which lies in the red half and
// well away from the colour edge, so scaling the picture does not blend it. For a 40 x 30 picture
// that is pixel (10, 15).
QColor centreOf(const QLabel* label)
{
    const QImage image = label->pixmap().toImage();
    return image.pixelColor(image.width() / 4, image.height() / 2);
}

class ImagePaneTest : public ::testing::Test
{
protected:
    // The language preference is written in a private root, never in the
    // system's preferences.
    nuvtest::TestRoot root_{"nuvimagepane"};
    // Parent of the panes, which the tests create on the stack: each is destroyed before the
    // fixture and so removes itself from this page first.
    QWidget page_;
};

TEST_F(ImagePaneTest, TextRowAndNumber)
{
    // A single space counts as a text and gets a row that setText can fill later, while the empty
    // string used below gives no row at all.
    ImagePane blank(&page_, twoColours(), false, " ", false, false);
    ASSERT_NE(blank.textLabel(), nullptr) << "a blank text has a text row";
    EXPECT_EQ(blank.numberLabel(), nullptr);
    blank.setText("Open the cover");
    EXPECT_EQ(blank.textLabel()->text(), "Open the cover");

    ImagePane none(&page_, twoColours(), true, "", true, true);
    EXPECT_EQ(none.textLabel(), nullptr);
    // Without a text row the call has to do nothing: no label may be created for it afterwards,
    // which the search by object name checks.
    none.setText("ignored");
    EXPECT_EQ(none.findChildren<NuvQLabel*>("DeviceItemWidgetNameBlueNUV").size(), 0);

    // 12 is there to show that the number is printed whole, as "12 .", and not as a single digit.
    for (int number : {1, 2, 12}) {
        ImagePane numbered(&page_, number, twoColours(), true, "Insert a card", false, false);
        ASSERT_NE(numbered.numberLabel(), nullptr);
        EXPECT_EQ(numbered.numberLabel()->text(), QString("%1 .").arg(number));
        EXPECT_EQ(numbered.textLabel()->text(), "Insert a card");
        EXPECT_EQ(numbered.textLabel()->objectName(), "DeviceItemWidgetNameBlueNUV");
        EXPECT_TRUE(numbered.isHoverable()) << "every new pane is hoverable";
    }
}

TEST_F(ImagePaneTest, StatusIconStartsWaitingAndFollowsTheStatus)
{
    ImagePane pane(&page_, 1, twoColours(), true, "Close the cover", false, false);
    ASSERT_NE(pane.statusIcon(), nullptr);
    // Taken as an image before the status changes, so that the later comparison is between pixels
    // and not between two views of the same label.
    const QImage waiting = pane.statusIcon()->iconLabel()->pixmap().toImage();
    EXPECT_FALSE(waiting.isNull());
    pane.setStatus(CheckIcon::Ok);
    EXPECT_NE(pane.statusIcon()->iconLabel()->pixmap().toImage(), waiting);

    ImagePane without(&page_, twoColours(), false, "", false, false);
    EXPECT_EQ(without.statusIcon(), nullptr);
    // There is no icon to change here; the test only needs this call to return normally.
    without.setStatus(CheckIcon::Ok);
}

TEST_F(ImagePaneTest, PressOnAZoomablePictureZooms)
{
    ImagePane zoomable(&page_, twoColours(), false, "Picture", true, false);
    ASSERT_NE(zoomable.zoomButton(), nullptr);
    QSignalSpy selected(&zoomable, &ImagePane::imagePaneSelected);
    // The press goes to the picture label, a child, so this also checks that a press there reaches
    // the pane and is reported by its signal.
    QTest::mousePress(zoomable.pictureLabel(), Qt::LeftButton);
    EXPECT_TRUE(zoomable.zoomDialog()->isVisible());
    EXPECT_EQ(selected.count(), 1);
    zoomable.zoomContent()->closeButton()->click();
    EXPECT_FALSE(zoomable.zoomDialog()->isVisible());

    // Neither zoom nor link: only the selection signal.
    wizardtest::Browser browser;
    ImagePane plain(&page_, twoColours(), false, "Picture", false, false);
    QSignalSpy plainSelected(&plain, &ImagePane::imagePaneSelected);
    QTest::mousePress(&plain, Qt::LeftButton);
    EXPECT_EQ(plainSelected.count(), 1);
    EXPECT_FALSE(plain.zoomDialog()->isVisible());
    EXPECT_TRUE(browser.opened.isEmpty());

    // A link pane opens its help page in the user's language.
    NuvManagerSettings::setStringValue(NuvManagerSettings::Language, "en");
    // The id ends with a hyphen because the pane completes it with the code of the language set
    // above: with "en", "CRV2-950-" becomes "CRV2-950-ENG".
    plain.linkId = "CRV2-950-";
    QTest::mousePress(&plain, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.at(0).toString(), "http://help.nuvara.com/CRV2-950-ENG");
    NuvManagerSettings::remove(NuvManagerSettings::Language);

    // A selected pane neither zooms nor opens, but still reports the press.
    plain.setIsSelectable(true);
    plain.setSelected(true);
    QTest::mousePress(&plain, Qt::LeftButton);
    EXPECT_EQ(browser.opened.size(), 1);
    // The three presses are the plain one, the one that opened the page and the one on the
    // selected pane.
    EXPECT_EQ(plainSelected.count(), 3);
}

TEST_F(ImagePaneTest, NullPictureKeepsTheStoredOneShownInverted)
{
    ImagePane pane(&page_, twoColours(), false, "", true, false);
    EXPECT_EQ(centreOf(pane.pictureLabel()), QColor(Qt::red));
    // A null picture leaves the stored one in place, and the flag alone changes how it is drawn:
    // red (255, 0, 0) becomes cyan (0, 255, 255).
    pane.setPixmap(QPixmap(), true);
    EXPECT_EQ(centreOf(pane.pictureLabel()), QColor(Qt::cyan)) << "red inverted";
    const QImage zoomed = pane.zoomContent()->pictureLabel()->pixmap().toImage();
    // Column 5 is within the red half, columns 0 to 19, of the unscaled picture.
    EXPECT_EQ(zoomed.pixelColor(5, 15), QColor(Qt::red)) << "the zoom shows it not inverted";
    EXPECT_EQ(zoomed.size(), QSize(40, 30)) << "at full size";
}

TEST_F(ImagePaneTest, SizesByUsage)
{
    // The test picture is 4:3, so a fixed height of 180 gives a width of 180 * 40 / 30 = 240. A
    // null picture has no proportions to follow and gets 280 x 210 for both usages.
    const struct
    {
        QPixmap picture;
        ImagePane::ImagePaneUsage usage;
        QSize size;
    } cases[] = {
        {twoColours(), ImagePane::DefaultSize, QSize(280, 210)},
        {twoColours(), ImagePane::FixedHeight, QSize(240, 180)},
        {QPixmap(), ImagePane::FixedHeight, QSize(280, 210)},
        {QPixmap(), ImagePane::DefaultSize, QSize(280, 210)},
    };
    for (const auto& c : cases) {
        ImagePane pane(&page_, c.picture, false, "", false, false, c.usage);
        EXPECT_EQ(pane.pictureSize(), c.size);
    }
    // The constructor that takes a size uses it as given, in place of the sizes by usage.
    ImagePane sized(&page_, twoColours(), QSize(128, 96), false, "", false, false);
    EXPECT_EQ(sized.pictureSize(), QSize(128, 96));
}

TEST_F(ImagePaneTest, HoverLooksOnlyWhileHoverable)
{
    ImagePane pane(&page_, 1, twoColours(), false, "Text", false, false);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the names can be checked at once and no
    // real pointer has to move. The looks are told apart by object names.
    QApplication::sendEvent(&pane, &enter);
    EXPECT_EQ(pane.objectName(), "DeviceItemWidget");
    EXPECT_EQ(pane.textLabel()->objectName(), "DeviceItemWidgetNameHover");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&pane, &leave);
    EXPECT_EQ(pane.objectName(), "");
    EXPECT_EQ(pane.numberLabel()->objectName(), "wizardStepPaneTextID");

    // Turning hovering off gives the pane its "DeviceItemWidget" name at once; the enter event
    // sent next must then leave the text's name as it was.
    pane.setIsHoverable(false);
    EXPECT_EQ(pane.objectName(), "DeviceItemWidget");
    QApplication::sendEvent(&pane, &enter);
    EXPECT_EQ(pane.textLabel()->objectName(), "DeviceItemWidgetNameBlueNUV");
    pane.setIsSelectable(true);
    pane.setSelected(true);
    EXPECT_FALSE(pane.isSelected()) << "only a hoverable pane takes the selected look";
}

// A selected pane's texts show on its blue as a hovered pane's do, without
// the white background of their own look.
TEST_F(ImagePaneTest, SelectionGivesTheTextsTheHoveredLook)
{
    // Both a number and a text row are needed here, since selection has to rename the two labels
    // together; the blank text is enough to have the row.
    ImagePane pane(&page_, 2, twoColours(), false, " ", false, true);
    pane.setIsSelectable(true);
    pane.setSelected(true);
    EXPECT_EQ(pane.objectName(), "DeviceItemWidget");
    EXPECT_EQ(pane.numberLabel()->objectName(), "DeviceItemWidgetNameHover");
    EXPECT_EQ(pane.textLabel()->objectName(), "DeviceItemWidgetNameHover");
    pane.setSelected(false);
    EXPECT_EQ(pane.objectName(), "");
    EXPECT_EQ(pane.numberLabel()->objectName(), "wizardStepPaneTextID");
    EXPECT_EQ(pane.textLabel()->objectName(), "DeviceItemWidgetNameBlueNUV");
}

// The caption of a small numbered pane (a help page's tile) runs from the
// number to the picture's right edge, and a caption never makes its pane
// wider than the picture.
TEST_F(ImagePaneTest, TheCaptionTakesThePicturesWidthBesideTheNumber)
{
    // One short caption, one of a few words and one far too long for a single line beside a 160
    // pixel picture.
    for (const char* text :
         {"FAQ", "Documents and manuals",
          "Remove the protective film from the adhesive surface of the card before you insert it."}) {
        SCOPED_TRACE(text);
        ImagePane pane(&page_, 4, twoColours(), QSize(160, 120), false, text, false, true);
        page_.show();
        // A child added to a page that is already visible stays hidden until it is shown itself,
        // as happens from the second caption on.
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page_));
        // The layouts the show posted.
        QCoreApplication::processEvents();
        const QLabel* picture = pane.pictureLabel();
        const NuvQLabel* caption = pane.textLabel();
        // With a 160 pixel picture the pane has to be 166 wide for all three captions, so a long
        // one must wrap instead of stretching it.
        EXPECT_EQ(pane.width(), picture->width() + 6) << "the picture and the pane's frame";
        // Both right edges are mapped into the pane's coordinates, because each label's own
        // coordinates start at its own corner.
        EXPECT_EQ(caption->mapTo(&pane, QPoint(caption->width(), 0)).x(),
                  picture->mapTo(&pane, QPoint(picture->width(), 0)).x());
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << "every line shown";
    }
}

// At every width down to its widest word's, a caption's lines start at a
// word's start: in Japanese, whose words have no space between them, as in
// German.
TEST_F(ImagePaneTest, ACaptionWrapsBetweenWords)
{
    for (const char* text : {"ドキュメントとマニュアル", "クイックスタートガイド",
                             "Nuvara Kelvaro の粘着クリーニングカードを用意します。",
                             "Entfernen Sie die Schutzfolie von der Klebefläche der Karte."}) {
        SCOPED_TRACE(text);
        ImagePane pane(&page_, 1, twoColours(), QSize(160, 120), false, text, false, true);
        const NuvQLabel* caption = pane.textLabel();
        const QString shown = caption->text();
        QString original = shown;
        // U+2060 is the word joiner, an invisible character that forbids a line break where it
        // stands. Removing it must give back the caption exactly.
        original.remove(QChar(0x2060));
        EXPECT_EQ(original, QString::fromUtf8(text)) << "only joiners added";
        // Word boundaries are looked up in the text without joiners, so the inserted characters
        // cannot influence what counts as a word.
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, original);
        const int margins = caption->contentsMargins().left() + caption->contentsMargins().right();
        // The hint includes the label's margins, which are taken off because the layout below is
        // given the width of the text alone.
        const int widestWord = caption->minimumSizeHint().width() - margins;
        const int whole = QFontMetrics(caption->font()).horizontalAdvance(shown);
        int wrapped = 0;
        QString brokenWord;
        // Starts with the width that holds the whole caption on one line and narrows it by 3
        // pixels at a time, so many different break positions are tried.
        for (int width = whole; width >= widestWord; width -= 3) {
            // Wraps the shown text with the caption's font directly, which tests each width
            // without resizing the pane.
            QTextLayout layout(shown, caption->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // A line takes its share of the text only once its width is set, so this has to
                // come before its start is used and the next line is created.
                line.setLineWidth(width);
                // Counts the continuation lines; the first line of a layout starts at 0 and adds
                // nothing.
                wrapped += line.textStart() > 0 ? 1 : 0;
                // The line's start in the text without the joiners.
                const int at = line.textStart() - int(shown.left(line.textStart()).count(QChar(0x2060)));
                // For example, a line that starts at 7 in the shown text with two joiners before
                // it starts at 5 here.
                words.setPosition(at);
                // Keeps the first break found, which is the one at the widest failing width, for
                // the message.
                if (!words.isAtBoundary() && brokenWord.isEmpty()) {
                    brokenWord = QStringLiteral("at width %1: …%2").arg(width).arg(original.mid(at));
                }
            }
            layout.endLayout();
        }
        EXPECT_EQ(brokenWord.toStdString(), "") << "a line starts inside a word";
        // Position 0 is a boundary in any case, so a caption that did not wrap would pass without
        // testing anything. Only one whose widest word is as wide as the whole text may do so.
        EXPECT_TRUE(wrapped > 0 || widestWord >= whole) << "some width wraps a caption of several words";
    }
}

} // namespace
