#pragma once

#include <QFrame>
#include <QRect>

// A frame over its parent's content that follows the parent: it takes the
// parent's size at each resize and stays above the parent's other children.
// Rectangles are computed in the coordinates of the reference widget, the
// parent given at construction. GUI thread.
class OverlayWidget : public QFrame
{
    Q_OBJECT

public:
    explicit OverlayWidget(QWidget* parent, Qt::WindowFlags flags = {});

    // Watches the parent (when there is one) and raises the overlay.
    void newParent();
    void removeParent();
    // The rectangle of `widget` in the reference widget's coordinates.
    QRect getRectInWindowCoord(const QWidget* widget) const;
    QWidget* referenceWidget() const { return _reference; }

    virtual void onRaise();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* _reference;
};
