#pragma once

#include "DeviceComStrategy.h"
#include "GenericInfos.h"
#include "InfosClasses.h"

#include <QMap>
#include <QObject>

class DeviceHandler;
class InfosHandler;

// Chooses and builds the model handler of a discovered printer.
class DeviceHandlerFactory : public QObject
{
    Q_OBJECT

public:
    // A new handler of the record's model, owned by the caller and not yet
    // initialised; null for a model without a handler (among them the
    // lamination module, Tavik Max, Montaro and Kivra 2).
    static DeviceHandler* newDeviceHandler(const DeviceOfflineInfos& infos, bool serviceRunning,
                                           QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                           DeviceComStrategy::ComStrategy strategy);
};
