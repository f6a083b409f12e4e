// The X server side of scripts/demo-manager: grabs the screen once a
// program's window is drawn, and closes a program's windows the way a window
// manager's close button does.
//   nuvscreen grab INSTANCE FILE   waits (hang guard: 60 s) until a mapped
//       top-level window whose WM_CLASS instance is INSTANCE is drawn and
//       holds still, then writes the whole screen into FILE (PNG)
//   nuvscreen close INSTANCE       sends WM_DELETE_WINDOW to every mapped
//       top-level window of that instance
// On the display of DISPLAY. Exit status 0 done, 1 failed (said on standard
// error), 2 a bad command line.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr auto kHangGuard = std::chrono::seconds(60);
constexpr unsigned long kPauseMs = 250;
// Grabs in a row that must be equal before the window counts as still; a
// window that keeps moving (a busy indicator) is taken as it is after
// kSettleGrabs grabs.
constexpr int kStillGrabs = 3;
constexpr int kSettleGrabs = 40;

struct Freer
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, Freer>;

int fail(const std::string& text)
{
    std::fprintf(stderr, "nuvscreen: %s\n", text.c_str());
    return 1;
}

class XServer
{
public:
    XServer() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_) == 0) {
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        }
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool open() const { return root_ != XCB_WINDOW_NONE; }

    // The mapped children of the root window whose WM_CLASS instance is
    // `instance`, with their place on the screen; the largest first.
    std::vector<std::pair<xcb_window_t, QRect>> windows(const QByteArray& instance) const
    {
        std::vector<std::pair<xcb_window_t, QRect>> found;
        Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
        if (!tree) {
            return found;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            Owned<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                attributes->override_redirect != 0 || instanceOf(window) != instance) {
                continue;
            }
            Owned<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
            if (geometry) {
                found.emplace_back(window,
                                   QRect(geometry->x, geometry->y, geometry->width, geometry->height));
            }
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.second.width() * a.second.height() > b.second.width() * b.second.height();
        });
        return found;
    }

    // Asks the window's program to close it (ICCCM WM_DELETE_WINDOW).
    bool close(xcb_window_t window) const
    {
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
        if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE) {
            return false;
        }
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols;
        event.data.data32[0] = deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        Owned<xcb_generic_error_t> error(xcb_request_check(
            connection_, xcb_send_event_checked(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                reinterpret_cast<const char*>(&event))));
        return !error;
    }

private:
    QByteArray instanceOf(xcb_window_t window) const
    {
        Owned<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr));
        if (!property || property->format != 8) {
            return QByteArray();
        }
        const char* value = static_cast<const char*>(xcb_get_property_value(property.get()));
        const int length = xcb_get_property_value_length(property.get());
        // "instance\0class\0"
        return QByteArray(value, static_cast<int>(strnlen(value, static_cast<std::size_t>(length))));
    }

    xcb_atom_t atom(const char* name) const
    {
        Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

// Most of the window's area differs from the black background, in more than
// one colour.
bool drawn(const QImage& screen, const QRect& window)
{
    const QRect area = window.intersected(screen.rect());
    if (area.isEmpty()) {
        return false;
    }
    qint64 painted = 0;
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y) | 0xFF000000u;
            if (pixel != qRgb(0, 0, 0)) {
                ++painted;
            }
            if (colours.size() < 2) {
                colours.insert(pixel);
            }
        }
    }
    return painted * 2 > static_cast<qint64>(area.width()) * area.height() && colours.size() >= 2;
}

int grab(const XServer& display, const QByteArray& instance, const QString& file)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    QImage last;
    int still = 0;
    int grabs = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto windows = display.windows(instance);
        QImage now;
        if (!windows.empty()) {
            now = screen->grabWindow(0).toImage();
            if (!drawn(now, windows.front().second)) {
                now = QImage();
            }
        }
        if (now.isNull()) {
            last = QImage();
            still = 0;
        } else {
            still = now == last ? still + 1 : 0;
            last = now;
            ++grabs;
            if (still + 1 >= kStillGrabs || grabs >= kSettleGrabs) {
                QDir().mkpath(QFileInfo(file).absolutePath());
                // Written whole or not at all.
                QSaveFile out(file);
                if (!out.open(QIODevice::WriteOnly) || !last.save(&out, "PNG") || !out.commit()) {
                    return fail("cannot write " + file.toStdString() + ": " +
                                out.errorString().toStdString());
                }
                return 0;
            }
        }
        QThread::msleep(kPauseMs);
    }
    return fail("no drawn window of " + instance.toStdString() + " on the screen within " +
                std::to_string(kHangGuard.count()) + " s");
}

int close(const XServer& display, const QByteArray& instance)
{
    const auto windows = display.windows(instance);
    if (windows.empty()) {
        return fail("no window of " + instance.toStdString() + " on the screen");
    }
    for (const auto& window : windows) {
        if (!display.close(window.first)) {
            return fail("the X server refused the close request");
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool grabbing = argc == 4 && std::strcmp(argv[1], "grab") == 0;
    const bool closing = argc == 3 && std::strcmp(argv[1], "close") == 0;
    if (!grabbing && !closing) {
        std::fprintf(stderr, "usage: nuvscreen grab INSTANCE FILE | nuvscreen close INSTANCE\n");
        return 2;
    }
    const XServer display;
    if (!display.open()) {
        return fail(std::string("cannot open the display ") +
                    (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ""));
    }
    if (closing) {
        return close(display, QByteArray(argv[2]));
    }
    // Qt's X11 platform for the grab, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "xcb");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return grab(display, QByteArray(argv[2]), QString::fromLocal8Bit(argv[3]));
}
