/*
 * Carries a stop signal from handler context to the event loop through a pipe. The handler finds
 * the pipe through a file-level descriptor, since it receives no object.
 */
#include "ServiceStopSignal.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t writeEnd = -1;

extern "C" void onStopSignal(int)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    if (writeEnd >= 0)
        (void)!::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

ServiceStopSignal::ServiceStopSignal()
{
    if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) {
        fds_[0] = fds_[1] = -1;
        return;
    }
    // Set before the handlers are installed, so the first signal already finds the pipe.
    writeEnd = fds_[1];
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
}

ServiceStopSignal::~ServiceStopSignal()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    writeEnd = -1;
    for (int fd : fds_) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool ServiceStopSignal::valid() const
{
    return fds_[0] >= 0;
}

int ServiceStopSignal::readFd() const
{
    return fds_[0];
}

bool ServiceStopSignal::consume()
{
    char buffer[16];
    bool any = false;
    // The pipe is non-blocking, so the loop ends once it is empty; several signals count as one.
    while (::read(fds_[0], buffer, sizeof buffer) > 0)
        any = true;
    return any;
}
