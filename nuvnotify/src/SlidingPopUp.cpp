#include "SlidingPopUp.h"

#include <nuvcommon/CompositingProbe.h>
#include <nuvcommon/PopUpBackdrop.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kMargin = 5;
constexpr int kTopGap = 20;
// The opaque background and the card's frame where nothing blends the
// window with the desktop: the buttons' light tint and the pictures' border.
const QColor kBackdrop = QColor::fromRgb(PopUpBackdrop::kOpaqueBackdropRgb);
const QColor kCardFrame = QColor::fromRgba(PopUpBackdrop::kCardFrameArgb);
constexpr double kCardRadius = 12;
constexpr const char* kStyleSheet = ":/styles/popUpStyle.qss";

void installStyleSheet()
{
    QFile file(kStyleSheet);
    QString sheet;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        sheet = QString::fromLatin1(file.readAll());
    }
    qApp->setStyleSheet(sheet);
}

} // namespace

SlidingPopUp::SlidingPopUp(QWidget* parent, int closingWaitMs) : QWidget(parent)
{
    setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint);
    installStyleSheet();
    _closingWait = new QTimer(this);
    _closingWait->setSingleShot(true);
    _closingWait->setInterval(closingWaitMs);
    connect(_closingWait, &QTimer::timeout, this, &SlidingPopUp::popUpClosed);
}

void SlidingPopUp::setTimings(int slideMs, int closingWaitMs)
{
    _slideMs = slideMs;
    _closingWait->setInterval(closingWaitMs);
}

void SlidingPopUp::_repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void SlidingPopUp::_elideName(QLabel* label)
{
    // The label's own font, as its style sheet sets it: the width of another
    // font elided titles that fit.
    label->ensurePolished();
    // The label's width as its row gives it before the window first shows.
    if (QWidget* row = label->parentWidget(); row != nullptr && row->layout() != nullptr) {
        row->layout()->activate();
    }
    const QFontMetrics metrics(label->font());
    label->setText(metrics.elidedText(label->text(), Qt::ElideRight, label->width()));
}

void SlidingPopUp::_stopAnimations()
{
    // Only one slide runs at a time, so no fade step touches an effect that
    // the other slide replaced.
    for (QPropertyAnimation* animation : {_showAnimation.data(), _closeAnimation.data()}) {
        if (animation != nullptr) {
            animation->disconnect(this);
            animation->stop();
            animation->deleteLater();
        }
    }
    _closingWait->stop();
}

void SlidingPopUp::showPopUp()
{
    _stopAnimations();
    _elideNameOnShow();
    auto* animation = new QPropertyAnimation(this, "pos", this);
    _showAnimation = animation;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int screenWidth = available.right() - available.left() + 1;

    _fadeInEffect = new QGraphicsOpacityEffect(_mainWidget);
    _opacity = 0;
    _fadeInEffect->setOpacity(_opacity);
    _mainWidget->setGraphicsEffect(_fadeInEffect);

    connect(animation, &QPropertyAnimation::valueChanged, this, &SlidingPopUp::_onPopUpFadIn);
    connect(animation, &QPropertyAnimation::finished, this, &SlidingPopUp::_onPopUpOpened);

    _position = QPoint(screenWidth, kTopGap);
    _anchor = QPointF(screenWidth, kTopGap);
    move(_position);
    show();
    _updateBackdrop();

    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(_anchor.toPoint());
    animation->setEndValue(QPoint(qRound(_anchor.x()) - width(), qRound(_anchor.y())));
    animation->setDuration(_slideMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingPopUp::_updateBackdrop()
{
    PopUpBackdrop::Display display;
    display.x11 = CompositingProbe::x11();
    display.compositorRunning = display.x11 && CompositingProbe::compositingManagerRunning();
    const QWindow* window = windowHandle();
    display.windowHasAlpha = window != nullptr && window->format().hasAlpha();
    const bool opaque = !PopUpBackdrop::translucent(display);
    if (opaque != _opaqueBackdrop) {
        _opaqueBackdrop = opaque;
        update();
    }
}

void SlidingPopUp::paintEvent(QPaintEvent* event)
{
    if (!_opaqueBackdrop || _mainWidget == nullptr) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), kBackdrop);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCardFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(_mainWidget->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5), kCardRadius,
                            kCardRadius);
}

void SlidingPopUp::_fade(QGraphicsOpacityEffect* effect, const QPropertyAnimation* animation, bool showing)
{
    if (effect == nullptr || animation == nullptr) {
        return;
    }
    // By the slide's progress, not by its frames: a slide of few frames
    // (a busy machine) still ends opaque.
    _opacity = PopUpBackdrop::fadeOpacity(animation->currentTime(), animation->totalDuration(), showing);
    effect->setOpacity(_opacity);
}

void SlidingPopUp::_onPopUpFadIn()
{
    _fade(_fadeInEffect, _showAnimation, true);
}

void SlidingPopUp::_onPopUpOpened()
{
    _opacity = 1;
    if (_fadeInEffect != nullptr) {
        _fadeInEffect->setOpacity(_opacity);
    }
    auto* shadow = new QGraphicsDropShadowEffect(_mainWidget);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 48, 87, 61));
    _mainWidget->setGraphicsEffect(shadow);
}

void SlidingPopUp::closePopUp()
{
    _stopAnimations();
    auto* animation = new QPropertyAnimation(this, "pos", this);
    _closeAnimation = animation;
    _fadeOutEffect = new QGraphicsOpacityEffect(_mainWidget);
    _opacity = 1;
    _fadeOutEffect->setOpacity(_opacity);
    _mainWidget->setGraphicsEffect(_fadeOutEffect);

    connect(animation, &QPropertyAnimation::valueChanged, this, &SlidingPopUp::_onPopUpFadOut);
    connect(animation, &QPropertyAnimation::finished, this, &SlidingPopUp::_onPopUpClosed);

    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(QPoint(qRound(_anchor.x()) - width(), qRound(_anchor.y())));
    animation->setEndValue(_anchor.toPoint());
    animation->setDuration(_slideMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingPopUp::_onPopUpFadOut()
{
    _fade(_fadeOutEffect, _closeAnimation, false);
}

void SlidingPopUp::_onPopUpClosed()
{
    _opacity = 0;
    if (_fadeOutEffect != nullptr) {
        _fadeOutEffect->setOpacity(_opacity);
    }
    _closingWait->start();
}

void SlidingPopUp::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        _dragOffset = event->position().toPoint();
    }
}

void SlidingPopUp::mouseMoveEvent(QMouseEvent* event)
{
    if (_dragOffset.isNull()) {
        return;
    }
    const QPoint target = pos() - _dragOffset + event->position().toPoint();
    _position = target;
    _anchor = QPointF(target.x() + width(), target.y());
    move(_position);
}
