/*
 * Counts calendar days rather than 24-hour spans: from 11:59:00 PM to 12:01:00 AM the next day
 * gives 1, and a stored date after today gives a negative count.
 */
#include "ReminderDate.h"

qint64 ReminderDate::daysBetween(const QString& stored, const QDateTime& now)
{
    if (stored.size() > kMaxChars) {
        return 0;
    }
    const QDateTime start = QDateTime::fromString(stored, kFormat);
    const QDateTime current = QDateTime::fromString(now.toString(kFormat), kFormat);
    if (!start.isValid() || !current.isValid()) {
        return 0;
    }
    return start.date().daysTo(current.date());
}
