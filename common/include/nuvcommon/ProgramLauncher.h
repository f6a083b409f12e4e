#pragma once

#include <QString>
#include <QStringList>

// Starts another program of the suite, detached: the notifier does not wait
// for it. The program and its arguments travel as an argument vector; no
// shell reads them.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher();

    // True when the program was started. Does not block on the program.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // The process-wide launcher over QProcess::startDetached, never destroyed.
    static ProgramLauncher& system();
};
