/*
 * Paints a progress ring, either a sector that grows with a value or one that keeps turning while
 * the maximum is 0. Two property animations drive it: each step reaches a setter that stores the
 * new state and calls update(), and paintEvent() then draws the picture for that state. Finished
 * pictures are kept in QPixmapCache under the string from key(), so a state seen before is not
 * drawn again. The percentage is a child label on top of the picture, not part of it.
 */
#include <nuvcommon/NuvRadialProgress.h>
#include <nuvcommon/RadialProgressGeometry.h>

#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kTurnMs = 1000;
constexpr int kValueStepMs = 250;
} // namespace

NuvRadialProgress::NuvRadialProgress(bool infinite, int /*minimum*/, int maximum, int value, QWidget* parent)
    : QWidget(parent), _value(infinite ? 0 : value), _maximum(infinite ? 0 : maximum),
      _visibleValue(infinite ? 10 : value), _infinite(infinite)
{
    // QPropertyAnimation looks its property up by this string at run time, so renaming the
    // property without changing the string still compiles but stops the animation from working.
    _valueAnimation = new QPropertyAnimation(this, "visibleValue");
    _infiniteAnimation = new QPropertyAnimation(this, "infiniteAnimationValue");
    // A loop count of -1 repeats the turn until stop() is called.
    _infiniteAnimation->setLoopCount(-1);
    _infiniteAnimation->setDuration(kTurnMs);
    _infiniteAnimation->setStartValue(0.0);
    _infiniteAnimation->setEndValue(1.0);
    // An infinite ring has no label, hence the null checks in setValue() and paintEvent().
    if (!_infinite) {
        _percentLabel =
            new QLabel(RadialProgressGeometry::percentText(_percentFormat, _visibleValue, _maximum), this);
        _percentLabel->setObjectName("wizardSubTitle");
        _percentLabel->setFixedSize(40, 17);
        _percentLabel->setAlignment(Qt::AlignCenter);
    }
    _infiniteAnimation->start();
}

NuvRadialProgress::~NuvRadialProgress()
{
    // Without parents: stopped and gone before the properties they drive.
    delete _valueAnimation;
    delete _infiniteAnimation;
}

void NuvRadialProgress::setValue(int value)
{
    value = std::max(value, 0);
    if (value != _value) {
        // start() does nothing on a running animation, so it is stopped first. No start value is
        // set, so Qt begins at the property's current value: a sector on its way from 20 to 60
        // that has reached 40 when 80 arrives goes on from 40 to 80.
        _valueAnimation->stop();
        _valueAnimation->setEndValue(value);
        _valueAnimation->setDuration(kValueStepMs);
        _valueAnimation->start();
        // The target is stored at once while the sector is still moving, so the label shows the
        // final percentage straight away and a repeated value does not restart the animation.
        _value = value;
        emit valueChanged(value);
    }
    if (_percentLabel != nullptr) {
        _percentLabel->setAlignment(Qt::AlignCenter);
        _percentLabel->setText(RadialProgressGeometry::percentText(_percentFormat, _value, _maximum));
    }
}

void NuvRadialProgress::setMaximum(int maximum)
{
    maximum = std::max(maximum, 0);
    if (maximum == _maximum) {
        return;
    }
    _maximum = maximum;
    update();
    emit maximumChanged(maximum);
    // A maximum of 0 means the length is unknown: generatePixmap() then draws the turning sector,
    // which needs this animation to move.
    if (maximum != 0) {
        _infiniteAnimation->stop();
    } else {
        _infiniteAnimation->start();
    }
}

void NuvRadialProgress::setInnerRadius(double radius)
{
    // Radii are fractions: the outer one of the drawing square, the inner one of the outer circle.
    radius = std::clamp(radius, 0.0, 1.0);
    if (radius != _innerRadius) {
        _innerRadius = radius;
        update();
    }
}

void NuvRadialProgress::setOuterRadius(double radius)
{
    radius = std::clamp(radius, 0.0, 1.0);
    if (radius != _outerRadius) {
        _outerRadius = radius;
        update();
    }
}

void NuvRadialProgress::setColor(QColor color)
{
    if (color != _color) {
        _color = color;
        update();
    }
}

void NuvRadialProgress::setInfiniteAnimationValue(double turn)
{
    _infiniteAnimationValue = turn;
    update();
}

void NuvRadialProgress::setVisibleValue(int value)
{
    if (value != _visibleValue) {
        _visibleValue = value;
        update();
    }
}

QString NuvRadialProgress::key() const
{
    // The pixmap cache is shared by the whole application, so rings with equal keys use one
    // picture. Width and height are included so that a resized ring gets a new one.
    return QString("%1,%2,%3,%4,%5,%6,%7,%8")
        .arg(_infiniteAnimationValue, 0, 'g')
        .arg(_visibleValue)
        .arg(_maximum)
        .arg(_innerRadius, 0, 'g')
        .arg(_outerRadius, 0, 'g')
        .arg(width())
        .arg(height())
        .arg(static_cast<quint32>(_color.rgba()));
}

QPixmap NuvRadialProgress::generatePixmap() const
{
    const int side = static_cast<int>(std::round(RadialProgressGeometry::squared(QRectF(rect())).width()));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (painter.isActive()) {
        painter.setRenderHint(QPainter::Antialiasing);
    }
    const QRectF base(1, 1, side - 2, side - 2);
    // With a side of 56, base is 54 wide. An outer radius of 0.9 takes 0.1 * 54 * 0.5 = 2.7 off
    // each edge, leaving a circle 48.6 wide.
    const double shrink = (1 - _outerRadius) * base.width() * 0.5;
    const QRectF outer = base.adjusted(shrink, shrink, -shrink, -shrink);

    painter.setPen(QColor(225, 225, 225, 0));
    painter.setBrush(QColor(229, 251, 243, _infinite ? 0 : 255));
    // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock: 5760 is
    // the full circle, and the 1440 below is twelve o'clock.
    painter.drawPie(outer, 0, 5760);

    painter.setPen(_color);
    painter.setBrush(_color);
    if (_maximum != 0) {
        // An empty sector is not drawn: a pie of no span still strokes its
        // radius, a tick at twelve o'clock on the ring of a run at 0%.
        const int span = RadialProgressGeometry::sectorSpan(_visibleValue, _maximum);
        if (span != 0) {
            painter.drawPie(outer, 1440, span);
        }
    } else {
        painter.drawPie(outer, RadialProgressGeometry::busyStart(_infiniteAnimationValue),
                        RadialProgressGeometry::kBusySpan);
    }

    // The white disc goes on last, because covering the middle of the pies is what turns them into
    // a ring. For an outer circle 48.6 wide and an inner radius of 0.8 it is 38.88 across.
    const double disc = outer.width() * _innerRadius;
    painter.setPen(Qt::transparent);
    painter.setBrush(Qt::white);
    painter.drawEllipse(outer.center(), disc / 2, disc / 2);
    return pixmap;
}

void NuvRadialProgress::paintEvent(QPaintEvent* /*event*/)
{
    const QString cacheKey = key();
    QPixmap pixmap;
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        pixmap = generatePixmap();
        QPixmapCache::insert(cacheKey, pixmap);
    }
    QPainter painter(this);
    painter.drawPixmap(static_cast<int>((width() - pixmap.width()) * 0.5),
                       static_cast<int>((height() - pixmap.height()) * 0.5), pixmap);
    if (_percentLabel != nullptr) {
        // Placed again at each paint, so the label stays centred after a resize. In a 56 by 56
        // ring the 40 by 17 label lands at 8, 20.
        _percentLabel->move(width() / 2 - _percentLabel->width() / 2,
                            height() / 2 - _percentLabel->height() / 2);
    }
}
