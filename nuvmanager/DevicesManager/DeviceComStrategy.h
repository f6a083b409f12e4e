#pragma once

#include <QObject>

// How a printer's handler reacts to the printer's events: the kind the
// device manager passes to every handler it creates.
class DeviceComStrategy : public QObject
{
    Q_OBJECT

public:
    enum ComStrategy : int
    {
        // The reduced reactions of the network installation.
        WizEthernet = 0,
        // The manager's full reactions; any value but 0 selects them.
        NuvManager = 1,
    };
};
