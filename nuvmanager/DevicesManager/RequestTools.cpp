/*
 * Sends text commands to the printer through the device library, and reads numbers, settings and
 * laminator data for the requests. doSendCommandWithErrorCode is the single way out for a text
 * command: the other senders call it, and it refuses text it cannot encode, logs both ends masked
 * and turns the buffer into the reply. The library handle and the settings come from the context,
 * and no state is kept here between calls. The senders do not run the value checks, so a caller
 * applies them before building a command.
 */
#include "RequestTools.h"

#include "DeviceContext.h"
#include "ManagerClock.h"
#include "ManagerLog.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/io/CommandMask.h>

#include <QStringList>

#include <string_view>

namespace {

constexpr int kReplySize = 1024;
constexpr int kRetryTimeoutMs = 30000;
constexpr std::chrono::milliseconds kRetryPause{100};

bool isLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            return false;
        }
    }
    return true;
}

} // namespace

QString replyFromBuffer(const char* buffer, int result)
{
    if (result <= 0) {
        return QString();
    }
    // The cap leaves out the last byte of the buffer whatever length is reported: a result of 2000
    // still reads 1023 characters.
    return QString::fromLatin1(buffer, qMin(result, kReplySize - 1));
}

// The texts go through UTF-8: the masks look for ASCII keywords only, and a
// command refused for a character outside Latin-1 is still logged as typed.
QString maskedCommand(const QString& command)
{
    const QByteArray text = command.toUtf8();
    return QString::fromStdString(nuvara::maskCommand(std::string_view(text.constData(), text.size())));
}

QString maskedReply(const QString& command, const QString& reply)
{
    const QByteArray commandText = command.toUtf8();
    const QByteArray replyText = reply.toUtf8();
    return QString::fromStdString(
        nuvara::maskReply(std::string_view(commandText.constData(), commandText.size()),
                          std::string_view(replyText.constData(), replyText.size())));
}

// Looks only for the characters that split or end a command. An empty value passes, and so does
// one outside Latin-1, which the sender then refuses.
bool isSafeCommandValue(const QString& value)
{
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == u';' || u == u'\r' || u == u'\n' || u == 0x1B || u == 0) {
            return false;
        }
    }
    return true;
}

bool isDottedIPv4(const QString& address)
{
    // Empty parts are kept, so "1..2.3" has four parts and fails on the empty one, while
    // "1.2.3.4." has five and fails here.
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return false;
    }
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3) {
            return false;
        }
        // Digits are checked one by one because toInt() would also accept a sign, as in "+12".
        // Leading zeros pass.
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return false;
            }
        }
        if (part.toInt() > 255) {
            return false;
        }
    }
    return true;
}

int doSendCommandWithErrorCode(DeviceContext& context, const QString& command, QString& reply, int timeoutMs)
{
    const QString shown = maskedCommand(command);
    managerLog(Poco::Message::PRIO_INFORMATION, QStringLiteral("doSendCommandWithErrorCode begin: '") +
                                                    shown + QStringLiteral("'  'timeout=") +
                                                    QString::number(timeoutMs) + QStringLiteral("'"));
    // Preset for the command that is refused below: the negative value is returned and logged like
    // a library failure, and it keeps replyFromBuffer from reading a buffer that was never filled.
    int result = NUVARA_RC_EPARAMS;
    char buffer[kReplySize];
    // A character outside Latin-1 has no byte of the protocol: the command is
    // refused unsent rather than sent with a '?' in its place.
    if (isLatin1(command)) {
        const QByteArray bytes = command.toLatin1();
        result = nuvara_commandt(context._nuvaraContext, bytes.constData(), static_cast<size_t>(bytes.size()),
                                 buffer, sizeof(buffer), timeoutMs);
    }
    reply = replyFromBuffer(buffer, result);
    managerLog(Poco::Message::PRIO_INFORMATION, QStringLiteral("doSendCommandWithErrorCode end: '") + shown +
                                                    QStringLiteral("' => ") + QString::number(result) +
                                                    QStringLiteral(" '") + maskedReply(command, reply) +
                                                    QStringLiteral("'"));
    return result;
}

bool doSendCommand(DeviceContext& context, const QString& command, QString& reply, int timeoutMs)
{
    return doSendCommandWithErrorCode(context, command, reply, timeoutMs) > 0;
}

QString doSendCommandWithRetry(DeviceContext& context, const QString& command, const QString& expectedReply,
                               int attempts)
{
    QString reply;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Each attempt overwrites the reply, so a time-out on the last one gives an empty text
        // even if an earlier one was answered.
        if (doSendCommandWithErrorCode(context, command, reply, kRetryTimeoutMs) > 0 &&
            reply == expectedReply) {
            return reply;
        }
        // The pause also follows the last failed attempt. Three attempts that all time out can
        // hold the device thread for about 3 x 30000 + 3 x 100 = 90300 ms.
        managerclock::pause(kRetryPause);
    }
    return reply;
}

bool doSendAcknowledged(DeviceContext& context, const QString& command, bool& answered, int timeoutMs)
{
    QString reply;
    answered = doSendCommand(context, command, reply, timeoutMs);
    // False with `answered` set means that the printer replied something other than "OK"; false
    // with it unset means that no reply came.
    return answered && reply == QLatin1String("OK");
}

bool readPrinterStatus(DeviceContext& context, nuvara_status_s& status)
{
    if (nuvara_status(context._nuvaraContext, &status) >= 0) {
        return true;
    }
    status = nuvara_status_s{};
    return false;
}

namespace {

// Only digits after an optional sign, once the blanks around are gone: Qt's
// own conversion would stop at a NUL byte and read "5 \0junk" as 5.
bool isPlainDecimal(const QString& text)
{
    // Starts behind the sign if there is one, so a lone "-" has nothing left and fails the size
    // test below.
    qsizetype i = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= i) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<int> decimalValue(const QString& reply)
{
    const QString text = reply.trimmed();
    bool ok = false;
    // The flag stays false for text that is not plain, and toInt() clears it on overflow. So " 42
    // " gives 42, while "12a" and "3000000000" give nothing.
    const int value = isPlainDecimal(text) ? text.toInt(&ok, 10) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

int decimalReply(const QString& reply)
{
    return decimalValue(reply).value_or(0);
}

qint64 decimalReply64(const QString& reply)
{
    const QString text = reply.trimmed();
    // Without a flag to test, an overflow ends as 0 as well, which is what toLongLong() returns
    // for it.
    return isPlainDecimal(text) ? text.toLongLong(nullptr, 10) : 0;
}

bool settingText(DeviceContext& context, nuvsettings_key_e key, QString& text)
{
    const char* value = nullptr;
    // A null value counts as missing even when the call succeeds, and falls back to the default.
    // An empty text is a value and is returned as it is.
    if (!NuvSettings_GetValue(context._settings, key, &value) || value == nullptr) {
        value = NuvSettings_GetDefaultValue(context._settings, key);
    }
    if (value == nullptr) {
        return false;
    }
    text = QString::fromUtf8(value);
    return true;
}

int GetLaminationNumber(DeviceContext& context)
{
    nuvara_info_s info{};
    const int rc = nuvara_get_info(context._nuvaraContext, &info);
    // Tested before the general failure below, which would turn it into 0, the same answer as for
    // a printer without a laminator.
    if (rc == NUVARA_RC_EUNDEFINED) {
        return -1;
    }
    if (rc != 0 || !info.hasLaminator) {
        return 0;
    }
    // The second module counts only once the first is reported, so hasLaminator2 alone gives 0.
    return info.hasLaminator2 ? 2 : 1;
}
