#include <nuvcore/thread/ThreadManager.h>

namespace nuvcore::thread {

ThreadManager::ThreadManager(long shutdownTimeout) : shutdownTimeout_(shutdownTimeout)
{
    ended_.set();
}

ThreadManager::~ThreadManager()
{
    if (state_ != 0)
        TerminateThread(shutdownTimeout_);
    // The worker runs on this object: whatever the state, it must be over
    // before the object goes.
    if (joinPending_) {
        stopEvent_.set();
        thread_.join();
    }
}

void ThreadManager::Worker::run()
{
    owner_.run();
    owner_.working_ = false;
    owner_.ended_.set();
}

void ThreadManager::SetThreadShutdownTimeout(long milliseconds)
{
    shutdownTimeout_ = milliseconds;
}

bool ThreadManager::workerEnded(long milliseconds)
{
    if (!joinPending_)
        return true;
    if (milliseconds == 0) {
        thread_.join();
    } else if (!ended_.tryWait(milliseconds)) {
        return false;
    } else {
        thread_.join();
    }
    joinPending_ = false;
    return true;
}

bool ThreadManager::StartThread(Poco::Thread::Priority priority)
{
    if (state_ != 0 && state_ != 2)
        return false;
    if (working_)
        return false;
    workerEnded(0);
    stopEvent_.reset();
    ended_.reset();
    working_ = true;
    thread_.setPriority(priority);
    thread_.start(worker_);
    joinPending_ = true;
    state_ = 1;
    return true;
}

void ThreadManager::StopThread()
{
    if (state_ != 1)
        return;
    state_ = 2;
    stopEvent_.set();
}

bool ThreadManager::TerminateThread(long milliseconds)
{
    if (state_ == 0)
        return true;
    stopEvent_.set();
    bool ended = workerEnded(milliseconds);
    state_ = 0;
    return ended;
}

int ThreadManager::state() const
{
    return state_;
}

Poco::Event& ThreadManager::stopEvent()
{
    return stopEvent_;
}

} // namespace nuvcore::thread
