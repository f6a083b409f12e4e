#include "SlidingPopUp.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int kMargin = 5;
constexpr int kTopGap = 20;
constexpr double kFadeStep = 0.08;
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
    const QFontMetrics metrics(QFont(":/fonts/Poppins-Bold.ttf"));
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

    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(_anchor.toPoint());
    animation->setEndValue(QPoint(qRound(_anchor.x()) - width(), qRound(_anchor.y())));
    animation->setDuration(_slideMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingPopUp::_onPopUpFadIn()
{
    if (_fadeInEffect == nullptr) {
        return;
    }
    _opacity += kFadeStep;
    _fadeInEffect->setOpacity(_opacity);
}

void SlidingPopUp::_onPopUpOpened()
{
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
    if (_fadeOutEffect == nullptr) {
        return;
    }
    _opacity -= kFadeStep;
    _fadeOutEffect->setOpacity(_opacity);
}

void SlidingPopUp::_onPopUpClosed()
{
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
