#pragma once

#include "DeviceComStrategy.h"
#include "DiscoveryReceiver.h"
#include "GenericInfos.h"
#include "InfosClasses.h"
#include "ManagerTimer.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class DeviceHandler;
class DevicesListThread;
class InfosHandler;
class ServiceDetectorThread;

// The single owner of the printers the manager knows: turns what discovery
// reports into one device handler per printer (through DeviceHandlerFactory),
// announces a printer once its handler is initialised and when it has gone,
// passes the service state to every handler, and owns the manager-wide
// preference handlers that every handler shares. Main thread only; the
// discovery thread and the service detector reach it through queued signals
// and the 250 ms message timer (on the manager's clock).
//
// A printer's handler lives from its first announcement until the window
// deletes it (uiDeviceDelete), a network installation page removes it
// (removeDeviceHandler) or shutdownManager() ends everything.
//
// While a guided tour runs over the window, the printers it shows must stay
// put: the tour holds the printer changes (holdPrinterChanges). A printer
// found then is not created and one gone is not announced; both wait, and
// are applied once the hold is released. The tour's own printer is the
// exception: its going is announced at once, so that the window ends the
// tour and removes it.
class DevicesManager : public DiscoveryReceiver
{
    Q_OBJECT

public:
    static constexpr int kMessageIntervalMs = 250;

    // Starts the service detector; the discovery waits for
    // launchDevicesDetection().
    explicit DevicesManager(DeviceComStrategy::ComStrategy strategy);
    ~DevicesManager() override;

    void launchDevicesDetection();

    // The handler whose device name is `name` (case-sensitive), or null.
    DeviceHandler* findDeviceHandler(QString const& name) const;
    // A copy of the list; the handlers stay the manager's.
    QList<DeviceHandler*> allDeviceHandler() const { return _deviceHandlers; }
    int devicesHandlerSize() const { return static_cast<int>(_deviceHandlers.size()); }
    // Deletes the handler of that name (also from the handlers still
    // waiting for their first initialisation); the printer's preferences
    // stay.
    void removeDeviceHandler(QString name);

    // Holds the creation of newly found printers and the announcement of
    // vanished ones until releasePrinterChanges(); the printer named
    // `exempt` (may be empty) is still announced when it goes. A second call
    // only changes the exempt name.
    void holdPrinterChanges(const QString& exempt);
    // Ends the hold; what it kept back is applied from the event loop (not
    // within the caller, which may be handling a printer's departure): the
    // printers gone first, then the printers found, each in the order it
    // came. Nothing happens while no hold is in place.
    void releasePrinterChanges();
    bool printerChangesHeld() const { return _held; }

    // Stops and joins the discovery and the service detector, deletes every
    // handler (the list ends empty) and deletes the manager later.
    void shutdownManager();

signals:
    void newDeviceDetected(DeviceOfflineInfos const& infos);
    void oldDeviceDisapeared(QString deviceID);
    void supervisionUpdated(bool svcON);

public slots:
    void onMessageAvaillable() override;
    void newDeviceInitialized(QString const& name);
    // The window deleted the printer: its preferences group goes with its
    // handler, unless the name is one of the preferences file's own group or
    // key names.
    void uiDeviceDelete(QString name);
    void serviceDetectedChange(bool running) override;
    void newCreateNewDevice(DeviceOfflineInfos* infos) override;
    void deleteOldDevice(QString const& name) override;

protected:
    DevicesListThread* devicesListThread() const { return _devicesListThread; }
    ServiceDetectorThread* serviceDetectorThread() const { return _serviceDetector; }

private:
    // Deletes the handler and drops it from both lists.
    void deleteHandler(DeviceHandler* handler);
    // Whether a discovery message about `name` waits for the end of a hold.
    bool holdsBack(const QString& name) const { return _held && name != _heldExempt; }
    // Applies what the last hold kept back, unless a new hold began since.
    void applyHeldChanges();

    QList<DeviceHandler*> _deviceHandlers;
    QList<DeviceHandler*> _pendingHandlers;
    DevicesListThread* _devicesListThread = nullptr;
    ServiceDetectorThread* _serviceDetector = nullptr;
    bool _serviceRunning = false;
    QMap<GenericInfos::InfosType, InfosHandler*> _managerHandlers;
    DeviceComStrategy::ComStrategy _strategy;
    ManagerTimer _messageTimer;
    bool _held = false;
    QString _heldExempt;
    // Kept back by a hold: the names of the printers gone, and the latest
    // record of each printer found, in arrival order.
    QList<QString> _heldGone;
    std::vector<std::pair<QString, std::unique_ptr<DeviceOfflineInfos>>> _heldFound;
};
