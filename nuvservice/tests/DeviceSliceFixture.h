#pragma once

// The Device slice on a bus of its own, in this process: the real entry
// point and slice manager, the scriptable stand-ins of the Devices, Print
// and Resource slices (the Resource stand-in keeps bundles in memory) and
// printers of the emulator. Managers are made without a device thread unless
// a test asks; their status is then set by the test.

#include "DeviceSupportTest.h"

#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvservice/slice/DeviceSliceEntryPoint.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <QCoreApplication>

#include <Poco/Any.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace devicetest {

class DeviceSliceTest : public EmulatedPrinter
{
public:
    // "P" and "Q" are printers of the emulator (Q known to the Devices slice
    // too), "a" and "B" as well but unknown to the Devices slice; any other
    // name has no URI.
    DeviceSliceTest() : provider_(nullptr), registry_(nullptr), bus_(nullptr, nullptr)
    {
        provider_.Initialize();
        registry_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
        bus_.Initialize();
        devices_ = TestSliceEntryPoint::withRules("DevicesSlice", devicesRules_, &provider_);
        print_ = TestSliceEntryPoint::withRules("PrintSlice", "", &provider_);
        resource_ = TestSliceEntryPoint::withRules("ResourceSlice", "", &provider_);
        for (auto* slice : {devices_.get(), print_.get(), resource_.get()}) {
            slice->Initialize(&bus_);
        }
        bus_.AddItem("DevicesSlice", devices_.get());
        bus_.AddItem("PrintSlice", print_.get());
        bus_.AddItem("ResourceSlice", resource_.get());
    }
    ~DeviceSliceTest() override
    {
        if (device_) {
            bus_.RemoveItem("DeviceSlice");
        }
    }

    // Builds and initialises the Device slice; its Initialize answer.
    int startSlice()
    {
        device_ = std::make_unique<slice::DeviceSliceEntryPoint>(&provider_, factory());
        const int result = device_->Initialize(&bus_);
        bus_.AddItem("DeviceSlice", device_.get());
        return result;
    }
    slice::device::DeviceSliceManager& manager() { return *device_->GetDeviceSliceManager(); }

    slice::device::DeviceSliceManager::ManagerFactory factory()
    {
        return [this](const QString& name, slice::device::IRibbonTypeStore* store) {
            nuvara::Device device;
            if (const auto own = records_.find(name); own != records_.end()) {
                device = own->second;
            } else if (name == "P" || name == "Q" || name == "a" || name == "B") {
                device = record();
                device.setName(name.toStdString());
            }
            return std::make_shared<slice::device::DeviceManager>(
                name, nullptr, [device](const std::string&) { return device; }, withThread_, store);
        };
    }

    // Stores the cached status of a printer with these extended-status flags.
    void setStatus(const QString& name, std::initializer_list<nuvara_esv_flag_e> flags,
                   const std::vector<nuvara_flag_e>& statusFlags = {})
    {
        nuvara::NuvHwStatus status;
        for (nuvara_esv_flag_e flag : flags) {
            status.set(flag, true);
        }
        for (nuvara_flag_e flag : statusFlags) {
            status.set(flag, true);
        }
        manager().GetDevice(name)->SetHardwareStatus(status);
    }

    // Pushes a method to the Device slice with the in-object; the out-object
    // is left in *out (owned by the caller, freed with release()).
    int push(int method, Poco::Any in, Poco::Any* out)
    {
        std::string inId, outId;
        registry_.Register(&in, &inId);
        registry_.Register(out, &outId);
        const int result =
            bus_.Push("DeviceSlice", static_cast<nuvcore::slice::SliceMethodType>(method), inId, outId);
        registry_.Unregister(inId);
        registry_.Unregister(outId);
        return result;
    }
    void release(Poco::Any* out) { registry_.Delete(out); }

    // Runs the slots that the observers' signals queued.
    static void deliverQueued() { QCoreApplication::sendPostedEvents(); }

    // Printers of their own (another emulator), looked up before the names above.
    std::map<QString, nuvara::Device> records_;
    std::string devicesRules_ = "printer P P-ID\nprinter Q Q-ID\n";
    bool withThread_ = false;
    int argc_ = 1;
    char name_[16] = "nuvservice";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    nuvcore::transversal::TransversalObjectProvider provider_;
    interslice::com::object::MapObjectManager registry_;
    interslice::com::ComManager bus_;
    std::unique_ptr<TestSliceEntryPoint> devices_;
    std::unique_ptr<TestSliceEntryPoint> print_;
    std::unique_ptr<TestSliceEntryPoint> resource_;
    std::unique_ptr<slice::DeviceSliceEntryPoint> device_;
};

} // namespace devicetest
