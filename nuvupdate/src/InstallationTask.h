#pragma once

#include "PackageInstaller.h"

#include <QString>

#include <chrono>

class AppQuitter;
class ProcessFinder;

// The updater's work, on its worker thread: closes the desktop manager when it
// runs (SIGTERM, then up to kManagerChecks checks kManagerPause apart on the
// suite's clock), then installs the suite package (at most kInstallLimit).
// Its outcome holds a PackageInstaller::Result and, when nothing was
// installed, the reason for the user. Blocks; one run at a time.
class InstallationTask
{
public:
    static constexpr const char* kManagerName = "nuvmanager";
    static constexpr int kManagerChecks = 120;
    static constexpr std::chrono::milliseconds kManagerPause{250};
    static constexpr std::chrono::milliseconds kInstallLimit{600000};

    // `managerName` is the process name looked for.
    InstallationTask(ProcessFinder& finder, AppQuitter& quitter, PackageInstaller& installer,
                     const QString& managerName = kManagerName);

    PackageInstaller::Outcome run(const QString& packagePath);

private:
    // Empty when the manager is closed (or was not running); otherwise why
    // it cannot be: it still runs after every check, or cannot be looked for.
    QString closeManager();

    ProcessFinder& _finder;
    AppQuitter& _quitter;
    PackageInstaller& _installer;
    QString _managerName;
};
