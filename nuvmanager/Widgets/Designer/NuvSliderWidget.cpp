/*
 * Couples a slider and a spin box so that both show one integer, and reports it through
 * valueChanged. A change made in either control is copied to the other with that control's signals
 * blocked and restarts a one-second countdown; the value is emitted when timerEvent sees it
 * expire. Values set from code through setValue skip the countdown and are emitted at once. The
 * controls have to be created before setValues and setConnections, which use them without a check.
 */
#include "NuvSliderWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimerEvent>

#include <cmath>

NuvQSlider::NuvQSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setInvertedAppearance(false);
}

// A left click beside the handle jumps straight to that position instead of moving by a page step.
// Other buttons and presses on the handle keep Qt's behaviour, including dragging.
void NuvQSlider::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (event->button() != Qt::LeftButton || handle.contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event);
        return;
    }
    // The handle's centre can only travel between h and width - h. With a width of 211 and a
    // handle of 20, h is 10.5 and the span 190, so a click at x 105 gives f of about 0.497 and, in
    // a range of 0 to 100, the value 50.
    const double h = handle.width() / 2.0 + 0.5;
    const int low = static_cast<int>(h);
    const int high = static_cast<int>(width() - h);
    // On a very narrow slider high can fall below low, which std::clamp does not allow.
    const int p = std::clamp(static_cast<int>(event->position().x()), low, std::max(low, high));
    const double span = width() - 2 * h;
    const double f = span > 0 ? (p - h) / span : 0.0;
    setValue(minimum() + static_cast<int>(std::lround(f * (maximum() - minimum()))));
    event->accept();
}

NuvSliderWidget::NuvSliderWidget(SliderType type, int minimum, int maximum, int value, QWidget* parent)
    : NuvQWidget(parent)
{
    internalSetupWidget(type);
    setValues(minimum, maximum, value);
    // Connected last, so that setting the first range and value does not start a countdown.
    setConnections();
}

NuvSliderWidget::NuvSliderWidget(int minimum, int maximum, int value, QWidget* parent) : NuvQWidget(parent)
{
    setupWidget();
    setValues(minimum, maximum, value);
    setConnections();
}

NuvSliderWidget::NuvSliderWidget(const QString& lowText, const QString& highText, int minimum, int maximum,
                                 int value, QWidget* parent)
    : NuvQWidget(parent), _lowText(lowText), _highText(highText)
{
    internalSetupWidget(lowText, highText);
    setValues(minimum, maximum, value);
    setConnections();
    translateUi();
}

void NuvSliderWidget::setupQWidget()
{
    _slider = new NuvQSlider(this);
    _slider->setObjectName("nuvSliderInnerSlider");
    _spinBox = new QSpinBox(this);
    _spinBox->setObjectName("nuvSliderSpinBox");
    _slider->installEventFilter(this);
}

void NuvSliderWidget::setupWidget()
{
    setupQWidget();
    _layOut();
}

// The labels are optional and must exist before this call; the constructor without type or texts
// leaves both null.
void NuvSliderWidget::_layOut()
{
    QHBoxLayout* main = addMainHLayout();
    if (_lowLabel != nullptr) {
        main->addWidget(_lowLabel);
    }
    main->addWidget(_slider);
    if (_highLabel != nullptr) {
        main->addWidget(_highLabel);
    }
    main->addSpacing(10);
    main->addWidget(_spinBox);
}

void NuvSliderWidget::internalSetupWidget(SliderType type)
{
    setupQWidget();
    struct Pictures
    {
        const char* word;
        QSize low;
        QSize high;
    };
    // Indexed by the slider type, so the rows must keep the order of the enum's values.
    static const Pictures pictures[] = {{"brightness", {20, 20}, {20, 20}}, {"contrast", {20, 20}, {20, 20}},
                                        {"resin", {20, 20}, {20, 20}},      {"speed", {20, 20}, {24, 24}},
                                        {"offset", {16, 16}, {24, 24}},     {"length", {20, 20}, {32, 32}}};
    // Guards the table index; an unknown type falls back to an empty word and empty sizes.
    const bool known = type >= Brightness && type <= Length;
    const QString word = known ? QString::fromLatin1(pictures[type].word) : QString();
    const QSize lowSize = known ? pictures[type].low : QSize();
    const QSize highSize = known ? pictures[type].high : QSize();
    _lowLabel = new QLabel(this);
    _highLabel = new QLabel(this);
    const QPixmap low(QString(":/icons/%1Low.png").arg(word));
    const QPixmap high(QString(":/icons/%1High.png").arg(word));
    if (!low.isNull()) {
        _lowLabel->setPixmap(low.scaled(lowSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (!high.isNull()) {
        _highLabel->setPixmap(high.scaled(highSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    _layOut();
}

void NuvSliderWidget::internalSetupWidget(const QString& lowText, const QString& highText)
{
    setupQWidget();
    _lowLabel = new QLabel(lowText, this);
    _highLabel = new QLabel(highText, this);
    _layOut();
}

void NuvSliderWidget::setConnections()
{
    connect(_slider, &QSlider::valueChanged, this, &NuvSliderWidget::onSliderChange);
    connect(_spinBox, &QSpinBox::valueChanged, this, &NuvSliderWidget::onSpinChange);
}

// The ranges come first because both controls clamp to their current range: 150 set while the
// range still ended at 100 would become 100.
void NuvSliderWidget::setValues(int minimum, int maximum, int value)
{
    _spinBox->setRange(minimum, maximum);
    _spinBox->setSingleStep(1);
    _slider->setRange(minimum, maximum);
    _slider->setSingleStep(1);
    _slider->setTickInterval(1);
    setValue(value);
}

void NuvSliderWidget::setValue(int value)
{
    {
        const QSignalBlocker sliderBlock(_slider);
        const QSignalBlocker spinBlock(_spinBox);
        _slider->setValue(value);
        _spinBox->setValue(value);
    }
    emit valueChanged(value);
}

int NuvSliderWidget::getValue() const
{
    return _slider->value();
}

void NuvSliderWidget::setEnabled(bool enabled)
{
    _slider->setEnabled(enabled);
    _spinBox->setEnabled(enabled);
    if (_lowLabel != nullptr) {
        _lowLabel->setEnabled(enabled);
    }
    if (_highLabel != nullptr) {
        _highLabel->setEnabled(enabled);
    }
}

void NuvSliderWidget::translateUi()
{
    // The texts are set only by the constructor that takes them; picture labels have none and are
    // left alone.
    if (_lowText && _lowLabel != nullptr) {
        _lowLabel->setText(tr(_lowText->toUtf8().constData()));
    }
    if (_highText && _highLabel != nullptr) {
        _highLabel->setText(tr(_highText->toUtf8().constData()));
    }
}

// Swallows the wheel over the slider, so that scrolling there does not alter the value. The spin
// box is not filtered.
bool NuvSliderWidget::eventFilter(QObject* object, QEvent* event)
{
    return object == _slider && event->type() == QEvent::Wheel;
}

void NuvSliderWidget::onSliderReleased()
{
    int value = 0;
    {
        const QSignalBlocker sliderBlock(_slider);
        const QSignalBlocker spinBlock(_spinBox);
        value = _slider->value();
        _spinBox->setValue(value);
    }
    emit valueChanged(value);
}

void NuvSliderWidget::onValueChanged()
{
    emit valueChanged(_spinBox->value());
}

// Each change replaces the running timer, so changes at 0, 0.4 and 0.9 seconds lead to one report
// at about 1.9 seconds. An id of -1 means that no countdown is running.
void NuvSliderWidget::_restartCountdown()
{
    if (_pendingTimer != -1) {
        killTimer(_pendingTimer);
    }
    _pendingTimer = startTimer(1000, Qt::CoarseTimer);
}

void NuvSliderWidget::onSliderChange(int v)
{
    _restartCountdown();
    // Without the blocker the spin box would call onSpinChange in return.
    const QSignalBlocker spinBlock(_spinBox);
    _spinBox->setValue(v);
}

void NuvSliderWidget::onSpinChange(int v)
{
    _restartCountdown();
    const QSignalBlocker sliderBlock(_slider);
    _slider->setValue(v);
}

void NuvSliderWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != _pendingTimer) {
        NuvQWidget::timerEvent(event);
        return;
    }
    // Qt timers repeat until killed. The id is reset before the signal, so a countdown started by
    // a receiver is not forgotten.
    killTimer(_pendingTimer);
    _pendingTimer = -1;
    emit valueChanged(_spinBox->value());
}
