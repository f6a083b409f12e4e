#include "WindowedDialog.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QVBoxLayout>

WindowedDialog::WindowedDialog(QWidget* parent, bool movable, bool /*hoverPopup*/,
                               bool /*interactiveContent*/, bool /*stayOpen*/)
    : QDialog(parent), _layout(new QVBoxLayout(this)), _movable(movable)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    _layout->setContentsMargins(20, 20, 20, 20);
}

void WindowedDialog::addWidget(QWidget* widget)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 48, 87, 61));
    widget->setGraphicsEffect(shadow);
    _layout->addWidget(widget);
}

void WindowedDialog::removeWidget(QWidget* widget)
{
    _layout->removeWidget(widget);
    widget->setGraphicsEffect(nullptr);
    widget->setParent(nullptr);
}

void WindowedDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        _dragOffset = event->position().toPoint();
    }
    QDialog::mousePressEvent(event);
}

void WindowedDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (_movable && (event->buttons() & Qt::LeftButton)) {
        move(pos() - _dragOffset + event->position().toPoint());
    }
    QDialog::mouseMoveEvent(event);
}
