#include "LogManager.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>

#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

constexpr const char* kPattern = "%y/%m/%d|%H:%M:%S:%i>%[logger]> %t";
constexpr int kLowestLevel = Poco::Message::PRIO_FATAL;
constexpr int kHighestLevel = Poco::Message::PRIO_TRACE;

QString settingsPath()
{
    return QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
}

} // namespace

void LogManager::start()
{
    _watcher = new QFileSystemWatcher(this);
    configure();
    _watchFile();
    connect(_watcher, &QFileSystemWatcher::fileChanged, this, &LogManager::_onFileChanged);
    // A replaced file leaves the watcher; its folder tells when it is back.
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    if (QFileInfo(folder).isDir()) {
        _watcher->addPath(folder);
        connect(_watcher, &QFileSystemWatcher::directoryChanged, this, &LogManager::_onFileChanged);
    }
}

void LogManager::_watchFile()
{
    const QString path = settingsPath();
    if (_watcher->files().contains(path)) {
        return;
    }
    if (!_watcher->addPath(path)) {
        qDebug().noquote() << "Error: can't watch" << path;
    }
}

void LogManager::_onFileChanged()
{
    const bool wasWatched = _watcher->files().contains(settingsPath());
    if (!wasWatched && !QFileInfo::exists(settingsPath())) {
        // Between the removal of the old file and the arrival of the new one.
        return;
    }
    configure();
    if (!wasWatched) {
        _watcher->addPath(settingsPath());
    }
}

void LogManager::configure()
{
    NuvManagerSettings::forceSync();
    nuvcore::Log& root = nuvcore::Log::get("");
    if (!NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled)) {
        root.setEnabled(false);
        return;
    }
    const std::string path = PathManager::getPathOfEntity(PathManager::NUVNOTIFIER_LOG);
    int level = NuvManagerSettings::getIntValue(NuvManagerSettings::LogLevel);
    if (level < kLowestLevel || level > kHighestLevel) {
        level = NuvManagerSettings::getDefault(NuvManagerSettings::LogLevel).toInt();
    }
    root.setEnabled(true);
    root.setPattern(kPattern);
    root.setFilePath(path);
    root.setFileOutputEnabled(true);
    root.setLevel(static_cast<Poco::Message::Priority>(level));
}
