#pragma once

#include <nuvcommon/UpdateTypes.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

// What a firmware installation sends to a printer and reads back from it.
class FirmwareInstallProtocol
{
public:
    // The service's bound on one request: its request server refuses a
    // longer one. The same number as the service's request limit.
    static constexpr qsizetype kServiceRequestLimit = 64 * 1024 * 1024;
    // Bound on a firmware file sent in one command: Base64 writes 4
    // characters for 3 bytes, so no larger file fits in one request.
    static constexpr qsizetype kMaxFirmwareBytes = kServiceRequestLimit / 4 * 3;

    // The length of commandText for a file of `firmwareBytes` bytes.
    static qsizetype commandTextSize(qsizetype firmwareBytes);
    // The largest file whose command fits in kServiceRequestLimit in a
    // request of `requestOverhead` bytes besides the command text; -1 when
    // none does.
    static qsizetype maxFirmwareBytes(qsizetype requestOverhead);

    // "Df;" + length + ";" + bytes + ";" + the exclusive or of the bytes +
    // CR; empty for a file over kMaxFirmwareBytes.
    static QByteArray downloadCommand(const QByteArray& firmware);
    // "base64:" and the standard padded Base64 of the download command.
    static QString commandText(const QByteArray& firmware);
    // The version query after an installation ("Rfv", "Clcd;Rfv", ...).
    static QString versionQuery(UpdateType type);
    // Whether the version query waits before it is first sent (LCD).
    static bool versionQueryWaits(UpdateType type);

    // The words of a status answer: available when the text holds a run of
    // 64 characters of 0-9 and A-Z; then, before the first ":", characters 1
    // to 8 are the configuration word and 9 to 16 the information word
    // (0 when not a hexadecimal 32-bit number).
    struct StatusWords
    {
        bool available = false;
        std::uint32_t configuration = 0;
        std::uint32_t information = 0;

        bool firmwareUpdating() const { return available && (information & 0x2U) != 0; }
        bool lcdUp() const { return available && (configuration & 0x200U) != 0; }
    };
    // Bound on a status text read.
    static constexpr qsizetype kMaxStatusChars = 64 * 1024;
    static StatusWords statusWords(const QString& status);
};
