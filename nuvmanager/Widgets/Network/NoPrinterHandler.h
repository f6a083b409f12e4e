#pragma once

#include "DeviceHandler.h"

#include <QMap>

// The printer of the network installation wizard's frame and pages before a
// printer is chosen: no help links, "NULL" as its name in the log lines and
// no printer data. The pages look their printers up in the device manager by
// name; nothing is ever asked of this one. GUI thread.
class NoPrinterHandler : public DeviceHandler
{
    Q_OBJECT

public:
    NoPrinterHandler();

    QString getDeviceName() const override;
    bool hasHelpLinks() const override;
    bool isEthernetStandard() const override;
    int getOutputForParallelMode() const override;
    QStringList getGraphicalCards() const override;

private:
    QMap<GenericInfos::InfosType, InfosHandler*> _noHandlers;
};
