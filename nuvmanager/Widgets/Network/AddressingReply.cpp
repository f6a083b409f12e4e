/*
 * Compares the reply's second word; two spaces before "Manual" make that word empty.
 */
#include "AddressingReply.h"

#include <QStringList>

namespace addressingreply {

bool isManual(const QString& reply)
{
    const QStringList words = reply.split(QLatin1Char(' '));
    return words.size() >= 2 && words.at(1) == QLatin1String("Manual");
}

} // namespace addressingreply
