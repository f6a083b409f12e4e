#include "util/StatusPipe.h"

#include "log/NuvLog.h"
#include "signals/Signals.h"

#include <chrono>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace driver::util {

namespace {

// How long the scheduler may take to read the job's reason, and how often
// the process looks meanwhile.
constexpr int kSchedulerReadMs = 10000;
constexpr int kSchedulerReadPollMs = 20;

} // namespace

void awaitSchedulerRead(int fd, const char* program)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) {
        return;
    }
    int unread = 0;
    if (::ioctl(fd, FIONREAD, &unread) != 0 || unread == 0) {
        return;
    }
    // Its log (at debug level) tells the wait.
    const std::string waiting =
        "DEBUG: " + std::string(program) + " waits until the scheduler has read the job's reason\n";
    if (::write(fd, waiting.data(), waiting.size()) < 0) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSchedulerReadMs);
    while (::ioctl(fd, FIONREAD, &unread) == 0 && unread > 0) {
        if (std::chrono::steady_clock::now() >= deadline || signals::isPrintJobCanceled()) {
            NuvLog::print(LOG_WARNING_T, "[%s] [The scheduler has not read the job's reason]", program);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSchedulerReadPollMs));
    }
}

} // namespace driver::util
