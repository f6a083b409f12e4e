#include <nuvcommon/NuvRadialProgress.h>

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kTurnMs = 1000;
constexpr int kFrameMs = 33;
} // namespace

NuvRadialProgress::NuvRadialProgress(bool infinite, int /*minimum*/, int maximum, int value, QWidget* parent)
    : QWidget(parent), _infinite(infinite), _maximum(maximum > 0 ? maximum : 100), _value(value)
{
    _clock.start();
    if (_infinite) {
        _timer = new QTimer(this);
        connect(_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        _timer->start(kFrameMs);
    }
}

void NuvRadialProgress::setValue(int value)
{
    _value = value;
    update();
}

int NuvRadialProgress::angle() const
{
    return static_cast<int>((_clock.elapsed() % kTurnMs) * 360 / kTurnMs);
}

void NuvRadialProgress::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    const int pen = std::max(2, side / 10);
    const QRectF ring((width() - side) / 2.0 + pen, (height() - side) / 2.0 + pen, side - 2.0 * pen,
                      side - 2.0 * pen);
    painter.setPen(QPen(QColor(0, 85, 146, 38), pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(0, 85, 146), pen, Qt::SolidLine, Qt::RoundCap));
    if (_infinite) {
        painter.drawArc(ring, -angle() * 16, 90 * 16);
    } else {
        const int span = std::clamp(_value, 0, _maximum) * 360 / _maximum;
        painter.drawArc(ring, 90 * 16, -span * 16);
    }
}
