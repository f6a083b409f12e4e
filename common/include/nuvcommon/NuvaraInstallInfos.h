#pragma once

#include <QString>

// What the desktop programs know of the installation.
class NuvaraInstallInfos
{
public:
    // The language part of the system locale's name ("fr" of "fr_FR"); for
    // Chinese "zh-TW" when the locale is zh_TW, else "zh-CN"; "en" when
    // the locale names no language. Any thread.
    static QString getInstallationLangage();
    // The same for a given locale name.
    static QString installationLangageOf(const QString& localeName);
    // True unless the first line of the installation-type file (PathManager
    // entity 9), stripped of white space, is exactly "true": a missing or
    // unreadable file is a minimal installation. Any thread.
    static bool isMinimalInstallationType();
};
