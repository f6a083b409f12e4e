/*
 * Replays the mouse on a widget that lies under a tour's mask. checkMouseHover() compares the
 * mask's mouse events with the target's rectangle and calls setHover() and setPressed(), which
 * send events of their own to the target. The hovered and pressed flags persist between calls, so
 * a crossing is sent once and left-button events alternate between press and release.
 */
#include "TutoInteractiveWidget.h"

#include "TutorialMaskWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

void TutoInteractiveWidget::addInteractiveWidget(QWidget* widget, const QWidget* parent)
{
    _instances.append(qMakePair(QPointer<QWidget>(widget), parent));
}

QWidget* TutoInteractiveWidget::getActiveWidget() const
{
    return _instances.isEmpty() ? nullptr : _instances.first().first.data();
}

void TutoInteractiveWidget::clearInteractiveWidgetWithParent(const QWidget* /*parent*/)
{
    _instances.clear();
}

void TutoInteractiveWidget::checkMouseHover(TutorialMaskWidget* mask, QMouseEvent* event)
{
    const QWidget* target = getActiveWidget();
    if (target == nullptr) {
        return;
    }
    if (mask->getRectInWindowCoord(target).contains(event->position().toPoint())) {
        if (!_hovered) {
            setHover(true);
        }
        // button() is NoButton for a move, so moving the mouse goes no further than hovering.
        if (event->button() == Qt::LeftButton) {
            setPressed(event);
        }
    } else if (_hovered) {
        setHover(false);
    }
}

void TutoInteractiveWidget::setHover(bool hovered)
{
    _hovered = hovered;
    QWidget* target = getActiveWidget();
    if (target == nullptr) {
        return;
    }
    QEvent crossing(hovered ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(target, &crossing);
    target->update();
}

void TutoInteractiveWidget::setPressed(QMouseEvent* /*event*/)
{
    QWidget* target = getActiveWidget();
    if (target == nullptr) {
        return;
    }
    // Integer division gives a whole pixel: 100 wide gives 49, 101 gives 50.
    const QPointF centre((target->width() - 1) / 2, (target->height() - 1) / 2);
    QMouseEvent synthetic(_pressed ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress, centre, centre,
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier,
                          QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(target, &synthetic);
    _pressed = !_pressed;
    // The flag has just been flipped, so false means that a release was sent and the click is
    // complete.
    if (!_pressed) {
        emit activated();
    }
}
