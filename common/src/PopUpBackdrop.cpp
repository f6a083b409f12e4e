/*
 * Decides whether a backdrop can be see-through and computes its opacity during a fade.
 */
#include <nuvcommon/PopUpBackdrop.h>

#include <algorithm>

bool PopUpBackdrop::translucent(const Display& display)
{
    return display.windowHasAlpha && (!display.x11 || display.compositorRunning);
}

double PopUpBackdrop::fadeOpacity(int elapsedMs, int durationMs, bool showing)
{
    // A duration of 0 or less counts as finished, which also avoids dividing by zero. At 50 of 200
    // ms the result is 0.25 when showing and 0.75 when hiding.
    const double progress =
        durationMs <= 0 ? 1.0 : std::clamp(static_cast<double>(elapsedMs) / durationMs, 0.0, 1.0);
    return showing ? progress : 1.0 - progress;
}
