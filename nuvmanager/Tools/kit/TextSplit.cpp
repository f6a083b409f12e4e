#include "TextSplit.h"

QStringList splitText50(const QString& text)
{
    constexpr qsizetype kLine = 50;
    QStringList lines;
    qsizetype start = 0;
    while (text.size() - start > kLine) {
        qsizetype end = start + kLine;
        // A line never ends between the two halves of a character outside
        // the basic plane: the pair moves to the next line whole.
        if (text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate()) {
            --end;
        }
        lines.append(text.mid(start, end - start));
        start = end;
    }
    lines.append(text.mid(start));
    return lines;
}
