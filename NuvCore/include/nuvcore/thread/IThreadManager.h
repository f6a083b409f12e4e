#pragma once

#include <Poco/Thread.h>

namespace nuvcore::thread {

// One worker thread with a stop event.
class IThreadManager
{
public:
    // How long the destructor waits for the worker before it joins without
    // limit; 0 waits without limit at once.
    virtual void SetThreadShutdownTimeout(long milliseconds) = 0;
    // Starts the worker; false (nothing done) while it runs or was not stopped.
    virtual bool StartThread(Poco::Thread::Priority priority) = 0;
    // Asks a running worker to end; does not wait.
    virtual void StopThread() = 0;
    // Asks the worker to end and waits at most `milliseconds` (0: no limit);
    // true when it has ended (or never ran).
    virtual bool TerminateThread(long milliseconds) = 0;
    virtual ~IThreadManager() = default;
};

} // namespace nuvcore::thread
