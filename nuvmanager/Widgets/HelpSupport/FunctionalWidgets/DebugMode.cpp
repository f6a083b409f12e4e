#include "DebugMode.h"

#include "BlockingTasks.h"
#include "DeviceHandler.h"
#include "ManagerClock.h"
#include "ManagerEntry.h"
#include "NuvFileCompressor.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>
#include <nuvmanager/NuvaraServiceTools.h>
#include <nuvmanager/NuvaraUserTools.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The levels of the switch: debug, and off.
constexpr int kDebugLevel = 7;
constexpr int kOffLevel = 0;
// The log files of a log folder.
const QStringList kLogFiles{QStringLiteral("*.log*")};
// The archive folder of the temporary files.
constexpr const char* kTemporaryFolder = "driver";
// The switch's message when the service's command failed.
constexpr const char* kSwitchFailed =
    "Debug mode was not changed: the service's log level could not be set. It needs administrator "
    "rights, which were refused or not given in time.";

// Adds the files of `folder` that match `filters` (every file without
// filters), under `archiveFolder` when it is not empty; each addition is
// logged, a failed one as an error, and the next file follows. The archive
// itself is never one of them.
void addFolder(NuvFileCompressor& zip, const QString& archive, const QDir& folder, const QStringList& filters,
               const char* line, const QString& archiveFolder)
{
    const QFileInfoList files = folder.entryInfoList(filters, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.absoluteFilePath() == archive) {
            continue;
        }
        NUV_LOG("NuvManager", Poco::Message::PRIO_DEBUG) << line << file.fileName().toStdString();
        const bool added = archiveFolder.isEmpty() ? zip.addToZip(file.absoluteFilePath())
                                                   : zip.addToZip(file.absoluteFilePath(), archiveFolder);
        if (!added) {
            NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
                << "Error adding file " << file.fileName().toStdString() << " to zip!";
        }
    }
}

} // namespace

DebugMode::DebugMode(DeviceHandler& handler, QWidget* parent, nuvara::platform::AdminRunner* admin)
    : FunctionalWidget(handler, "Debug mode", parent), _admin(admin),
      _serviceCommandLimit(NuvaraServiceTools::kCommandLimit)
{
    _advancedOnly = 1;
    DebugMode::setupWidget();
    DebugMode::translateUi();
    setInternalConnections(handler);
}

DebugMode::~DebugMode()
{
    // The task ends soon after, on its own; nothing of the block is left to
    // receive its result.
    _stopServiceCommand.request_stop();
}

void DebugMode::setupWidget()
{
    auto* row = new QHBoxLayout;
    mainLayout()->addLayout(row);
    _debugSwitch = new NuvQCheckBox(this, "Enable debug mode");
    _debugSwitch->setObjectName(QStringLiteral("debugModeSwitch"));
    _downloadButton = new QPushButton(this);
    _downloadButton->setObjectName(QStringLiteral("settingButton"));
    row->addWidget(_debugSwitch);
    row->addStretch(1);
    row->addWidget(_downloadButton);
    row->addSpacing(13);
}

void DebugMode::translateUi()
{
    _downloadButton->setText(tr("Download"));
}

void DebugMode::setInternalConnections(DeviceHandler& handler)
{
    // Before the connections: showing the stored state changes nothing.
    _debugSwitch->setChecked(NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled));
    connect(_downloadButton, &QPushButton::clicked, this, &DebugMode::zipLogs);
    connect(_debugSwitch, &QCheckBox::stateChanged, this, &DebugMode::setDebugMode);
    connectSetting(handler, GenericInfos::IT_DebugModeActivatedSettingInfos, true);
}

QString DebugMode::archiveName(const QDateTime& at)
{
    return QString::fromUtf8(BrandIdentity::kSuiteNameFull) + QStringLiteral("-logs-") +
           at.toString(QStringLiteral("yyyy-MM-dd_hhmmss")) + QStringLiteral(".zip");
}

void DebugMode::setDebugMode(int val)
{
    if (_serviceCommand != nullptr) {
        // The switch is disabled meanwhile; the command's end shows its outcome.
        return;
    }
    const bool on = val == Qt::Checked;
    _beforeSwitch = {on, NuvManagerSettings::exists(NuvManagerSettings::LogEnabled),
                     NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled),
                     NuvManagerSettings::exists(NuvManagerSettings::LogLevel),
                     NuvManagerSettings::getIntValue(NuvManagerSettings::LogLevel)};
    NuvManagerSettings::setBoolValue(NuvManagerSettings::LogEnabled, on);
    const int level = on ? kDebugLevel : kOffLevel;
    NuvManagerSettings::setIntValue(NuvManagerSettings::LogLevel, level);
    ManagerEntry::_configureLogs(false);
    showSwitchMessage(false);
    _debugSwitch->setEnabled(false);
    // The command waits for the operator at the administrator's password
    // prompt: on the blocking-task pool, never on the GUI thread. The task
    // uses the runner only, never the block.
    _stopServiceCommand = std::stop_source();
    _serviceCommand = new QFutureWatcher<bool>(this);
    connect(_serviceCommand, &QFutureWatcher<bool>::finished, this, &DebugMode::serviceCommandDone);
    _serviceCommand->setFuture(
        QtConcurrent::run(&blockingTaskPool(), [level, admin = _admin, limit = _serviceCommandLimit,
                                                stop = _stopServiceCommand.get_token()] {
            return NuvaraServiceTools::changeLogLevelNuvService(level, admin, limit, stop);
        }));
}

void DebugMode::serviceCommandDone()
{
    const bool changed = _serviceCommand->result();
    _serviceCommand->deleteLater();
    _serviceCommand = nullptr;
    const bool on = changed ? _beforeSwitch.switchedOn : !_beforeSwitch.switchedOn;
    {
        const QSignalBlocker blocker(_debugSwitch);
        _debugSwitch->setChecked(on);
    }
    _debugSwitch->setEnabled(true);
    if (changed) {
        emit SetDebugModeActivated(NuvVariant(on));
        return;
    }
    // The service kept its level (a refused or unanswered prompt, a failed
    // command): the manager's logging goes back too, so that the switch
    // tells how both log, and the operator is told.
    if (_beforeSwitch.enabledStored) {
        NuvManagerSettings::setBoolValue(NuvManagerSettings::LogEnabled, _beforeSwitch.enabled);
    } else {
        NuvManagerSettings::remove(NuvManagerSettings::LogEnabled);
    }
    if (_beforeSwitch.levelStored) {
        NuvManagerSettings::setIntValue(NuvManagerSettings::LogLevel, _beforeSwitch.level);
    } else {
        NuvManagerSettings::remove(NuvManagerSettings::LogLevel);
    }
    ManagerEntry::_configureLogs(false);
    showSwitchMessage(true);
}

void DebugMode::showSwitchMessage(bool shown)
{
    if (_switchMessage == nullptr) {
        if (!shown) {
            return;
        }
        _switchMessage = new NuvQLabel(this, kSwitchFailed, "DebugMode");
        _switchMessage->setObjectName(QStringLiteral("formError"));
        _switchMessage->setWordWrap(true);
        mainLayout()->addWidget(_switchMessage);
    }
    _switchMessage->setVisible(shown);
}

void DebugMode::GetDebugModeActivated(const GenericInfos& gi)
{
    const auto* setting = dynamic_cast<const BoolSettingInfos*>(&gi);
    if (setting == nullptr) {
        return;
    }
    const QSignalBlocker blocker(_debugSwitch);
    _debugSwitch->setChecked(setting->_value);
}

void DebugMode::zipLogs()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose directory"),
                                                             QStringLiteral("."), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty() || !QDir(chosen).exists()) {
        return;
    }
    const QString archive =
        QFileInfo(QDir(chosen).filePath(archiveName(managerclock::localDateTime()))).absoluteFilePath();
    NuvFileCompressor zip(archive);
    addFolder(zip, archive,
              QDir(QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_LOG))),
              kLogFiles, " add nuvmanager and nuvnotifier log in zip, file : ", QString());
    addFolder(zip, archive,
              QDir(QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG))),
              kLogFiles, " add nuvservice log in zip, file : ", QString());
    addFolder(zip, archive, NuvaraUserTools::getTempFolderPath(), QStringList(),
              " add temporary file in zip, file : ", QString::fromLatin1(kTemporaryFolder));
    zip.close();
}
