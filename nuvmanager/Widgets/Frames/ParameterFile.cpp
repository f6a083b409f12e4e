/*
 * Reads the version out of a settings XML, compares releases, and converts between a string map
 * and the fixed-size records of the settings library. toRecords and fromRecords are counterparts;
 * both work in UTF-8 bytes, not characters. The functions share no state.
 */
#include "ParameterFile.h"

#include <QStringList>
#include <QVersionNumber>
#include <QXmlStreamReader>

#include <cstring>

namespace parameterfile {

QString settingsVersion(const QByteArray& xml)
{
    QString version;
    QXmlStreamReader reader(xml);
    // Malformed XML also ends the loop, since the reader reports atEnd after an error; a version
    // found before that point is kept.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"settings") {
            const QString found = reader.attributes().value(QStringLiteral("version")).toString();
            if (!found.isEmpty()) {
                version = found;
            }
        }
    }
    return version;
}

namespace {

QString withoutLastComponent(const QString& version)
{
    const qsizetype dot = version.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? version : version.left(dot);
}

// A version number only when the whole text is one (QVersionNumber stops at
// the first character that is none).
QVersionNumber parsed(const QString& text)
{
    qsizetype end = 0;
    const QVersionNumber number = QVersionNumber::fromString(text, &end);
    // "4.2b" stops before the "b", so the result is a null version instead of 4.2.
    return end == text.size() ? number : QVersionNumber();
}

} // namespace

bool sameRelease(const QString& libraryVersion, const QString& fileVersion)
{
    const QVersionNumber library = parsed(withoutLastComponent(libraryVersion));
    const QVersionNumber file = parsed(withoutLastComponent(fileVersion));
    // Two unreadable versions both parse to null and would compare equal; the null test makes them
    // differ.
    return !file.isNull() && file == library;
}

QByteArray utf8Prefix(const QString& text, int maxBytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        // A surrogate pair is one character and must be converted together, as its halves alone
        // have no UTF-8 form.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            length = 2;
        }
        const QByteArray character = text.mid(i, length).toUtf8();
        // With a limit of 255 and 254 bytes written, a two-byte character no longer fits and the
        // result stays at 254.
        if (out.size() + character.size() > maxBytes) {
            break;
        }
        out += character;
        i += length - 1;
    }
    return out;
}

std::vector<nuvsettings_option_s> toRecords(const QMap<QString, QString>& options, QStringList* skipped)
{
    std::vector<nuvsettings_option_s> records;
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        // A cut key still names its option; a cut value (a path) would name
        // another one.
        const QByteArray key = utf8Prefix(it.key());
        const QByteArray value = it.value().toUtf8();
        if (value.size() > kMaxOptionBytes) {
            if (skipped != nullptr) {
                skipped->append(QString::fromUtf8(key));
            }
            continue;
        }
        // The record starts zeroed and at most 255 bytes go into each 256-byte field, so the
        // terminator is already there.
        nuvsettings_option_s record{};
        std::memcpy(record.key, key.constData(), static_cast<std::size_t>(key.size()));
        std::memcpy(record.value, value.constData(), static_cast<std::size_t>(value.size()));
        records.push_back(record);
    }
    return records;
}

QMap<QString, QString> fromRecords(const nuvsettings_option_s* records, int count)
{
    QMap<QString, QString> options;
    for (int i = 0; records != nullptr && i < count; ++i) {
        const nuvsettings_option_s& record = records[i];
        // memchr is bounded by the field's width, so a field without a terminator is taken whole
        // and not read beyond.
        const auto field = [](const char* text, std::size_t width) {
            const void* end = std::memchr(text, '\0', width);
            const std::size_t length =
                end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : width;
            return QString::fromUtf8(text, static_cast<qsizetype>(length));
        };
        // If two records hold the same key, the later one wins.
        options.insert(field(record.key, sizeof record.key), field(record.value, sizeof record.value));
    }
    return options;
}

} // namespace parameterfile
