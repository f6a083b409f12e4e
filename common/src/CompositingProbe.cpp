/*
 * Tells whether the program runs on X11 and whether a compositing manager is active there, which
 * shows in a selection that such a manager owns while it runs. Nothing is cached, so each call
 * asks the X server afresh.
 */
#include <nuvcommon/CompositingProbe.h>

#include <QGuiApplication>

// The X11 probe needs libxcb and Qt's X11 platform interface.
#ifdef NUVCOMMON_HAVE_XCB
#if QT_CONFIG(xcb)
#define NUVCOMMON_PROBE_XCB 1
#endif
#endif

#ifdef NUVCOMMON_PROBE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

bool CompositingProbe::x11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// False also stands for "cannot tell": no application object, a platform other than X11, a failed
// request or a build without xcb.
bool CompositingProbe::compositingManagerRunning()
{
#ifdef NUVCOMMON_PROBE_XCB
    const auto* native =
        qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = native == nullptr ? nullptr : native->connection();
    if (connection == nullptr) {
        return false;
    }
    // The suffix S0 means screen 0, the only one asked about. The length sent leaves out the
    // terminating null.
    static constexpr char kSelection[] = "_NET_WM_CM_S0";
    // Only an existing atom: without one no compositing manager ever ran.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof(kSelection) - 1, kSelection), nullptr);
    if (atom == nullptr) {
        return false;
    }
    // Taken out before the reply, which the caller must free, is gone.
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool running = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return running;
#else
    return false;
#endif
}
