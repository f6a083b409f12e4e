#include "PopUpManager.h"

#include "EventDispatcher.h"
#include "PopUp.h"
#include "UnexpectedEventUserAction.h"
#include <nuvcommon/Globals.h>
#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>

#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kTimestampRefreshMs = 1000;
constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kSecondsPerMinute = 60;

nuvcore::type::DeviceMinorStateEnum eventStateOf(const PrinterInfo& info)
{
    return minorStateOf(info.getUnexpectedEvent());
}

bool offersNoHelp(const QString& model)
{
    return model == QLatin1String("Nuvara QTX300") || model == QLatin1String("Nuvara QTX200");
}

} // namespace

PopUpManager::PopUpManager(EventDispatcher* dispatcher) : Manager(dispatcher), _helpBaseUrl(kHelpBaseUrl) {}

PopUpManager::~PopUpManager() = default;

void PopUpManager::init(int settingsRefreshMs)
{
    _timestampTimer = new QTimer(this);
    auto* settingsTimer = new QTimer(this);
    _popUp = new PopUp(this);
    _currentPrinterInfo.reset();
    _userAction.reset();
    _notificationsEnabled = true;

    connect(this, &PopUpManager::unexpectedEventsUpdated, this, &PopUpManager::_unexpectedEventsHaveChanged);
    connect(_popUp, &PopUp::helpButtonClicked, this, &PopUpManager::_onPopUpHelpButtonClicked);
    connect(_popUp, &PopUp::retryButtonClicked, this, &PopUpManager::_onPopUpRetryButtonClicked);
    connect(_popUp, &PopUp::cancelButtonClicked, this, &PopUpManager::_onPopUpCancelButtonClicked);
    connect(_popUp, &PopUp::okButtonClicked, this, &PopUpManager::_onPopUpOkButtonClicked);
    connect(_popUp, &PopUp::popUpClosed, this, &PopUpManager::_onPopUpClose);
    connect(settingsTimer, &QTimer::timeout, this, &PopUpManager::_refreshSettings);
    connect(_timestampTimer, &QTimer::timeout, this, &PopUpManager::_updateTimestamp);
    settingsTimer->start(settingsRefreshMs);
}

void PopUpManager::updatePrintersInfo(PrinterInfoMap const& infos)
{
    const QList<PrinterInfoPtr> candidates = _removePrintersInfoWithoutUnexpectedEvents(infos);
    _checkDenotification(candidates);
    QList<PrinterInfoPtr> errors;
    QList<PrinterInfoPtr> warnings;
    QList<PrinterInfoPtr> informations;
    for (const PrinterInfoPtr& info : _removeExistingUnexpectedEvents(candidates)) {
        switch (info->getMajorState()) {
        case nuvcore::type::ERROR:
            errors.append(info);
            break;
        case nuvcore::type::WARNING:
            warnings.append(info);
            break;
        case nuvcore::type::OFF:
        case nuvcore::type::READY:
            informations.append(info);
            break;
        default:
            break;
        }
    }
    _addSortedUnexpectedEventsToQueue(errors, _errorQueue);
    _addSortedUnexpectedEventsToQueue(warnings, _warningQueue);
    _addSortedUnexpectedEventsToQueue(informations, _infoQueue);
    emit unexpectedEventsUpdated();
}

QList<PrinterInfoPtr>
PopUpManager::_removePrintersInfoWithoutUnexpectedEvents(PrinterInfoMap const& infos) const
{
    QList<PrinterInfoPtr> candidates;
    for (const PrinterInfoPtr& info : infos) {
        if (info == nullptr || info->getUserActions().isEmpty() || info->getUnexpectedEvent().isEmpty()) {
            continue;
        }
        const QString stateName = minorStateName(info->getMinorState());
        if (!stateName.isEmpty() && info->getUnexpectedEvent() == stateName) {
            candidates.append(info);
        }
    }
    return candidates;
}

void PopUpManager::_checkDenotification(QList<PrinterInfoPtr> const& candidates)
{
    if (_popUp->isHidden() || _currentPrinterInfo == nullptr) {
        return;
    }
    const auto same =
        std::find_if(candidates.cbegin(), candidates.cend(), [this](const PrinterInfoPtr& info) {
            return info->getId() == _currentPrinterInfo->getId();
        });
    if (same == candidates.cend()) {
        _requestClose();
    } else if ((*same)->getMinorState() != _currentPrinterInfo->getMinorState()) {
        _timestampTimer->stop();
        _requestClose();
    }
}

QList<PrinterInfoPtr>
PopUpManager::_removeExistingUnexpectedEvents(QList<PrinterInfoPtr> const& candidates) const
{
    QList<PrinterInfoPtr> fresh;
    for (const PrinterInfoPtr& info : candidates) {
        bool known = false;
        for (const QQueue<PrinterInfoPtr>* queue : {&_errorQueue, &_warningQueue, &_infoQueue}) {
            known =
                known || std::any_of(queue->cbegin(), queue->cend(), [&info](const PrinterInfoPtr& queued) {
                    return queued->getId() == info->getId() &&
                           queued->getMinorState() == info->getMinorState();
                });
        }
        if (!known) {
            fresh.append(info);
        }
    }
    return fresh;
}

bool PopUpManager::_timestampComparision(PrinterInfoPtr const& a, PrinterInfoPtr const& b)
{
    return a->getTimestamp() < b->getTimestamp();
}

void PopUpManager::_addSortedUnexpectedEventsToQueue(QList<PrinterInfoPtr> list,
                                                     QQueue<PrinterInfoPtr>& queue)
{
    std::sort(list.begin(), list.end(), &PopUpManager::_timestampComparision);
    for (const PrinterInfoPtr& info : list) {
        queue.enqueue(info);
    }
}

QQueue<PrinterInfoPtr>* PopUpManager::_queueOf(int majorState)
{
    switch (majorState) {
    case nuvcore::type::OFF:
    case nuvcore::type::READY:
        return &_infoQueue;
    case nuvcore::type::WARNING:
        return &_warningQueue;
    case nuvcore::type::ERROR:
        return &_errorQueue;
    default:
        return nullptr;
    }
}

void PopUpManager::_updateMostCriticalPrinter()
{
    _currentPrinterInfo.reset();
    for (const QQueue<PrinterInfoPtr>* queue : {&_errorQueue, &_warningQueue, &_infoQueue}) {
        if (!queue->isEmpty()) {
            _currentPrinterInfo = queue->head();
            return;
        }
    }
}

void PopUpManager::_unexpectedEventsHaveChanged()
{
    if (!_popUp->isHidden()) {
        return;
    }
    for (;;) {
        _updateMostCriticalPrinter();
        if (_currentPrinterInfo == nullptr) {
            return;
        }
        _updatePopUpUi();
        _userAction.reset();
        if (!_popUp->getUi()->popUpDescription->text().isEmpty()) {
            break;
        }
        // An event without description would hold back every entry behind
        // it: it leaves its queue.
        if (QQueue<PrinterInfoPtr>* queue = _queueOf(_currentPrinterInfo->getMajorState())) {
            queue->removeOne(_currentPrinterInfo);
        }
    }
    if (_notificationsEnabled) {
        _timestampTimer->blockSignals(false);
        _timestampTimer->start(kTimestampRefreshMs);
        _closing = false;
        _popUp->showPopUp();
    }
}

void PopUpManager::_updatePopUpUi()
{
    Ui::PopUp* ui = _popUp->getUi();
    const PrinterInfo& entry = *_currentPrinterInfo;
    const QFontMetrics metrics(ui->printerName->font());
    ui->printerName->setText(
        metrics.elidedText(entry.getDisplayName(), Qt::ElideRight, ui->printerName->width()));
    _updateTimestamp();

    const nuvcore::type::DeviceMinorStateEnum eventState = eventStateOf(entry);
    ui->minorStateTitle->setText(Globals::minorStateMessage(eventState));
    ui->popUpDescription->setText(Globals::ueDescriptionMessage(eventState));

    const QString picture =
        ":/images/printers/" + Globals::ueImageName(entry.getMinorState(), entry.getModel());
    if (QMovie* old = ui->popUpImage->movie()) {
        ui->popUpImage->setMovie(nullptr);
        old->deleteLater();
    }
    if (entry.getMinorState() == nuvcore::type::INF_HEATING) {
        auto* movie = new QMovie(picture, QByteArray(), ui->popUpImage);
        ui->popUpImage->setMovie(movie);
        movie->start();
    } else {
        ui->popUpImage->setPixmap(QPixmap(picture));
    }

    int type = 0;
    if (entry.getMajorState() == nuvcore::type::WARNING) {
        type = 1;
    } else if (entry.getMajorState() == nuvcore::type::ERROR) {
        type = 2;
    }
    _popUp->setPopUpType(type);

    _popUp->hideAllButtons();
    _checkAddingHelpBtn();
    for (UserAction action : _currentPrinterInfo->getUserActions()) {
        switch (action) {
        case OK:
            ui->okButton->show();
            break;
        case CANCEL:
            ui->cancelButton->show();
            break;
        case RETRY:
            ui->retryButton->show();
            break;
        case HELP:
            if (!offersNoHelp(entry.getModel())) {
                ui->helpButton->show();
            }
            break;
        }
    }
    _popUp->setButtonHighlight();
}

void PopUpManager::_checkAddingHelpBtn()
{
    if (Globals::getHelpButtonDisplay(_currentPrinterInfo->getMinorState())) {
        QList<UserAction> actions = _currentPrinterInfo->getUserActions();
        actions.append(HELP);
        _currentPrinterInfo->setUserActions(actions);
    }
}

void PopUpManager::_updateTimestamp()
{
    if (_currentPrinterInfo == nullptr) {
        return;
    }
    // A timestamp in the future (clock set back) counts as now.
    const qint64 elapsed =
        std::max<qint64>(0, _currentPrinterInfo->getTimestamp().secsTo(QDateTime::currentDateTime()));
    const qint64 hours = elapsed / kSecondsPerHour;
    const qint64 minutes = (elapsed % kSecondsPerHour) / kSecondsPerMinute;
    if (hours != 0) {
        _ageCount = hours;
        _ageUnit = tr("hour(s)");
    } else if (minutes != 0) {
        _ageCount = minutes;
        _ageUnit = tr("minute(s)");
    } else {
        _ageCount = 0;
        _ageUnit = tr("Now");
    }
    _showTimestamp();
}

void PopUpManager::_showTimestamp()
{
    QLabel* label = _popUp->getUi()->timestamp;
    if (_ageCount != 0) {
        label->setText(tr("%n %2 ago", "", static_cast<int>(_ageCount)).arg(_ageUnit));
    } else {
        label->setText(tr("%1").arg(_ageUnit));
    }
}

void PopUpManager::_requestClose()
{
    // A second request while the window closes would report its closing
    // twice and drop an entry that was never shown.
    if (_closing) {
        return;
    }
    _closing = true;
    _popUp->closePopUp();
}

void PopUpManager::_answer(UserAction action)
{
    // A click on a window that slides away (answered already, or its event
    // gone) would send a second, contradicting answer for one event.
    if (_currentPrinterInfo == nullptr || _closing) {
        return;
    }
    _requestClose();
    _timestampTimer->stop();
    _userAction = std::make_unique<UnexpectedEventUserAction>(_currentPrinterInfo->getId(),
                                                              eventStateOf(*_currentPrinterInfo), action);
    _dispatcher->notify(this, USER_ACTION_CHOSEN);
}

void PopUpManager::_onPopUpRetryButtonClicked()
{
    _answer(RETRY);
}

void PopUpManager::_onPopUpCancelButtonClicked()
{
    _answer(CANCEL);
}

void PopUpManager::_onPopUpOkButtonClicked()
{
    _answer(OK);
}

void PopUpManager::_onPopUpHelpButtonClicked()
{
    _openHelpPage();
}

void PopUpManager::_openHelpPage()
{
    if (_currentPrinterInfo == nullptr) {
        return;
    }
    const nuvcore::type::DeviceMinorStateEnum state = _currentPrinterInfo->getMinorState();
    const QString language = NuvManagerSettings::getStringValue(NuvManagerSettings::Language);
    const QString address = _helpBaseUrl + Globals::urlPrefix(state, _currentPrinterInfo->getModel()) + "-" +
                            minorStateHelpCode(state) + "-" + languageCodes().value(language);
    QDesktopServices::openUrl(QUrl(address));
}

void PopUpManager::_onPopUpClose()
{
    if (_currentPrinterInfo == nullptr) {
        return;
    }
    _popUp->hide();
    _timestampTimer->blockSignals(true);
    if (QQueue<PrinterInfoPtr>* queue = _queueOf(_currentPrinterInfo->getMajorState())) {
        queue->removeOne(_currentPrinterInfo);
    }
    _currentPrinterInfo.reset();
    _closing = false;
    emit unexpectedEventsUpdated();
}

void PopUpManager::_refreshSettings()
{
    NuvManagerSettings::forceSync();
    const bool enabled = NuvManagerSettings::getBoolValue(NuvManagerSettings::EnableNotification);
    if (enabled != _notificationsEnabled) {
        _notificationsEnabled = enabled;
        emit unexpectedEventsUpdated();
    }
}

void PopUpManager::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    if (_currentPrinterInfo == nullptr || _popUp == nullptr) {
        return;
    }
    _showTimestamp();
    Ui::PopUp* ui = _popUp->getUi();
    ui->minorStateTitle->setText(Globals::minorStateMessage(_currentPrinterInfo->getMinorState()));
    ui->popUpDescription->setText(Globals::ueDescriptionMessage(eventStateOf(*_currentPrinterInfo)));
}
