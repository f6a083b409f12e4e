/*
 * Reads the type and version from the start of a firmware file and judges whether that firmware
 * fits a given printer. _read looks for the ";VEZ" signature to choose between the old layout,
 * with a text type, and the new one, with a 64-bit type mask. readFromFile and readFromBuffer both
 * feed it through a QIODevice. typeIsCompatible and versionIsCompatible then judge the fields it
 * filled in, and both branch on isNewHeader.
 */
#include <nuvcommon/FirmwareHeader.h>

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/ProgramLogger.h>
#include <nuvcore/Log.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

namespace {

// Offsets count bytes from the start of the file. The old layout has its type in bytes 0 to 2, the
// signature in 3 to 6 and the version in 16 and 17; the new one has its type in 7 to 14 and its
// version in 15 and 16.
constexpr const char* kSignature = ";VEZ";
constexpr int kSignatureOffset = 3;
constexpr int kOldTypeOffset = 0;
constexpr int kOldTypeSize = 3;
constexpr int kOldVersionOffset = 16;
constexpr int kNewTypeOffset = 7;
constexpr int kNewVersionOffset = 15;

// Bits 27 to 30 of the new type mask mark special kinds of file, which typeIsCompatible tests only
// when the model's own bits gave no match.
constexpr quint64 kLcdResourcesBit = 1ULL << 27;
constexpr quint64 kLcdImageBit = 1ULL << 28;
constexpr quint64 kLcdAccessBit = 1ULL << 29;
constexpr quint64 kProdConfigBit = 1ULL << 30;

// The file and line logged are those of this helper, not of the caller, so the message text has to
// tell the steps apart.
void debug(const std::string& text)
{
    nuvcore::LogMessage(ProgramLogger::name().c_str(), Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
        << text;
}

std::string yes(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// Succeeds only if all the requested bytes are there, and leaves out unchanged otherwise. With a
// 16-byte buffer, offset 15 and length 2, the seek works but one byte comes back, so the result is
// false.
bool FirmwareHeader::readBytes(QIODevice& file, int offset, int length, QByteArray& out)
{
    // A buffer refuses (with a warning) a seek past its end; it is the
    // same short read.
    if (offset < 0 || length < 0 || (!file.isSequential() && offset > file.size()) || !file.seek(offset)) {
        return false;
    }
    const QByteArray bytes = file.read(length);
    if (bytes.size() != length) {
        return false;
    }
    out = bytes;
    return true;
}

// Gives false for a file that is too short as well as for another signature; _read then tries the
// new layout in both cases.
bool FirmwareHeader::hasOldHeader(QIODevice& file)
{
    QByteArray bytes;
    if (!readBytes(file, kSignatureOffset, 4, bytes)) {
        return false;
    }
    const QString text = QString::fromUtf8(bytes);
    debug("firmware file signature=" + text.toStdString());
    return text == QLatin1String(kSignature);
}

bool FirmwareHeader::readOldHeaderType(QIODevice& file, QString& type)
{
    QByteArray bytes;
    if (!readBytes(file, kOldTypeOffset, kOldTypeSize, bytes)) {
        return false;
    }
    type = QString::fromUtf8(bytes);
    debug("firmware old header type=" + type.toStdString());
    return true;
}

bool FirmwareHeader::readOldHeaderVersion(QIODevice& file, QString& version)
{
    QByteArray bytes;
    if (!readBytes(file, kOldVersionOffset, 2, bytes)) {
        return false;
    }
    // The hex digits are the version: bytes 0x12 0x34 give "1234". A digit above 9 would give a
    // letter, which versionIsCompatible then cannot parse as a decimal number.
    version = QString::fromLatin1(bytes.toHex());
    debug("firmware old header version=" + version.toStdString());
    return true;
}

bool FirmwareHeader::readNewHeaderType(QIODevice& file, quint64& type)
{
    QByteArray bytes;
    if (!readBytes(file, kNewTypeOffset, 8, bytes)) {
        return false;
    }
    quint64 value = 0;
    // Goes from the last byte to the first, so that byte 0 ends up lowest: 01 00 00 40 followed by
    // four zeros gives 0x40000001. The cast keeps a byte above 0x7F from being sign-extended over
    // the higher bits.
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(i));
    }
    type = value;
    debug("firmware new header type=" + std::to_string(value) +
          " (little endian hex=" + bytes.toHex(' ').toStdString() + ")");
    return true;
}

bool FirmwareHeader::readNewHeaderVersion(QIODevice& file, QString& version)
{
    QByteArray bytes;
    if (!readBytes(file, kNewVersionOffset, 2, bytes)) {
        return false;
    }
    // Low byte first, as for the type: 05 01 gives 5 + 256 = 261.
    const unsigned major =
        static_cast<unsigned char>(bytes.at(0)) | (static_cast<unsigned char>(bytes.at(1)) << 8);
    version = QString::number(major);
    debug("firmware new header (major) version=" + version.toStdString());
    return true;
}

// Both fields are read into locals first, so a failure on either leaves the default header and
// never a half-filled one.
FirmwareHeader FirmwareHeader::_read(QIODevice& file)
{
    FirmwareHeader header;
    if (hasOldHeader(file)) {
        QString type;
        QString version;
        if (readOldHeaderType(file, type) && readOldHeaderVersion(file, version)) {
            header.isNewHeader = false;
            header.oldType = type;
            header.version = version;
        }
    } else {
        quint64 type = 0;
        QString version;
        if (readNewHeaderType(file, type) && readNewHeaderVersion(file, version)) {
            header.isNewHeader = true;
            header.newTypeBits = type;
            header.version = version;
        }
    }
    return header;
}

// A file that is missing or cannot be opened gives a default header, just like one whose fields
// cannot be read.
FirmwareHeader FirmwareHeader::readFromFile(QString path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return FirmwareHeader();
    }
    debug("read firmware file header " + path.toStdString());
    FirmwareHeader header = _read(file);
    file.close();
    return header;
}

FirmwareHeader FirmwareHeader::readFromBuffer(const QByteArray& bytes)
{
    // QBuffer wants a pointer to a non-const array. The copy is declared before the buffer so that
    // it outlives it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return _read(buffer);
}

// The first value returned is the verdict. The second is false only when a new header came down to
// the special kinds, whether or not one of them matched.
FirmwareHeader::TypeCompatibility FirmwareHeader::typeIsCompatible(QString modelName) const
{
    if (isNewHeader) {
        if (newTypeBits == 0) {
            return {false, true};
        }
        const quint64 modelBits = modelFirmwareTypeBit(modelName);
        // Zero has to be excluded, since a mask test against zero would match any firmware. All
        // bits of the model must be set: firmware mask 6 fits model bit 2 but not model bit 8.
        if (modelBits != 0) {
            const bool matches = (newTypeBits & modelBits) == modelBits;
            debug("new header type is compatible printer=" + std::to_string(modelBits) +
                  " .firm=" + std::to_string(newTypeBits) + " --> " + yes(matches));
            if (matches) {
                return {true, true};
            }
        }
        struct Kind
        {
            quint64 bit;
            const char* text;
        };
        const Kind kinds[] = {
            {kProdConfigBit, "new header type is prod config file and is compatible printer="},
            {kLcdImageBit, "new header type is lcd image file and is compatible printer="},
            {kLcdResourcesBit, "new header type is lcd resources file and is compatible printer="},
        };
        // Each kind leads to the same result, so the order decides only which lines are logged.
        for (const Kind& kind : kinds) {
            const bool set = (newTypeBits & kind.bit) != 0;
            debug(kind.text + std::to_string(kind.bit) + " .firm=" + std::to_string(newTypeBits) + " --> " +
                  yes(set));
            if (set) {
                return {true, false};
            }
        }
        const bool access = (newTypeBits & kLcdAccessBit) != 0;
        debug(
            "new header type is lcd access file and is compatible printer=" + std::to_string(kLcdAccessBit) +
            " .firm=" + std::to_string(newTypeBits) + " --> " + yes(access));
        return {access, false};
    }
    const QString modelType = modelFirmwareType(modelName);
    if (oldType.isEmpty() || modelType.isEmpty()) {
        return {false, true};
    }
    const bool matches = modelType == oldType;
    debug("old header type is compatible printer=" + modelType.toStdString() +
          " .firm=" + oldType.toStdString() + " --> " + yes(matches));
    return {matches, true};
}

// The firmware must be at least as new as what the printer runs. With a new header of version "3",
// printer version "2.5.1" gives 3 >= 2 and passes, while "4.0.0" fails; only the first number
// counts.
bool FirmwareHeader::versionIsCompatible(QString printerVersion) const
{
    debug("printer version=" + printerVersion.toStdString());
    if (printerVersion.isEmpty() || version.isEmpty()) {
        return false;
    }
    static const QRegularExpression oldFormat("^(?<version>[0-9]{4})($|[^0-9]{1}.*$)");
    static const QRegularExpression newFormat("^(?<version>[0-9]+)\\.[0-9]+\\.[0-9]+($|[^0-9]{1}.*$)");
    const QRegularExpressionMatch oldMatch = oldFormat.match(printerVersion);
    const QRegularExpressionMatch newMatch = newFormat.match(printerVersion);
    // Moving between the formats is decided without comparing numbers: old to new is accepted
    // here, new to old is refused below.
    if (isNewHeader && oldMatch.hasMatch()) {
        debug("header version is compatible, old format to new format --> true");
        return true;
    }
    if (!isNewHeader && newMatch.hasMatch()) {
        debug("header version is compatible, new format to old format --> false");
        return false;
    }
    const QRegularExpressionMatch& own = isNewHeader ? newMatch : oldMatch;
    if (!own.hasMatch()) {
        debug("header version is compatible, unknown version format --> false");
        return false;
    }
    const QString compared = own.captured("version");
    debug("compared version=" + compared.toStdString());
    bool printerOk = false;
    bool fileOk = false;
    // Base 10 is fixed, so an old version such as "0112" reads as 112 and not as octal.
    const uint p = compared.toUInt(&printerOk, 10);
    const uint f = version.toUInt(&fileOk, 10);
    const bool result = printerOk && fileOk && f >= p;
    debug("header version is compatible printer=" + std::to_string(printerOk ? p : 0) +
          " .firm=" + std::to_string(fileOk ? f : 0) + " --> " + yes(result));
    return result;
}
