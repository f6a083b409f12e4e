#pragma once

#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvservice/slice/device/DeviceManager.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace slice::device {

class DevicesSliceObserver;
class PrintSliceObserver;

// The Device slice's printers: one DeviceManager per printer name, created,
// updated and removed as the Devices slice reports its printers, with the
// unexpected events of the print jobs passed on to them and each printer's
// ribbon type kept in the Resource slice's permanent store.
//
// Lives on the service's main thread: the slots run there (the observers'
// signals are queued to it). GetDevice, GetDevices, IsManaged and SetManaged
// may be called from any thread. The map lock comes before any lock of a
// manager; no manager takes it.
class DeviceSliceManager : public QObject, public IRibbonTypeStore
{
    Q_OBJECT

public:
    // Makes the manager of a printer; its ribbon type store is `store`.
    using ManagerFactory =
        std::function<std::shared_ptr<DeviceManager>(const QString& name, IRibbonTypeStore* store)>;

    // Empty map, no observers; managers are made for the printers the
    // device finder knows.
    DeviceSliceManager(nuvcore::transversal::IProviderTransversalObject* provider,
                       nuvcore::slice::IOutSliceEntryPoint* out, QObject* parent = nullptr);
    // Managers come from `factory` (tests point them at an emulator).
    DeviceSliceManager(nuvcore::transversal::IProviderTransversalObject* provider,
                       nuvcore::slice::IOutSliceEntryPoint* out, ManagerFactory factory,
                       QObject* parent = nullptr);
    // Removes every printer, each after its device thread has ended.
    ~DeviceSliceManager() override;
    // The service ends: every printer's device thread is asked to end (its
    // last stop of supervision may take the printer from the service's own
    // clients), without waiting for it, so that all of them stop side by
    // side while the rest of the service ends.
    void StopDeviceThreads();

    DeviceSliceManager(const DeviceSliceManager&) = delete;
    DeviceSliceManager& operator=(const DeviceSliceManager&) = delete;

    // Creates, connects, initialises and registers the devices observer, then
    // the print observer; false when one of them fails.
    bool Initialize();

    // The printer's manager, shared with the caller (it stays valid after the
    // printer is removed), or null when the printer is unknown.
    std::shared_ptr<DeviceManager> GetDevice(const QString& name) const;
    // The same with a UTF-8 name.
    std::shared_ptr<DeviceManager> GetDevice(const std::string& name) const;
    // The known printer names in ascending order of their character codes.
    QStringList GetDevices() const;
    // The printer's should-be-managed flag; false when unknown.
    bool IsManaged(const QString& name) const;
    bool IsManaged(const std::string& name) const { return IsManaged(QString::fromStdString(name)); }
    // Sets the printer's wish to be managed (persisted by the manager); false
    // when the printer is unknown.
    bool SetManaged(const QString& name, bool managed);
    bool SetManaged(const std::string& name, bool managed)
    {
        return SetManaged(QString::fromStdString(name), managed);
    }

    // The ribbon type stored for the printer in the Resource slice, or -1
    // when none is stored, it cannot be read or it is not a known ribbon.
    int ReadRibbonType(const QString& name) override;
    // Stores the type for the printer (permanent, replacing); 0 when stored.
    int WriteRibbonType(const QString& name, int type) override;

    // Null before Initialize.
    DevicesSliceObserver* GetDevicesObserver() const { return devicesObserver_; }
    PrintSliceObserver* GetPrintObserver() const { return printObserver_; }

public slots:
    // Creates the printer's manager unless known already; a printer without
    // a URI is left out.
    void AddDevice(const QString& name, bool managed);
    // Display name and managed wish of a known printer.
    void UpdateDevice(const QString& name, bool managed, const QString& displayName);
    // Forgets a known printer and ends its device thread.
    void RemoveDevice(const QString& name);
    // Raises or clears an unexpected event on a known printer.
    void SetUnexpectedEvent(const QString& name, nuvcore::type::UnexpectedEventEnum event, bool on);

private:
    // The object registry and the printer's id from the Devices slice; false
    // when either is missing.
    bool _PrinterId(const QString& name, nuvcore::IObjectManager** registry, std::string* id) const;

    nuvcore::transversal::IProviderTransversalObject* provider_;
    nuvcore::slice::IOutSliceEntryPoint* out_;
    ManagerFactory factory_;
    mutable std::shared_mutex mapLock_;
    std::map<QString, std::shared_ptr<DeviceManager>> devices_;
    DevicesSliceObserver* devicesObserver_ = nullptr;
    PrintSliceObserver* printObserver_ = nullptr;
};

} // namespace slice::device
