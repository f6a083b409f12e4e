/*
 * Keeps a frame fitted to its parent by filtering the parent's events. event() moves the filter
 * from the old parent to the new one, and eventFilter() resizes or raises the frame while letting
 * the parent handle the event too. Events sent during base construction do not reach event(), so a
 * parent given to the constructor needs a newParent() call.
 */
#include "OverlayWidget.h"

#include <QEvent>
#include <QResizeEvent>

OverlayWidget::OverlayWidget(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), _reference(parent)
{
}

void OverlayWidget::newParent()
{
    if (parentWidget() == nullptr) {
        return;
    }
    parentWidget()->installEventFilter(this);
    raise();
}

void OverlayWidget::removeParent()
{
    if (parentWidget() != nullptr) {
        parentWidget()->removeEventFilter(this);
    }
}

QRect OverlayWidget::getRectInWindowCoord(const QWidget* widget) const
{
    const QPoint global = widget->mapToGlobal(QPoint(0, 0));
    const QPoint topLeft = _reference != nullptr ? _reference->mapFromGlobal(global) : global;
    return QRect(topLeft, widget->size());
}

void OverlayWidget::onRaise()
{
    raise();
}

bool OverlayWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        newParent();
    } else if (event->type() == QEvent::ParentAboutToChange) {
        // At this point parentWidget() is still the old parent.
        removeParent();
    }
    return QFrame::event(event);
}

bool OverlayWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == parent()) {
        switch (event->type()) {
        case QEvent::Resize:
            resize(static_cast<QResizeEvent*>(event)->size());
            break;
        case QEvent::Show:
        case QEvent::ChildAdded:
            // A new child is stacked on top, so the overlay has to be raised again.
            onRaise();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(object, event);
}
