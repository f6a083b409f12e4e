#include "ConnectedQObject.h"

#include "BindingLogic.h"

#include <utility>

namespace {

#define NUV_BINDING(stem, number) {number, &ConnectedQObject::Ask##stem},
const std::pair<int, ConnectedQObject::AskSignal> kAskRecords[] = {
#include "BindingTable.inc"
};
#undef NUV_BINDING
#define NUV_BINDING(stem, number) {number, &ConnectedQObject::Set##stem},
const std::pair<int, ConnectedQObject::SetSignal> kSetRecords[] = {
#include "BindingTable.inc"
};
#undef NUV_BINDING
#define NUV_BINDING(stem, number) {number, &ConnectedQObject::Get##stem},
const std::pair<int, ConnectedQObject::GetSlot> kGetRecords[] = {
#include "BindingTable.inc"
};
#undef NUV_BINDING

} // namespace

const QMap<GenericInfos::InfosType, ConnectedQObject::AskSignal> ConnectedQObject::_askSettingFunc =
    binding::fillMap(kAskRecords);
const QMap<GenericInfos::InfosType, ConnectedQObject::SetSignal> ConnectedQObject::_setSettingFunc =
    binding::fillMap(kSetRecords);
const QMap<GenericInfos::InfosType, ConnectedQObject::GetSlot> ConnectedQObject::_getSettingFunc =
    binding::fillMap(kGetRecords);

ConnectedQObject::ConnectedQObject(DeviceLink& handler) : _deviceHandler(&handler) {}

ConnectedQObject::~ConnectedQObject() = default;

void ConnectedQObject::connectSetting(DeviceLink& handler, GenericInfos::InfosType type, int flags,
                                      bool initialized)
{
    (void)binding::bind(*this, &_initializedSettings, handler, type, flags, initialized, true);
}

void ConnectedQObject::connectSetting(DeviceLink& handler, GenericInfos::InfosType type, bool initialized)
{
    connectSetting(handler, type, binding::AskAndGet | binding::SetValue, initialized);
}

void ConnectedQObject::disconnectSetting(DeviceLink& handler, GenericInfos::InfosType type, int flags)
{
    (void)binding::bind(*this, &_initializedSettings, handler, type, flags, false, false);
}

void ConnectedQObject::disconnectSetting(DeviceLink& handler, GenericInfos::InfosType type)
{
    disconnectSetting(handler, type, binding::AskAndGet | binding::SetValue);
}

void ConnectedQObject::setConnections(const QMap<GenericInfos::InfosType, int>& requested)
{
    for (auto it = requested.cbegin(); it != requested.cend(); ++it) {
        connectSetting(*_deviceHandler, it.key(), it.value(), true);
    }
}

bool ConnectedQObject::deliverSetting(GenericInfos::InfosType type, const GenericInfos& infos)
{
    return binding::deliver(*this, type, infos);
}
