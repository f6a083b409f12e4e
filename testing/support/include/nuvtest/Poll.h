#pragma once

#include <chrono>
#include <thread>

namespace nuvtest {

// Calls `predicate` until it gives true or `timeout` of real time has gone,
// pausing a few milliseconds between calls; the predicate's last answer. The
// time-out is a guard against a hang, never what a test checks: give it
// several times what the awaited event needs on a loaded machine.
template <typename Predicate>
bool pollUntil(Predicate predicate, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (predicate()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return predicate();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace nuvtest
