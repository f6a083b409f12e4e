#pragma once

#include <QString>

#include <chrono>

class AppQuitter;
class PackageInstaller;
class ProcessFinder;

// The updater's work, on its worker thread: closes the desktop manager when it
// runs (SIGTERM, then up to kManagerChecks checks kManagerPause apart on the
// suite's clock), then installs the suite package (at most kInstallLimit).
// Its result is a PackageInstaller::Result. Blocks; one run at a time.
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

    int run(const QString& packagePath);

private:
    // False when the manager still runs after every check, or cannot be
    // looked for.
    bool closeManager();

    ProcessFinder& _finder;
    AppQuitter& _quitter;
    PackageInstaller& _installer;
    QString _managerName;
};
