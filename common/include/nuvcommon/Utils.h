#pragma once

#include <QSettings>
#include <QString>

// Process-wide settings objects and display helpers of the desktop programs.
class Utils
{
public:
    // The preferences file (PathManager entity 2) in INI format, created on
    // first use and kept for the process's life (one object per path: a
    // process whose root moves gets the new root's file); written in place, its own
    // writes from the event loop under NuvManagerSettings::FileLock. Main
    // thread.
    static QSettings* appSettings();
    // appSettings()->sync() under NuvManagerSettings::FileLock: the changes
    // made are written and other programs' changes read, none lost. Main
    // thread.
    static void syncAppSettings();
    // The service's properties file (PathManager entity 6) read as INI; its
    // dotted keys are top-level keys ("RequestServer.pipeaddr"). Created on
    // first use and kept for the process's life, one per path. Main thread.
    static QSettings* serviceSettings();
    // The setup settings object: none on this platform (null).
    static QSettings* setupSettings();
    // The name to show for a printer: for the sibling brands (brand type 2
    // or 3) a name starting with "NUVARA " loses every "NUVARA "; otherwise
    // unchanged. Any thread.
    static QString handleDeviceDispName(const QString& name);
    // handleDeviceDispName for a given brand type.
    static QString handleDeviceDispName(const QString& name, int brandType);

    // Whether the CUPS queue `printerName` is printing, by "lpstat -o -p
    // <name>" (LANG=C). Blocks until lpstat ends, at most 30000 ms; false
    // when it does not end in time or cannot start (logged as an error), and
    // when it knows no such queue (logged as a warning).
    static bool hasPrintingInProgress(QString printerName);
    // What lpstat's standard output tells of the queue: printing unless it
    // names the queue idle or disabled; false when no line is the queue's
    // own ("printer <name> ..."), as for a name that is no queue.
    static bool lpstatShowsPrinting(const QString& output, const QString& printerName);
    // Whether a line of the output begins "printer <name> ".
    static bool lpstatNamesPrinter(const QString& output, const QString& printerName);
};
