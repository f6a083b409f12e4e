/*
 * Logs the warning with which bind turns down a type before it returns false.
 */
#include "BindingLogic.h"

#include "ManagerLog.h"

namespace binding {

void warnUnsupported(const DeviceLink& handler, GenericInfos::InfosType type)
{
    // For a type missing from the map, value() yields a default-constructed name and inserts
    // nothing.
    managerLog(Poco::Message::PRIO_WARNING,
               QStringLiteral("WARNING : Printer [ ") + handler.getDeviceName() +
                   QStringLiteral(" ] - Attempt to connect to unsupported setting : ") +
                   GenericInfos::_infosTypeToString.value(type));
}

} // namespace binding
