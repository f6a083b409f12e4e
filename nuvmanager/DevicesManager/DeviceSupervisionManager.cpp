#include "DeviceSupervisionManager.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"

namespace {

constexpr int kNotSupervised = 5;

} // namespace

DeviceSupervisionManager::DeviceSupervisionManager(DeviceHandler& handler)
    : ConnectedQObject(handler), _handler(&handler)
{
    connectSetting(handler, GenericInfos::IT_PrinterIsManagedSettingInfos, false);
    connectSetting(handler, GenericInfos::IT_DeviceOfflineInfos, false);
    // The printer's status is not bound: its not-supervised state comes
    // from the service and only while the printer is read through it. Were
    // it to withdraw the supervision, the next read, around the service,
    // would say ready and give it back, and the printer would go from one
    // to the other at every poll. A managed printer stays read through the
    // service, which shows it as not supervised for as long as it says so.
}

DeviceSupervisionManager::~DeviceSupervisionManager() = default;

void DeviceSupervisionManager::GetPrinterIsManaged(const GenericInfos& infos)
{
    const auto& setting = static_cast<const BoolSettingInfos&>(infos);
    bool& delivered = _initializedSettings[GenericInfos::IT_PrinterIsManagedSettingInfos];
    if (!delivered) {
        delivered = true;
        _managed = setting._defaultValue;
        return;
    }
    _managed = setting._value;
    const bool candidate = _managed && !_notSupervisedState;
    if (_decisionMade && candidate == _supervised) {
        return;
    }
    _decisionMade = true;
    _supervised = candidate;
    _handler->updatePrinterIsSupervised(_supervised);
}

void DeviceSupervisionManager::GetStatusInfos(const GenericInfos& infos)
{
    const int minor = static_cast<const StatusInfos&>(infos)._minorState;
    if (minor == _lastMinorState) {
        return;
    }
    _lastMinorState = minor;
    _notSupervisedState = minor == kNotSupervised;
    const bool candidate = _managed && !_notSupervisedState;
    if (candidate == _supervised) {
        return;
    }
    _supervised = candidate;
    if (_decisionMade) {
        _handler->updatePrinterIsSupervised(_supervised);
    }
}

void DeviceSupervisionManager::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    if (static_cast<const DeviceOfflineInfos&>(infos)._isSupervised != _managed) {
        emit AskPrinterIsManaged();
    }
}

void DeviceSupervisionManager::updateSupervision()
{
    if (_decisionMade) {
        _handler->updatePrinterIsSupervised(_supervised);
    }
}
