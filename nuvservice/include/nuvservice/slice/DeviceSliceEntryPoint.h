#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>

#include <Poco/Any.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class ITransversalObjectProvider;
}

namespace slice {

// The Device slice: the bus methods 20 to 37 over the device slice manager
// that it creates at Initialize and publishes as "DeviceSliceManager". The
// in-objects are typed records of the print utilities, the request server's
// text and string-map forms, or the Devices and Print slices' events; the
// answers are 0 or the slice's codes (21 unknown printer, 22 not managed, 23,
// 37 and 41 wrong objects, 25 and 33 printer exchanges failed). Push may be
// entered by any thread; Initialize runs on the service's main thread.
class DeviceSliceEntryPoint : public ISliceEntryPoint
{
public:
    // The parameters are not read.
    DeviceSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                          const std::map<std::string, std::string>* parameters);
    // The slice manager makes its printers' managers with `factory`.
    DeviceSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                          device::DeviceSliceManager::ManagerFactory factory);
    // Withdraws "DeviceSliceManager" and deletes the manager.
    ~DeviceSliceEntryPoint() override;

    DeviceSliceEntryPoint(const DeviceSliceEntryPoint&) = delete;
    DeviceSliceEntryPoint& operator=(const DeviceSliceEntryPoint&) = delete;

    // 1 before Initialize, for a method without a handler or without an
    // object registry.
    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    // The service ends: every printer's device thread is asked to end
    // (DeviceSliceManager::StopDeviceThreads); they are waited for when the
    // slice is deleted.
    void InterruptCommunication() override;
    // 1 for a null proxy or a second call; otherwise creates the slice
    // manager (its observers register with the Devices and Print slices),
    // publishes it and answers 0.
    int Initialize(interslice::com::IComProxy* proxy) override;
    // The proxy's answer; 1 before Initialize.
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    // Null before Initialize.
    device::DeviceSliceManager* GetDeviceSliceManager() const { return manager_.get(); }

private:
    using Handler = int (DeviceSliceEntryPoint::*)(nuvcore::IObjectManager* registry,
                                                   nuvcore::slice::SliceMethodType method,
                                                   const std::string& inId, const std::string& outId);
    static const std::map<int, Handler>& _Handlers();

    // The in-object, and the out-object when asked; false (logged) when one is missing.
    bool _Objects(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                  const std::string& inId, const std::string& outId, Poco::Any** in, Poco::Any** out) const;
    int _WrongType(nuvcore::slice::SliceMethodType method, int code) const;
    // A handler of one record type naming one printer: body(printer, record,
    // out) once the objects, the record and the printer are found; `code`
    // for missing objects or another record type, 21 for an unknown printer.
    template <typename Record, typename Body>
    int _OnRecord(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                  const std::string& inId, const std::string& outId, int code, Body body);

    int _UpdateState(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                     const std::string& inId, const std::string& outId);
    int _NotifyDeviceListEvent(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                               const std::string& inId, const std::string& outId);
    int _GetHardwareStatus(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                           const std::string& inId, const std::string& outId);
    int _MclIo(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
               const std::string& inId, const std::string& outId);
    int _MclSend(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                 const std::string& inId, const std::string& outId);
    int _StatusRefresh(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                       const std::string& inId, const std::string& outId);
    int _StatusGet(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                   const std::string& inId, const std::string& outId);
    int _StateGet(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                  const std::string& inId, const std::string& outId);
    int _InfColRefresh(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                       const std::string& inId, const std::string& outId);
    int _OptIsPresent(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                      const std::string& inId, const std::string& outId);

    nuvcore::transversal::ITransversalObjectProvider* provider_;
    interslice::com::IComProxy* proxy_ = nullptr;
    device::DeviceSliceManager::ManagerFactory factory_;
    std::unique_ptr<device::DeviceSliceManager> manager_;
};

} // namespace slice
