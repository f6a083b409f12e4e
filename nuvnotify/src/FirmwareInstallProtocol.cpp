#include "FirmwareInstallProtocol.h"

#include <QRegularExpression>

QByteArray FirmwareInstallProtocol::downloadCommand(const QByteArray& firmware)
{
    if (firmware.size() > kMaxFirmwareBytes) {
        return QByteArray();
    }
    unsigned char checksum = 0;
    for (const char byte : firmware) {
        checksum ^= static_cast<unsigned char>(byte);
    }
    QByteArray command = "Df;" + QByteArray::number(firmware.size()) + ";";
    command.reserve(command.size() + firmware.size() + 3);
    command += firmware;
    command += ';';
    command += static_cast<char>(checksum);
    // The command's own end. The printer's I/O ends a command that does not
    // end with CR by adding one, so without it a checksum byte of CR would
    // be taken for the end and the command would reach the printer short.
    command += '\r';
    return command;
}

qsizetype FirmwareInstallProtocol::commandTextSize(qsizetype firmwareBytes)
{
    // "Df;", the length, ";", the file, ";", the checksum and CR.
    const qsizetype command = 3 + QByteArray::number(firmwareBytes).size() + 1 + firmwareBytes + 3;
    return static_cast<qsizetype>(sizeof("base64:") - 1) + (command + 2) / 3 * 4;
}

qsizetype FirmwareInstallProtocol::maxFirmwareBytes(qsizetype requestOverhead)
{
    const auto fits = [requestOverhead](qsizetype bytes) {
        return requestOverhead + commandTextSize(bytes) <= kServiceRequestLimit;
    };
    if (!fits(0)) {
        return -1;
    }
    // The command text grows with the file: the largest size that fits.
    qsizetype low = 0;
    qsizetype high = kMaxFirmwareBytes;
    while (low < high) {
        const qsizetype middle = high - (high - low) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

QString FirmwareInstallProtocol::commandText(const QByteArray& firmware)
{
    const QByteArray command = downloadCommand(firmware);
    if (command.isEmpty()) {
        return QString();
    }
    return "base64:" + QString::fromLatin1(command.toBase64());
}

QString FirmwareInstallProtocol::versionQuery(UpdateType type)
{
    switch (type) {
    case UPDATE_LCD:
        return QStringLiteral("Clcd;Rfv");
    case UPDATE_LCD_RESOURCES:
        return QStringLiteral("Clcd;Rbmp");
    case UPDATE_LAMINATOR_1:
        return QStringLiteral("Clam;1;Rfv");
    case UPDATE_LAMINATOR_2:
        return QStringLiteral("Clam;2;Rfv");
    default:
        return QStringLiteral("Rfv");
    }
}

bool FirmwareInstallProtocol::versionQueryWaits(UpdateType type)
{
    return type == UPDATE_LCD || type == UPDATE_LCD_RESOURCES;
}

FirmwareInstallProtocol::StatusWords FirmwareInstallProtocol::statusWords(const QString& status)
{
    StatusWords words;
    if (status.size() > kMaxStatusChars) {
        return words;
    }
    static const QRegularExpression run("[0-9A-Z]{64}");
    if (!run.match(status).hasMatch()) {
        return words;
    }
    words.available = true;
    const QString head = status.section(':', 0, 0);
    bool ok = false;
    words.configuration = head.mid(0, 8).toUInt(&ok, 16);
    if (!ok) {
        words.configuration = 0;
    }
    words.information = head.mid(8, 8).toUInt(&ok, 16);
    if (!ok) {
        words.information = 0;
    }
    return words;
}
