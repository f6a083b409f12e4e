#pragma once

// The manager frames' parsers of outside input: the version scan of a
// parameter file (any bytes as the file) and the 50-character split of a
// printer's display name (any bytes as its UTF-8 or UTF-16 text). Shared by
// the harnesses and the corpus replay test; aborts when an invariant
// breaks.
#include "ParameterFile.h"
#include "TextSplit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

inline void settingsFileVersion(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString version = parameterfile::settingsVersion(xml);
    // A version the scan finds is one attribute's value, so it is no longer
    // than the file.
    if (version.toUtf8().size() > xml.size()) {
        std::abort();
    }
    // A file without a version never imports without the warning; a file of
    // the library's own version always does.
    const QString library = QStringLiteral("9.6.0.10906");
    if (version.isEmpty() && parameterfile::sameRelease(library, version)) {
        std::abort();
    }
    if (!parameterfile::sameRelease(library, library)) {
        std::abort();
    }
    // The record's cut keeps whole characters within its bytes.
    const QByteArray cut = parameterfile::utf8Prefix(version);
    if (cut.size() > parameterfile::kMaxOptionBytes || !version.startsWith(QString::fromUtf8(cut))) {
        std::abort();
    }
}

inline void nameSplitting(const uint8_t* data, size_t size)
{
    // The first byte chooses how the rest is read.
    if (size == 0) {
        return;
    }
    QString text;
    if ((data[0] & 1) == 0) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    } else {
        text = QString(reinterpret_cast<const QChar*>(data + 1), static_cast<qsizetype>((size - 1) / 2));
    }
    const QStringList lines = splitText50(text);
    if (lines.isEmpty() || lines.join(QString()) != text) {
        std::abort();
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Every line but the last holds exactly 50 characters, a pair
        // counting as one; none ends inside a pair.
        const qsizetype characters = static_cast<qsizetype>(line.toUcs4().size());
        if (characters > 50 || (i + 1 < lines.size() && characters != 50)) {
            std::abort();
        }
        if (i + 1 < lines.size() && line.back().isHighSurrogate() && lines[i + 1].front().isLowSurrogate()) {
            std::abort();
        }
    }
}

} // namespace nuvmanagerfuzz
