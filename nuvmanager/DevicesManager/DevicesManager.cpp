#include "DevicesManager.h"

#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "DevicesListThread.h"
#include "InfosHandlerConfig.h"
#include "ManagerLog.h"
#include "QSettingInfosHandler.h"
#include "ServiceDetectorThread.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QMetaObject>

#include <algorithm>
#include <memory>

namespace {

// Whether removing the top-level entry `name` of the preferences file would
// take one of the file's own groups or top-level keys with it.
bool isStoreOwnName(const QString& name)
{
    using S = NuvManagerSettings;
    for (int group = S::TopLevelGroup + 1; group <= S::TutorialGroup; ++group) {
        if (name == S::getGroupName(S::SettingsGroup(group))) {
            return true;
        }
    }
    // The fixed-group keys (the per-printer keys live inside the printers'
    // groups).
    for (int key = S::FirstSettingsKey; key < S::DuplexModeD2T2; ++key) {
        const QString keyName = S::getName(S::SettingsKey(key));
        if (!keyName.isEmpty() && name == keyName) {
            return true;
        }
    }
    return false;
}

// Ends the thread's loop after its current pass and pause, joins and
// deletes it.
template <typename Thread>
void stopAndDelete(Thread*& thread)
{
    if (thread == nullptr) {
        return;
    }
    thread->stopDetection();
    thread->quit();
    thread->wait();
    delete thread;
    thread = nullptr;
}

} // namespace

DevicesManager::DevicesManager(DeviceComStrategy::ComStrategy strategy)
    : DiscoveryReceiver(nullptr), _strategy(strategy)
{
    _messageTimer.setInterval(std::chrono::milliseconds(kMessageIntervalMs));
    _devicesListThread = new DevicesListThread(this);
    connect(&_messageTimer, &ManagerTimer::timeout, _devicesListThread, &DevicesListThread::sendOneMessage);
    _serviceDetector = new ServiceDetectorThread(this);
    _serviceDetector->startDetection();
    for (const GenericInfos::InfosType type : InfosHandlerConfig::getInfosTypeWithFilter(
             InfosHandlerConfig::FLAG_QSETTING | InfosHandlerConfig::FLAG_GLOBAL, 0)) {
        const InfosHandlerConfig config = InfosHandlerConfig::getConfig(type);
        _managerHandlers.insert(type, new QSettingInfosHandler(config.settingsKey, nullptr, type, -1));
    }
}

DevicesManager::~DevicesManager()
{
    // A manager destroyed without shutdownManager() still stops its threads
    // before the handlers that receive their messages go.
    _messageTimer.stop();
    stopAndDelete(_devicesListThread);
    stopAndDelete(_serviceDetector);
    while (!_deviceHandlers.isEmpty()) {
        deleteHandler(_deviceHandlers.first());
    }
    qDeleteAll(_managerHandlers);
}

void DevicesManager::launchDevicesDetection()
{
    if (_devicesListThread != nullptr) {
        _devicesListThread->startDetection();
    }
}

DeviceHandler* DevicesManager::findDeviceHandler(QString const& name) const
{
    for (DeviceHandler* handler : _deviceHandlers) {
        if (handler->getDeviceName() == name) {
            return handler;
        }
    }
    return nullptr;
}

void DevicesManager::deleteHandler(DeviceHandler* handler)
{
    _deviceHandlers.removeOne(handler);
    _pendingHandlers.removeOne(handler);
    delete handler;
}

void DevicesManager::removeDeviceHandler(QString name)
{
    if (DeviceHandler* handler = findDeviceHandler(name)) {
        deleteHandler(handler);
    }
}

void DevicesManager::shutdownManager()
{
    _messageTimer.stop();
    stopAndDelete(_devicesListThread);
    stopAndDelete(_serviceDetector);
    // The list is emptied with the handlers, so that nothing can reach a
    // deleted handler through it before the manager itself goes.
    while (!_deviceHandlers.isEmpty()) {
        deleteHandler(_deviceHandlers.first());
    }
    // Nor is a printer kept back by a hold created after the end.
    _heldGone.clear();
    _heldFound.clear();
    deleteLater();
}

void DevicesManager::holdPrinterChanges(const QString& exempt)
{
    _held = true;
    _heldExempt = exempt;
}

void DevicesManager::releasePrinterChanges()
{
    if (!_held) {
        return;
    }
    _held = false;
    _heldExempt.clear();
    QMetaObject::invokeMethod(this, &DevicesManager::applyHeldChanges, Qt::QueuedConnection);
}

void DevicesManager::applyHeldChanges()
{
    if (_held) {
        return;
    }
    const QList<QString> gone = std::exchange(_heldGone, {});
    auto found = std::exchange(_heldFound, {});
    for (const QString& name : gone) {
        deleteOldDevice(name);
    }
    for (auto& [name, record] : found) {
        newCreateNewDevice(record.release());
    }
}

void DevicesManager::onMessageAvaillable()
{
    if (!_messageTimer.isActive()) {
        _messageTimer.start();
    }
}

void DevicesManager::newCreateNewDevice(DeviceOfflineInfos* infos)
{
    std::unique_ptr<DeviceOfflineInfos> record(infos);
    if (record == nullptr) {
        return;
    }
    if (DeviceHandler* handler = findDeviceHandler(record->_deviceID)) {
        handler->setDeviceOfflineInfos(*record);
        // Back before its departure was announced: it stays.
        _heldGone.removeAll(record->_deviceID);
        return;
    }
    if (holdsBack(record->_deviceID)) {
        const QString name = record->_deviceID;
        const auto same = std::find_if(_heldFound.begin(), _heldFound.end(),
                                       [&name](const auto& found) { return found.first == name; });
        if (same != _heldFound.end()) {
            same->second = std::move(record);
        } else {
            _heldFound.emplace_back(name, std::move(record));
        }
        return;
    }
    managerLog(Poco::Message::PRIO_INFORMATION, "[" + record->_deviceID + "] << Detect new device << ");
    DeviceHandler* handler =
        DeviceHandlerFactory::newDeviceHandler(*record, _serviceRunning, _managerHandlers, _strategy);
    if (handler == nullptr) {
        return;
    }
    handler->init(*record, _managerHandlers, _strategy);
    _deviceHandlers.append(handler);
    handler->setDeviceOfflineInfos(*record);
    _pendingHandlers.append(handler);
    handler->registerToRequiredInitInfos();
    connect(handler, &DeviceHandler::firstInfosInitialized, this, &DevicesManager::newDeviceInitialized);
    handler->prepareDevice();
}

void DevicesManager::newDeviceInitialized(QString const& name)
{
    DeviceHandler* handler = findDeviceHandler(name);
    if (handler == nullptr) {
        return;
    }
    _pendingHandlers.removeOne(handler);
    handler->unregisterToRequiredInitInfos();
    emit newDeviceDetected(handler->getDeviceOfflineInfos());
    handler->firstDetection();
}

void DevicesManager::deleteOldDevice(QString const& name)
{
    if (holdsBack(name)) {
        // A printer found during the hold is forgotten; a known one is
        // announced once the hold ends.
        const auto found = std::remove_if(_heldFound.begin(), _heldFound.end(),
                                          [&name](const auto& held) { return held.first == name; });
        if (found != _heldFound.end()) {
            _heldFound.erase(found, _heldFound.end());
        } else if (findDeviceHandler(name) != nullptr && !_heldGone.contains(name)) {
            _heldGone.append(name);
        }
        return;
    }
    managerLog(Poco::Message::PRIO_INFORMATION, "[" + name + "] >> Remove new device >> ");
    if (DeviceHandler* handler = findDeviceHandler(name)) {
        // A copy: a receiver may delete the handler during the delivery.
        const QString deviceName = handler->getDeviceName();
        emit oldDeviceDisapeared(deviceName);
    }
}

void DevicesManager::uiDeviceDelete(QString name)
{
    DeviceHandler* handler = findDeviceHandler(name);
    if (handler == nullptr) {
        return;
    }
    if (isStoreOwnName(name)) {
        managerLog(Poco::Message::PRIO_WARNING,
                   "[" + name + "] preferences kept: the name is one of the preferences file's own");
    } else {
        NuvManagerSettings::remove(name);
    }
    deleteHandler(handler);
}

void DevicesManager::serviceDetectedChange(bool running)
{
    _serviceRunning = running;
    for (DeviceHandler* handler : _deviceHandlers) {
        handler->updateServiceRunning(running);
    }
    emit supervisionUpdated(running);
}
