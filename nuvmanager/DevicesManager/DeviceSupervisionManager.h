#pragma once

#include "ConnectedQObject.h"
#include "GenericInfos.h"

class DeviceHandler;

// Decides from the printer-is-managed setting and the printer's minor state
// whether the service supervises the printer, and tells the printer's device
// handler each time that decision changes. Bound to the handler's
// printer-is-managed setting and its discovery record, not to its status
// (GetStatusInfos takes a minor state only when called); the first delivery
// of the setting only records its default, the decision is made from the
// second one on. Main thread only.
class DeviceSupervisionManager : public ConnectedQObject
{
    Q_OBJECT

public:
    explicit DeviceSupervisionManager(DeviceHandler& handler);
    ~DeviceSupervisionManager() override;

    // Tells the handler the current decision again, if one was made.
    void updateSupervision();

    bool isSupervised() const { return _supervised; }

public slots:
    void GetPrinterIsManaged(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;

private:
    bool _managed = false;
    bool _notSupervisedState = false;
    bool _supervised = false;
    int _lastMinorState = 1;
    DeviceHandler* _handler;
    bool _decisionMade = false;
};
