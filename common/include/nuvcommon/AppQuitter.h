#pragma once

#include <QList>

#include <sys/types.h>

// Asks running programs to quit: SIGTERM to each process. Does not wait for
// them to end. Any thread.
class AppQuitter
{
public:
    virtual ~AppQuitter();

    // How many of the processes the signal reached.
    virtual int quit(const QList<pid_t>& pids);

    // The process-wide quitter, never destroyed.
    static AppQuitter& system();
};
