#pragma once

#include <QDialog>
#include <QPoint>

class QVBoxLayout;

// The frameless, translucent dialog frame of the desktop programs: widgets
// put into it get a drop shadow. A movable frame follows the mouse dragged
// on it. GUI thread.
class WindowedDialog : public QDialog
{
    Q_OBJECT

public:
    WindowedDialog(QWidget* parent, bool movable, bool hoverPopup, bool interactiveContent, bool stayOpen);

    // Puts the widget into the frame, with a drop shadow; the frame does not
    // take ownership away from a widget that has a parent already.
    void addWidget(QWidget* widget);
    // Takes the widget out again (its parent becomes none).
    void removeWidget(QWidget* widget);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* _layout;
    bool _movable;
    QPoint _dragOffset;
};
