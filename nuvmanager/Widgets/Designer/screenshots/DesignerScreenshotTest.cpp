// The card areas designer and the UV outputs on a real X server: Xvfb at
// 1440x900, the Qt xcb platform. The designer of each purpose (the rewrite
// one with its grid, the spared one turned to portrait), its text dialog
// and a text area in DejaVu Sans, and the UV pipeline's outputs of a sample
// photo (grey printing image, the three ditherings, the magnetic stripe
// mask and the designer's mask) are grabbed into PNG files of the artefact
// folder (NUVMANAGER_SCREENSHOT_DIR) for a person to look at. Without Xvfb
// the tests are skipped, except in CI, where they fail.

#include "CustomTextOptions.h"
#include "GlobalTranslator.h"
#include "ManagerEntry.h"
#include "NuvCustomAreasWidget.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "UVImagePipe.h"

#include <nuvcommon/FontManager.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/PreferencesFile.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using nuvtest::screen::unavailable;

namespace {

// Each test fills the column of one top-level panel, shows it and grabs it. The panel owns what is
// put into the column, so the raw pointers a test holds stay valid until TearDown.
class DesignerScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The text is the reason why no screen can be used. Both macros return from SetUp, so the
        // panel stays null and the test body does not run; TearDown copes with the null pointer.
        if (!unavailable().empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
            GTEST_SKIP() << unavailable();
        }
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        panel = std::make_unique<QWidget>();
        panel->setObjectName("MainWidget");
        column = new QVBoxLayout(panel.get());
        column->setContentsMargins(24, 16, 24, 16);
        column->setSpacing(12);
    }

    void TearDown() override { panel.reset(); }

    NuvCustomAreasWidget* addDesigner(NuvCustomAreasWidget::AreasPurpose purpose, const char* caption,
                                      bool text = false)
    {
        auto* label = new QLabel(caption);
        label->setObjectName("caption");
        column->addWidget(label);
        // Built without a parent: adding it to the column hands it to the panel. 381 x 243 pixels
        // stand for a card of 1016 x 648 dots, so a dot is 3/8 of a pixel.
        auto* designer = new NuvCustomAreasWidget(purpose, QSize(381, 243), text, nullptr);
        column->addWidget(designer);
        return designer;
    }

    // The assertion returns from this helper alone. After a timeout the test is marked as failed
    // but its body goes on to the grab.
    void showPanel(QRect geometry)
    {
        panel->setGeometry(geometry);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get(), 20000));
    }

    static void keep(const QString& name, QWidget& window)
    {
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }

    // Declared before the panel, so it is destroyed after it and outlasts the widgets.
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    std::unique_ptr<QWidget> panel;
    QVBoxLayout* column = nullptr;
};

TEST_F(DesignerScreenshotTest, TheDesignerOfEachPurpose)
{
    NuvCustomAreasWidget* uv = addDesigner(NuvCustomAreasWidget::UvAreas, "UV areas");
    uv->createNewArea();
    uv->createNewArea();
    NuvCustomAreasWidget* rewrite = addDesigner(NuvCustomAreasWidget::RewriteAreas, "Rewritable areas, grid");
    rewrite->gridCheckBox()->click();
    // The value is in card dots: the first area's right edge at 400 is drawn at pixel 150 of the
    // designer.
    rewrite->setAreas("50x60x400x300:600x350x950x600");
    showPanel(QRect(40, 20, 700, 860));
    keep("designer-uv-and-rewrite-grid", *panel);
}

TEST_F(DesignerScreenshotTest, BlackAndSparedTurned)
{
    NuvCustomAreasWidget* black = addDesigner(NuvCustomAreasWidget::BlackAreas, "Black panel text regions");
    black->setAddAreaStuff("Add a text region", "Black panel text is printed inside these regions only.");
    black->setAreas("100x100x900x200");
    NuvCustomAreasWidget* spared = addDesigner(NuvCustomAreasWidget::SparedAreas, "Spared areas, turned");
    spared->createNewArea();
    // False makes this a reported turn; with true the designer turns without emitting
    // submitCardOrientation.
    spared->rotateAreas(false);
    spared->gridCheckBox()->click();
    showPanel(QRect(40, 20, 700, 860));
    keep("designer-black-and-spared-turned", *panel);
}

TEST_F(DesignerScreenshotTest, TheTextDialogAndATextArea)
{
    NuvCustomAreasWidget* designer = addDesigner(NuvCustomAreasWidget::UvAreas, "UV text areas", true);
    showPanel(QRect(40, 20, 700, 400));
    // For a text designer this opens the text dialog and returns while it is still open, which
    // lets the test fill it in below.
    designer->createNewArea();
    CustomTextOptions* options = designer->textDialogContent();
    ASSERT_NE(options, nullptr);
    options->fontChooser()->setCurrentFont(QFont("DejaVu Sans"));
    options->textInput()->setText("NUVARA");
    // QLineEdit emits textEdited for typing but not for setText, so the signal is sent by hand to
    // make the dialog react as it would to an operator.
    emit options->textInput()->textEdited("NUVARA");
    options->sizeSpinBox()->setValue(28);
    keep("designer-text-dialog", *designer->textDialog());
    options->okButton()->click();
    // Objects released with deleteLater wait for the event loop, which does not run here.
    // Delivering their deletion now clears them away before the panel is grabbed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(designer->areas().size(), 1);
    designer->refreshUi();
    keep("designer-text-area", *panel);
}

TEST_F(DesignerScreenshotTest, TheUvOutputs)
{
    const QImage source(QStringLiteral(NUVMANAGER_SAMPLES_DIR "/photo.bmp"));
    // A photo that can't be loaded gives a null image; stopping here avoids a page of empty
    // pictures.
    ASSERT_FALSE(source.isNull());
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    column->addLayout(grid);
    int cell = 0;
    // Runs a finished pipe once more and puts its picture into the next grid cell. The earlier
    // runs, started by the setters, had no listener. The slot writes to a local of this call, so
    // show comes last for each pipe.
    auto show = [&](const char* caption, UVImagePipe& pipe) {
        QImage shown;
        // Without a receiver object the slot runs directly inside processImage, so the picture is
        // there when that call returns.
        QObject::connect(&pipe, &UVImagePipe::imageOutput, [&shown](QImage& image) { shown = image; });
        pipe.processImage();
        // A masked picture has transparent parts; the pale background makes them visible. The
        // temporary painter ends with its own statement, before the image is scaled.
        QImage onWhite(shown.size(), QImage::Format_RGB32);
        onWhite.fill(QColor(224, 234, 242));
        QPainter(&onWhite).drawImage(0, 0, shown);
        auto* box = new QVBoxLayout;
        auto* title = new QLabel(caption);
        title->setObjectName("caption");
        auto* picture = new QLabel;
        picture->setPixmap(
            QPixmap::fromImage(onWhite.scaled(320, 204, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        box->addWidget(title);
        box->addWidget(picture);
        // Three pictures a row: the fourth has cell 3 and lands in row 1, column 0.
        grid->addLayout(box, cell / 3, cell % 3);
        ++cell;
    };
    UVImagePipe printing;
    printing.setUvType(UVImagePipe::UvPrinting);
    printing.setImageData(source);
    show("UV printing, grey", printing);
    // The numbers are those conversionOf knows: 1 is threshold, 2 diffuse and 4 ordered dithering.
    // Another non-zero number would fall back to automatic colour.
    for (const auto& [algorithm, caption] :
         {std::pair{1, "UV effect, monochrome and white"}, std::pair{2, "UV effect, greyscale"},
          std::pair{4, "UV effect, clustered dithering"}}) {
        UVImagePipe effect;
        effect.setUvType(UVImagePipe::UvEffect);
        effect.setApplyAlgo(algorithm);
        effect.setImageData(source);
        show(caption, effect);
    }
    UVImagePipe stripe;
    stripe.setUvType(UVImagePipe::UvEffect);
    stripe.setApplyAlgo(2);
    stripe.setApplyMask(1);
    stripe.setImageData(source);
    show("UV effect, magnetic stripe spared", stripe);
    NuvCustomAreasWidget designer(NuvCustomAreasWidget::UvAreas, QSize(381, 243), false, nullptr);
    designer.setAreas("100x100x450x400:600x250x900x550");
    UVImagePipe custom;
    custom.setUvType(UVImagePipe::UvEffect);
    custom.setApplyAlgo(2);
    // setCustomAreasMask inverts the bitmap and processImage inverts it again, so the designer's
    // bitmap acts as drawn: black turns transparent, white stays opaque. Mask 1 above is inverted
    // once, so there the white of the file turns transparent.
    custom.setCustomAreasMask(designer.getBitmap());
    custom.setApplyMask(4);
    custom.setImageData(source);
    show("UV effect, designer's areas spared", custom);
    showPanel(QRect(40, 40, 1060, 560));
    keep("uv-outputs", *panel);
}

} // namespace

// The tests run through the screenshot program rather than a plain gtest main, because it takes
// the resources, font, widget style and style sheet for the grabbed windows.
int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-designer-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
