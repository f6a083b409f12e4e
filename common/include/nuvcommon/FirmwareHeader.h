#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>

// The few header fields of a printer firmware file that tell whether it
// suits a printer: an old layout marked ";VEZ" at offset 3 (type at 0,
// version at 16), or a new one (type word at 7, major version at 15). Every
// decision is logged at debug priority. GUI thread.
class FirmwareHeader
{
public:
    struct TypeCompatibility
    {
        bool typeMatches = false;
        bool versionCheckApplies = true;
    };

    // The header of the file; the default header (no type, no version) when
    // the file is missing, unreadable or too short for its layout.
    static FirmwareHeader readFromFile(QString path);
    // The same from the file's first bytes.
    static FirmwareHeader readFromBuffer(const QByteArray& bytes);

    // Field readers of an open device: each stores its field and gives true,
    // or gives false (short read, failed seek) leaving it unchanged.
    static bool hasOldHeader(QIODevice& file);
    static bool readOldHeaderType(QIODevice& file, QString& type);
    static bool readOldHeaderVersion(QIODevice& file, QString& version);
    static bool readNewHeaderType(QIODevice& file, quint64& type);
    static bool readNewHeaderVersion(QIODevice& file, QString& version);
    // `length` bytes from `offset` into `out`; false unless exactly that many came.
    static bool readBytes(QIODevice& file, int offset, int length, QByteArray& out);

    // Whether the file's type suits the model, and whether its version must
    // be checked too.
    TypeCompatibility typeIsCompatible(QString modelName) const;
    // Whether the file suits a printer that answered `printerVersion` to
    // "Rifv": four digits or a dotted version whose first number counts.
    bool versionIsCompatible(QString printerVersion) const;

    bool isNewHeader = false;
    QString oldType;
    quint64 newTypeBits = 0;
    QString version;

private:
    static FirmwareHeader _read(QIODevice& file);
};
