#pragma once

#include <latch>
#include <thread>
#include <vector>

namespace nuvtest {

// Runs body(threadIndex) on `threads` threads released at the same moment,
// so first uses and lock paths really race, and joins them all.
template <typename Body>
void runConcurrently(int threads, Body body)
{
    std::latch start(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            start.arrive_and_wait();
            body(t);
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

} // namespace nuvtest
