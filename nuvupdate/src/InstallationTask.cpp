/*
 * Carries out one installation on the calling thread: looks for the manager process, asks it to
 * quit, waits until it is gone, then hands the package to the installer. closeManager() reports by
 * text, and run() goes on to the package only when that text is empty. The log lines keep the
 * KVDInstaller::launchInstallProcess tag, and the process test searches for two of them word for
 * word.
 */
#include "InstallationTask.h"

#include "UpdaterLog.h"
#include <nuvcommon/AppQuitter.h>
#include <nuvcommon/ProcessFinder.h>
#include <nuvcore/Clock.h>

namespace {

// The finder's answer; false (with an error line) when it failed.
bool lookFor(ProcessFinder& finder, const QString& name, ProcessFinder::Result& found)
{
    // Replaces the whole previous result, so a caller that loops sees the state of this look only.
    found = finder.find(name);
    if (found.state == ProcessFinder::State::Failed) {
        updaterLog(Poco::Message::PRIO_ERROR)
            << "[KVDInstaller::launchInstallProcess] Unable to look for the printer manager: "
            << found.error.toStdString();
        return false;
    }
    return true;
}

} // namespace

InstallationTask::InstallationTask(ProcessFinder& finder, AppQuitter& quitter, PackageInstaller& installer,
                                   const QString& managerName)
    : _finder(finder), _quitter(quitter), _installer(installer), _managerName(managerName)
{
}

QString InstallationTask::closeManager()
{
    const QString cannotLook = QString("The printer manager (%1) cannot be looked for").arg(_managerName);
    ProcessFinder::Result found;
    if (!lookFor(_finder, _managerName, found)) {
        return cannotLook + ": " + found.error;
    }
    // Nothing to close: no signal is sent and no time is spent waiting.
    if (found.state == ProcessFinder::State::NotRunning) {
        return {};
    }
    updaterLog(Poco::Message::PRIO_DEBUG)
        << "[KVDInstaller::launchInstallProcess] Asking " << _managerName.toStdString() << " to quit ("
        << found.pids.size() << " process(es))";
    // Asked once, with the process ids of the first look. The loop below looks by name again, so a
    // manager started meanwhile counts as still running.
    _quitter.quit(found.pids);
    // The first check comes without a pause. 120 checks with 250 ms after each give the manager
    // about 30 seconds, plus the time of the looks themselves.
    for (int check = 0; check < kManagerChecks; ++check) {
        // A failed look ends the wait with an error; it must not pass for a closed manager.
        if (!lookFor(_finder, _managerName, found)) {
            return cannotLook + ": " + found.error;
        }
        if (found.state == ProcessFinder::State::NotRunning) {
            updaterLog(Poco::Message::PRIO_DEBUG)
                << "[KVDInstaller::launchInstallProcess] Printer manager closed successfully !";
            return {};
        }
        nuvcore::Clock::sleepFor(kManagerPause);
    }
    updaterLog(Poco::Message::PRIO_ERROR)
        << "[KVDInstaller::launchInstallProcess] Unable to close printer manager, can't proceed !";
    return QString("The printer manager (%1) is still running: it did not quit when asked to.")
        .arg(_managerName);
}

PackageInstaller::Outcome InstallationTask::run(const QString& packagePath)
{
    PackageInstaller::Outcome outcome;
    outcome.reason = closeManager();
    if (!outcome.reason.isEmpty()) {
        return outcome;
    }
    updaterLog(Poco::Message::PRIO_DEBUG)
        << "[KVDInstaller::launchInstallProcess] Starting install of file : " << packagePath.toStdString();
    // Overwrites the whole outcome, including the empty reason. The limit of 600000 ms is ten
    // minutes.
    outcome = _installer.install(packagePath, kInstallLimit);
    if (outcome.result == PackageInstaller::kNotInstalled) {
        updaterLog(Poco::Message::PRIO_ERROR)
            << "[KVDInstaller::launchInstallProcess] Unable to upgrade suite with log:\n"
            << outcome.log.toStdString();
        return outcome;
    }
    updaterLog(Poco::Message::PRIO_DEBUG)
        << "[KVDInstaller::launchInstallProcess] Upgrade done successfully !";
    updaterLog(Poco::Message::PRIO_DEBUG) << "[KVDInstaller::launchInstallProcess] Installer log:\n"
                                          << outcome.log.toStdString();
    // A needed restart counts as a successful upgrade, so it is logged after the success line and
    // returned in the result.
    if (outcome.result == PackageInstaller::kRestartNeeded) {
        updaterLog(Poco::Message::PRIO_DEBUG)
            << "[KVDInstaller::launchInstallProcess] Installer need a restart now !";
    }
    return outcome;
}
