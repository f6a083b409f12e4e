#pragma once

#include <QDateTime>
#include <QString>

// The date of the tutorial's first postponement, as the preferences keep it.
class ReminderDate
{
public:
    // "hh:mm:ss AP dd/MM/yyyy".
    static constexpr const char* kFormat = "hh:mm:ss AP dd/MM/yyyy";
    // Bound on a stored text that is read.
    static constexpr qsizetype kMaxChars = 64;

    // The midnights from the stored time to `now` (written in the same form
    // and read back); 0 when the stored text cannot be read.
    static qint64 daysBetween(const QString& stored, const QDateTime& now);
};
