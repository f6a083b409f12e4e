#pragma once

// What the platform tells of the desktop's compositing. GUI thread, after
// the application exists.
class CompositingProbe
{
public:
    // True on Qt's X11 platform ("xcb").
    static bool x11();
    // On X11: true when a window owns the selection "_NET_WM_CM_S0", the
    // mark of a running compositing manager; false without one, without an
    // X connection, and where the program was built without libxcb.
    static bool compositingManagerRunning();
};
