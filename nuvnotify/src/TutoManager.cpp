#include "TutoManager.h"

#include "PopUp.h"
#include "PrinterPictures.h"
#include "ReminderDate.h"
#include "TutoPopUp.h"
#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/Globals.h>
#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLauncher.h>
#include <nuvcommon/Utils.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr const char* kLaunchTutoAtStart = "Tutorial/LaunchTutoAtStart";
constexpr const char* kReminderInterval = "Tutorial/ReminderInterval";
constexpr const char* kReminderStartTime = "Tutorial/ReminderStartTime";
constexpr const char* kLaunchColorPresets = "ColorPresets/LaunchTutoPopUp";
constexpr const char* kShowPopUp = "Tutorial/ShowPopUp";
constexpr const char* kClosePopUp = "Tutorial/ClosePopUp";
constexpr const char* kColorPresetsModel = "Nuvara Brisca";

QSettings& settings()
{
    return *Utils::appSettings();
}

} // namespace

TutoManager::TutoManager(EventDispatcher* dispatcher, ProgramLauncher* launcher)
    : Manager(dispatcher), _launcher(launcher != nullptr ? launcher : &ProgramLauncher::system()),
      _now([] { return QDateTime::currentDateTime(); }), _helpBaseUrl(kHelpBaseUrl)
{
}

void TutoManager::init(int settingsRefreshMs, int checkIntervalMs)
{
    auto* settingsTimer = new QTimer(this);
    _checkTimer = new QTimer(this);
    _checkIntervalMs = checkIntervalMs;
    _tutoPopUp = new TutoPopUp(this);
    _popUp = new PopUp(this);
    connect(_tutoPopUp, &TutoPopUp::discoverButtonClicked, this, &TutoManager::_onPopUpDiscoverButtonClicked);
    connect(_tutoPopUp, &TutoPopUp::laterButtonClicked, this, &TutoManager::_onPopUpLaterButtonClicked);
    connect(_tutoPopUp, &TutoPopUp::ignoreButtonClicked, this, &TutoManager::_onPopUpIgnoreButtonClicked);
    connect(_tutoPopUp, &TutoPopUp::popUpClosed, this, &TutoManager::_onPopUpClose);
    connect(settingsTimer, &QTimer::timeout, this, &TutoManager::_refreshSettings);
    connect(_checkTimer, &QTimer::timeout, this, &TutoManager::_checkStartTuto);
    settingsTimer->start(settingsRefreshMs);
    _checkTimer->start(_checkIntervalMs);
    _refreshSettings();
}

bool TutoManager::checkTimerActive() const
{
    return _checkTimer != nullptr && _checkTimer->isActive();
}

void TutoManager::updatePrintersInfo(PrinterInfoMap const& printers)
{
    const QStringList known = _printersInfo.keys();
    for (const QString& id : known) {
        if (!printers.contains(id)) {
            _printersInfo.remove(id);
        }
    }
    for (auto it = printers.cbegin(); it != printers.cend(); ++it) {
        const PrinterInfoPtr& info = it.value();
        if (info == nullptr) {
            continue;
        }
        if (!_printersInfo.contains(it.key())) {
            _printersInfo.insert(it.key(), KnownPrinter{info->getDisplayName(), info->getModel(),
                                                        info->getMajorState(), info->getMinorState()});
            continue;
        }
        KnownPrinter& kept = _printersInfo[it.key()];
        if (kept.minorState != info->getMinorState()) {
            kept.majorState = info->getMajorState();
            kept.minorState = info->getMinorState();
        }
    }
}

qint64 TutoManager::daysSince(const QString& startTime) const
{
    return ReminderDate::daysBetween(startTime, _now());
}

bool TutoManager::_checkPrinterReady(const KnownPrinter& info, const QString& model)
{
    _readyPrinterName.clear();
    _readyPrinterModel.clear();
    const QString selected =
        NuvManagerSettings::getStringValue(NuvManagerSettings::TutorialSelectedDevice, QString());
    const auto chosen = _printersInfo.constFind(selected);
    if (!selected.isEmpty() && chosen != _printersInfo.constEnd() &&
        chosen->majorState == nuvcore::type::READY && chosen->minorState == nuvcore::type::PRINTER_READY) {
        _readyPrinterName = chosen.key();
        _readyPrinterModel = chosen->model;
    } else if (info.minorState == nuvcore::type::PRINTER_READY && info.majorState == nuvcore::type::READY &&
               (model.isEmpty() || info.model == model)) {
        _readyPrinterName = info.displayName;
        _readyPrinterModel = info.model;
    }
    return !_readyPrinterName.isEmpty() && !_readyPrinterModel.isEmpty();
}

bool TutoManager::_anyPrinterReady(const QString& model)
{
    bool ready = false;
    for (const KnownPrinter& info : std::as_const(_printersInfo)) {
        ready = _checkPrinterReady(info, model);
        if (ready) {
            break;
        }
    }
    return ready;
}

void TutoManager::_restart()
{
    _checkTimer->start(_checkIntervalMs);
}

void TutoManager::_checkStartTuto()
{
    Utils::syncAppSettings();
    if (settings().value(kLaunchTutoAtStart, 1).toInt() == 1) {
        const bool ready = _anyPrinterReady(QString());
        const int interval = settings().value(kReminderInterval, 0).toInt();
        const qint64 days = daysSince(settings().value(kReminderStartTime, QString()).toString());
        bool offer = false;
        switch (interval) {
        case 0:
            offer = ready;
            break;
        case 1:
            offer = ready && days > 0;
            break;
        case 7:
            offer = ready && days > 6;
            break;
        default:
            return;
        }
        if (offer && !_tutoPopUpShown) {
            _showInvitation();
        } else {
            _restart();
        }
        return;
    }
    if (!settings().value(kLaunchColorPresets, false).toBool()) {
        _checkTimer->stop();
        return;
    }
    if (_printersInfo.isEmpty()) {
        _restart();
        return;
    }
    if (_anyPrinterReady(kColorPresetsModel) && !_tutoPopUpShown) {
        _tutoType = 1;
        _showInvitation();
    } else {
        _restart();
    }
}

void TutoManager::_showInvitation()
{
    _updateTutoPopUpUi();
    _tutoPopUp->showPopUp();
    _tutoPopUpShown = true;
}

void TutoManager::_updateTutoPopUpUi()
{
    Ui::TutoPopUp* ui = _tutoPopUp->getUi();
    _tutoPopUp->hideButtons();
    if (_tutoType == 1) {
        ui->ignoreButton->show();
        ui->printerName->setText(tr("QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle"));
        ui->popUpDescription->setText(tr("QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl"));
        ui->popUpTitle->hide();
    } else {
        ui->printerName->setText(tr("QVL2_Notifier_Tutorial_DiscoverTitle"));
        ui->popUpTitle->setText(tr("QVL2_Notifier_Tutorial_DiscoverSubtitle"));
        ui->popUpDescription->setText(tr("QVL2_Notifier_Tutorial_DiscoverLbl%1").arg(BrandIdentity::kName));
        ui->popUpTitle->show();
        const int interval = settings().value(kReminderInterval, 0).toInt();
        if (interval == 0 || interval == 1) {
            ui->laterButton->show();
        } else if (interval == 7) {
            ui->ignoreButton->show();
        }
    }
    const QString picture = PrinterPictures::invitationPicture(_readyPrinterModel);
    _invitationPicture = picture;
    ui->popUpImage->setPixmap(
        QPixmap(picture).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TutoManager::_endInvitation()
{
    _tutoPopUp->closePopUp();
    _tutoPopUpShown = false;
}

void TutoManager::_onPopUpDiscoverButtonClicked()
{
    const QString manager = QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_BIN));
    _launcher->startDetached(manager, {"-s", "-o", _tutoType == 1 ? "-c" : "-t"});
    if (_tutoType == 1) {
        settings().remove(kLaunchColorPresets);
    } else {
        settings().setValue(kLaunchTutoAtStart, 0);
    }
    Utils::syncAppSettings();
    _endInvitation();
}

void TutoManager::_onPopUpLaterButtonClicked()
{
    _endInvitation();
    const int interval = settings().value(kReminderInterval, 0).toInt();
    if (interval == 0) {
        settings().setValue(kReminderInterval, 1);
        settings().setValue(kReminderStartTime, _now().toString(ReminderDate::kFormat));
    } else if (interval == 1) {
        settings().setValue(kReminderInterval, 7);
    }
    Utils::syncAppSettings();
}

void TutoManager::_onPopUpIgnoreButtonClicked()
{
    _endInvitation();
    if (_tutoType == 1) {
        settings().remove(kLaunchColorPresets);
    } else {
        settings().setValue(kLaunchTutoAtStart, 0);
    }
    Utils::syncAppSettings();
}

void TutoManager::_onPopUpClose()
{
    _tutoPopUp->hide();
}

void TutoManager::_refreshSettings()
{
    Utils::syncAppSettings();
    if (settings().value(kShowPopUp, false).toBool()) {
        if (_readyPrinterModel.isEmpty()) {
            for (const KnownPrinter& info : std::as_const(_printersInfo)) {
                _checkPrinterReady(info, QString());
                if (!_readyPrinterModel.isEmpty()) {
                    break;
                }
            }
        }
        _updatePopUpUi();
        _popUp->showPopUp();
        settings().remove(kShowPopUp);
        Utils::syncAppSettings();
    }
    if (settings().value(kClosePopUp, false).toBool()) {
        _popUp->closePopUp();
        _readyPrinterModel.clear();
        _readyPrinterName.clear();
        settings().remove(kClosePopUp);
        Utils::syncAppSettings();
    }
}

void TutoManager::_updatePopUpUi()
{
    const auto event = nuvcore::type::DEF_RIBBON_ENDED;
    const QString language = NuvManagerSettings::getStringValue(NuvManagerSettings::Language);
    const QString link = QString("<a href=\"%1%2-220-%3\" style=\"color:#333333;text-decoration:none;\">")
                             .arg(_helpBaseUrl, Globals::urlPrefix(event, _readyPrinterModel),
                                  languageCodes().value(language));
    Ui::PopUp* ui = _popUp->getUi();
    ui->printerName->setText(Utils::handleDeviceDispName(_readyPrinterName));
    ui->timestamp->setText(tr("Now"));
    ui->minorStateTitle->setText(Globals::minorStateMessage(event));
    QString description = Globals::ueDescriptionMessage(event);
    if (description.contains("%1")) {
        description = description.arg(link);
    }
    ui->popUpDescription->setText(description);
    ui->popUpImage->setPixmap(
        QPixmap(":/images/printers/" + Globals::ueImageName(event, _readyPrinterModel)));
    _popUp->setPopUpType(1);
    ui->cancelButton->show();
    ui->helpButton->show();
    ui->retryButton->hide();
    ui->okButton->hide();
    _popUp->setButtonHighlight();
}
