#pragma once

// Turns SIGTERM and SIGINT into a byte on a pipe that the main thread's
// event loop watches; SIGPIPE is ignored. The handler only writes that byte
// (async-signal-safe). One per process, made on the main thread.
class ServiceStopSignal
{
public:
    ServiceStopSignal();
    ~ServiceStopSignal();
    ServiceStopSignal(const ServiceStopSignal&) = delete;
    ServiceStopSignal& operator=(const ServiceStopSignal&) = delete;

    // False when the pipe could not be made.
    bool valid() const;
    // The end the event loop reads; a byte arrives for each signal.
    int readFd() const;
    // Takes the pending bytes; true when a signal had arrived.
    bool consume();

private:
    int fds_[2] = {-1, -1};
};
