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
