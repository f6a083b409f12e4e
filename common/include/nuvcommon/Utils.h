#pragma once

#include <QSettings>
#include <QString>

// Process-wide settings objects and display helpers of the desktop programs.
class Utils
{
public:
    // The preferences file (PathManager entity 2) in INI format, created on
    // first use and kept for the process's life. Main thread.
    static QSettings* appSettings();
    // The service's properties file (PathManager entity 6) read as INI; its
    // dotted keys are top-level keys ("RequestServer.pipeaddr"). Created on
    // first use and kept for the process's life. Main thread.
    static QSettings* serviceSettings();
    // The name to show for a printer: for the sibling brands (brand type 2
    // or 3) a name starting with "NUVARA " loses every "NUVARA "; otherwise
    // unchanged. Any thread.
    static QString handleDeviceDispName(const QString& name);
    // handleDeviceDispName for a given brand type.
    static QString handleDeviceDispName(const QString& name, int brandType);
};
