// The value controls: button rows, the slider and its one-second pause, the
// area list editor and the capacity bar.

#include "KitFixture.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimerEvent>

namespace {

using ValueControlsTest = KitTest;

QStringList names(const NuvMultiButtonWidget& row)
{
    QStringList names;
    // The names come in the order of buttons(), which the comparisons below depend on.
    for (const QPushButton* button : row.buttons()) {
        names.append(button->objectName());
    }
    return names;
}

TEST_F(ValueControlsTest, ButtonRowsNameTheirButtonsByPosition)
{
    // Declared before the rows that have it as parent: they are destroyed first and leave the
    // page, so it does not delete objects on the stack.
    QWidget page;
    NuvMultiButtonWidget alone({{1, "Only"}}, &page);
    EXPECT_EQ(names(alone), QStringList{"settingButtonAlone"});

    NuvMultiButtonWidget row({{1, "Left"}, {2, "Middle"}, {3, "Right"}}, &page);
    EXPECT_EQ(names(row), (QStringList{"settingButtonLeft", "settingButtonCenter", "settingButtonRight"}));
    QSignalSpy clicks(&row, &NuvMultiButtonWidget::buttonClicked);
    {
        // Blocks the row's own signals only. The button group still reports the change to the row,
        // which is how the id can follow without a click being sent.
        const QSignalBlocker blocked(&row);
        row.buttonGroup()->button(3)->setChecked(true);
    }
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(row.currentId(), 3) << "the id follows while signals are blocked";
    // Hiding the current button moves the choice to the first one, and receivers are told of it by
    // a normal click with id 1.
    row.setButtonVisible(3, false);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.last().first().toInt(), 1);
    EXPECT_TRUE(row.buttonGroup()->button(1)->isChecked());
    // Button 2 is now the last visible one and takes the name of the right end instead of the
    // centre.
    EXPECT_EQ(names(row).mid(0, 2), (QStringList{"settingButtonLeft", "settingButtonRight"}));

    row.buttonGroup()->button(1)->setChecked(true);
    EXPECT_EQ(clicks.count(), 1) << "the current button again sends nothing";
    // An id that the row does not have is ignored.
    row.setButtonVisible(7, false);
    EXPECT_EQ(clicks.count(), 1);

    auto* allowed =
        NuvMultiButtonWidget::createFromAllowedValues({3, 1, 7}, {{1, "One"}, {3, "Three"}}, &page);
    // The allowed values give the order, not the map of texts, and 7 is left out because it has no
    // text.
    ASSERT_EQ(allowed->buttons().size(), 2);
    EXPECT_EQ(allowed->buttonGroup()->id(allowed->buttons()[0]), 3);
    EXPECT_EQ(allowed->buttonGroup()->id(allowed->buttons()[1]), 1);
}

// A receiver of the click that shows another value meanwhile, its row's
// signals blocked (a block that reads the stored value back at once, before
// its write has ended): that button is the current one, and a click on the
// first button again counts.
TEST_F(ValueControlsTest, AButtonCheckedWhileTheClickIsHandledIsTheCurrentOne)
{
    NuvMultiButtonWidget row({{0, "Left"}, {1, "Right"}}, nullptr);
    // Button 1 is made current before the handler is connected, so the list holds only the two
    // clicks below.
    row.buttonGroup()->button(1)->setChecked(true);
    QList<int> clicks;
    QObject::connect(&row, &NuvMultiButtonWidget::buttonClicked, &row, [&](int id) {
        clicks.append(id);
        // The handler runs inside the click on button 0 and puts the row back to 1 without a
        // signal. When it returns, the row must not store 0 over that.
        const QSignalBlocker blocked(&row);
        row.buttonGroup()->button(1)->setChecked(true);
    });
    row.buttonGroup()->button(0)->click();
    EXPECT_TRUE(row.buttonGroup()->button(1)->isChecked());
    EXPECT_EQ(row.currentId(), 1);
    row.buttonGroup()->button(0)->click();
    // Had the row kept 0 as its current id, the second click would count as the current button
    // again and be dropped.
    EXPECT_EQ(clicks, (QList<int>{0, 0})) << "the second click is sent too";
}

TEST_F(ValueControlsTest, TheSliderReportsOnceAfterTheOperatorPauses)
{
    NuvSliderWidget slider(0, 100, 50, nullptr);
    EXPECT_EQ(slider.getValue(), 50);
    QSignalSpy values(&slider, &NuvSliderWidget::valueChanged);

    // The countdown ends through its own timer event, delivered here
    // instead of waiting for the second to pass.
    auto countdownEnds = [&slider] {
        const int timer = slider.pendingTimer();
        if (timer == -1) {
            return false;
        }
        QTimerEvent event(timer);
        QCoreApplication::sendEvent(&slider, &event);
        return slider.pendingTimer() == -1;
    };
    values.clear();
    // Six changes, 10 to 20 in steps of 2, share one countdown, and only the last value is
    // reported when it ends.
    for (int v = 10; v <= 20; v += 2) {
        slider.slider()->setValue(v);
    }
    EXPECT_EQ(slider.spinBox()->value(), 20);
    EXPECT_EQ(values.count(), 0) << "nothing while the operator drags";
    ASSERT_TRUE(countdownEnds());
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(values.last().first().toInt(), 20);
    EXPECT_FALSE(countdownEnds()) << "one report for the whole drag";

    values.clear();
    // The spin box feeds the same value as the slider and starts the countdown too, without a
    // report yet.
    slider.spinBox()->setValue(33);
    EXPECT_EQ(slider.getValue(), 33);
    slider.setValue(7);
    ASSERT_EQ(values.count(), 1) << "setValue reports at once";
    ASSERT_TRUE(countdownEnds()) << "and leaves the operator's countdown running";
    EXPECT_EQ(values.count(), 2);
    // The countdown was started by 33 but reports the value at its end, which setValue has made 7
    // by then.
    EXPECT_EQ(values.last().first().toInt(), 7);
}

TEST_F(ValueControlsTest, EndPicturesAndEndTexts)
{
    struct Case
    {
        NuvSliderWidget::SliderType type;
        QSize low;
        QSize high;
    };
    const Case cases[] = {{NuvSliderWidget::Speed, {20, 20}, {24, 24}},
                          {NuvSliderWidget::Offset, {16, 16}, {24, 24}},
                          {NuvSliderWidget::Length, {20, 20}, {32, 32}}};
    for (const Case& c : cases) {
        NuvSliderWidget slider(c.type, 0, 10, 5, nullptr);
        EXPECT_EQ(slider.lowLabel()->pixmap().size(), c.low) << int(c.type);
        EXPECT_EQ(slider.highLabel()->pixmap().size(), c.high) << int(c.type);
    }
    catalogue.add("NuvSliderWidget", "Slow", "Lent");
    // Only "Slow" has an entry. The catalogue is installed before the widget is built, as the
    // texts are looked up for its labels.
    installCatalogue();
    NuvSliderWidget texts("Slow", "Fast", 0, 10, 5, nullptr);
    EXPECT_EQ(texts.lowLabel()->text(), "Lent");
    EXPECT_EQ(texts.highLabel()->text(), "Fast") << "a text without translation shows itself";
    // Qt passes the disabled state on to the child widgets, so the labels and the spin box follow
    // without calls of their own.
    texts.setEnabled(false);
    EXPECT_FALSE(texts.lowLabel()->isEnabled());
    EXPECT_FALSE(texts.spinBox()->isEnabled());
}

TEST_F(ValueControlsTest, AClickOnTheTrackJumpsThere)
{
    NuvSliderWidget widget(0, 100, 0, nullptr);
    NuvQSlider* slider = widget.slider();
    // The width sets the scale of the jump: x = 100 of 200 is half of the range 0 to 100, so 50.
    slider->resize(200, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 10), QPointF(100, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &press);
    EXPECT_EQ(slider->value(), 50);

    // An angle of 120 is one notch of a usual wheel, which a plain QSlider would answer with a
    // step.
    QWheelEvent wheel(QPointF(50, 10), QPointF(50, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(slider->value(), 50) << "the wheel changes nothing";
}

TEST_F(ValueControlsTest, TheAreaEditorBothWays)
{
    NuvTextEdit edit(QString(), nullptr);
    EXPECT_EQ(edit.getText(), "(12,34):(56,78)\n(9,8):(7,6)");
    EXPECT_TRUE(edit.editor()->placeholderText().startsWith("(upperLeftX,upperLeftY)"));
    struct Case
    {
        const char* value;
        const char* lines;
    };
    // In the value, x parts the four numbers and a colon parts the areas; in the editor each area
    // is a line. The last case splits into four parts, of which the empty one and 5x6 are dropped.
    const Case cases[] = {{"1x2x3x4", "(1,2):(3,4)"},
                          {"nothing", ""},
                          // Parts with fewer than four fields give no line.
                          {"1x2x3x4::5x6:7x8x9x10", "(1,2):(3,4)\n(7,8):(9,10)"}};
    for (const Case& c : cases) {
        edit.setAreas(c.value);
        EXPECT_EQ(edit.getText(), c.lines) << c.value;
    }

    QSignalSpy sent(&edit, &NuvTextEdit::sendData);
    // Blanks around numbers and signs are allowed in the editor and do not reach the value sent.
    edit.setText("( 1 , 2 ) : ( 3 , 4 )\n(5,6):(7,8)");
    edit.getAreas();
    edit.setText("no area here");
    // The button acts on pressed, not clicked. This and the getAreas call each send once, which
    // makes the two signals counted next.
    emit edit.okButton()->pressed();
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent[0].first().toString(), "1x2x3x4:5x6x7x8");
    // A text without any area still sends, with an empty value, so a receiver can clear its list.
    EXPECT_EQ(sent[1].first().toString(), "");
}

TEST_F(ValueControlsTest, TheCapacityBarIsNamedByItsLevel)
{
    NuvQProgressBar bar(nullptr);
    // The pairs 4 and 5, 24 and 25 stand on both sides of the two limits: low is below 5, medium
    // from 5 to 24, high from 25. A negative level counts as low.
    const std::pair<int, const char*> cases[] = {{-3, "remainingCapacityLow"},
                                                 {4, "remainingCapacityLow"},
                                                 {5, "remainingCapacityMedium"},
                                                 {24, "remainingCapacityMedium"},
                                                 {25, "remainingCapacityHigh"}};
    for (const auto& [value, name] : cases) {
        bar.setProgress(value);
        EXPECT_EQ(bar.objectName(), name) << value;
    }
}

} // namespace
