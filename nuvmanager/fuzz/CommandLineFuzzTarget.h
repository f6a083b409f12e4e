#pragma once

// The manager's command line turned into preferences requests, shared by the
// libFuzzer harness and the unit test that replays its corpus. The input is
// the argument list, the arguments separated by NUL bytes. The preferences
// file is the one of NUVARA_ROOT, which the caller points into a folder of
// its own. Aborts when an invariant breaks.

#include "ManagerEntry.h"

#include <nuvcommon/PathManager.h>

#include <QCommandLineParser>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

inline void commandLine(const uint8_t* data, size_t size)
{
    const auto require = [](bool condition) {
        if (!condition) {
            std::abort();
        }
    };
    QStringList arguments{QStringLiteral("nuvmanager")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& argument : bytes.split('\0')) {
        if (arguments.size() > 24) {
            break;
        }
        arguments << QString::fromUtf8(argument);
    }
    const QString path =
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
    QFile::remove(path);

    QCommandLineParser parser;
    ManagerEntry::declareOptions(parser);
    if (!parser.parse(arguments)) {
        // A refused line writes nothing.
        require(!QFile::exists(path));
        return;
    }
    ManagerEntry::applyOptions(parser);

    const QStringList positional = parser.positionalArguments();
    const bool show = parser.isSet("s");
    const bool printer = parser.isSet("p");
    const bool language = parser.isSet("l");
    const bool wizard = parser.isSet("w");
    QSettings file(path, QSettings::IniFormat);
    const QSet<QString> allowed{
        "ShowWindow", "ShowPrinter", "UpdateFirmware", "Tutorial/startTuto", "ColorPresets/StartTutoCmdLine",
        "Language"};
    for (const QString& key : file.allKeys()) {
        require(allowed.contains(key));
    }
    require(file.contains("ShowWindow") == show);
    require(file.contains("Tutorial/startTuto") == parser.isSet("t"));
    require(file.contains("ColorPresets/StartTutoCmdLine") == parser.isSet("c"));
    // -p, -l and -w take the positional arguments in that order.
    qsizetype next = 0;
    const QString printerName = printer && next < positional.size() ? positional.at(next++) : QString();
    const QString languageCode = language && next < positional.size() ? positional.at(next++) : QString();
    const QString wizardName = wizard && next < positional.size() ? positional.at(next++) : QString();
    if (file.contains("ShowPrinter")) {
        require(show && file.value("ShowPrinter").toString() == printerName);
    } else {
        require(!show || printerName.isEmpty());
    }
    if (file.contains("Language")) {
        require(file.value("Language").toString() == languageCode);
    } else {
        require(languageCode.isEmpty());
    }
    if (file.contains("UpdateFirmware")) {
        require(file.value("UpdateFirmware").toString() == printerName + ";" + wizardName);
    } else {
        require(printerName.isEmpty() || wizardName.isEmpty());
    }
}

} // namespace nuvmanagerfuzz
