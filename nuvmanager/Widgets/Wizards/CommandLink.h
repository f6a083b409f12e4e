#pragma once

#include "DeviceHandler.h"
#include "InfosHandler.h"

#include <QObject>

// Connects the command signal of a wizard or page to the printer's command
// handler of `type`. False, and nothing connected, when the printer has no
// not-cached handler of that type: a command sent then would never come
// back, so the caller must not send it.
template <typename Sender, typename Signal>
bool connectToCommandHandler(DeviceHandler& handler, GenericInfos::InfosType type, Sender* sender,
                             Signal signal)
{
    InfosHandler* target = handler.getInfosHandlerContainer()[type];
    if (qobject_cast<NotCachedInfosHandler*>(target) == nullptr) {
        return false;
    }
    QObject::connect(sender, signal, target, &InfosHandler::sendCommand);
    return true;
}

// "true", "false" or "NULL" for the command's success flag, as the result
// slots log it.
template <typename Command>
QString commandResultText(const Command* command)
{
    if (command == nullptr) {
        return QStringLiteral("commandResult=NULL");
    }
    return command->_commandSucceeded ? QStringLiteral("commandResult=true")
                                      : QStringLiteral("commandResult=false");
}
