#include "StoredNumbers.h"

namespace storednumbers {

QList<int> parse(QStringView text, int count)
{
    QList<int> numbers;
    if (count < 1 || count > kMaxCount) {
        return numbers;
    }
    qsizetype start = 0;
    for (int index = 0; index < count; ++index) {
        if (start > text.size()) {
            numbers.append(0);
            continue;
        }
        qsizetype end = text.indexOf(QLatin1Char(','), start);
        if (end < 0) {
            end = text.size();
        }
        bool ok = false;
        const int number = text.mid(start, end - start).toInt(&ok, 10);
        numbers.append(ok ? number : 0);
        start = end + 1;
    }
    return numbers;
}

QString format(const QList<int>& numbers)
{
    QString text;
    for (const int number : numbers) {
        if (!text.isEmpty()) {
            text += QLatin1Char(',');
        }
        text += QString::number(number);
    }
    return text;
}

} // namespace storednumbers
