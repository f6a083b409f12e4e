#include "TextSplit.h"

namespace {

// Characters of one line; a character outside the basic plane (a surrogate
// pair) counts as one.
constexpr int kLineLength = 50;

} // namespace

QStringList splitText50(const QString& text)
{
    QStringList lines;
    QString line;
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (characters == kLineLength) {
            lines.append(line);
            line.clear();
            characters = 0;
        }
        line.append(text.at(i));
        if (pair) {
            line.append(text.at(++i));
        }
        ++characters;
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines.append(line);
    }
    return lines;
}
