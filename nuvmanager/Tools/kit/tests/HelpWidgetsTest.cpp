/*
 * Tests the drawing of SVG pictures in a given colour, the help bubble, the help icon that opens
 * it, and the icon button's colours. Events are built by hand and sent straight to the widgets, so
 * no mouse or event loop is needed, and the results are read from pixels, layouts and visibility.
 * Translated texts depend on an order: the catalogue's rows are added and installed before the
 * widgets that look them up are built. The name of the block class serves as the translation
 * context.
 */
#include "KitFixture.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QDomDocument>
#include <QEnterEvent>
#include <QVBoxLayout>

namespace {

// A block class whose name is the translation context.
class StandbyBlock : public QWidget
{
    Q_OBJECT
};

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        // False lets the event go on to the watched widget; true would keep it from being handled
        // there.
        return false;
    }
};

void enter(QWidget& widget)
{
    // The event is sent directly, so its effect is complete when the function returns and the real
    // mouse pointer plays no part.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&widget, &event);
}

bool sendPlain(QWidget& widget, QEvent::Type type)
{
    QEvent event(type);
    // True only if the widget handled the event and left it accepted; a new QEvent starts out
    // accepted.
    return QCoreApplication::sendEvent(&widget, &event) && event.isAccepted();
}

QString colourAt(const QImage& image, int x, int y)
{
    const QColor colour = image.pixelColor(x, y);
    // Only an alpha of 0 counts as transparent. Otherwise the name is "#rrggbb" in lower case and
    // says nothing about partial transparency.
    return colour.alpha() == 0 ? QString("transparent") : colour.name();
}

} // namespace

using HelpWidgetsTest = KitTest;

TEST_F(HelpWidgetsTest, SvgPathsTakeTheColourUnlessUnfilled)
{
    // Four quarters: a path without fill, a green path inside a group, a
    // path with fill "none" (only outlined, away from the probed point) and
    // a red circle.
    const nuvtest::TempDir folder("svg");
    const std::string file = folder.path() + "/quarters.svg";
    nuvtest::writeFile(file,
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <path d="M0 0h20v20h-20z"/>
  <g><path d="M20 0h20v20h-20z" fill="#00ff00"/></g>
  <path d="M1 21h18v18h-18z" fill="none" stroke="#00ff00" stroke-width="1"/>
  <circle cx="30" cy="30" r="8" fill="#ff0000"/>
</svg>)");
    // The size equals the view box, so one SVG unit is one pixel and the probed points are the
    // centres of the four quarters.
    NuvSvgImage image(QString::fromStdString(file), QSize(40, 40));
    const QImage& drawn = image.getImage("#0000ff").image();
    EXPECT_EQ(drawn.format(), QImage::Format_ARGB32);
    EXPECT_EQ(colourAt(drawn, 10, 10), "#0000ff");
    // This path had its own green fill and sits inside a group: the colour replaces a given fill
    // at depth too.
    EXPECT_EQ(colourAt(drawn, 30, 10), "#0000ff");
    // The outline runs from 1 to 19 across and 21 to 39 down, far from (10, 30). A colour here
    // would mean that the "none" fill had been replaced.
    EXPECT_EQ(colourAt(drawn, 10, 30), "transparent");
    EXPECT_EQ(colourAt(drawn, 30, 30), "#ff0000");

    // A second rendering in another colour starts from a clear image.
    EXPECT_EQ(colourAt(image.getImage("#ffffff").image(), 10, 10), "#ffffff");
}

TEST_F(HelpWidgetsTest, SetAttrRecurSkipsOtherTagsAndUnfilledPaths)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<svg><path id='a'/><g><path id='b' fill='red'/><path id='c' "
                                               "fill='none'/></g><rect id='d'/></svg>")));
    // QDomElement is a handle on the document's own node, so changes made through root are seen by
    // the queries on document below.
    QDomElement root = document.documentElement();
    NuvSvgImage::SetAttrRecur(root, "path", "fill", "#123456");
    const QDomNodeList paths = document.elementsByTagName("path");
    EXPECT_EQ(paths.at(0).toElement().attribute("fill"), "#123456");
    EXPECT_EQ(paths.at(1).toElement().attribute("fill"), "#123456");
    EXPECT_EQ(paths.at(2).toElement().attribute("fill"), "none");
    EXPECT_FALSE(document.elementsByTagName("rect").at(0).toElement().hasAttribute("fill"));
}

TEST_F(HelpWidgetsTest, BubbleLabelsInOrderWithTheExtraLabelLast)
{
    catalogue.add("StandbyBlock", "First help", "Première aide");
    catalogue.add("StandbyBlock", "Second help", "Deuxième aide");
    catalogue.add("StandbyBlock", "Other help", "Autre aide");
    installCatalogue();
    StandbyBlock block;
    auto* extra = new NuvQLabel(&block, "<a href=\"x\">More</a>", "");
    // The width of 250 becomes the maximum width of each text label, which is checked further
    // down.
    NuvToolTipBubbleWidget bubble({"First help", "Second help"}, nullptr, extra, 250);
    EXPECT_EQ(bubble.objectName(), "NuvInfoBubbleW");
    ASSERT_EQ(bubble.labels().size(), 2);
    // Untranslated until a translator is given: the parent is the bubble.
    EXPECT_EQ(bubble.labels()[0]->text(), "First help");
    // The class of the given object becomes the context, and labels that already exist are
    // translated at once.
    bubble.setLabelTranslator(&block);
    EXPECT_EQ(bubble.labels()[0]->text(), "Première aide");
    EXPECT_EQ(bubble.labels()[1]->text(), "Deuxième aide");
    EXPECT_EQ(bubble.labels()[0]->maximumWidth(), 250);
    EXPECT_TRUE(bubble.labels()[1]->wordWrap());

    // spacing 0, first, spacing 1, second, spacing 1, extra
    QVBoxLayout* layout = bubble.bubbleLayout();
    // Two texts, the extra label and a spacing before each of the three make six entries.
    ASSERT_EQ(layout->count(), 6);
    EXPECT_EQ(layout->itemAt(0)->spacerItem()->sizeHint().height(), 0);
    EXPECT_EQ(layout->itemAt(1)->widget(), bubble.labels()[0]);
    EXPECT_EQ(layout->itemAt(2)->spacerItem()->sizeHint().height(), 1);
    EXPECT_EQ(layout->itemAt(3)->widget(), bubble.labels()[1]);
    EXPECT_EQ(layout->itemAt(4)->spacerItem()->sizeHint().height(), 1);
    EXPECT_EQ(layout->itemAt(5)->widget(), extra);
    EXPECT_EQ(extra->objectName(), "NuvInfoBubble");
    EXPECT_EQ(layout->contentsMargins(), QMargins(12, 8, 10, 8));

    // New texts keep the translator given before; it need not be set again.
    bubble.setToolTipTexts({"Other help", "Second help"});
    EXPECT_EQ(bubble.labels()[0]->text(), "Autre aide");
    EXPECT_EQ(bubble.labels()[1]->text(), "Deuxième aide");
}

TEST_F(HelpWidgetsTest, HelpIconOpensItsBubbleOnceOnHover)
{
    catalogue.add("StandbyBlock", "First help", "Première aide");
    installCatalogue();
    StandbyBlock block;
    auto* help = new NuvHelpWidget({"First help"}, &block);
    auto* layout = new QVBoxLayout(&block);
    layout->addWidget(help);
    block.show();
    HelpIconWidget* icon = help->helpIcon();
    EXPECT_EQ(icon->bubble()->objectName(), "NuvTooltips");
    // No translator is set here: the block that was passed as the parent gives the context.
    EXPECT_EQ(icon->bubble()->body()->labels()[0]->text(), "Première aide");
    EXPECT_FALSE(icon->iconLabel()->pixmap().isNull());
    help->setToolTipName("standbyHelp");
    EXPECT_EQ(icon->iconLabel()->objectName(), "standbyHelp");

    ShowCounter counter;
    // Watch the popup before the first hover, so that its very first show is counted.
    icon->popup()->installEventFilter(&counter);
    EXPECT_FALSE(icon->popup()->isVisible());
    enter(*icon);
    EXPECT_TRUE(icon->popup()->isVisible());
    enter(*icon);
    // Visibility alone would be true after a second show as well; only the count proves that the
    // second hover did not open the popup again.
    EXPECT_EQ(counter.shows, 1);
    icon->displayTootip(false);
    EXPECT_FALSE(icon->popup()->isVisible());
}

// In a row taller than the icon (a block's line beside a button) the bubble
// still ends on the picture: the arrow points at the "?", not below it.
TEST_F(HelpWidgetsTest, TheBubbleEndsOnTheIconsPictureInATallRow)
{
    StandbyBlock block;
    auto* help = new NuvHelpWidget({"First help"}, &block);
    auto* layout = new QVBoxLayout(&block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(help);
    // The row is three times as high as the 20 pixel picture, so the bottom of the row and that of
    // the picture lie well apart.
    block.setFixedSize(300, 60);
    block.show();
    // No event loop runs in the test, so a posted layout request has to be delivered here before
    // positions are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    HelpIconWidget* icon = help->helpIcon();
    icon->displayTootip(true);
    const QLabel* picture = icon->iconLabel();
    EXPECT_EQ(picture->size(), QSize(20, 20));
    const QRect frame = icon->popup()->geometry();
    // QRect::bottom() is top + height - 1, the last row inside the rectangle. The picture's last
    // row is therefore height - 1, here 19, and not 20.
    EXPECT_EQ(frame.bottom(), picture->mapToGlobal(QPoint(0, picture->height() - 1)).y());
    icon->displayTootip(false);
}

TEST_F(HelpWidgetsTest, HelpIconIsDrawnInTheIconColour)
{
    const QImage& drawn = HelpIconWidget::helpIcon().getImage("#7691A6").image();
    EXPECT_EQ(drawn.size(), QSize(20, 20));
    int inColour = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            // Smoothed edge pixels have a lower alpha and are left out; only fully opaque ones in
            // the exact colour count. The name is in lower case, unlike the colour passed in.
            inColour += pixel.alpha() == 255 && pixel.name() == "#7691a6" ? 1 : 0;
        }
    }
    EXPECT_GT(inColour, 20);
}

TEST_F(HelpWidgetsTest, IconButtonColoursFollowHoverAndEnabledState)
{
    const NuvSvgImage picture(":/icons/help_black_48dp.svg", QSize(24, 24));
    NuvIconButton button(nullptr, picture);
    // The colour is a C string, so STREQ compares the characters; EQ would compare the pointers.
    EXPECT_STREQ(button.shownColour(), "#7691A6");
    EXPECT_TRUE(sendPlain(button, QEvent::Leave));
    // The colour after leaving is not the one the button starts with, so the first colour is seen
    // only until the first event.
    EXPECT_STREQ(button.shownColour(), "#8aa3b7");
    EXPECT_TRUE(sendPlain(button, QEvent::Enter));
    EXPECT_STREQ(button.shownColour(), "#005592");

    // The change of state recolours the button by itself, and hover events then leave the disabled
    // colour alone.
    button.setEnabled(false);
    EXPECT_STREQ(button.shownColour(), "#B9C5D1");
    sendPlain(button, QEvent::Enter);
    sendPlain(button, QEvent::Leave);
    EXPECT_STREQ(button.shownColour(), "#B9C5D1");
    button.setEnabled(true);
    // Enabling again gives the colour of a button without the mouse, not the one it had at the
    // start.
    EXPECT_STREQ(button.shownColour(), "#8aa3b7");

    // setColor only stores the colour; the next event uses it.
    button.setColor("#000000");
    EXPECT_STREQ(button.shownColour(), "#8aa3b7");
    sendPlain(button, QEvent::Leave);
    EXPECT_STREQ(button.shownColour(), "#000000");

    NuvIconButton given(nullptr, picture, "#111111", "#222222", "#333333");
    EXPECT_STREQ(given.shownColour(), "#111111");
    sendPlain(given, QEvent::Enter);
    // The third colour given is the one for hovering; the first was shown at the start.
    EXPECT_STREQ(given.shownColour(), "#333333");
}

#include "HelpWidgetsTest.moc"
