#pragma once

// The binding of ConnectedQObject and ConnectedQWidget, written once for
// both: they differ only in their base class and in their own dispatch maps.
#include "DeviceLink.h"
#include "GenericInfos.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "InfosHandlerContainer.h"

#include <QMap>
#include <QObject>

#include <cstddef>
#include <utility>

namespace binding {

// Connection bits of connectSetting and of the requested-settings maps.
enum ConnectionFlag : int
{
    AskAndGet = 1,
    SetValue = 2,
    Availability = 4,
    FirstDeliveryInitialises = 8,
};

// "WARNING : Printer [ <device> ] - Attempt to connect to unsupported setting : <type name>"
void warnUnsupported(const DeviceLink& handler, GenericInfos::InfosType type);

// The dispatch map of one member kind, from its records in table order.
template <typename Member, std::size_t N>
QMap<GenericInfos::InfosType, Member> fillMap(const std::pair<int, Member> (&records)[N])
{
    QMap<GenericInfos::InfosType, Member> map;
    for (const auto& [type, member] : records) {
        map.insert(static_cast<GenericInfos::InfosType>(type), member);
    }
    return map;
}

// Binds one type of `self` to `handler`'s infos handler of that type, as the
// flags say; writes the type's first-delivery entry. A type the printer does
// not support, or one without members, is logged and left alone.
template <typename Bound>
void connectSetting(Bound& self, QMap<GenericInfos::InfosType, bool>& initializedSettings,
                    DeviceLink& handler, GenericInfos::InfosType type, int flags, bool initialized)
{
    const auto kind = InfosHandlerConfig::getConfig(type).handlerType;
    const auto ask = Bound::_askSettingFunc.value(type, nullptr);
    const auto set = Bound::_setSettingFunc.value(type, nullptr);
    const auto get = Bound::_getSettingFunc.value(type, nullptr);
    const bool hasMembers = ask != nullptr && set != nullptr && get != nullptr;
    if (!handler.isSettingSupported(type) || (!hasMembers && kind != InfosHandler::NOT_CACHED_HANDLER)) {
        warnUnsupported(handler, type);
        return;
    }
    initializedSettings[type] = initialized && (flags & FirstDeliveryInitialises) == 0;
    InfosHandler* infosHandler = handler.getInfosHandlerContainer()[type];
    if (infosHandler == nullptr || !hasMembers) {
        return;
    }
    switch (kind) {
    case InfosHandler::ASK_HANDLER:
    case InfosHandler::FIXED_HANDLER:
    case InfosHandler::SETTING_HANDLER:
    case InfosHandler::QSETTING_HANDLER:
        if ((flags & AskAndGet) != 0) {
            QObject::connect(infosHandler, &InfosHandler::newInfos, &self, get);
            QObject::connect(&self, ask, infosHandler, &InfosHandler::UpdateInfos);
        }
        // Only settings take a new value.
        if ((flags & SetValue) != 0 &&
            (kind == InfosHandler::SETTING_HANDLER || kind == InfosHandler::QSETTING_HANDLER)) {
            QObject::connect(&self, set, infosHandler, &InfosHandler::changeInfos);
        }
        break;
    default:
        break;
    }
}

// Removes what connectSetting made for the bits 1 and 2, however many times
// it was made; the first-delivery entry stays.
template <typename Bound>
void disconnectSetting(Bound& self, DeviceLink& handler, GenericInfos::InfosType type, int flags)
{
    const auto kind = InfosHandlerConfig::getConfig(type).handlerType;
    const auto ask = Bound::_askSettingFunc.value(type, nullptr);
    const auto set = Bound::_setSettingFunc.value(type, nullptr);
    const auto get = Bound::_getSettingFunc.value(type, nullptr);
    const bool hasMembers = ask != nullptr && set != nullptr && get != nullptr;
    if (!handler.isSettingSupported(type) || (!hasMembers && kind != InfosHandler::NOT_CACHED_HANDLER)) {
        warnUnsupported(handler, type);
        return;
    }
    InfosHandler* infosHandler = handler.getInfosHandlerContainer()[type];
    if (infosHandler == nullptr || !hasMembers) {
        return;
    }
    switch (kind) {
    case InfosHandler::ASK_HANDLER:
    case InfosHandler::FIXED_HANDLER:
    case InfosHandler::SETTING_HANDLER:
    case InfosHandler::QSETTING_HANDLER:
        if ((flags & AskAndGet) != 0) {
            QObject::disconnect(&self, ask, infosHandler, &InfosHandler::UpdateInfos);
            QObject::disconnect(infosHandler, &InfosHandler::newInfos, &self, get);
        }
        if ((flags & SetValue) != 0 &&
            (kind == InfosHandler::SETTING_HANDLER || kind == InfosHandler::QSETTING_HANDLER)) {
            QObject::disconnect(&self, set, infosHandler, &InfosHandler::changeInfos);
        }
        break;
    default:
        break;
    }
}

// Calls the object's get slot of the type; false without one.
template <typename Bound>
bool deliver(Bound& self, GenericInfos::InfosType type, const GenericInfos& infos)
{
    const auto get = Bound::_getSettingFunc.value(type, nullptr);
    if (get == nullptr) {
        return false;
    }
    (self.*get)(infos);
    return true;
}

} // namespace binding
