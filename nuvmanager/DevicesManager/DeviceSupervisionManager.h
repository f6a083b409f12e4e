#pragma once

#include "GenericInfos.h"

#include <QObject>

// What the supervision decision needs of the printer's device handler.
class SupervisionHandler
{
public:
    virtual ~SupervisionHandler();
    // The service does or does not supervise the printer from now on.
    virtual void updatePrinterIsSupervised(bool supervised) = 0;
};

// Decides from the printer-is-managed setting and the printer's minor state
// whether the service supervises the printer, and tells the handler each
// time that decision changes. The first delivery of the setting only records
// its default; the decision is made from the second one on. Main thread only.
class DeviceSupervisionManager : public QObject
{
    Q_OBJECT

public:
    explicit DeviceSupervisionManager(SupervisionHandler& handler);
    ~DeviceSupervisionManager() override;

    // Tells the handler the current decision again, if one was made.
    void updateSupervision();

    bool isSupervised() const { return _supervised; }

signals:
    // The printer-is-managed setting should be read again.
    void AskPrinterIsManaged();

public slots:
    void GetPrinterIsManaged(const GenericInfos& infos);
    void GetStatusInfos(const GenericInfos& infos);
    void GetDeviceOfflineInfos(const GenericInfos& infos);

private:
    bool _managed = false;
    bool _notSupervisedState = false;
    bool _supervised = false;
    int _lastMinorState = 1;
    SupervisionHandler& _handler;
    bool _decisionMade = false;
    // The setting has been delivered once (that delivery gives its default).
    bool _managedDelivered = false;
};
