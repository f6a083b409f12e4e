#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The last deadline of the service's stop. Every part of the stop bounds
// what it asks of a printer, but an exchange already on its way when the stop
// came ends only with its own time-out (up to minutes for print data to a
// printer that went silent). When the stop has not come to its end by the
// deadline, `expired` runs on a thread of this object's and is expected to
// end the process there, as a kill would: the jobs and printers are left as a
// kill leaves them, which their records let the next start take up. The
// destructor disarms the deadline and joins that thread.
class StopDeadline
{
public:
    StopDeadline(std::chrono::steady_clock::duration after, std::function<void()> expired);
    ~StopDeadline();
    StopDeadline(const StopDeadline&) = delete;
    StopDeadline& operator=(const StopDeadline&) = delete;

private:
    std::mutex lock_;
    std::condition_variable disarmed_;
    bool over_ = false;
    std::thread thread_;
};
