#include "signals/Signals.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>

namespace driver::signals {

namespace {
std::atomic<bool> canceled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the SIGTERM handler may only touch a lock-free flag");
std::mutex lock;
} // namespace

void init()
{
    std::lock_guard guard(lock);
    setvbuf(stderr, nullptr, _IONBF, 0);
    canceled.store(false);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
    struct sigaction term = {};
    term.sa_handler = cancelJob;
    // Reads of the raster go on after the signal; the page loop looks at the flag.
    term.sa_flags = SA_RESTART;
    sigemptyset(&term.sa_mask);
    sigaction(SIGTERM, &term, nullptr);
}

void cancelJob(int)
{
    canceled.store(true);
}

bool isPrintJobCanceled()
{
    return canceled.load();
}

} // namespace driver::signals
