#include "DebugMode.h"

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

namespace {

// The levels of the switch: debug, and off.
constexpr int kDebugLevel = 7;
constexpr int kOffLevel = 0;
// The log files of a log folder.
const QStringList kLogFiles{QStringLiteral("*.log*")};
// The archive folder of the temporary files.
constexpr const char* kTemporaryFolder = "driver";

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
    : FunctionalWidget(handler, "Debug mode", parent), _admin(admin)
{
    _advancedOnly = 1;
    DebugMode::setupWidget();
    DebugMode::translateUi();
    setInternalConnections(handler);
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
    const bool on = val == Qt::Checked;
    NuvManagerSettings::setBoolValue(NuvManagerSettings::LogEnabled, on);
    const int level = on ? kDebugLevel : kOffLevel;
    NuvManagerSettings::setIntValue(NuvManagerSettings::LogLevel, level);
    ManagerEntry::_configureLogs(false);
    NuvaraServiceTools::changeLogLevelNuvService(level, _admin);
    emit SetDebugModeActivated(NuvVariant(on));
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
