#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>

#include <Poco/Any.h>
#include <Poco/Exception.h>
#include <Poco/Message.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace slice::devices {
class DevicesManager;
class DevicesWrapper;
class IDevicesFinder;
} // namespace slice::devices

namespace slice {

// The Devices slice: the service's list of printers (filled by the devices
// detector and by explicit additions), its observers and the questions about
// it, reached as the inter-slice methods 6 to 16 ("DevicesSlice.Start" to
// "DevicesSlice.GetNotifInfo"). Every method runs on the pusher's thread and
// reads its objects through the object registry; a method that answers 0
// leaves a new value in the out-object, which the pusher then owns. Result
// codes: 1 not initialised, no registry, unknown method or the manager's
// refusal; 10 Start/Restart without out-object; 12 to 19 per method (see
// the handlers); 17 a missing or wrong-typed object.
class DevicesSliceEntryPoint : public ISliceEntryPoint
{
public:
    using Handler = int (DevicesSliceEntryPoint::*)(nuvcore::IObjectManager*, nuvcore::slice::SliceMethodType,
                                                    const std::string&, const std::string&);

    // The parameters are not read. The finder null means the printing
    // system's queues (the service's).
    DevicesSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                           const std::map<std::string, std::string>* parameters,
                           std::shared_ptr<devices::IDevicesFinder> finder = nullptr);
    ~DevicesSliceEntryPoint() override;
    DevicesSliceEntryPoint(const DevicesSliceEntryPoint&) = delete;
    DevicesSliceEntryPoint& operator=(const DevicesSliceEntryPoint&) = delete;

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    void InterruptCommunication() override;
    // 0 once the devices wrapper is up (also when already); 1 without a proxy
    // or when the wrapper fails.
    int Initialize(interslice::com::IComProxy* proxy) override;
    // 1 while not initialised, else the bus's answer.
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    // Null before Initialize succeeded.
    devices::DevicesWrapper* GetDevicesWrapper() const { return wrapper_.get(); }

private:
    bool _IsInitialized() const { return initialized_ == 1; }
    bool _IsRequiredParametersDefined() const { return proxy_ != nullptr; }
    devices::DevicesManager& _Manager() const;
    // "[TRMXSlDevices] [DevicesSliceEntryPoint::Push] [methodID: <n>] <text>".
    static void _LogLine(Poco::Message::Priority priority, int line, nuvcore::slice::SliceMethodType method,
                         const char* text);

    // The registered objects; false (after the error line) when one cannot be got.
    bool _GetOut(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                 const std::string& outObjectId, Poco::Any** out);
    bool _GetIn(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                const std::string& inObjectId, Poco::Any** in);
    bool _GetInOut(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                   const std::string& inObjectId, const std::string& outObjectId, Poco::Any** in,
                   Poco::Any** out);
    // The in-object as a T* with the out-object; null (after the error
    // line) when one cannot be got or the in-object holds another type.
    template <typename T>
    T* _GetTypedInOut(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                      const std::string& inObjectId, const std::string& outObjectId, Poco::Any** out);
    // The body's answer; a Poco exception gives the warning line `text` and `failure`.
    template <typename Body>
    static int _Guarded(nuvcore::slice::SliceMethodType method, const char* text, int failure, Body body)
    {
        try {
            return body();
        } catch (const Poco::Exception&) {
            _LogLine(Poco::Message::PRIO_WARNING, __LINE__, method, text);
            return failure;
        }
    }

    int _StartHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                      const std::string& inObjectId, const std::string& outObjectId);
    int _RestartHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                        const std::string& inObjectId, const std::string& outObjectId);
    int _StopHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                     const std::string& inObjectId, const std::string& outObjectId);
    int _AddHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                    const std::string& inObjectId, const std::string& outObjectId);
    int _RemoveHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                       const std::string& inObjectId, const std::string& outObjectId);
    int _UpdateManagedModeStateHandler(nuvcore::IObjectManager* registry,
                                       nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                                       const std::string& outObjectId);
    int _RegisterObsHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                            const std::string& inObjectId, const std::string& outObjectId);
    int _UnregisterObsHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                              const std::string& inObjectId, const std::string& outObjectId);
    int _GetListHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                        const std::string& inObjectId, const std::string& outObjectId);
    int _GetDeviceDataHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                              const std::string& inObjectId, const std::string& outObjectId);
    int _GetNotifInfoHandler(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                             const std::string& inObjectId, const std::string& outObjectId);

    // Start, or Stop then Start, with the out-object "OK".
    int _Start(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
               const std::string& outObjectId, bool stopFirst);
    // RegisterObs and UnregisterObs: the observer's slice name and method.
    int _Observer(nuvcore::IObjectManager* registry, nuvcore::slice::SliceMethodType method,
                  const std::string& inObjectId, bool add);

    std::atomic<int> initialized_{0};
    nuvcore::transversal::IProviderTransversalObject* provider_;
    std::shared_ptr<devices::IDevicesFinder> finder_;
    interslice::com::IComProxy* proxy_ = nullptr;
    std::unique_ptr<devices::DevicesWrapper> wrapper_;
};

} // namespace slice
