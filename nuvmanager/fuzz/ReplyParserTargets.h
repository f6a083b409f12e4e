#pragma once

// The check of the requests' readings of printer replies and record texts
// (the retransfer profile list, the sleep delay, the Wi-Fi state, the line
// count, the addressing type, the scanner firmware version), shared by the
// libFuzzer harness and the unit test that replays its corpus. It aborts
// when an invariant breaks.

#include "ReplyParsers.h"
#include "RequestTools.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace nuvmanagerfuzz {

inline void check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// A "Rcard;all" reply as the printer writes it, the profile of `active` (if
// any) marked active.
inline QString profileListText(const QMap<QString, RetransfertProfil>& profiles, const QString& active)
{
    QString text = QStringLiteral("TYPE     ID  SS1 SS2 ST  ACT");
    for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it) {
        const RetransfertProfil& p = it.value();
        // Joined, not arg(): a type may hold "%1".
        text += QStringLiteral("\r\n") + it.key();
        for (const int number : {p.id, p.ss1, p.ss2, p.st, it.key() == active ? 1 : 0}) {
            text += QLatin1Char(' ') + QString::number(number);
        }
    }
    return text;
}

inline bool sameProfiles(const QMap<QString, RetransfertProfil>& a, const QMap<QString, RetransfertProfil>& b)
{
    if (a.keys() != b.keys()) {
        return false;
    }
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        const RetransfertProfil& p = it.value();
        const RetransfertProfil& q = b.value(it.key());
        if (p.id != q.id || p.ss1 != q.ss1 || p.ss2 != q.ss2 || p.st != q.st) {
            return false;
        }
    }
    return true;
}

// Every type names one profile, is a single word and comes from a line of
// its own; a list read whole comes back from its own text.
inline void retransferProfiles(const QString& reply)
{
    constexpr int kUnset = std::numeric_limits<int>::min();
    QMap<QString, RetransfertProfil> profiles;
    int active = kUnset;
    const bool read = replyparsers::readRetransferProfiles(reply, profiles, active);
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    check(profiles.size() <= reply.split(lineBreaks, Qt::SkipEmptyParts).size());
    for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it) {
        check(!it.key().isEmpty() && !it.key().contains(QLatin1Char(' ')) &&
              !it.key().contains(QLatin1Char('\r')) && !it.key().contains(QLatin1Char('\n')));
    }
    if (!read || profiles.isEmpty()) {
        return;
    }
    const QString first = profiles.firstKey();
    QMap<QString, RetransfertProfil> again;
    int againActive = kUnset;
    check(replyparsers::readRetransferProfiles(profileListText(profiles, first), again, againActive));
    check(sameProfiles(profiles, again) && againActive == profiles.first().id);
}

// A delay is read only from between the marker and the " s" after it, and
// comes back from its own "ENABLE (E) : <n> s" text.
inline void sleepSeconds(const QString& reply, int other)
{
    const QLatin1String marker("ENABLE (E) : ");
    const int seconds = replyparsers::sleepSecondsOf(reply);
    if (seconds != 0) {
        const qsizetype start = reply.indexOf(marker, 0, Qt::CaseInsensitive);
        check(start >= 0 &&
              reply.indexOf(QLatin1String(" s"), 0, Qt::CaseInsensitive) >= start + marker.size());
    }
    for (const int value : {seconds, other}) {
        check(replyparsers::sleepSecondsOf(marker + QString::number(value) + QStringLiteral(" s")) == value);
    }
}

// Joined exactly when the third comma-separated field is 4 (blanks around
// it, a plus sign and leading zeros allowed, as in any base-10 reply; a
// blank is what QString trims, a no-break space too).
inline void wifiJoined(const QString& reply)
{
    const QStringList fields = reply.split(QLatin1Char(','));
    static const QRegularExpression four(QStringLiteral("^\\+?0*4$"));
    check(replyparsers::wifiJoinedOf(reply) ==
          (fields.size() >= 3 && four.match(fields.at(2).trimmed()).hasMatch()));
}

// The count is the first word's: what follows a blank never matters.
inline void printedLines(const QString& reply)
{
    const int lines = replyparsers::printedLinesOf(reply);
    check(replyparsers::printedLinesOf(QString::number(lines) + QLatin1Char(' ') + reply) == lines);
    if (!reply.contains(QLatin1Char(' '))) {
        check(lines == decimalReply(reply));
    }
}

// 1 or 0 from the second word only, and back from its own text.
inline void addressingType(const QString& reply)
{
    const std::optional<int> type = replyparsers::addressingTypeOf(reply);
    if (!type) {
        return;
    }
    check(*type == 0 || *type == 1);
    const QStringList words = reply.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    check(words.at(1) == (*type == 1 ? QLatin1String("Manual") : QLatin1String("Auto")));
    check(replyparsers::addressingTypeOf(
              words.at(0) + (*type == 1 ? QStringLiteral(" Manual") : QStringLiteral(" Auto"))) == type);
}

// The version is the third blank-separated part, itself without a blank; a
// text it is not found in leaves the version as it was.
inline void scannerVersion(const QString& text)
{
    const QString before = QStringLiteral("before");
    QString version = before;
    if (!scannerFirmwareOf(text, version)) {
        check(version == before && text.count(QLatin1Char(' ')) < 2);
        return;
    }
    check(!version.contains(QLatin1Char(' ')) && version == text.section(QLatin1Char(' '), 2, 2));
    QString again;
    check(scannerFirmwareOf(QStringLiteral("a b ") + version, again) && again == version);
}

// A record's text field filled with the bytes, not necessarily ended by a
// NUL: read no further than the field, up to its first NUL.
template <std::size_t N>
void recordField(const uint8_t* data, size_t size)
{
    // On the heap at its exact size, so that a read past it is reported.
    const std::unique_ptr<char[]> field(new char[N]);
    std::memset(field.get(), 0, N);
    const size_t held = size < N ? size : N;
    if (held > 0) {
        std::memcpy(field.get(), data, held);
    }
    const QString text = replyparsers::recordText(field.get(), N);
    const size_t length = strnlen(field.get(), N);
    check(!text.contains(QChar(0)) && static_cast<size_t>(text.size()) <= length);
    check(text == QString::fromUtf8(field.get(), static_cast<qsizetype>(length)));
    QString version = QStringLiteral("before");
    if (scannerFirmwareOf(text, version)) {
        check(static_cast<size_t>(version.size()) < length);
    }
}

inline void replyParsers(const uint8_t* data, size_t size)
{
    // Replies are read as Latin-1, as they come.
    const QString reply =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    retransferProfiles(reply);
    int other = 0;
    if (size > 0) {
        std::memcpy(&other, data, size < sizeof other ? size : sizeof other);
    }
    sleepSeconds(reply, other);
    wifiJoined(reply);
    printedLines(reply);
    addressingType(reply);
    scannerVersion(reply);
    recordField<16>(data, size);
    recordField<64>(data, size);
}

} // namespace nuvmanagerfuzz
