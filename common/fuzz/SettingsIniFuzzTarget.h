#pragma once

// A preferences file of any bytes read through every getter of the
// preferences store, shared by the libFuzzer harness and the corpus replay
// test. The file is the one of NUVARA_ROOT, which the caller points into a
// folder of its own (with its "opt/nuvara/etc" folder made). Aborts when an
// invariant breaks.

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <QSettings>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace nuvcommonfuzz {

inline void settingsIni(const uint8_t* data, size_t size)
{
    using S = NuvManagerSettings;
    const auto require = [](bool condition) {
        if (!condition) {
            std::abort();
        }
    };
    const std::string path = PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING);
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Qt keeps a parsed file until its time or size changes: each input
    // gets a time of its own.
    static auto stamp = std::filesystem::file_time_type::clock::now();
    stamp += std::chrono::seconds(1);
    std::filesystem::last_write_time(path, stamp);

    // Two defaults no value can equal both of.
    const QString sentinel = QStringLiteral("\x01none");
    const QString other = QStringLiteral("\x02none");
    for (int number = 1; number <= 21; ++number) {
        const auto key = S::FixedGroupSettingsKey(number);
        // The default only stands in for an absent value: two defaults give
        // two answers only when the key is not there.
        const int first = S::getIntValue(key, 1234567);
        const int second = S::getIntValue(key, -7654321);
        const QString text = S::getStringValue(key, sentinel);
        const bool absent = text == sentinel && S::getStringValue(key, other) == other;
        const bool present = S::exists(key);
        if (first != second) {
            require(first == 1234567 && second == -7654321 && !present);
        }
        require(absent == (first != second));
        if (!present) {
            require(S::getIntValue(key) == S::getDefault(key).toInt());
            require(S::getBoolValue(key) == S::getDefault(key).toBool());
            require(S::getStringValue(key) == S::getDefault(key).toString());
        }
        require(S::getStringValue(key, sentinel) == text);
    }

    // The file's groups as printers and as free-named groups.
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    QStringList groups = file.childGroups();
    if (groups.size() > 8) {
        groups = groups.mid(0, 8);
    }
    for (const QString& group : groups) {
        const QStringList keys = S::getChildKeysByGroup(group);
        for (const QString& key : keys.mid(0, 16)) {
            if (!S::isUsableName(group) || !S::isUsableName(key)) {
                continue;
            }
            // A listed key is there and has a value.
            require(S::existsByGroup(group, key));
            require(S::getStringValueByGroup(group, key, sentinel) != sentinel ||
                    S::getStringValueByGroup(group, key, other) != other);
        }
        for (int number = 22; number <= 65; ++number) {
            const auto key = S::PrinterSettingsKey(number);
            const int value = S::getIntValue(group, key, 1234567);
            if (!S::exists(group, key)) {
                require(value == 1234567);
                require(S::getIntValue(group, key) == S::getDefault(key).toInt());
                require(S::getBoolValue(group, key) == S::getDefault(key).toBool());
                require(S::getStringValue(group, key) == S::getDefault(key).toString());
            }
        }
    }
    for (int number = 1; number <= 7; ++number) {
        const auto group = S::SettingsGroup(number);
        for (const QString& key : S::getChildKeysByGroup(group).mid(0, 16)) {
            (void)S::getCustomStringValueByGroup(group, key, sentinel);
        }
    }
}

} // namespace nuvcommonfuzz
