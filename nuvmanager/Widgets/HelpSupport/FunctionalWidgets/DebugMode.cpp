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
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <iterator>
#include <system_error>

// A line of the manager's log: DEBUG_MODE_LOG(PRIO_DEBUG) << "text";
#define DEBUG_MODE_LOG(priority) NUV_LOG("NuvManager", Poco::Message::priority)

namespace {

// The levels of the switch: debug, and off.
constexpr int kDebugLevel = 7;
constexpr int kOffLevel = 0;
// The log files of a log folder.
const QStringList kLogFiles{QStringLiteral("*.log*")};
// The archive folder of the driver's files and log lines.
constexpr const char* kDriverFolder = "driver";
// The entry of the driver's lines of CUPS's error log, and how they begin
// after cupsd's prefix ("D [date] [Job 12] "): the filter's and the back
// end's tags. (cupsd's own lines that quote a driver line, such as the
// job's state message, hold the tag elsewhere.)
constexpr const char* kDriverLogEntry = "driver/cups-error_log";
constexpr const char* kDriverLogTags[] = {"] [NUVARA RASTER] ", "] [NUVARA MONITOR] "};
// CUPS's name of its older, rotated error log: the log's path and this.
constexpr const char* kRotatedLogSuffix = ".O";
// At most this much of the driver's lines goes into the archive, the newest.
constexpr qint64 kMaxDriverLogBytes = 64 * 1024 * 1024;

// Whether there is something at `path` to read: false, silently, when there
// is nothing (the driver did not write it); false after an error line when
// it cannot be looked at or is no regular file.
bool isThere(const QString& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path.toStdString(), error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return false;
    }
    if (error) {
        DEBUG_MODE_LOG(PRIO_ERROR) << "Cannot read file " << path.toStdString() << ": " << error.message();
        return false;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        DEBUG_MODE_LOG(PRIO_ERROR) << "Cannot read file " << path.toStdString() << ": not a regular file";
        return false;
    }
    return true;
}

// Opens `file` for reading; false after an error line when it cannot be.
bool openForReading(QFile& file)
{
    if (file.open(QIODevice::ReadOnly)) {
        return true;
    }
    DEBUG_MODE_LOG(PRIO_ERROR) << "Cannot read file " << file.fileName().toStdString() << ": "
                               << file.errorString().toStdString();
    return false;
}

// Adds `data` as the entry `name`; false after an error line (naming
// `fileName`) when the archive did not take it.
bool addData(NuvFileCompressor& zip, const QString& name, const QByteArray& data, const QString& fileName)
{
    if (zip.isWritable()) {
        zip.addFile(name, data);
    }
    if (!zip.isWritable() || zip.status() != QZipWriter::NoError) {
        DEBUG_MODE_LOG(PRIO_ERROR) << "Error adding file " << fileName.toStdString() << " to zip!";
        return false;
    }
    return true;
}
// The switch's message when the service's command failed.
constexpr const char* kSwitchFailed =
    "Debug mode was not changed: the service's log level could not be set. It needs administrator "
    "rights, which were refused or not given in time.";

// Adds the files of `folder` that match `filters` (every file without
// filters) at the archive's root; each addition is logged, a failed one as
// an error, and the next file follows. The archive itself is never one of
// them. The number added.
int addFolder(NuvFileCompressor& zip, const QString& archive, const QDir& folder, const QStringList& filters,
              const char* line)
{
    int added = 0;
    const QFileInfoList files = folder.entryInfoList(filters, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.absoluteFilePath() == archive) {
            continue;
        }
        DEBUG_MODE_LOG(PRIO_DEBUG) << line << file.fileName().toStdString();
        if (zip.addToZip(file.absoluteFilePath())) {
            ++added;
        } else {
            DEBUG_MODE_LOG(PRIO_ERROR) << "Error adding file " << file.fileName().toStdString() << " to zip!";
        }
    }
    return added;
}

// Adds the driver's files of CUPS's temporary folder under "driver"; only
// its own: the folder holds other users' job files too. The number added.
int addDriverFiles(NuvFileCompressor& zip)
{
    int added = 0;
    for (const QString& path : NuvaraUserTools::getDriverFiles()) {
        if (!isThere(path)) {
            continue;
        }
        const QString name = QFileInfo(path).fileName();
        DEBUG_MODE_LOG(PRIO_DEBUG) << " add temporary file in zip, file : " << name.toStdString();
        QFile file(path);
        if (!openForReading(file)) {
            continue;
        }
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            DEBUG_MODE_LOG(PRIO_ERROR)
                << "Cannot read file " << path.toStdString() << ": " << file.errorString().toStdString();
            continue;
        }
        if (addData(zip, QString::fromLatin1(kDriverFolder) + QLatin1Char('/') + name, data, name)) {
            ++added;
        }
    }
    return added;
}

bool isDriverLine(const QByteArray& line)
{
    return std::any_of(std::begin(kDriverLogTags), std::end(kDriverLogTags),
                       [&line](const char* tag) { return line.contains(tag); });
}

// Adds the driver's lines of CUPS's error log, the rotated log's first, as
// one entry under "driver", when at least one of the logs could be read.
// The number added (0 or 1).
int addDriverLogLines(NuvFileCompressor& zip)
{
    const QString log = NuvaraUserTools::getCupsErrorLogPath();
    if (log.isEmpty()) {
        DEBUG_MODE_LOG(PRIO_DEBUG)
            << " CUPS logs to syslog or to its standard error: no driver lines of its error log in zip";
        return 0;
    }
    std::deque<QByteArray> lines;
    qint64 bytes = 0;
    bool cut = false;
    bool read = false;
    for (const QString& path : {log + QLatin1String(kRotatedLogSuffix), log}) {
        if (!isThere(path)) {
            continue;
        }
        DEBUG_MODE_LOG(PRIO_DEBUG) << " add driver lines of the CUPS error log in zip, file : "
                                   << path.toStdString();
        QFile file(path);
        if (!openForReading(file)) {
            continue;
        }
        while (!file.atEnd()) {
            QByteArray line = file.readLine();
            if (line.isEmpty() && file.error() != QFileDevice::NoError) {
                break;
            }
            if (!isDriverLine(line)) {
                continue;
            }
            if (!line.endsWith('\n')) {
                line += '\n';
            }
            bytes += line.size();
            lines.push_back(std::move(line));
            while (bytes > kMaxDriverLogBytes) {
                bytes -= lines.front().size();
                lines.pop_front();
                cut = true;
            }
        }
        if (file.error() != QFileDevice::NoError) {
            DEBUG_MODE_LOG(PRIO_ERROR) << "Cannot read file " << path.toStdString()
                                       << " to its end: " << file.errorString().toStdString();
        }
        read = true;
    }
    if (!read) {
        return 0;
    }
    if (cut) {
        DEBUG_MODE_LOG(PRIO_WARNING) << "The driver's lines of the CUPS error log exceed "
                                     << kMaxDriverLogBytes << " bytes: only the newest are in zip";
    }
    QByteArray data;
    data.reserve(bytes);
    for (const QByteArray& line : lines) {
        data += line;
    }
    return addData(zip, QString::fromLatin1(kDriverLogEntry), data, QFileInfo(log).fileName()) ? 1 : 0;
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
    writeArchive(QDir(chosen).filePath(archiveName(managerclock::localDateTime())));
}

bool DebugMode::writeArchive(const QString& archivePath)
{
    const QString archive = QFileInfo(archivePath).absoluteFilePath();
    int added = 0;
    {
        NuvFileCompressor zip(archive);
        added += addFolder(
            zip, archive,
            QDir(QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_LOG))),
            kLogFiles, " add nuvmanager and nuvnotifier log in zip, file : ");
        added += addFolder(
            zip, archive,
            QDir(QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG))),
            kLogFiles, " add nuvservice log in zip, file : ");
        added += addDriverFiles(zip);
        added += addDriverLogLines(zip);
        zip.close();
        if (zip.status() != QZipWriter::NoError || !QFileInfo(archive).isFile()) {
            DEBUG_MODE_LOG(PRIO_ERROR)
                << "The log archive " << archive.toStdString() << " could not be written";
            return false;
        }
    }
    DEBUG_MODE_LOG(PRIO_INFORMATION) << "Log archive " << archive.toStdString() << " written with " << added
                                     << " files";
    return true;
}
