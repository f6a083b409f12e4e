#pragma once

// How the floating windows (the notifier's pop-ups, the frames of
// WindowedDialog) are drawn, without any widget: the rounded card floats over
// the desktop on a translucent window only where something blends that window
// with the desktop; elsewhere the translucent pixels show black, so the
// window paints an opaque background of its own behind the card. And how
// opaque a pop-up's card is along a slide.
class PopUpBackdrop
{
public:
    struct Display
    {
        // The X11 platform, where a compositing manager owns the selection
        // "_NET_WM_CM_S0" when one runs; other platforms always blend.
        bool x11 = false;
        bool compositorRunning = false;
        // Whether the window's surface has an alpha channel at all.
        bool windowHasAlpha = true;
    };
    // The opaque background's colour (0xRRGGBB) and the card's frame
    // (0xAARRGGBB) where the window cannot stay translucent.
    static constexpr unsigned kOpaqueBackdropRgb = 0xF2F6F9;
    static constexpr unsigned kCardFrameArgb = 0x40005592;

    // True when the window may stay translucent around its card.
    static bool translucent(const Display& display);

    // The card's opacity `elapsedMs` into a slide of `durationMs`: it follows
    // the slide's progress, from 0 to 1 while showing and from 1 to 0 while
    // closing, and holds the end value from the slide's end on (also for a
    // slide of no duration).
    static double fadeOpacity(int elapsedMs, int durationMs, bool showing);
};
