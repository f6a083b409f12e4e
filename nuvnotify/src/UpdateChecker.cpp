#include "UpdateChecker.h"

#include "AutomaticUpdateDialogWidget.h"
#include "AutomaticUpdateManager.h"
#include "EventDispatcher.h"
#include "SkippedVersions.h"
#include "SuiteVersion.h"
#include "SystemUpToDateDialogWidget.h"
#include "UpdateDescriptionFetcher.h"
#include "UpdatePopUp.h"
#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/FileDownloadInstallDialogWidget.h>
#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/ProgramLauncher.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvcore/Log.h>

#include <QGuiApplication>
#include <QScreen>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>

#include <climits>

namespace {

constexpr qint64 kDefaultCheckPeriodMs = 86400000;
constexpr qint64 kShortestCheckPeriodMs = 60000;

void log(Poco::Message::Priority priority, const QString& text)
{
    nuvcore::LogMessage("NuvNotify", priority, "updatechecker", __LINE__).log() << text.toStdString();
}

QSettings& settings()
{
    return *Utils::appSettings();
}

// The key reads 1, or true as nuvupdate writes it.
bool isSet(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

UpdateChecker::UpdateChecker(EventDispatcher* dispatcher) : UpdateChecker(dispatcher, Timings()) {}

UpdateChecker::UpdateChecker(EventDispatcher* dispatcher, const Timings& timings, ProgramLauncher* launcher)
    : Manager(dispatcher), _launcher(launcher != nullptr ? launcher : &ProgramLauncher::system()),
      _timings(timings)
{
}

UpdateChecker::~UpdateChecker()
{
    delete _autoUpdateDialog;
    delete _downloadInstallDialog;
    delete _installStatusDialog;
    delete _upToDateDialog;
    delete _dialogFrame;
    delete _autoUpdateManager;
}

void UpdateChecker::init()
{
    auto* settingsTimer = new QTimer(this);
    _checkTimer = new QTimer(this);
    _checkTimer->setSingleShot(true);
    _knownPrinters.clear();
    _popUp = new UpdatePopUp(this);
    _autoUpdateManager = new AutomaticUpdateManager(nullptr);
    _fetcher = new UpdateDescriptionFetcher(this, _timings.descriptionTimeoutMs);

    connect(_autoUpdateManager, &AutomaticUpdateManager::notifyDispatcher, this,
            &UpdateChecker::_sendNotification);
    connect(this, &UpdateChecker::commandReply, _autoUpdateManager,
            &AutomaticUpdateManager::cmdResponseAvailable);
    connect(this, &UpdateChecker::statusReply, _autoUpdateManager,
            &AutomaticUpdateManager::statusResponseAvailable);
    connect(this, &UpdateChecker::scanReply, _autoUpdateManager,
            &AutomaticUpdateManager::scanResponseAvailable);
    connect(_popUp, &UpdatePopUp::updateButtonClicked, this, &UpdateChecker::_onPopUpUpdateButtonClicked);
    connect(_popUp, &UpdatePopUp::laterButtonClicked, this, &UpdateChecker::_onPopUpLaterButtonClicked);
    connect(_popUp, &UpdatePopUp::ignoreButtonClicked, this, &UpdateChecker::_onPopUpIgnoreButtonClicked);
    connect(_popUp, &UpdatePopUp::popUpClosed, this, &UpdateChecker::_onPopUpClose);
    connect(settingsTimer, &QTimer::timeout, this, &UpdateChecker::_refreshSettings);
    connect(_checkTimer, &QTimer::timeout, this, &UpdateChecker::_startCheckUpdate);

    settingsTimer->start(_timings.settingsRefreshMs);
    _refreshSettings();
    _checkTimer->start(static_cast<int>(std::min<qint64>(_checkPeriod, INT_MAX)));
    QTimer::singleShot(_timings.firstCheckMs, Qt::CoarseTimer, this, &UpdateChecker::_startCheckUpdate);
}

void UpdateChecker::updatePrintersInfo(PrinterInfoMap const& printers)
{
    const QStringList known = _knownPrinters.keys();
    for (const QString& name : known) {
        // A printer missing from one poll (a failed poll announces none, a
        // service restart lists them again) keeps its skip lists.
        if (!printers.contains(name)) {
            _knownPrinters.remove(name);
        }
    }
    for (auto it = printers.cbegin(); it != printers.cend(); ++it) {
        if (it.value() != nullptr && !_knownPrinters.contains(it.key())) {
            _knownPrinters.insert(it.key(), it.value());
        }
    }
}

void UpdateChecker::updateSendCmdResponse(QString const& response)
{
    _cmdAnswer = response;
    ++_cmdAnswers;
    emit cmdResponseAvailable();
    if (_autoUpdateManager != nullptr) {
        emit commandReply(response);
    }
}

void UpdateChecker::updateSendStatusResponse(QString const& response)
{
    _statusAnswer = response;
    emit statusResponseAvailable();
    if (_autoUpdateManager != nullptr) {
        emit statusReply(response);
    }
}

void UpdateChecker::updateSendScanResponse(QString const& response)
{
    _scanAnswer = response;
    ++_scanAnswers;
    emit scanResponseAvailable();
    if (_autoUpdateManager != nullptr) {
        emit scanReply(response);
    }
}

void UpdateChecker::_sendNotification(NotificationEvent event, QString a, QString b)
{
    if (event == STATUS_REQUEST) {
        _requestPrinter = a;
    } else if (event == SEND_COMMAND_REQUEST) {
        _requestPrinter = a;
        _requestCommand = b;
    } else {
        return;
    }
    _dispatcher->notify(this, event);
}

bool UpdateChecker::_checkRequested() const
{
    return isSet(settings().value("AutoUpdate/CheckForUpdates", 0));
}

void UpdateChecker::_writeCheckRequested(int value)
{
    settings().setValue("AutoUpdate/CheckForUpdates", value);
    Utils::syncAppSettings();
}

void UpdateChecker::_refreshSettings()
{
    Utils::syncAppSettings();
    _updateCheckLink =
        settings()
            .value("CheckUpdate/updateCheckLink", UpdateDescription::defaultCheckLink(BrandIdentity::kType))
            .toString();
    _checkPeriod = settings().value("CheckUpdate/timeForNextCheck", kDefaultCheckPeriodMs).toLongLong();
    if (_checkPeriod < kShortestCheckPeriodMs) {
        _checkPeriod = kDefaultCheckPeriodMs;
    }
    _enableNotification = settings().value("EnableNotification", true).toBool();
    if (isSet(settings().value("AutoUpdate/TimerAfterUpdateDetected", 0))) {
        settings().setValue("AutoUpdate/TimerAfterUpdateDetected", 0);
        Utils::syncAppSettings();
        _updateInProgress = false;
        _checkTimer->start(static_cast<int>(std::min<qint64>(_checkPeriod, INT_MAX)));
    }
    if (_checkRequested() && !_checking) {
        _checkTimer->stop();
        _startCheckUpdate();
    }
}

void UpdateChecker::_resetCheck()
{
    _checkTimer->start(static_cast<int>(std::min<qint64>(_checkPeriod, INT_MAX)));
    _updateOrder = 1;
    _currentUpdateType = UPDATE_NONE;
}

void UpdateChecker::_startCheckUpdate()
{
    if (_updateInProgress) {
        return;
    }
    if (_checking) {
        _checkPending = true;
        return;
    }
    _popUp->closePopUp();
    _autoUpdateManager->clearUpdateTypes();
    _checking = true;
    do {
        _checkPending = false;
        _checkUpdate();
    } while (_checkPending && !_updateInProgress);
    _checking = false;
}

bool UpdateChecker::_updatesFound() const
{
    return _autoUpdateManager->kvdUpdate() || !_autoUpdateManager->printersUpdateInfos().isEmpty();
}

void UpdateChecker::_checkUpdate()
{
    for (;;) {
        const QList<UpdateComponent> components =
            UpdateDescription::parse(_fetcher->fetch(QUrl(_updateCheckLink)));
        if (components.isEmpty()) {
            _resetCheck();
            _writeCheckRequested(0);
            return;
        }
        Utils::syncAppSettings();
        if (const UpdateComponent* component =
                UpdateDescription::componentOfStage(components, _updateOrder)) {
            _checkUpdateType(*component);
            if (_updateInProgress) {
                return;
            }
            ++_updateOrder;
            continue;
        }
        // No component of this stage: the check is over.
        const bool requested = _checkRequested();
        if (_updatesFound() && requested) {
            _onPopUpUpdateButtonClicked();
            _writeCheckRequested(0);
        } else if (_updatesFound() && _enableNotification) {
            _updatePopUpUi();
            _popUp->showPopUp();
        } else if (_updatesFound()) {
            _resetCheck();
        } else if (requested) {
            _showUpToDateDialog();
            _writeCheckRequested(0);
        } else {
            _resetCheck();
            _writeCheckRequested(0);
        }
        return;
    }
}

void UpdateChecker::_checkUpdateType(const UpdateComponent& component)
{
    const QString& type = component.type;
    const UpdateType updateType = UpdateDescription::updateTypeOf(type);
    if (updateType == UPDATE_NONE) {
        log(Poco::Message::PRIO_DEBUG, "[AutoUpdate] update type ignored " + type);
        return;
    }
    if (updateType == UPDATE_KVD) {
        if (QSysInfo::currentCpuArchitecture() == QLatin1String("i386")) {
            log(Poco::Message::PRIO_WARNING,
                "[AutoUpdate] Current OS Arch is x86, software suite update disabled !");
            return;
        }
        log(Poco::Message::PRIO_DEBUG, "[AutoUpdate] found update type " + type);
        _currentUpdateType = UPDATE_KVD;
        _device = type;
    } else {
        log(Poco::Message::PRIO_DEBUG, "[AutoUpdate] found update type " + type);
        if (updateType != UPDATE_LAMINATOR_1) {
            _currentUpdateType = updateType;
            _device = component.device;
        }
    }
    _version = component.version;
    _changeLog = component.changeLog;
    _file = component.file;
    _sha1 = component.sha1;
    if (updateType == UPDATE_KVD) {
        _checkSoftwareUpdate();
        return;
    }
    // The printers as they are now: a poll during a wait may change the table.
    const PrinterInfoMap printers = _knownPrinters;
    for (const PrinterInfoPtr& printer : printers) {
        switch (updateType) {
        case UPDATE_PRINTER:
        case UPDATE_INTERMEDIATE_PRINTER:
            _checkPrinterFirmUpdate(*printer);
            break;
        case UPDATE_LCD:
            _checkLCDFirmUpdate(*printer);
            break;
        case UPDATE_LCD_RESOURCES:
            _checkLCDResourcesFirmUpdate(*printer);
            break;
        case UPDATE_LAMINATOR_1:
            _checkLaminatorFirmUpdate(*printer, UPDATE_LAMINATOR_1);
            if (!_updateInProgress) {
                _checkLaminatorFirmUpdate(*printer, UPDATE_LAMINATOR_2);
            }
            break;
        default:
            break;
        }
        if (_updateInProgress) {
            return;
        }
    }
}

void UpdateChecker::_checkSoftwareUpdate()
{
    if (SkippedVersions::contains(SkippedVersions::suiteKey(), _version)) {
        return;
    }
    if (SuiteVersion::isNewer(_version) && _autoUpdateManager != nullptr) {
        _autoUpdateManager->addInfosKVD(true, _version, _changeLog, _file, _sha1);
    }
}

void UpdateChecker::_updatePopUpUi()
{
    Ui::UpdatePopUp* ui = _popUp->getUi();
    ui->updateButton->setObjectName("updateButton");
    ui->updateButton->setProperty("highlight", true);
    ui->laterButton->setObjectName("laterButton");
    ui->laterButton->setProperty("highlight", false);
    ui->ignoreButton->setObjectName("cancelButton");
    ui->ignoreButton->setProperty("highlight", false);
    const QFontMetrics metrics(QFont(":/fonts/Poppins-Bold.ttf"));
    ui->printerName->setText(
        metrics.elidedText(ui->printerName->text(), Qt::ElideRight, ui->printerName->width()));
    _popUp->setButtonHighlight();
}

void UpdateChecker::_onPopUpLaterButtonClicked()
{
    _popUp->closePopUp();
    _updateInProgress = false;
    _checkTimer->start(static_cast<int>(std::min<qint64>(_checkPeriod, INT_MAX)));
}

void UpdateChecker::_onPopUpIgnoreButtonClicked()
{
    _popUp->closePopUp();
    const QHash<QString, PrinterUpdateInfos*>& table = _autoUpdateManager->printersUpdateInfos();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        for (int type = UPDATE_PRINTER; type <= UPDATE_INTERMEDIATE_PRINTER; ++type) {
            const QString version = it.value()->getVersionFW(static_cast<UpdateType>(type));
            if (!version.isEmpty()) {
                SkippedVersions::add(
                    SkippedVersions::printerKey(it.key(), UpdateDescription::skipKindOf(type)), version);
            }
        }
    }
    if (_autoUpdateManager->kvdUpdate() && !_autoUpdateManager->kvdVersion().isEmpty()) {
        SkippedVersions::add(SkippedVersions::suiteKey(), _autoUpdateManager->kvdVersion());
    }
    Utils::syncAppSettings();
    _autoUpdateManager->empty();
    _autoUpdateManager->setKvdUpdate(false);
    _updateInProgress = false;
    _checkTimer->start(static_cast<int>(std::min<qint64>(_checkPeriod, INT_MAX)));
}

void UpdateChecker::_onPopUpClose()
{
    _popUp->hide();
}

void UpdateChecker::centerWindowedDLG(WindowedDialog* frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (frame == nullptr || screens.isEmpty()) {
        return;
    }
    const QRect screen = screens.first()->geometry();
    frame->move((screen.width() - frame->width()) / 2, (screen.height() - frame->height()) / 2);
}

WindowedDialog* UpdateChecker::_newDialogFrame()
{
    auto* frame = new WindowedDialog(this, true, false, false, false);
    frame->setModal(true);
    frame->setAttribute(Qt::WA_TranslucentBackground);
    frame->setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    frame->setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                          Qt::WindowStaysOnTopHint);
    return frame;
}

void UpdateChecker::_onPopUpUpdateButtonClicked()
{
    _popUp->closePopUp();
    if (_autoUpdateDialog != nullptr) {
        return;
    }
    _dropDialogs();
    _autoUpdateDialog = new AutomaticUpdateDialogWidget(
        _autoUpdateManager->kvdUpdate(), _autoUpdateManager->kvdVersion(), _autoUpdateManager->kvdDetails(),
        _autoUpdateManager->printersUpdateInfos().values());
    _dialogFrame = _newDialogFrame();
    _dialogFrame->addWidget(_autoUpdateDialog);
    connect(_autoUpdateDialog, &AutomaticUpdateDialogWidget::installUpdates, this,
            &UpdateChecker::_launchAutomaticUpdateProcess, Qt::QueuedConnection);
    connect(_autoUpdateDialog, &AutomaticUpdateDialogWidget::closeAutoUpdateDialog, this,
            &UpdateChecker::_closeAutomaticUpdateDialog, Qt::QueuedConnection);
    connect(_autoUpdateDialog, &AutomaticUpdateDialogWidget::selectUpdateKVD, _autoUpdateManager,
            &AutomaticUpdateManager::updateKVD);
    centerWindowedDLG(_dialogFrame);
    _updateInProgress = true;
    _dialogFrame->show();
    _dialogFrame->raise();
    _dialogFrame->setFocus();
}

void UpdateChecker::_showUpToDateDialog()
{
    if (_upToDateDialog != nullptr) {
        return;
    }
    _dropDialogs();
    _upToDateDialog = new SystemUpToDateDialogWidget();
    _dialogFrame = _newDialogFrame();
    _dialogFrame->addWidget(_upToDateDialog);
    connect(_upToDateDialog, &SystemUpToDateDialogWidget::okPressed, this,
            &UpdateChecker::_closeAutomaticUpdateDialog, Qt::QueuedConnection);
    centerWindowedDLG(_dialogFrame);
    _dialogFrame->show();
    _dialogFrame->raise();
    _dialogFrame->setFocus();
}

void UpdateChecker::_launchAutomaticUpdateProcess()
{
    _updateInProgress = true;
    _dialogFrame->hide();
    _dialogFrame->removeWidget(_autoUpdateDialog);
    _autoUpdateDialog->hide();
    // Reached through a queued connection: no signal of the dialog is running.
    delete _autoUpdateDialog;
    _autoUpdateDialog = nullptr;

    _downloadInstallDialog = new FileDownloadInstallDialogWidget();
    connect(_autoUpdateManager, &AutomaticUpdateManager::currentDownload, _downloadInstallDialog,
            &FileDownloadInstallDialogWidget::updateCurrentDownload);
    connect(_autoUpdateManager, &AutomaticUpdateManager::currentInstall, _downloadInstallDialog,
            &FileDownloadInstallDialogWidget::updateCurrentInstall);
    _dialogFrame->addWidget(_downloadInstallDialog);
    _dialogFrame->show();
    centerWindowedDLG(_dialogFrame);

    _autoUpdateManager->collectAndInstallFiles();

    _dialogFrame->hide();
    _dialogFrame->removeWidget(_downloadInstallDialog);
    _downloadInstallDialog->hide();
    delete _downloadInstallDialog;
    _downloadInstallDialog = nullptr;

    if (_autoUpdateManager->kvdUpdate() && _autoUpdateManager->kvdDownloaded()) {
        const QString updater =
            QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVUPDATE_BIN));
        QString package = AutomaticUpdateManager::localFilePath(_autoUpdateManager->kvdFilePath());
        package.replace('\\', '/');
        const QString version = _autoUpdateManager->kvdVersion();
        _closeAutomaticUpdateDialog();
        const bool started = _launcher->startDetached(updater, {version, package});
        log(started ? Poco::Message::PRIO_DEBUG : Poco::Message::PRIO_ERROR,
            started ? "[AutoUpdate] update process started: " + updater
                    : "[AutoUpdate] Error executing update process ! " + updater);
        // The updater reports its end through the preferences.
        _updateInProgress = true;
        return;
    }
    _installStatusDialog =
        new InstallStatusDialogWidget(_autoUpdateManager->kvdUpdate(), -1, _autoUpdateManager->kvdVersion(),
                                      QString(), _autoUpdateManager->printersUpdateInfos().values());
    connect(_installStatusDialog, &InstallStatusDialogWidget::done, this,
            &UpdateChecker::_closeAutomaticUpdateDialog, Qt::QueuedConnection);
    _dialogFrame->addWidget(_installStatusDialog);
    _dialogFrame->show();
    centerWindowedDLG(_dialogFrame);
}

void UpdateChecker::_dropDialogs()
{
    if (_dialogFrame != nullptr) {
        _dialogFrame->close();
    }
    // Each dialog goes before the frame that may hold it.
    delete _autoUpdateDialog;
    _autoUpdateDialog = nullptr;
    delete _downloadInstallDialog;
    _downloadInstallDialog = nullptr;
    delete _installStatusDialog;
    _installStatusDialog = nullptr;
    delete _upToDateDialog;
    _upToDateDialog = nullptr;
    if (_dialogFrame != nullptr) {
        _dialogFrame->deleteLater();
        _dialogFrame = nullptr;
    }
}

void UpdateChecker::_closeAutomaticUpdateDialog()
{
    _dropDialogs();
    _autoUpdateManager->empty();
    if (_autoUpdateManager->kvdUpdate() && _autoUpdateManager->kvdDownloaded()) {
        return;
    }
    _updateInProgress = false;
    _resetCheck();
}
