#pragma once

// The colour blocks' readers of stored and received values, shared by the
// libFuzzer harnesses and the unit test that replays their corpora. Each
// input goes through the reader and a broken rule aborts:
// - colourIqla: the input as a per-panel value; six values exactly when
//   the text has six ";"-separated parts, and the values written back read
//   back to themselves.
// - colourPresetRecords: the input as a preferences file; every group that
//   counts as a custom record of the model has an id of the custom range,
//   no other group counts, and every record reads with a per-panel value
//   of six parts.

#include "ColorPresetRecords.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

inline void colourIqla(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto values = colorpresets::parseIqla(text);
    if (values.has_value() != (text.count(QLatin1Char(';')) == 5)) {
        std::abort();
    }
    if (!values) {
        return;
    }
    QStringList parts;
    for (int value : *values) {
        parts << QString::number(value);
    }
    if (colorpresets::parseIqla(parts.join(QLatin1Char(';'))) != values) {
        std::abort();
    }
}

inline void colourPresetRecords(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QSettings settings(path, QSettings::IniFormat);
    const QString prefix = colorpresets::customPrefix(QStringLiteral("Nuvara Brisca"));
    for (const QString& group : settings.childGroups()) {
        const auto id = colorpresets::customIdOf(group, prefix);
        if (id && (*id < colorpresets::kFirstCustomId || *id > colorpresets::kLastCustomId)) {
            std::abort();
        }
        if (id && group != colorpresets::customGroup(QStringLiteral("Nuvara Brisca"), *id) &&
            !group.startsWith(prefix + QLatin1Char('0'))) {
            std::abort();
        }
        const colorpresets::PresetRecord record = colorpresets::readRecord(settings, group);
        if (!colorpresets::parseIqla(record.iqla())) {
            std::abort();
        }
    }
}

} // namespace nuvmanagerfuzz
