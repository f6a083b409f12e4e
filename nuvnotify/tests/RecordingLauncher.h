#pragma once

#include <nuvcommon/ProgramLauncher.h>

#include <QList>

// Records every program start instead of starting anything.
class RecordingLauncher : public ProgramLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        starts.append(QStringList{program} + arguments);
        return true;
    }

    QList<QStringList> starts;
};
