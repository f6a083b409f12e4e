#include "WithApplication.h"
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/NuvRadialProgress.h>
#include <nuvcommon/WindowedDialog.h>

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProgressTest : public ::testing::Test, protected WithApplication
{
protected:
    // The animations' shared timer stops only from the event loop once no
    // animation runs; stopped before the application goes, it serves the
    // next test's application too.
    void TearDown() override { QTest::qWait(50); }
};

// Counts the paint events a ring receives.
class CountingRing : public NuvRadialProgress
{
public:
    using NuvRadialProgress::NuvRadialProgress;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        NuvRadialProgress::paintEvent(event);
    }
};

QLabel* percentLabel(const NuvRadialProgress& ring)
{
    return ring.findChild<QLabel*>("wizardSubTitle");
}

// The box of the pixels a widget painted, on a transparent image.
QRect paintedBox(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

TEST_F(ProgressTest, AFiniteRingsValueAndPercentage)
{
    NuvRadialProgress ring(false, 0, 100, 0);
    QSignalSpy changed(&ring, &NuvRadialProgress::valueChanged);
    QLabel* label = percentLabel(ring);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "0%");
    EXPECT_EQ(label->size(), QSize(40, 17));

    struct Case
    {
        int set;
        int value;
        const char* text;
        int emitted;
    };
    const Case cases[] = {
        {40, 40, "40%", 1},
        // Above the maximum: stored, the text goes past 100.
        {150, 150, "150%", 2},
        {-5, 0, "0%", 3},
        // The same value again: nothing emitted, the text rewritten.
        {0, 0, "0%", 3},
    };
    for (const Case& c : cases) {
        label->setText("stale");
        ring.setValue(c.set);
        EXPECT_EQ(ring.value(), c.value) << c.set;
        EXPECT_EQ(label->text(), c.text) << c.set;
        EXPECT_EQ(changed.count(), c.emitted) << c.set;
    }
    // The drawn value runs toward the last change.
    ring.setValue(80);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ring.visibleValue() == 80; }, 5000));
}

TEST_F(ProgressTest, AFiniteRingWithoutMaximumShowsNoPercentage)
{
    NuvRadialProgress ring(false, 0, 0, 30);
    ring.resize(56, 56);
    EXPECT_EQ(percentLabel(ring)->text(), "");
    ring.setValue(40);
    EXPECT_EQ(percentLabel(ring)->text(), "");
    // It draws the busy arc instead of a sector.
    EXPECT_FALSE(ring.generatePixmap().isNull());
}

TEST_F(ProgressTest, TheMaximumSwitchesBetweenSectorAndBusyArc)
{
    NuvRadialProgress ring(false, 0, 100, 0);
    QSignalSpy changed(&ring, &NuvRadialProgress::maximumChanged);
    // The busy arc turns from the start in both modes, until a new maximum
    // stops it.
    auto turns = [&ring] {
        const double before = ring.infiniteAnimationValue();
        return QTest::qWaitFor([&] { return ring.infiniteAnimationValue() != before; }, 2000);
    };
    EXPECT_TRUE(turns());

    ring.setMaximum(100);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(turns());
    ring.setMaximum(200);
    EXPECT_EQ(changed.count(), 1);
    QCoreApplication::processEvents();
    const double stopped = ring.infiniteAnimationValue();
    QTest::qWait(100);
    EXPECT_EQ(ring.infiniteAnimationValue(), stopped);
    ring.setMaximum(-3);
    EXPECT_EQ(ring.maximum(), 0);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(turns());
}

TEST_F(ProgressTest, RadiiAreClampedAndRepaintOnlyOnAChange)
{
    CountingRing ring(false, 0, 0, 0);
    ring.setInnerRadius(1.5);
    EXPECT_EQ(ring.innerRadius(), 1.0);
    ring.setOuterRadius(-0.5);
    EXPECT_EQ(ring.outerRadius(), 0.0);

    ring.resize(56, 56);
    ring.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ring));
    // A finite maximum stops the busy arc's repaints.
    ring.setMaximum(100);
    QCoreApplication::processEvents();
    ring.paints = 0;
    ring.setInnerRadius(0.5);
    ring.setInnerRadius(0.5);
    ring.setOuterRadius(0.0);
    ring.setColor(QColor(0, 216, 140));
    QCoreApplication::processEvents();
    EXPECT_EQ(ring.paints, 1);
}

TEST_F(ProgressTest, TheDrawingIsAFittedSquareCentredInTheRing)
{
    struct Case
    {
        QSize size;
        QRect square; // where the pixmap goes
    };
    const Case cases[] = {
        {{56, 56}, {0, 0, 56, 56}},
        {{100, 60}, {20, 0, 60, 60}},
        {{60, 100}, {0, 20, 60, 60}},
    };
    for (const Case& c : cases) {
        NuvRadialProgress ring(false, 0, 100, 100);
        ring.resize(c.size);
        EXPECT_EQ(ring.generatePixmap().size(), c.square.size());
        // The full disc lies 1 pixel inside the square (antialiasing may
        // touch that pixel).
        const QRect box = paintedBox(ring);
        EXPECT_TRUE(c.square.contains(box)) << c.size.width() << "x" << c.size.height();
        EXPECT_LE(box.left() - c.square.left(), 1);
        EXPECT_LE(c.square.right() - box.right(), 1);
        // The percentage stays centred on the ring.
        const QLabel* label = percentLabel(ring);
        EXPECT_EQ(label->pos(), QPoint(c.size.width() / 2 - 20, c.size.height() / 2 - 8));
    }
}

TEST_F(ProgressTest, AFiniteRingFillsItsSectorClockwiseFromTwelve)
{
    const QRgb sector = qRgb(0, 216, 140);
    const QRgb background = qRgb(229, 251, 243);
    // Points on the ring (56 x 56, centre 28, 28) just past twelve o'clock,
    // at three, at nine and just before twelve.
    const QPoint twelve(28, 3);
    const QPoint three(53, 28);
    const QPoint nine(3, 28);
    const QPoint beforeTwelve(24, 3);
    struct Case
    {
        int visible;
        QRgb atTwelve, atThree, atNine, atBeforeTwelve;
    };
    const Case cases[] = {
        // Nothing at 0%: no tick of an empty sector at twelve o'clock.
        {0, background, background, background, background},
        {10, sector, sector, background, background},
        {15, sector, sector, sector, background},
        {20, sector, sector, sector, sector},
    };
    for (const Case& c : cases) {
        NuvRadialProgress ring(false, 0, 20, 0);
        ring.resize(56, 56);
        ring.setVisibleValue(c.visible);
        const QImage image = ring.generatePixmap().toImage();
        EXPECT_EQ(image.pixel(twelve), c.atTwelve) << c.visible;
        EXPECT_EQ(image.pixel(three), c.atThree) << c.visible;
        EXPECT_EQ(image.pixel(nine), c.atNine) << c.visible;
        EXPECT_EQ(image.pixel(beforeTwelve), c.atBeforeTwelve) << c.visible;
    }
}

TEST_F(ProgressTest, AnInfiniteRingHasNoLabelAndNoBackgroundDisc)
{
    NuvRadialProgress ring(true, 0, 100, 0);
    EXPECT_EQ(percentLabel(ring), nullptr);
    EXPECT_EQ(ring.maximum(), 0);
    EXPECT_EQ(ring.visibleValue(), 10);
    ring.resize(56, 56);
    ring.setInfiniteAnimationValue(0.0);
    // At the turn's start the busy arc runs from three o'clock
    // counter-clockwise over 280.75 degrees: the gap lies just below three
    // o'clock, where the invisible disc shows nothing.
    const QImage image = ring.generatePixmap().toImage();
    EXPECT_EQ(qAlpha(image.pixel(3, 28)), 255) << "the arc at nine o'clock";
    EXPECT_EQ(qAlpha(image.pixel(47, 44)), 0) << "the gap";
    EXPECT_EQ(image.pixel(28, 28), qRgb(255, 255, 255)) << "the centre disc";

    NuvRadialProgress finite(false, 0, 100, 0);
    finite.resize(56, 56);
    const QImage empty = finite.generatePixmap().toImage();
    EXPECT_EQ(empty.pixel(47, 44), qRgb(229, 251, 243)) << "the background disc";
}

TEST_F(ProgressTest, TheCacheKeyHoldsEveryInputOfTheDrawing)
{
    NuvRadialProgress ring(false, 0, 100, 0);
    ring.resize(100, 60);
    ring.setVisibleValue(40);
    ring.setInfiniteAnimationValue(0.25);
    ring.setInnerRadius(0.5);
    ring.setColor(QColor(1, 2, 3));
    EXPECT_EQ(ring.key(), "0.25,40,100,0.5,1,100,60," + QString::number(0xFF010203u));
    const QString before = ring.key();
    ring.setValue(60);
    EXPECT_EQ(ring.key(), before) << "the target value is not drawn";
}

TEST_F(ProgressTest, TheProgressPanel)
{
    struct Case
    {
        bool infinite;
        bool withCancel;
    };
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        NuvProgressWidget panel(c.infinite, 0, 100, c.withCancel, nullptr);
        EXPECT_EQ(panel.objectName(), "progressDialog");
        EXPECT_EQ(panel.contentsMargins(), QMargins(24, 16, 24, 8));
        EXPECT_EQ(panel.radialProgress()->size(), QSize(56, 56));
        const auto* button = panel.findChild<QPushButton*>("exitButton");
        ASSERT_EQ(button != nullptr, c.withCancel);
        const QLabel* wait = nullptr;
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->objectName() != "wizardSubTitle") {
                wait = label;
            }
        }
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->text(), "Processing in progress, please wait.");

        // setValue reaches a finite ring only.
        emit panel.setValue(40);
        EXPECT_EQ(panel.radialProgress()->value(), c.infinite ? 0 : 40);

        if (button != nullptr) {
            EXPECT_EQ(button->property("highlight"), QVariant(false));
            EXPECT_EQ(button->text(), "Cancel");
            QSignalSpy closed(&panel, &NuvProgressWidget::close);
            QTest::mouseClick(const_cast<QPushButton*>(button), Qt::LeftButton);
            EXPECT_EQ(closed.count(), 1);
        }
        panel.setWaitText("Printing the test card...");
        EXPECT_EQ(wait->text(), "Printing the test card...");
        panel.setWaitText(nullptr);
        EXPECT_EQ(wait->text(), "Printing the test card...");
    }
}

namespace {

// Puts every text of the panel's own context in capitals.
class Shouting : public QTranslator
{
public:
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        return QString(context) == "NuvProgressWidget" ? QString(key).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(ProgressTest, ThePanelTranslatesInItsOwnContextOnALanguageChange)
{
    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* panel = new NuvProgressWidget(true, 0, 0, true, nullptr);
    dialog.addWidget(panel);
    EXPECT_EQ(panel->parent(), &dialog);
    const auto* button = panel->findChild<QPushButton*>("exitButton");
    Shouting translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(button->text(), "CANCEL");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(button->text(), "Cancel");
}
