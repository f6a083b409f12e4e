#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QVBoxLayout;

// The frameless, translucent dialog frame of the desktop programs: widgets
// put into it get a drop shadow and fix its size. A movable frame follows
// the mouse dragged on it; a hover popup shows above its anchor and closes
// when the cursor leaves the anchor's area (with interactive content, the
// area of the popup above it as well); a stay-open frame is a tool window
// that shows itself again whenever its activation changes, until
// forceClose(). Closing hides the frame. GUI thread.
class WindowedDialog : public QDialog
{
    Q_OBJECT

public:
    WindowedDialog(QWidget* parent, bool movable, bool hoverPopup, bool interactiveContent, bool stayOpen);

    // Puts the widget into the frame, with a drop shadow; the frame does not
    // take ownership away from a widget that has a parent already. A hover
    // popup stays off screen until displayWidgetAbove.
    void addWidget(QWidget* widget);
    // Takes the widget out again (its parent becomes none).
    void removeWidget(QWidget* widget);

    // Raises, shows and focuses the frame; a hover popup tracks the mouse.
    void displayDialog();
    // Shows the frame centred above `anchor`, its bottom on the anchor's.
    void displayWidgetAbove(QWidget* anchor);
    // Shows the frame centred on the window of the last top-level widget
    // named "MainWidget" or "NetworkWidget"; without one, on its parent's
    // window, and without a parent on the primary screen's free area.
    void display();
    // Shows the frame under the last widget named "preferencesButton", its
    // right edge 6 pixels past the button's; at (0, 0) without one.
    void displayUnderUserPreferenceBtn();
    // Shows the frame under the last widget named "printerNameHome", 5
    // pixels left of it; at (0, 0) without one.
    void displayUnderLogo();
    // Shows the frame under a button whose global point (1, 0) is `pos`,
    // with the button's frame height and width, right-aligned on it.
    void displayWidgetUnderCursor(QPoint pos, int height, int width);
    // Closes the frame; a stay-open frame no longer shows itself again.
    void forceClose();

    bool isDragging() const { return _dragging; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the global point lies in the area that keeps a hover popup
    // open (bounds included).
    bool _inHoverArea(const QPoint& global) const;
    // Lays the content out again, rows changed while hidden included, and
    // fixes the frame's size to the content's current size hint.
    void _measureContent();
    // Fixes the frame's size to the content's current size hint.
    void _takeContentSize();
    // Without a compositing manager, shapes the window to the pixels its
    // content draws; with one, the window stays whole.
    void _shapeToContent();
    // Fits the content, then the frame, to their size hints.
    void _fitContent();
    // Shows the frame `below` pixels under the last widget of that name, its
    // left edge `left` pixels from the widget's (right-aligned: its right
    // edge `left` pixels past the widget's); at (0, 0) without one.
    void _displayUnder(const char* name, int left, bool rightAligned, int below);

    bool _forcedClose = false;
    QVBoxLayout* _layout = nullptr;
    bool _movable;
    bool _dragging = false;
    bool _hoverPopup;
    bool _interactiveContent;
    bool _stayOpen;
    QPoint _lastDragPos;
    // Not owned: an anchor deleted meanwhile reads as none.
    QPointer<QWidget> _anchorWidget;
    QWidget* _contentWidget = nullptr;
    // Without a compositing manager (see PopUpBackdrop) the window is
    // shaped to its content and painted opaque inside that shape instead
    // of showing black; decided at each show.
    bool _opaqueBackdrop = false;
};
