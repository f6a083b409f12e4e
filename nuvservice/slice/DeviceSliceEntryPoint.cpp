#include <nuvservice/slice/DeviceSliceEntryPoint.h>

#include "slice/ErrorCode.h"
#include "slice/device/DeviceSliceNames.h"
#include "slice/device/DeviceStatus.h"
#include "slice/device/DevicesSliceObserver.h"
#include "slice/device/PrintSliceObserver.h"
#include <nuvara/com/NuvHwStatus.h>
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/slice/SliceDevice_Info_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_ClaimObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_OpenObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/slice/SlicesDevices_Opt_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/slice/SlicesDevices_Status_BaseObject.h>
#include <nuvcore/transversal/ITransversalObjectProvider.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/IComProxy.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>
#include <nuvservice/slice/device/MontaroStateBits.h>

#include <string>

namespace slice::devices {
class DevicesEvent;
}

namespace slice {

using nuvcore::ErrorCode;

namespace {

using nuvcore::slice::SliceMethodType;
using Names = device::DeviceSliceNames;
using TextMap = std::map<std::string, std::string>;

constexpr const char* kPushPrefix = "[TRMXSlDevice] [DeviceSliceEntryPoint::Push] [methodId: ";
constexpr const char* kPublishedName = "DeviceSliceManager";
constexpr int kDefaultSessionTimeout = 45;

constexpr int kNoHandler = ErrorCode::kFailed;
constexpr int kRefused = ErrorCode::kFailed;
constexpr int kUnknownPrinter = ErrorCode::kDeviceNotFound;
constexpr int kNotManaged = ErrorCode::kDeviceInvalidOperation;
constexpr int kMclObjects = ErrorCode::kDeviceInvalidParameters;
constexpr int kOffline = ErrorCode::kDeviceNoCommunication;
constexpr int kInfColObjects = ErrorCode::kDeviceInfoInvalidParameters;
constexpr int kObjects = ErrorCode::kDeviceStatusInvalidParameters;

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

// The pointer the Any holds when it holds exactly a T*, else null.
template <typename T>
T* held(Poco::Any* any)
{
    if (any == nullptr || any->type() != typeid(T*)) {
        return nullptr;
    }
    return Poco::AnyCast<T*>(*any);
}

// The text of a map entry, or null when absent.
const std::string* entry(const TextMap& map, const char* key)
{
    auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

// The printer a record names.
const std::string& printerNameOf(const std::string& name)
{
    return name;
}
template <typename Record>
const std::string& printerNameOf(const Record& record)
{
    return record.printerName;
}

bool offline(const device::DeviceManager& manager)
{
    return manager.GetHardwareStatus().isOn(NUVARA_ESV_OFFLINE);
}

} // namespace

DeviceSliceEntryPoint::DeviceSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                                             const std::map<std::string, std::string>*)
    : provider_(provider)
{
}

DeviceSliceEntryPoint::DeviceSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                                             device::DeviceSliceManager::ManagerFactory factory)
    : provider_(provider), factory_(std::move(factory))
{
}

DeviceSliceEntryPoint::~DeviceSliceEntryPoint()
{
    if (provider_ != nullptr && manager_ != nullptr) {
        provider_->RemoveItem(kPublishedName);
    }
    manager_.reset();
}

int DeviceSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    if (proxy == nullptr || manager_ != nullptr) {
        return ErrorCode::kFailed;
    }
    proxy_ = proxy;
    nuvcore::transversal::IProviderTransversalObject* view = provider_;
    manager_ = factory_ ? std::make_unique<device::DeviceSliceManager>(view, this, factory_)
                        : std::make_unique<device::DeviceSliceManager>(view, this);
    // Without an observer the slice still answers; it only misses those notifications.
    manager_->Initialize();
    if (provider_ != nullptr) {
        provider_->AddItem(kPublishedName, static_cast<void*>(manager_.get()));
    }
    return ErrorCode::kOk;
}

void DeviceSliceEntryPoint::InterruptCommunication()
{
    if (manager_ != nullptr) {
        manager_->StopDeviceThreads();
    }
}

int DeviceSliceEntryPoint::Push(const std::string& sliceName, SliceMethodType method,
                                const std::string& inObjectId, const std::string& outObjectId)
{
    if (proxy_ == nullptr) {
        return ErrorCode::kFailed;
    }
    return proxy_->Push(sliceName, method, inObjectId, outObjectId);
}

const std::map<int, DeviceSliceEntryPoint::Handler>& DeviceSliceEntryPoint::_Handlers()
{
    static const std::map<int, Handler> table = {
        {nuvcore::slice::DeviceSlice_UpdateState, &DeviceSliceEntryPoint::_UpdateState},
        {nuvcore::slice::DeviceSlice_Notify, &DeviceSliceEntryPoint::_NotifyDeviceListEvent},
        {nuvcore::slice::DeviceSlice_Mcl_GetHardwareStatus, &DeviceSliceEntryPoint::_GetHardwareStatus},
        {nuvcore::slice::DeviceSlice_Mcl_Open, &DeviceSliceEntryPoint::_MclIo},
        {nuvcore::slice::DeviceSlice_Mcl_Close, &DeviceSliceEntryPoint::_MclIo},
        {nuvcore::slice::DeviceSlice_Mcl_Claim, &DeviceSliceEntryPoint::_MclIo},
        {nuvcore::slice::DeviceSlice_Mcl_Release, &DeviceSliceEntryPoint::_MclIo},
        {nuvcore::slice::DeviceSlice_Mcl_Send, &DeviceSliceEntryPoint::_MclSend},
        {nuvcore::slice::DeviceSlice_Mgmt_Refresh, &DeviceSliceEntryPoint::_StatusRefresh},
        {nuvcore::slice::DeviceSlice_State_Refresh, &DeviceSliceEntryPoint::_StatusRefresh},
        {nuvcore::slice::DeviceSlice_State_Get, &DeviceSliceEntryPoint::_StateGet},
        {nuvcore::slice::DeviceSlice_Status_Refresh, &DeviceSliceEntryPoint::_StatusRefresh},
        {nuvcore::slice::DeviceSlice_Status_Get, &DeviceSliceEntryPoint::_StatusGet},
        {nuvcore::slice::DeviceSlice_InfCol_Refresh, &DeviceSliceEntryPoint::_InfColRefresh},
        {nuvcore::slice::DeviceSlice_Opt_IsPresent, &DeviceSliceEntryPoint::_OptIsPresent},
    };
    return table;
}

int DeviceSliceEntryPoint::Push(SliceMethodType method, const std::string& inObjectId,
                                const std::string& outObjectId)
{
    const auto& handlers = _Handlers();
    if (manager_ == nullptr) {
        return ErrorCode::kFailed;
    }
    line(Poco::Message::PRIO_TRACE, __LINE__) << kPushPrefix << static_cast<int>(method) << "]";
    for (const auto& [number, handler] : handlers) {
        auto* registry =
            provider_ != nullptr
                ? static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"))
                : nullptr;
        if (registry == nullptr) {
            line(Poco::Message::PRIO_ERROR, __LINE__)
                << kPushPrefix << static_cast<int>(method) << "] [cannot get RegisteredObjectProvider]";
            continue;
        }
        if (number == static_cast<int>(method)) {
            return (this->*handler)(registry, method, inObjectId, outObjectId);
        }
    }
    return kNoHandler;
}

bool DeviceSliceEntryPoint::_Objects(nuvcore::IObjectManager* registry, SliceMethodType method,
                                     const std::string& inId, const std::string& outId, Poco::Any** in,
                                     Poco::Any** out) const
{
    const bool found = registry->Get(inId, in) == 0 && *in != nullptr &&
                       (out == nullptr || (registry->Get(outId, out) == 0 && *out != nullptr));
    if (!found) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << kPushPrefix << static_cast<int>(method) << "] [cannot get in object pointer]";
    }
    return found;
}

int DeviceSliceEntryPoint::_WrongType(SliceMethodType method, int code) const
{
    line(Poco::Message::PRIO_ERROR, __LINE__)
        << kPushPrefix << static_cast<int>(method) << "] [incorrect type for in object]";
    return code;
}

template <typename Record, typename Body>
int DeviceSliceEntryPoint::_OnRecord(nuvcore::IObjectManager* registry, SliceMethodType method,
                                     const std::string& inId, const std::string& outId, int code, Body body)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_Objects(registry, method, inId, outId, &in, &out)) {
        return code;
    }
    Record* record = held<Record>(in);
    if (record == nullptr) {
        return _WrongType(method, code);
    }
    auto printer = manager_->GetDevice(printerNameOf(*record));
    if (printer == nullptr) {
        return kUnknownPrinter;
    }
    return body(*printer, *record, *out);
}

int DeviceSliceEntryPoint::_UpdateState(nuvcore::IObjectManager* registry, SliceMethodType method,
                                        const std::string& inId, const std::string&)
{
    Poco::Any* in = nullptr;
    if (!_Objects(registry, method, inId, "", &in, nullptr)) {
        return kObjects;
    }
    auto* event = held<nuvcore::print::IJobEvent>(in);
    if (event == nullptr) {
        return _WrongType(method, kObjects);
    }
    nuvcore::type::dictionary::StringStringDictionary* data = event->getPrintJobTaskData();
    const std::string description =
        data != nullptr ? data->getValue(nuvcore::print::Global::JOB_UE_DESCRIPTION, "") : std::string();
    if (!description.empty() && manager_->GetPrintObserver() != nullptr) {
        manager_->GetPrintObserver()->Notify(event);
    }
    return ErrorCode::kOk;
}

int DeviceSliceEntryPoint::_NotifyDeviceListEvent(nuvcore::IObjectManager* registry, SliceMethodType method,
                                                  const std::string& inId, const std::string&)
{
    Poco::Any* in = nullptr;
    if (!_Objects(registry, method, inId, "", &in, nullptr)) {
        return kObjects;
    }
    auto* event = held<slice::devices::DevicesEvent>(in);
    if (event == nullptr) {
        return _WrongType(method, kObjects);
    }
    if (manager_->GetDevicesObserver() != nullptr) {
        manager_->GetDevicesObserver()->Notify(event);
    }
    return ErrorCode::kOk;
}

int DeviceSliceEntryPoint::_GetHardwareStatus(nuvcore::IObjectManager* registry, SliceMethodType method,
                                              const std::string& inId, const std::string& outId)
{
    return _OnRecord<nuvcore::slice::SlicesDevices_Mcl_BaseObject>(
        registry, method, inId, outId, kObjects, [](device::DeviceManager& printer, auto&, Poco::Any& out) {
            out = printer.GetHardwareStatus();
            return ErrorCode::kOk;
        });
}

int DeviceSliceEntryPoint::_MclIo(nuvcore::IObjectManager* registry, SliceMethodType method,
                                  const std::string& inId, const std::string& outId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_Objects(registry, method, inId, outId, &in, &out)) {
        return kMclObjects;
    }
    if (auto* map = held<TextMap>(in)) {
        const std::string* name = entry(*map, Names::kKeyName);
        const std::string* client = entry(*map, Names::kKeyClientId);
        if (name == nullptr || client == nullptr) {
            return kMclObjects;
        }
        auto printer = manager_->GetDevice(*name);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        if (!printer->IsManaged()) {
            return kNotManaged;
        }
        bool done = false;
        switch (method) {
        case nuvcore::slice::DeviceSlice_Mcl_Open:
            done = printer->Open(*client);
            break;
        case nuvcore::slice::DeviceSlice_Mcl_Close:
            done = printer->Close(*client);
            break;
        case nuvcore::slice::DeviceSlice_Mcl_Claim: {
            // As std::stoi: a value without leading digits leaves the push by an exception.
            const std::string* timeout = entry(*map, Names::kKeySessionTimeout);
            done =
                printer->Claim(*client, 0, timeout != nullptr ? std::stoi(*timeout) : kDefaultSessionTimeout);
            break;
        }
        default:
            done = printer->Release(*client);
            break;
        }
        if (!done) {
            return kRefused;
        }
        *out = new std::string(Names::kAnswerOk);
        return ErrorCode::kOk;
    }
    if (auto* open = held<nuvcore::slice::SlicesDevices_Mcl_OpenObject>(in)) {
        auto printer = manager_->GetDevice(open->printerName);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        // Only the Print slice opens its jobs' clients with this object.
        return printer->Open(open->clientId, slice::device::DeviceManager::Opener::Service) ? 0 : kRefused;
    }
    if (auto* claim = held<nuvcore::slice::SlicesDevices_Mcl_ClaimObject>(in)) {
        auto printer = manager_->GetDevice(claim->printerName);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        return printer->Claim(claim->clientId, claim->session, claim->sessionTimeout) ? 0 : kRefused;
    }
    if (auto* base = held<nuvcore::slice::SlicesDevices_Mcl_BaseObject>(in)) {
        auto printer = manager_->GetDevice(base->printerName);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        switch (method) {
        case nuvcore::slice::DeviceSlice_Mcl_Close:
            return printer->Close(base->clientId) ? 0 : kRefused;
        case nuvcore::slice::DeviceSlice_Mcl_Claim:
            return printer->Claim(base->clientId, 0, kDefaultSessionTimeout) ? 0 : kRefused;
        case nuvcore::slice::DeviceSlice_Mcl_Release:
            return printer->Release(base->clientId) ? 0 : kRefused;
        default:
            return kNotManaged;
        }
    }
    return _WrongType(method, kMclObjects);
}

int DeviceSliceEntryPoint::_MclSend(nuvcore::IObjectManager* registry, SliceMethodType method,
                                    const std::string& inId, const std::string& outId)
{
    return _OnRecord<nuvcore::slice::SlicesDevices_Mcl_SendObject>(
        registry, method, inId, outId, kMclObjects,
        [](device::DeviceManager& printer, nuvcore::slice::SlicesDevices_Mcl_SendObject& request,
           Poco::Any& out) -> int {
            char* answer = nullptr;
            std::size_t answerLength = 0;
            const int result =
                printer.ExecIo(request.clientId, request.action, reinterpret_cast<const char*>(request.data),
                               request.dataLength, &answer, &answerLength, request.options);
            if (result != 0) {
                delete[] answer;
                return result;
            }
            auto* record = new nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject;
            record->data = answer;
            record->length = answerLength;
            out = record;
            return ErrorCode::kOk;
        });
}

int DeviceSliceEntryPoint::_StatusRefresh(nuvcore::IObjectManager* registry, SliceMethodType method,
                                          const std::string& inId, const std::string& outId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_Objects(registry, method, inId, outId, &in, &out)) {
        return kObjects;
    }
    if (auto* map = held<TextMap>(in)) {
        const std::string* name = entry(*map, Names::kKeyName);
        if (name == nullptr) {
            return kObjects;
        }
        auto printer = manager_->GetDevice(*name);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        printer->RefreshStatus();
        if (offline(*printer)) {
            return kOffline;
        }
        *out = new std::string(Names::kAnswerOk);
        return ErrorCode::kOk;
    }
    if (auto* request = held<nuvcore::slice::SlicesDevices_Status_BaseObject>(in)) {
        auto printer = manager_->GetDevice(request->printerName);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        printer->RefreshStatus();
        return offline(*printer) ? kOffline : 0;
    }
    return _WrongType(method, kObjects);
}

int DeviceSliceEntryPoint::_StatusGet(nuvcore::IObjectManager* registry, SliceMethodType method,
                                      const std::string& inId, const std::string& outId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_Objects(registry, method, inId, outId, &in, &out)) {
        return kObjects;
    }
    if (auto* name = held<std::string>(in)) {
        auto printer = manager_->GetDevice(*name);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        const nuvara::NuvHwStatus status = printer->GetHardwareStatus();
        if (status.isOn(NUVARA_ESV_OFFLINE)) {
            return kOffline;
        }
        auto* map = new TextMap;
        const auto& names = Names::StatusFlagNames();
        for (int flag = 0; flag < Names::kStatusFlagCount; ++flag) {
            (*map)[names[static_cast<std::size_t>(flag)]] =
                status.isOn(static_cast<nuvara_flag_e>(flag)) ? Names::kAnswerTrue : Names::kAnswerFalse;
        }
        *out = map;
        return ErrorCode::kOk;
    }
    if (auto* request = held<nuvcore::slice::SlicesDevices_Status_BaseObject>(in)) {
        auto printer = manager_->GetDevice(request->printerName);
        if (printer == nullptr) {
            return kUnknownPrinter;
        }
        device::MontaroStateBits::Block block{};
        // The print job's status request: the panel presses kept for it.
        const nuvara::NuvHwStatus status = printer->TakeJobHardwareStatus(&block);
        auto* record = new nuvcore::slice::SlicesDevices_Status_AnswerFromGetObject;
        record->status =
            new device::DeviceStatus::StatusMap(device::DeviceStatus::GetCompatibilityMap(status));
        // A Montaro printer's states that no status word carries come from its status block.
        if (printer->IsMontaro()) {
            device::MontaroStateBits::AddStates(block.data(), block.size(), *record->status);
        }
        *out = record;
        return ErrorCode::kOk;
    }
    return _WrongType(method, kObjects);
}

int DeviceSliceEntryPoint::_StateGet(nuvcore::IObjectManager* registry, SliceMethodType method,
                                     const std::string& inId, const std::string& outId)
{
    return _OnRecord<std::string>(
        registry, method, inId, outId, kObjects,
        [](device::DeviceManager& printer, const std::string& name, Poco::Any& out) {
            std::string major;
            std::string minor;
            printer.GetState(nullptr, nullptr, &major, &minor);
            nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                .log("[%s] Push/DEVICESLICE_STATE_GET: major=%s minor=%s", name, major, minor);
            out = new TextMap{{Names::kKeyMajorState, major}, {Names::kKeyMinorState, minor}};
            return ErrorCode::kOk;
        });
}

int DeviceSliceEntryPoint::_InfColRefresh(nuvcore::IObjectManager* registry, SliceMethodType method,
                                          const std::string& inId, const std::string& outId)
{
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!_Objects(registry, method, inId, outId, &in, &out)) {
        return kInfColObjects;
    }
    if (auto* map = held<TextMap>(in)) {
        const std::string* name = entry(*map, Names::kKeyName);
        if (map->size() != 2 || name == nullptr) {
            return kInfColObjects;
        }
        if (manager_->GetDevice(*name) == nullptr) {
            return kUnknownPrinter;
        }
        *out = new std::string(Names::kAnswerOk);
        return ErrorCode::kOk;
    }
    if (auto* request = held<nuvcore::slice::SliceDevice_Info_BaseObject>(in)) {
        return manager_->GetDevice(request->printerName) != nullptr ? 0 : kUnknownPrinter;
    }
    return _WrongType(method, kInfColObjects);
}

int DeviceSliceEntryPoint::_OptIsPresent(nuvcore::IObjectManager* registry, SliceMethodType method,
                                         const std::string& inId, const std::string& outId)
{
    return _OnRecord<nuvcore::slice::SlicesDevices_Opt_BaseObject>(
        registry, method, inId, outId, kObjects,
        [](device::DeviceManager& printer, nuvcore::slice::SlicesDevices_Opt_BaseObject& request,
           Poco::Any& out) {
            out = new bool(printer.IsOptionPresent(QString::fromStdString(request.optionName)));
            return ErrorCode::kOk;
        });
}

} // namespace slice
