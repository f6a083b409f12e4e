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

// Makes (connect true) or removes (connect false) the connections of the
// bits 1 and 2 between `self` and `handler`'s infos handler of the type. A
// type the printer does not support, or one without members, is logged and
// left alone; a command has no connections. Connecting writes the type's
// first-delivery entry; removing leaves it. True when the set signal was
// connected to (or disconnected from) the setting's handler.
template <typename Bound>
bool bind(Bound& self, QMap<GenericInfos::InfosType, bool>* initializedSettings, DeviceLink& handler,
          GenericInfos::InfosType type, int flags, bool initialized, bool connect)
{
    const auto kind = InfosHandlerConfig::getConfig(type).handlerType;
    const auto ask = Bound::_askSettingFunc.value(type, nullptr);
    const auto set = Bound::_setSettingFunc.value(type, nullptr);
    const auto get = Bound::_getSettingFunc.value(type, nullptr);
    const bool hasMembers = ask != nullptr && set != nullptr && get != nullptr;
    if (!handler.isSettingSupported(type) || (!hasMembers && kind != InfosHandler::NOT_CACHED_HANDLER)) {
        warnUnsupported(handler, type);
        return false;
    }
    if (connect) {
        (*initializedSettings)[type] = initialized && (flags & FirstDeliveryInitialises) == 0;
    }
    InfosHandler* infosHandler = handler.getInfosHandlerContainer()[type];
    const bool setting = kind == InfosHandler::SETTING_HANDLER || kind == InfosHandler::QSETTING_HANDLER;
    if (infosHandler == nullptr || !hasMembers ||
        (!setting && kind != InfosHandler::ASK_HANDLER && kind != InfosHandler::FIXED_HANDLER)) {
        return false;
    }
    // The order of making and removing follows the handler type: an asking
    // handler is asked first and then heard, a setting handler heard first.
    if ((flags & AskAndGet) != 0) {
        if (setting) {
            if (connect) {
                QObject::connect(infosHandler, &InfosHandler::newInfos, &self, get);
                QObject::connect(&self, ask, infosHandler, &InfosHandler::UpdateInfos);
            } else {
                QObject::disconnect(infosHandler, &InfosHandler::newInfos, &self, get);
                QObject::disconnect(&self, ask, infosHandler, &InfosHandler::UpdateInfos);
            }
        } else if (connect) {
            QObject::connect(&self, ask, infosHandler, &InfosHandler::UpdateInfos);
            QObject::connect(infosHandler, &InfosHandler::newInfos, &self, get);
        } else {
            QObject::disconnect(&self, ask, infosHandler, &InfosHandler::UpdateInfos);
            QObject::disconnect(infosHandler, &InfosHandler::newInfos, &self, get);
        }
    }
    // Only settings take a new value.
    if ((flags & SetValue) == 0 || !setting) {
        return false;
    }
    if (connect) {
        QObject::connect(&self, set, infosHandler, &InfosHandler::changeInfos);
    } else {
        QObject::disconnect(&self, set, infosHandler, &InfosHandler::changeInfos);
    }
    return true;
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
