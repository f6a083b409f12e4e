#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The user's rights and folders as the manager's entry and support tools need
// them. Static members only.
class NuvaraUserTools
{
public:
    // Whether the network installation wizard may run in this process: always
    // true on this platform (the queue creation asks CUPS, which decides).
    static bool isAdminUser();
    // Starts the network installation wizard with administrator rights: never
    // needed on this platform (isAdminUser() is always true); does nothing.
    static void launchNetworkWizard(bool networkMode);

    // The folder the CUPS raster filter and back end write into: CUPS's
    // temporary folder (their TMPDIR), the TempDir of CUPS's
    // "/etc/cups/cups-files.conf", and "/var/spool/cups/tmp" without one; the
    // fixed paths under NUVARA_ROOT, a folder named in the file as it stands
    // there. Read on every call; it may not exist or not be readable. Other
    // users' job files share it: see getDriverFiles().
    static QDir getTempFolderPath();
    // The files the driver may have written, whether or not they exist: its
    // log files in there and its bundle dump ("/var/spool/cups/tmp/
    // lmBundle.bdl" under NUVARA_ROOT, wherever CUPS's folder is); never
    // another program's file.
    static QStringList getDriverFiles();
    // CUPS's error log, which holds the driver's log lines: the ErrorLog of
    // the same file, "/var/log/cups/error_log" without one; empty when CUPS
    // logs to syslog or to its standard error instead.
    static QString getCupsErrorLogPath();
};
