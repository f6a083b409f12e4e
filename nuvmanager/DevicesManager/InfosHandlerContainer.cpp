/*
 * Keeps one printer's handlers in a map from InfosType to an entry that holds the pointer and a
 * mark saying who deletes it. Entries arrive by three routes: handed over as owned, taken from a
 * map of shared handlers, or built here from the configuration table for the types the device
 * lists. On each route the first handler stored under a type wins, so the order of the calls
 * decides what later lookups return.
 */
#include "InfosHandlerContainer.h"

#include "DeviceLink.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "ManagerLog.h"
#include "QSettingInfosHandler.h"

#include <nuvara/settings/SettingsUtils.h>

InfosHandlerContainer::InfosHandlerContainer() = default;

InfosHandlerContainer::~InfosHandlerContainer()
{
    for (auto it = _infosHandlers.cbegin(); it != _infosHandlers.cend(); ++it) {
        // Mark 0 means owned and 1 shared; deleting a shared handler here would leave its owner
        // with a dangling pointer.
        if (it->shared == 0) {
            delete it->handler;
        }
    }
    _infosHandlers.clear();
}

void InfosHandlerContainer::addInfosHandler(GenericInfos::InfosType type, InfosHandler* handler)
{
    if (handler == nullptr) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("[InfosHandlerContainer] Try to add nullptr InfoHander in "
                                  "InfosHandlerContainer::addInfosHandler"));
        return;
    }
    // The handler already held may be bound to pages: it stays, and the
    // second one, which nothing refers to yet, is not kept.
    if (_infosHandlers.contains(type)) {
        // Ownership passed to the container on entry, so the caller must go on with the pointer
        // getInfosHandler returns, not with its own copy.
        delete handler;
        return;
    }
    _infosHandlers.insert(type, Entry{0, handler});
}

void InfosHandlerContainer::addInfosHandlers(QMap<GenericInfos::InfosType, InfosHandler*>& handlers)
{
    for (auto it = handlers.cbegin(); it != handlers.cend(); ++it) {
        // Null handlers and types already held are skipped without a log line, and a skipped
        // handler is not deleted because it still belongs to its owner.
        if (it.value() != nullptr && !_infosHandlers.contains(it.key())) {
            _infosHandlers.insert(it.key(), Entry{1, it.value()});
        }
    }
}

bool InfosHandlerContainer::isInfoSupported(const GenericInfos::InfosType& type) const
{
    return _infosHandlers.contains(type);
}

InfosHandler* InfosHandlerContainer::getInfosHandler(GenericInfos::InfosType type) const
{
    const auto it = _infosHandlers.constFind(type);
    return it != _infosHandlers.cend() ? it->handler : nullptr;
}

void InfosHandlerContainer::createInfosHandlerFromListKey(DeviceLink* deviceHandler)
{
    if (deviceHandler == nullptr) {
        return;
    }
    for (const GenericInfos::InfosType type : deviceHandler->getSupportedInfosHandlerToCreate()) {
        // This test must come before getConfig, whose default record names ASK_HANDLER: an
        // unregistered type would otherwise get an ask handler with interval -1.
        if (!InfosHandlerConfig::_allInfosHandlerConfig.contains(type)) {
            const char* name = nuvara::SettingsUtils::keyToString(static_cast<nuvsettings_key_e>(type));
            managerLog(Poco::Message::PRIO_WARNING,
                       QStringLiteral("[InfosHandlerContainer] Warning : Infos supported by model but not "
                                      "registered (") +
                           QString::number(type) + QStringLiteral(") ") + QStringLiteral(" KE settings : ") +
                           QString::fromUtf8(name != nullptr ? name : ""));
            continue;
        }
        // A type listed twice, or one the device handler made itself, keeps
        // the handler it has.
        if (_infosHandlers.contains(type)) {
            continue;
        }
        const InfosHandlerConfig config = InfosHandlerConfig::getConfig(type);
        InfosHandler* handler = nullptr;
        switch (config.handlerType) {
        case InfosHandler::ASK_HANDLER:
            handler = new AskInfosHandler(deviceHandler, type, config.reAskInterval);
            break;
        case InfosHandler::NOT_CACHED_HANDLER:
            handler = new NotCachedInfosHandler(deviceHandler, type, 0);
            break;
        case InfosHandler::SETTING_HANDLER:
            // The last argument is true when FLAG_ASK_DEFAULT (0x400) is clear: flags 0x008 give
            // true, flags 0x408 give false.
            handler = new SettingInfosHandler(deviceHandler, type, config.reAskInterval,
                                              (config.flags & InfosHandlerConfig::FLAG_ASK_DEFAULT) == 0);
            break;
        case InfosHandler::QSETTING_HANDLER:
            handler = new QSettingInfosHandler(config.settingsKey, deviceHandler, type, 0);
            break;
        default:
            // The fixed handler is the device handler's own.
            break;
        }
        // A kind that creates nothing leaves the pointer null; inserting it would make
        // isInfoSupported answer true for a type without a handler.
        if (handler != nullptr) {
            _infosHandlers.insert(type, Entry{0, handler});
        }
    }
}
