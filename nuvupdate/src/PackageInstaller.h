#pragma once

#include <QString>

#include <chrono>

namespace nuvara::platform {
class AdminRunner;
}

// Installs the suite's Debian package with administrator rights: checks with
// "dpkg-deb --field <package> Package" (the caller's own rights) that the file
// is the suite's own package, then runs "apt-get -o Dpkg::Use-Pty=0 install
// -y <package>" where
// apt-get is installed (it brings in the new dependencies of a newer package;
// it takes a file only by a name ending in ".deb"), "dpkg -i <package>"
// otherwise, with the package's absolute path, inside "timeout" and through
// the administrator runner, all as argument vectors. Any other package, or a
// file dpkg-deb cannot read, is refused before anything runs as
// administrator. What the programs print, on standard output and error, goes
// to the outcome's log; the first line of it that tells why an installation
// failed is the outcome's reason. Any thread but one at a time.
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
        QString reason; // why it was not installed, one or two lines for the user; empty on success
        QString log;    // what ran, what it printed and how it ended
    };

    // The programs used; tests put stand-ins in their place.
    struct Programs
    {
        QString aptGet = "/usr/bin/apt-get";
        QString dpkg = "/usr/bin/dpkg";
        QString dpkgDeb = "/usr/bin/dpkg-deb";
        // Runs the installation with the time limit inside the administrator
        // rights, where this program cannot signal it; without it only the
        // limit of install() ends the run.
        QString timeout = "/usr/bin/timeout";
    };

    // What the installation gets after its limit to end at SIGTERM before
    // SIGKILL; install() waits twice that past the limit before it gives up.
    static constexpr std::chrono::seconds kStopGrace{10};

    explicit PackageInstaller(nuvara::platform::AdminRunner& runner);
    PackageInstaller(nuvara::platform::AdminRunner& runner, Programs programs);

    // Blocks until the installation ends. At `limit` (real time) "timeout"
    // stops it; when it still runs at `limit` + 2 × kStopGrace of the suite's
    // clock, its whole process group is killed here. Either way the outcome
    // is kNotInstalled with a reason of its own.
    Outcome install(const QString& packagePath, std::chrono::milliseconds limit);

    // The first line of the programs' output that tells why an installation
    // failed: apt's "E: ...", dpkg's and dpkg-deb's errors (with the indented
    // line that follows one ending in ":"), pkexec's refusals, timeout's own
    // failures. Empty when no line does.
    static QString failingLine(const QString& output);

private:
    nuvara::platform::AdminRunner& _runner;
    Programs _programs;
};
