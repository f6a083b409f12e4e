#include "ConcreteEventDispatcher.h"

#include "PopUpManager.h"
#include "PrinterInfoStore.h"
#include "PrintersEventManager.h"
#include "SystemTrayIconManager.h"
#include "TutoManager.h"
#include "UpdateChecker.h"
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraInstallInfos.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstring>

namespace {
constexpr int kLanguageRefreshMs = 1000;
} // namespace

ConcreteEventDispatcher::ConcreteEventDispatcher()
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ConcreteEventDispatcher::_refreshSettings);
    timer->start(kLanguageRefreshMs);
}

void ConcreteEventDispatcher::initLanguageManagement(QTranslator* translator)
{
    _translator = translator;
    _refreshSettings();
}

void ConcreteEventDispatcher::addPrintersEventManager(PrintersEventManager* manager)
{
    _printersEventManager = manager;
    _links.insert(manager, {});
}

void ConcreteEventDispatcher::addSystemTrayIconManager(SystemTrayIconManager* manager)
{
    _systemTrayIconManager = manager;
    _links.insert(manager, {});
}

void ConcreteEventDispatcher::addPopUpManager(PopUpManager* manager)
{
    _popUpManager = manager;
    _links.insert(manager, {});
}

void ConcreteEventDispatcher::addTutoManager(TutoManager* manager)
{
    _tutoManager = manager;
    _links.insert(manager, {});
}

void ConcreteEventDispatcher::addUpdateChecker(UpdateChecker* manager)
{
    _updateChecker = manager;
    _links.insert(manager, {});
}

void ConcreteEventDispatcher::linkManagers(Manager* sender, Manager* receiver)
{
    auto it = _links.find(sender);
    if (it != _links.end()) {
        it->append(receiver);
    }
}

void ConcreteEventDispatcher::unlinkMangers(Manager* sender, Manager* receiver)
{
    auto it = _links.find(sender);
    if (it != _links.end()) {
        it->removeAll(receiver);
    }
}

void ConcreteEventDispatcher::notify(Manager* sender, NotificationEvent const& event)
{
    if (static_cast<std::int32_t>(event) < 0 || static_cast<std::int32_t>(event) > kLastNotificationEvent) {
        return;
    }
    if (event == PRINTERS_INFO_UPDATED && _printersEventManager != nullptr) {
        PrinterInfoStore::updatePrintersInfo(_printersEventManager->getPrintersInfo());
    }
    // A receiver's operation may change the links; the list is looked up
    // again before each step.
    for (qsizetype index = 0;; ++index) {
        auto it = _links.constFind(sender);
        if (it == _links.constEnd() || index >= it->size()) {
            break;
        }
        _route(it->at(index), event);
    }
}

void ConcreteEventDispatcher::_route(Manager* receiver, NotificationEvent event)
{
    const char* const className = receiver->metaObject()->className();
    const auto is = [className](const char* name) { return std::strcmp(className, name) == 0; };
    switch (event) {
    case PRINTERS_INFO_UPDATED:
        if (_printersEventManager == nullptr) {
            return;
        }
        if (is("SystemTrayIconManager") && _systemTrayIconManager != nullptr) {
            _systemTrayIconManager->updatePrintersInfo(_printersEventManager->getPrintersInfo());
        }
        if (is("PopUpManager") && _popUpManager != nullptr) {
            _popUpManager->updatePrintersInfo(_printersEventManager->getPrintersInfo());
        }
        if (is("UpdateChecker") && _updateChecker != nullptr) {
            _updateChecker->updatePrintersInfo(_printersEventManager->getPrintersInfo());
        }
        if (is("TutoManager") && _tutoManager != nullptr) {
            _tutoManager->updatePrintersInfo(_printersEventManager->getPrintersInfo());
        }
        break;
    case USER_ACTION_CHOSEN:
        if (is("PrintersEventManager") && _printersEventManager != nullptr && _popUpManager != nullptr) {
            _printersEventManager->setUnexpectedEventUserAction(
                _popUpManager->getUnexpectedEventUserAction());
        }
        break;
    case SEND_COMMAND_REQUEST:
        if (is("PrintersEventManager") && _printersEventManager != nullptr && _updateChecker != nullptr) {
            const QStringList p = _updateChecker->getSendCmdParameters();
            _printersEventManager->sendCommand(p.first(), p.last());
        }
        break;
    case SEND_COMMAND_RESPONSE:
        if (is("UpdateChecker") && _updateChecker != nullptr && _printersEventManager != nullptr) {
            _updateChecker->updateSendCmdResponse(_printersEventManager->getCmdResponse());
        }
        break;
    case STATUS_REQUEST:
        if (is("PrintersEventManager") && _printersEventManager != nullptr && _updateChecker != nullptr) {
            _printersEventManager->sendStatusRequest(_updateChecker->getSendCmdParameters().first());
        }
        break;
    case SCAN_REQUEST:
        if (is("PrintersEventManager") && _printersEventManager != nullptr && _updateChecker != nullptr) {
            const QStringList p = _updateChecker->getScanRequestParameters();
            _printersEventManager->sendScanRequest(p.first(), p.last());
        }
        break;
    case SCAN_RESPONSE:
        if (is("UpdateChecker") && _updateChecker != nullptr && _printersEventManager != nullptr) {
            _updateChecker->updateSendScanResponse(_printersEventManager->getScanResponse());
        }
        break;
    case STATUS_RESPONSE:
        if (is("UpdateChecker") && _updateChecker != nullptr && _printersEventManager != nullptr) {
            _updateChecker->updateSendStatusResponse(_printersEventManager->getStatusResponse());
        }
        break;
    }
}

void ConcreteEventDispatcher::_refreshSettings()
{
    NuvManagerSettings::forceSync();
    QString language = NuvManagerSettings::getStringValue(NuvManagerSettings::Language, QString());
    if (language.isEmpty()) {
        language = NuvaraInstallInfos::getInstallationLangage();
        NuvManagerSettings::setStringValue(NuvManagerSettings::Language, language);
    }
    if (language == _currentLanguage || _translator == nullptr) {
        return;
    }
    QCoreApplication::removeTranslator(_translator);
    if (_translator->load(QLocale(language), "notifier", "_", ":/translations") &&
        QCoreApplication::installTranslator(_translator)) {
        _currentLanguage = language;
    }
}
