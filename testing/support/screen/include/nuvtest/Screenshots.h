#pragma once

// Windows on a real X server for a person to look at: Xvfb at 1440x900 on a
// display number it picks itself, and whole-screen grabs kept as PNG files
// in an artefact folder, each checked to show its window drawn.

#include <nuvtest/ModalWindows.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace nuvtest::screen {

constexpr int kScreenWidth = 1440;
constexpr int kScreenHeight = 900;
constexpr const char* kXvfb = "/usr/bin/Xvfb";

// The LeakSanitizer suppressions of a screenshot program (its
// __lsan_default_suppressions returns them): the X client libraries, the
// font configuration and D-Bus keep allocations of their own until the
// process ends, out of the program's hands.
constexpr const char* kLeakSuppressions =
    "leak:libxcb\nleak:libX11\nleak:libxkbcommon\nleak:libfontconfig\nleak:libQt6XcbQpa\nleak:libdbus\n";

// Why the X server is not there; empty once it runs.
inline std::string& unavailable()
{
    static std::string reason;
    return reason;
}

// Xvfb on the first free display (-displayfd writes its number to the pipe),
// with a black root window; stopped with the object.
class Xvfb
{
public:
    Xvfb()
    {
        if (::access(kXvfb, X_OK) != 0) {
            unavailable() = std::string("no ") + kXvfb + " (scripts/install-deps installs the xvfb package)";
            return;
        }
        int channel[2];
        if (::pipe(channel) != 0) {
            unavailable() = "no pipe for Xvfb";
            return;
        }
        const std::string fd = std::to_string(channel[1]);
        const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
        std::vector<std::string> args = {kXvfb,  "-displayfd", fd,          "-screen", "0",
                                         screen, "-br",        "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, channel[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, kXvfb, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(channel[1]);
        std::string number;
        // A hang guard only: Xvfb writes its display number once it listens.
        pollfd wait{channel[0], POLLIN, 0};
        while (pid_ > 0 && ::poll(&wait, 1, 20000) > 0) {
            char c = 0;
            if (::read(channel[0], &c, 1) != 1 || c == '\n')
                break;
            number.push_back(c);
        }
        ::close(channel[0]);
        if (number.empty()) {
            unavailable() = "Xvfb gave no display number";
            return;
        }
        display_ = ":" + number;
    }
    ~Xvfb()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// How much of the window's area on the screen differs from the black
// background, and whether it shows more than one colour.
struct Paint
{
    qint64 painted = 0;
    qint64 total = 0;
    int colours = 0;
    bool drawn() const { return total > 0 && painted * 2 > total && colours >= 2; }
};

inline Paint paintOf(const QImage& image, const QRect& window)
{
    Paint paint;
    const QRect area = window.intersected(image.rect());
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            if (pixel != qRgb(0, 0, 0))
                ++paint.painted;
            if (colours.size() < 3)
                colours.insert(pixel);
        }
    }
    paint.total = static_cast<qint64>(area.width()) * area.height();
    paint.colours = static_cast<int>(colours.size());
    return paint;
}

// The mean brightness (0 to 255) of an area of the image.
inline double brightnessOf(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    double sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3.0;
        }
    }
    const double count = static_cast<double>(inside.width()) * inside.height();
    return count > 0 ? sum / count : 0;
}

// A text area reads when it is not dark: dark text on the light card.
constexpr double kReadable = 170;

// The language a run shows its windows in: the catalogue code in
// NUVTEST_SCREEN_LANGUAGE ("de", "ja", "ar", ...), English when unset.
inline QString language()
{
    const QString code = qEnvironmentVariable("NUVTEST_SCREEN_LANGUAGE");
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// Where a run keeps its pictures: `folder` in English, else the language's
// folder inside it, so that each language's pictures keep their names.
inline QString languageFolder(const QString& folder)
{
    return language() == QLatin1String("en") ? folder : folder + "/" + language();
}

// Runs the layout passes still posted for the window's widgets: a text set
// by the last delivery before a grab (a printer's reply queued from its
// thread) has its label's new width, and those of the rows around it, only
// once they ran. A pass of a widget posts the one of its parent, so there are
// as many rounds as the window has levels of widgets.
inline void settleLayouts(const QWidget& window)
{
    int levels = 1;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        int level = 1;
        for (const QWidget* up = child; up != nullptr && up != &window; up = up->parentWidget())
            ++level;
        levels = std::max(levels, level);
    }
    for (int round = 0; round < levels; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Grabs the whole screen into <folder>/<name>.png (in the language's
// folder of a run in another language, see languageFolder) once the X server shows
// the window drawn (a hang guard on the wait), and checks that the file
// holds it: most of its area painted, in more than one colour, and `text`,
// a text area of the window, not dark.
inline void keep(const QString& baseFolder, const QString& name, QWidget& window,
                 const QWidget* text = nullptr)
{
    const QString folder = languageFolder(baseFolder);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
    const QRect textArea = text == nullptr ? QRect() : QRect(text->mapToGlobal(QPoint(0, 0)), text->size());
    QImage screen;
    // The checks below report a window that never got drawn whole.
    (void)QTest::qWaitFor(
        [&] {
            // Painted now and sent to the X server before the grab, which
            // the server answers after it: the grab shows the window as it
            // is, not an earlier frame of its slide.
            settleLayouts(window);
            window.repaint();
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return paintOf(screen, window.frameGeometry()).drawn() &&
                   (text == nullptr || brightnessOf(screen, textArea) >= kReadable);
        },
        20000);
    ASSERT_EQ(screen.size(), QSize(kScreenWidth, kScreenHeight));
    QDir().mkpath(folder);
    // Another run of the suite in the same build folder writes the same
    // names: each run writes a name of its own, checks that file and
    // renames it into place, which replaces the other run's file whole.
    const QString path = folder + "/" + name + ".png";
    QTemporaryFile written(folder + "/" + name + ".XXXXXX.png");
    ASSERT_TRUE(written.open()) << written.errorString().toStdString();
    ASSERT_TRUE(screen.save(&written, "PNG")) << written.fileName().toStdString();
    written.close();
    // A temporary file is the owner's only; the artefact is for anyone.
    written.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QImage saved(written.fileName(), "PNG");
    ASSERT_FALSE(saved.isNull()) << written.fileName().toStdString();
    const Paint paint = paintOf(saved, window.frameGeometry());
    EXPECT_TRUE(paint.drawn()) << name.toStdString() << ": " << paint.painted << " of " << paint.total
                               << " pixels painted, " << paint.colours << " colours";
    if (text != nullptr) {
        EXPECT_GE(brightnessOf(saved, textArea), kReadable)
            << name.toStdString() << ": the text area is dark";
    }
    std::error_code renamed;
    std::filesystem::rename(written.fileName().toStdString(), path.toStdString(), renamed);
    ASSERT_FALSE(renamed) << path.toStdString() << ": " << renamed.message();
    written.setAutoRemove(false);
}

// Qt's warnings that a picture did not load (a resource path without a file
// behind it): each fails the test it comes in (or the program, outside any
// test), after going to the handler that was there before.
inline QtMessageHandler& previousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void failOnMissingPictures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Pixmap is a null pixmap")))
        ADD_FAILURE() << "Qt: " << message.toStdString();
    if (previousMessageHandler() != nullptr)
        previousMessageHandler()(type, context, message);
}

// Runs the tests on an Xvfb of their own (Qt's xcb platform), or, while
// only listing them or without an X server, on the offscreen platform, where
// the tests report why they cannot run. `started` runs once the
// application is there, unless listing.
inline int runAllOnXvfb(int argc, char** argv, const std::function<void()>& started)
{
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    if (listing)
        unavailable() = "listing only";
    const std::unique_ptr<Xvfb> server = listing ? nullptr : std::make_unique<Xvfb>();
    if (!unavailable().empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", QByteArray::fromStdString(server->display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        // No session bus: the xcb platform's accessibility bridge asks for
        // one, and without an address D-Bus would start one itself, forking
        // from Qt's D-Bus thread while the printers' threads run; under
        // AddressSanitizer that child can hang, and the program with it
        // (libdbus keeps its lock while it waits). An address that leads
        // nowhere fails at once, and no test touches a real session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/nuvtest-no-session-bus");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        nuvtest::guardModalWindows();
        if (!listing)
            started();
        // After the program's own set-up, which may install a handler of its own.
        previousMessageHandler() = qInstallMessageHandler(failOnMissingPictures);
        result = RUN_ALL_TESTS();
        // The windows the tests leave are destroyed with the application,
        // still under the handler.
    }
    qInstallMessageHandler(previousMessageHandler());
    // RUN_ALL_TESTS() counts the failures of the tests and those before
    // them; one that came after the last test (from a window closing with
    // the application) fails the program too.
    if (result == 0 && ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        result = 1;
    return result;
}

// A screenshot program's private root: the program's font resource file
// linked into `folder` (the fixed folder where the program looks for it) and
// a data home of its own for Qt.
inline void provideFonts(const nuvtest::TestRoot& root, const std::string& folder,
                         const std::string& fontResourceFile)
{
    std::filesystem::create_directories(root.real(folder));
    std::filesystem::create_symlink(fontResourceFile, root.real(folder) + "/kvdresource.rcc");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root.base() + "/xdg"));
}

} // namespace nuvtest::screen

// The first step of a screenshot test's SetUp: without the X server the
// test is skipped, and fails on the CI machine, where the screenshots are
// made. Returns from the enclosing function when the test cannot run.
#define NUVTEST_SCREEN_NEEDS_XVFB()                                                                          \
    do {                                                                                                     \
        if (!::nuvtest::screen::unavailable().empty()) {                                                     \
            if (::nuvtest::runningInCi())                                                                    \
                GTEST_FAIL() << "Xvfb is needed on the CI machine: " << ::nuvtest::screen::unavailable();    \
            GTEST_SKIP() << ::nuvtest::screen::unavailable();                                                \
        }                                                                                                    \
    } while (false)
