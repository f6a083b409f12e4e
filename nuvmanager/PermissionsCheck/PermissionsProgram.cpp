#include "PermissionsProgram.h"

#include "PermissionsCheck.h"
#include "PermissionsDialog.h"
#include "PermissionsTranslation.h"

#include <nuvcommon/FontManager.h>

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PermissionsProgram {

namespace {

constexpr const char* kStyleSheet = ":/styles/appStyle.qss";

// Standard input, output and error of the window's process: nothing. It
// outlives the answer, and so the pipes of whoever started this program.
void leaveTheConsole()
{
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) {
        return;
    }
    for (int fd = 0; fd <= 2; ++fd) {
        ::dup2(null, fd);
    }
    if (null > 2) {
        ::close(null);
    }
}

// The window's process: the application (Qt ends the process when the
// platform cannot start, before anything is written to `shown`), the window,
// one byte to `shown` once it is on its way to the screen, then the event
// loop until the window is closed.
[[noreturn]] void runWindow(int argc, char** argv, const PermissionsCheck& check, int shown)
{
    // Whoever waits for the byte may have gone.
    std::signal(SIGPIPE, SIG_IGN);
    int code = 0;
    {
        QApplication app(argc, argv);
        setUpLook();
        const PermissionsTranslation translation(PermissionsTranslation::preferredLanguage());
        PermissionsDialog dialog(check);
        dialog.show();
        QTimer::singleShot(0, [shown] {
            const char byte = 1;
            while (::write(shown, &byte, 1) < 0 && errno == EINTR) {
            }
            ::close(shown);
        });
        code = QApplication::exec();
    }
    std::exit(code);
}

// Shows the window in a process of its own (forked twice: a session of its
// own, and no parent that waits for it) and waits until it is shown. False
// when it could not be shown; its process has ended then, or ends without
// showing anything.
bool showWindowApart(int argc, char** argv, const PermissionsCheck& check)
{
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t first = ::fork();
    if (first < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return false;
    }
    if (first == 0) {
        ::close(channel[0]);
        ::setsid();
        const pid_t second = ::fork();
        if (second != 0) {
            ::_exit(second > 0 ? 0 : 1);
        }
        leaveTheConsole();
        runWindow(argc, argv, check, channel[1]);
    }
    ::close(channel[1]);
    while (::waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
    }
    bool shown = false;
    pollfd wait{channel[0], POLLIN, 0};
    int ready = 0;
    while ((ready = ::poll(&wait, 1, kShownWaitMs)) < 0 && errno == EINTR) {
    }
    if (ready > 0) {
        char byte = 0;
        shown = ::read(channel[0], &byte, 1) == 1;
    }
    ::close(channel[0]);
    return shown;
}

} // namespace

bool displayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void setUpLook()
{
    FontManager::setupApplicationFonts(kLogger);
    applyStyle();
}

void applyStyle()
{
    QFile sheet{QLatin1String(kStyleSheet)};
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    QApplication::setStyle(QStringLiteral("Windows"));
}

int run(int argc, char** argv)
{
    // The facts are read before anything else runs: the window's process
    // is a fork of this one, without a thread.
    const PermissionsCheck check(PermissionsCheck::systemFacts());
    if (check.exitCode() == PermissionsCheck::kMayGoOn) {
        return check.exitCode();
    }
    if (displayNamed() && showWindowApart(argc, argv, check)) {
        return check.exitCode();
    }
    QCoreApplication app(argc, argv);
    const PermissionsTranslation translation(PermissionsTranslation::preferredLanguage());
    const QByteArray text = check.consoleText().toLocal8Bit();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
    return check.exitCode();
}

} // namespace PermissionsProgram
