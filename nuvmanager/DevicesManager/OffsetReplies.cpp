/*
 * Reads numbers from printer answers through decimalValue, first cutting off trailing text for the
 * line count.
 */
#include "OffsetReplies.h"

#include "RequestTools.h"

namespace offsetreplies {

std::optional<int> offsetValue(const QString& reply)
{
    return decimalValue(reply);
}

std::optional<int> printedLinesValue(const QString& reply)
{
    return decimalValue(reply.section(QLatin1Char(' '), 0, 0));
}

} // namespace offsetreplies
