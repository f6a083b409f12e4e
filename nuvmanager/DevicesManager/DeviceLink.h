#pragma once

#include "GenericInfos.h"

#include <QList>
#include <QString>

class InfosHandlerContainer;
class NuvRequest;

// What the infos handlers, their container and the connected objects use of
// one printer's device handler: the request routing, the printer's name, its
// handlers and the InfosTypes its model lists. The device handler implements
// it; everything here is called on the main thread only.
class DeviceLink
{
public:
    virtual ~DeviceLink();

    // Queues the request on the printer's thread for its request id: 67 to
    // 510, 655 and 656 the settings thread, 6 the status thread, any other
    // the infos thread. The thread takes the request over and hands it back
    // with requestDone or requestFail; when that thread does not exist the
    // request is not queued and stays the caller's.
    virtual void addRequestToThread(NuvRequest* request) = 0;

    // The printer's device name (the first field of its offline infos): its
    // identity in the log lines and the preferences group of its values.
    virtual QString getDeviceName() const = 0;

    // The printer's infos handlers, one per InfosType it supports.
    virtual const InfosHandlerContainer& getInfosHandlerContainer() const = 0;

    // Whether the container holds a handler for the type.
    virtual bool isSettingSupported(GenericInfos::InfosType type) const = 0;

    // The InfosTypes the container creates handlers for, in the model's
    // order (commands, printer settings, device settings, preferences, asking
    // infos); a type may come twice.
    virtual QList<GenericInfos::InfosType> getSupportedInfosHandlerToCreate() const = 0;
};
