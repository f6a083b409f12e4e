#pragma once

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QTimer;

// The behaviour the notifier's notification windows share: the frameless,
// always-on-top window in the top right corner of the primary screen, its
// slide-and-fade show and close, the wait before `popUpClosed` and dragging
// with the mouse. The subclass builds the widget tree into `mainWidget`
// (set with _setMainWidget) and its buttons. GUI thread.
class SlidingPopUp : public QWidget
{
    Q_OBJECT

public:
    // The slide of show and close and the wait between the end of the
    // closing slide and popUpClosed; a timer, so the notifier goes on
    // meanwhile.
    static constexpr int kSlideMs = 600;

    // Places the window beyond the right edge of the primary screen's
    // available area, 20 pixels below its top, shows it and slides it in.
    void showPopUp();
    // Slides the window out to the right; popUpClosed follows after the
    // closing wait. The window stays shown until its owner hides it.
    void closePopUp();

    // Test and configuration hooks: the slide duration and the closing wait.
    void setTimings(int slideMs, int closingWaitMs);
    QPointF anchor() const { return _anchor; }
    QPoint dragOffset() const { return _dragOffset; }
    // The card's opacity: it follows the slides and is 1 while the window
    // rests.
    double opacity() const { return _opacity; }
    // Whether the window paints an opaque background behind its card (no
    // compositing where it shows, see PopUpBackdrop); decided at each show.
    bool opaqueBackdrop() const { return _opaqueBackdrop; }

signals:
    void popUpClosed();

protected:
    // Builds the window frame: margins, attributes, flags and the application's
    // style sheet, installed again by every window.
    SlidingPopUp(QWidget* parent, int closingWaitMs);

    void _setMainWidget(QWidget* mainWidget) { _mainWidget = mainWidget; }
    // The printer name elided on show, or none.
    virtual void _elideNameOnShow() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Re-polishes a widget so the style sheet applies its dynamic properties.
    static void _repolish(QWidget* widget);
    // Elides a name label's text on the right to the label's width, measured
    // with the bold Poppins font.
    static void _elideName(QLabel* label);

private slots:
    void _onPopUpOpened();
    void _onPopUpClosed();
    void _onPopUpFadIn();
    void _onPopUpFadOut();

private:
    void _stopAnimations();
    // Decides, from the platform, whether the window stays translucent.
    void _updateBackdrop();
    // The opacity `animation` gives the card now.
    void _fade(QGraphicsOpacityEffect* effect, const QPropertyAnimation* animation, bool showing);

    QWidget* _mainWidget = nullptr;
    double _opacity = 0;
    QPointer<QGraphicsOpacityEffect> _fadeInEffect;
    QPointer<QGraphicsOpacityEffect> _fadeOutEffect;
    QPoint _dragOffset;
    QPoint _position;
    QPointF _anchor;
    QPointer<QPropertyAnimation> _showAnimation;
    QPointer<QPropertyAnimation> _closeAnimation;
    QTimer* _closingWait = nullptr;
    int _slideMs = kSlideMs;
    bool _opaqueBackdrop = false;
};
