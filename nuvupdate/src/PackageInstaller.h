#pragma once

#include <QString>

#include <chrono>

namespace nuvara::platform {
class AdminRunner;
}

// Installs the suite's Debian package with administrator rights: checks with
// "dpkg-deb --field <package> Package" (the caller's own rights) that the file
// is the suite's own package, then runs "dpkg -i <package>" through the
// administrator runner, both as argument vectors. Any other package, or a file
// dpkg-deb cannot read, is refused before anything runs as administrator.
// Any thread but one at a time.
class PackageInstaller
{
public:
    // The results the updater acts on.
    enum Result : int
    {
        kNotInstalled = -1,
        kInstalled = 0,
        kRestartNeeded = 500, // installed; the package asks for a restart of the computer
    };

    struct Outcome
    {
        int result = kNotInstalled;
        QString log; // what went wrong, for the log; empty on success
    };

    explicit PackageInstaller(nuvara::platform::AdminRunner& runner);

    // Blocks until dpkg ends, at most `limit` of the suite's clock; a dpkg
    // still running then is killed and the outcome is kNotInstalled.
    Outcome install(const QString& packagePath, std::chrono::milliseconds limit);

private:
    nuvara::platform::AdminRunner& _runner;
};
