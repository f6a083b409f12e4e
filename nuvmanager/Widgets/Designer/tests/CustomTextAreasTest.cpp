// The designer's text areas: the text dialog, the JSON form both ways.

#include "DesignerFixture.h"

#include "CustomTextOptions.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"

#include <QFontComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Types a text of the given pixel size into the dialog that the add control
// opens and presses OK.
void addText(NuvCustomAreasWidget& designer, const QString& text, int pixels)
{
    // The designer must have text mode on, because only then does createNewArea open the dialog
    // that the next line fetches.
    designer.createNewArea();
    CustomTextOptions* options = designer.textDialogContent();
    // A fatal assertion leaves only this helper and the calling test runs on, so the callers check
    // the resulting list or mask themselves.
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->okButton()->isEnabled());
    options->fontChooser()->setCurrentFont(QFont("DejaVu Sans"));
    options->textInput()->setText(text);
    // QLineEdit sends textEdited only for typing, not for setText, so the signal is sent by hand
    // to get the OK button enabled.
    emit options->textInput()->textEdited(text);
    EXPECT_TRUE(options->okButton()->isEnabled());
    options->sizeSpinBox()->setValue(pixels);
    options->okButton()->click();
    // OK also closes the dialog, and the content pointer is null again. The local options pointer
    // must not be used from here on.
    EXPECT_EQ(designer.textDialogContent(), nullptr);
}

TEST_F(DesignerTest, PixelSizesWrittenInDotsAndReadBack)
{
    struct Case
    {
        int pixels;
        double dots;
        int readBack;
    };
    // Both rows use 2.666 dots per pixel: 20 x 2.666 = 53.32 and 29 x 2.666 = 77.314. The way back
    // need not give the same whole number: 77.314 dots are expected to come back as 28 pixels, one
    // less than was typed.
    const Case cases[] = {{20, 53.32, 20}, {29, 77.314, 28}};
    for (const Case& c : cases) {
        auto designer = make(NuvCustomAreasWidget::UvAreas, true);
        addText(*designer, "Hi", c.pixels);
        const QJsonArray written = designer->getTextListJson();
        ASSERT_EQ(written.size(), 1);
        EXPECT_NEAR(written[0].toObject()["font-pixel-size"].toDouble(), c.dots, 0.001);
        // setTexts adds to the areas that are there, so without this the list would hold two.
        designer->clearAreasList();
        // toJson without an argument writes the indented form, so the reader is shown to take line
        // breaks and blanks that the designer's own compact text does not have.
        designer->setTexts(QString::fromUtf8(QJsonDocument(written).toJson()));
        ASSERT_EQ(designer->areas().size(), 1);
        EXPECT_EQ(designer->areas()[0].font.pixelSize(), c.readBack) << c.pixels;
        EXPECT_EQ(designer->areas()[0].text, "Hi");
    }
}

TEST_F(DesignerTest, TheTextListIsCompactWithItsKeysInOrder)
{
    auto designer = make(NuvCustomAreasWidget::UvAreas, true);
    // Both spies are in place before the text is added, so the count below covers everything that
    // the dialog's OK sends.
    QSignalSpy texts(designer.get(), &NuvCustomAreasWidget::submitTextList);
    QSignalSpy lists(designer.get(), &NuvCustomAreasWidget::submitAreasList);
    addText(*designer, "Hi", 20);
    ASSERT_EQ(texts.count(), 1);
    const QString json = texts.last().first().toString();
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_FALSE(json.contains("\": ")) << json.toStdString();
    const char* keys[] = {
        "\"font-family\"", "\"font-pixel-size\"", "\"height\"", "\"text\"", "\"width\"", "\"x\"", "\"y\""};
    // Starting at -1 lets the first key stand anywhere, and still fails on a missing key, because
    // indexOf then returns -1 and -1 is not greater than -1. The quotes in the keys keep "x" from
    // being found inside "text".
    qsizetype last = -1;
    for (const char* key : keys) {
        const qsizetype at = json.indexOf(key);
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_EQ(lists.last().first().toString(), " ") << "text areas are not plain areas";

    // Reading the same text twice doubles the areas.
    designer->setTexts(json);
    designer->setTexts(json);
    // One area from the dialog and one from each of the two reads make three.
    EXPECT_EQ(designer->areas().size(), 3);
}

TEST_F(DesignerTest, ReadingTextsKeepsSizesOnTheCardAndStopsAtNonObjects)
{
    auto designer = make(NuvCustomAreasWidget::UvAreas, true);
    // Four elements: A with a huge font size, B with a negative size and positions far off the
    // card, the number 7, and C. Reading ends at the 7, so C is not taken although it is a valid
    // object, while A and B stay.
    designer->setTexts(R"([{"text":"A","font-family":"DejaVu Sans","font-pixel-size":1e300,"x":10,"y":10,)"
                       R"("width":100,"height":40},{"text":"B","font-pixel-size":-5,"x":1e300,"y":-1e300},7,)"
                       R"({"text":"C"}])");
    ASSERT_EQ(designer->areas().size(), 2);
    EXPECT_EQ(designer->areas()[0].font.pixelSize(), 243) << "at most the card's height";
    EXPECT_EQ(designer->areas()[1].font.pixelSize(), 1);
    // A position is held to the card's range: 1e300 becomes the width 381 and -1e300 becomes 0. In
    // the same way the size -5 above becomes 1 pixel.
    EXPECT_EQ(designer->areas()[1].rect.topLeft(), QPoint(381, 0));
    designer->setTexts("not json");
    designer->setTexts(R"({"text":"object, not array"})");
    // Neither broken JSON nor a top-level object adds an area or clears the two that are there.
    EXPECT_EQ(designer->areas().size(), 2);
}

// The black dots of a mask.
qsizetype inked(const QImage& mask)
{
    // Each dot is judged by its grey level, with below 128 counting as black, so the count does
    // not depend on the pixel format of the mask.
    qsizetype count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            count += qGray(mask.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(DesignerTest, TextsReachTheMaskInTextModeAtTheirSizeInDots)
{
    auto designer = make(NuvCustomAreasWidget::UvAreas, true);
    addText(*designer, "Hi", 20);
    // Only the resolution changes between the two counts. The area and its size of 20 card pixels
    // stay, so the difference in ink comes from the conversion to dots.
    designer->setResolution(nuvara::Resolution::DPI300);
    const qsizetype at300 = inked(designer->getBitmap());
    EXPECT_GT(at300, 0);
    designer->setResolution(nuvara::Resolution::DPI600);
    const qsizetype at600 = inked(designer->getBitmap());
    // Twice the pixel size: about four times the ink.
    EXPECT_GT(at600, 3 * at300);
    // The limits of 3 and 5 leave room around the factor 4, since glyph edges do not scale to
    // exact dots.
    EXPECT_LT(at600, 5 * at300);
    designer->setTextEnabled(false);
    EXPECT_EQ(inked(designer->getBitmap()), 0);
}

TEST_F(DesignerTest, WithTextOffNoTextListIsSent)
{
    auto designer = make(NuvCustomAreasWidget::UvAreas, false);
    QSignalSpy texts(designer.get(), &NuvCustomAreasWidget::submitTextList);
    // With text off the area is made at once and no dialog comes between, which is why the count
    // is already 1 on the next line.
    designer->createNewArea();
    EXPECT_EQ(designer->areas().size(), 1);
    EXPECT_EQ(texts.count(), 0);
    EXPECT_EQ(designer->textDialog(), nullptr);
}

TEST_F(DesignerTest, TheDialogsCancelAndEmptyText)
{
    auto designer = make(NuvCustomAreasWidget::UvAreas, true);
    designer->createNewArea();
    CustomTextOptions* options = designer->textDialogContent();
    ASSERT_NE(options, nullptr);
    QSignalSpy ok(options, &CustomTextOptions::okClicked);
    // Stands for the Enter key in the empty input. The dialog has to stay open after it, as the
    // Cancel button is still used below.
    emit options->textInput()->returnPressed();
    EXPECT_EQ(ok.count(), 0) << "an empty text sends nothing";
    options->cancelButton()->click();
    EXPECT_EQ(designer->textDialog(), nullptr);
    EXPECT_TRUE(designer->areas().isEmpty());
}

} // namespace
