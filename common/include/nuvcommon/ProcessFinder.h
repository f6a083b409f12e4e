#pragma once

#include <QList>
#include <QString>

#include <sys/types.h>

// Finds this user's running processes of one program by its exact name,
// through "/usr/bin/pgrep -u <effective uid> -x <name>" (an argument vector,
// no shell): another user's processes, which this one could not signal, are
// never found. Blocks until pgrep ends, at most ChildProgram::kWaitMs. Any
// thread.
class ProcessFinder
{
public:
    enum class State
    {
        Running,    // pgrep's exit status 0: at least one process
        NotRunning, // exit status 1: none
        Failed,     // pgrep could not run, did not end or gave another status
    };

    struct Result
    {
        State state = State::Failed;
        QList<pid_t> pids; // the processes found, when running
        QString error;     // why, when failed
    };

    virtual ~ProcessFinder();

    virtual Result find(const QString& name);

    // The process-wide finder over the system's pgrep, never destroyed.
    static ProcessFinder& system();
};
