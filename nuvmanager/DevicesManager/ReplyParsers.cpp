/*
 * Turns printer reply texts and device library text fields into values, sending nothing and
 * keeping no state between calls. Numbers go through decimalReply, so a malformed one reads as 0
 * and is not an error by itself. Where a reply of the wrong shape must be told apart, the function
 * says so separately: false for the profile list, an empty optional for the addressing mode.
 */
#include "ReplyParsers.h"

#include "RequestTools.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstring>

namespace replyparsers {

bool readRetransferProfiles(const QString& reply, QMap<QString, RetransfertProfil>& profiles, int& activeId)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    static const QRegularExpression blanks(QStringLiteral(" +"));
    for (const QString& line : reply.split(lineBreaks, Qt::SkipEmptyParts)) {
        // The heading has six columns itself, so without this test it would be stored as a profile
        // named TYPE.
        if (line == QLatin1String("TYPE     ID  SS1 SS2 ST  ACT")) {
            continue;
        }
        const QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
        if (parts.size() != 6) {
            return false;
        }
        RetransfertProfil profil;
        profil.id = decimalReply(parts.at(1));
        profil.ss1 = decimalReply(parts.at(2));
        profil.ss2 = decimalReply(parts.at(3));
        profil.st = decimalReply(parts.at(4));
        // A type listed twice keeps its later line. The map is not emptied first, so entries the
        // caller left in it stay.
        profiles.insert(parts.at(0), profil);
        // The last line with a non-zero ACT wins; with none, activeId keeps the caller's value.
        if (decimalReply(parts.at(5)) != 0) {
            activeId = profil.id;
        }
    }
    return true;
}

int sleepSecondsOf(const QString& reply)
{
    const QLatin1String marker("ENABLE (E) : ");
    const qsizetype start = reply.indexOf(marker, 0, Qt::CaseInsensitive);
    // In "ENABLE (E) : 600 s" the marker takes 13 characters and " s" is found at 16, so the 3
    // characters from 13 on, "600", are read.
    const qsizetype end = reply.indexOf(QLatin1String(" s"), 0, Qt::CaseInsensitive);
    const qsizetype from = start + marker.size();
    // A " s" before the marker's end leaves no text between them (mid() would
    // take the rest of the reply instead).
    if (start < 0 || end < from) {
        return 0;
    }
    return decimalReply(reply.mid(from, end - from));
}

bool wifiJoinedOf(const QString& reply)
{
    const QStringList fields = reply.split(QLatin1Char(','));
    return fields.size() >= 3 && decimalReply(fields.at(2)) == 4;
}

int printedLinesOf(const QString& reply)
{
    return decimalReply(reply.section(QLatin1Char(' '), 0, 0));
}

std::optional<int> addressingTypeOf(const QString& reply)
{
    const QStringList words = reply.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) {
        return std::nullopt;
    }
    if (words.at(1) == QLatin1String("Manual")) {
        return 1;
    }
    if (words.at(1) == QLatin1String("Auto")) {
        return 0;
    }
    return std::nullopt;
}

QString recordText(const char* field, std::size_t capacity)
{
    // The search is bounded because a field filled to its last byte has no NUL: four bytes holding
    // "ABCD" give all four characters.
    const void* end = std::memchr(field, '\0', capacity);
    const std::size_t length =
        end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : capacity;
    return QString::fromUtf8(field, static_cast<qsizetype>(length));
}

} // namespace replyparsers
