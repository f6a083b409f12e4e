#pragma once

#include <nuvara/c/nuvara_settings.h>

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

// The parts of a parameter file (".dat", the settings XML with the
// manager's extra options) that the manager reads and writes itself: the
// software version recorded in the file and the extra-option records that
// cross the function interface. Plain functions, any thread.
namespace parameterfile {

// Key and value of one record hold at most this many bytes of UTF-8 (the
// record's fields are 256 bytes with their terminator).
inline constexpr int kMaxOptionBytes = 255;
// The records an import hands back at most.
inline constexpr int kMaxImportedOptions = 32;

// The "version" attribute of the last "settings" element that has a
// non-empty one, reading the XML from start to end (up to the first
// malformed place); empty when there is none.
QString settingsVersion(const QByteArray& xml);

// Whether the file's version names the library's release: both versions,
// cut before their last ".", parse as the same version number. An empty or
// unreadable file version differs.
bool sameRelease(const QString& libraryVersion, const QString& fileVersion);

// The UTF-8 of `text`, cut to at most `maxBytes` bytes at a character
// boundary.
QByteArray utf8Prefix(const QString& text, int maxBytes = kMaxOptionBytes);

// One record per entry of the table, in key order, the key cut to what a
// record holds at a character boundary. An entry whose value is longer than
// a record holds is left out and its key added to `skipped`.
std::vector<nuvsettings_option_s> toRecords(const QMap<QString, QString>& options, QStringList* skipped);

// The entries of the first `count` records (at most the number held),
// each field read up to its terminator or its end.
QMap<QString, QString> fromRecords(const nuvsettings_option_s* records, int count);

} // namespace parameterfile
