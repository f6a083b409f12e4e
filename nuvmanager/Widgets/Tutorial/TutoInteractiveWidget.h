#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

#include "TutorialStep.h"

class QMouseEvent;
class QWidget;
class TutorialMaskWidget;

// A highlight target of a tour: the widgets registered under one
// InteractiveWidget id, of which only the first is highlighted and driven.
// It turns the mouse over its hole into Enter and Leave events and a left
// press and release into a click at the widget's centre, then emits
// activated(). A registered widget that is deleted meanwhile reads as none.
// GUI thread.
class TutoInteractiveWidget : public QObject
{
    Q_OBJECT

public:
    explicit TutoInteractiveWidget(OverlayMaskID::ID mask) : _mask(mask) {}

    OverlayMaskID::ID maskId() const { return _mask; }
    void addInteractiveWidget(QWidget* widget, const QWidget* parent);
    // The first registered widget; null when there is none.
    QWidget* getActiveWidget() const;
    // Empties the whole list (the argument is not compared).
    void clearInteractiveWidgetWithParent(const QWidget* parent);

    void checkMouseHover(TutorialMaskWidget* mask, QMouseEvent* event);
    void setHover(bool hovered);
    void setPressed(QMouseEvent* event);
    bool hovered() const { return _hovered; }
    bool pressed() const { return _pressed; }

signals:
    void activated();

private:
    OverlayMaskID::ID _mask;
    QList<QPair<QPointer<QWidget>, const QWidget*>> _instances;
    bool _hovered = false;
    bool _pressed = false;
};
