#include <nuvservice/slice/server/request/sdk/PrintService.h>

#include "slice/ErrorCode.h"
#include "slice/server/request/SliceCallObjects.h"
#include <nuvservice/slice/server/request/RequestConstants.h>

#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>
#include <nuvservice/slice/device/DeviceManager.h>

#include <Poco/Exception.h>

namespace sliceServer {

namespace ids = nuvcore::slice;

using nuvcore::ErrorCode;

namespace {

constexpr int kInvalidSession = ErrorCode::kPrintInvalidSession; // the Print slice's "no such job"

// The full name of a slice method; false for a number without name.
bool methodNameOf(ids::SliceMethodType method, std::string* name)
{
    for (const auto& [fullName, id] : ids::sliceMethodIds()) {
        if (id == method) {
            *name = fullName;
            return true;
        }
    }
    return false;
}

// Frees an in-object that never reached the registry.
void freeInObject(Poco::Any& in)
{
    if (in.type() == typeid(std::string*))
        delete Poco::AnyCast<std::string*>(in);
    else if (in.type() == typeid(PrintService::TextMap*))
        delete Poco::AnyCast<PrintService::TextMap*>(in);
    in = Poco::Any();
}

} // namespace

const std::map<std::string, ids::SliceMethodType> PrintService::PRINT_METHODS = {
    {FRONT_COLOR_BDL, ids::PrintSlice_SetBitmap},
    {BACK_COLOR_BDL, ids::PrintSlice_SetBitmap},
    {FRONT_RESIN_BDL, ids::PrintSlice_SetBlack},
    {BACK_RESIN_BDL, ids::PrintSlice_SetBlack},
    {FRONT_VARNISH_BDL, ids::PrintSlice_SetOverlay},
    {BACK_VARNISH_BDL, ids::PrintSlice_SetOverlay},
    {FRONT_VARNISH2_BDL, ids::PrintSlice_SetOverlay},
    {BACK_VARNISH2_BDL, ids::PrintSlice_SetOverlay},
    {FRONT_UV_BDL, ids::PrintSlice_SetUv},
    {BACK_UV_BDL, ids::PrintSlice_SetUv},
    {OPTIONS_BDL, ids::PrintSlice_SetOptions},
    {LEGACY_PROFILE_BDL, ids::PrintSlice_SetColorProfile},
    {FRONT_PROFILE_BDL, ids::PrintSlice_SetColorProfile},
    {BACK_PROFILE_BDL, ids::PrintSlice_SetColorProfile},
};

const std::vector<const char*> PrintService::kFirstPrintOrder = {
    FRONT_RESIN_BDL,   BACK_RESIN_BDL, FRONT_VARNISH_BDL, FRONT_VARNISH2_BDL, BACK_VARNISH_BDL,
    BACK_VARNISH2_BDL, FRONT_UV_BDL,   BACK_UV_BDL,       LEGACY_PROFILE_BDL, FRONT_PROFILE_BDL,
    BACK_PROFILE_BDL,  OPTIONS_BDL,    FRONT_COLOR_BDL,   BACK_COLOR_BDL,
};

const std::vector<const char*> PrintService::kLaterPrintOrder = {FRONT_COLOR_BDL, BACK_COLOR_BDL};

const std::vector<const char*> PrintService::kAllItems = {
    FRONT_COLOR_BDL,    BACK_COLOR_BDL,    FRONT_RESIN_BDL,   BACK_RESIN_BDL, FRONT_VARNISH_BDL,
    FRONT_VARNISH2_BDL, BACK_VARNISH_BDL,  BACK_VARNISH2_BDL, FRONT_UV_BDL,   BACK_UV_BDL,
    LEGACY_PROFILE_BDL, FRONT_PROFILE_BDL, BACK_PROFILE_BDL,  OPTIONS_BDL,    OTHER_BDL,
};

PrintService::PrintService(nuvcore::transversal::IProviderTransversalObject* provider,
                           nuvcore::slice::IOutSliceEntryPoint* outboundEntryPoint)
    : TableService(provider)
{
    if (provider != nullptr && outboundEntryPoint != nullptr) {
        registry_ = static_cast<nuvcore::IObjectManager*>(provider->GetItem("RegisteredObjectProvider"));
        outboundEntryPoint_ = outboundEntryPoint;
    }
    addMethod("Begin", &AbstractService::HasParamsAndDevice, &PrintService::begin);
    addMethod("Set", &AbstractService::HasParams, &PrintService::set);
    addMethod("SetBitmap", &AbstractService::HasParams, &PrintService::setBitmap);
    addMethod("Print", &AbstractService::HasParams, &PrintService::print);
    addMethod("End", &AbstractService::HasParams, &PrintService::end);
    addMethod("GetJobID", &AbstractService::HasParamsAndDevice, &PrintService::getJobID);
    addMethod("SetColorProfile", &AbstractService::HasParams, &PrintService::setColorProfile);
}

void PrintService::_log(int priority, const std::string& text)
{
    nuvcore::LogMessage("NuvService", static_cast<Poco::Message::Priority>(priority), __FILE__, __LINE__)
        .log("%s", text);
}

bool PrintService::checkRequest(const Poco::JSON::Object& request, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (ParamTextOrEmpty(request, name).empty())
            return false;
    }
    return true;
}

void PrintService::getVsdkResult(int code, int* error)
{
    RequestConstants::translate(code, error);
}

bool PrintService::isValidSession(const std::string& session, std::string* recordText)
{
    return readResource(OTHER_BDL + session, recordText) == 0;
}

bool PrintService::_ownsRecord(const PrintSessionRecord& record) const
{
    return peer_.kind != RequestPeer::Kind::Unknown && record.owner == peer_.text();
}

bool PrintService::_requestSession(const Poco::JSON::Object& request,
                                   std::initializer_list<const char*> names, std::string* session,
                                   PrintSessionRecord* record, int* error)
{
    *error = RequestConstants::kInvalidParams;
    if (!checkRequest(request, names))
        return false;
    *session = ParamTextOrEmpty(request, "session");
    std::string text;
    if (!isValidSession(*session, &text) || !PrintSessionRecord::parse(text, record) ||
        !_ownsRecord(*record)) {
        getVsdkResult(kInvalidSession, error);
        return false;
    }
    return true;
}

int PrintService::_push(const std::string& sliceName, ids::SliceMethodType method, Poco::Any in,
                        std::string* outText)
{
    if (registry_ == nullptr || outboundEntryPoint_ == nullptr) {
        freeInObject(in);
        return ErrorCode::kFailed;
    }
    SliceCallObjects call(registry_);
    call.in = std::move(in);
    if (!call.registerBoth())
        return ErrorCode::kFailed;
    const int answer = outboundEntryPoint_->Push(sliceName, method, call.inId, call.outId);
    if (answer != 0 || outText == nullptr)
        return answer;
    if (call.out.type() != typeid(std::string*) || Poco::AnyCast<std::string*>(call.out) == nullptr)
        return ErrorCode::kFailed;
    *outText = *Poco::AnyCast<std::string*>(call.out);
    return ErrorCode::kOk;
}

int PrintService::sendToSlicePrint(ids::SliceMethodType method, const TextMap& map, std::string* out,
                                   bool singleText)
{
    std::string name;
    if (!methodNameOf(method, &name)) {
        _log(Poco::Message::PRIO_WARNING,
             "[TRMXSlServer] [PrintService::sendToSlicePrint] [Unrecognized method]");
        return ErrorCode::kFailed;
    }
    _log(Poco::Message::PRIO_WARNING,
         "[TRMXSlServer] [PrintService::sendToSlicePrint] [Method to send: " + name + "]");
    if (map.empty() || out == nullptr || registry_ == nullptr || outboundEntryPoint_ == nullptr) {
        _log(Poco::Message::PRIO_WARNING,
             "[TRMXSlServer] [PrintService::sendToSlicePrint] [Invalid parameters - method: " + name + "]");
        return ErrorCode::kFailed;
    }
    out->clear();
    Poco::Any in = singleText ? Poco::Any(new std::string(map.begin()->second)) : Poco::Any(new TextMap(map));
    try {
        return _push(ids::sliceNames::PrintSlice, method, std::move(in), out);
    } catch (const std::exception&) {
        return ErrorCode::kFailed;
    }
}

bool PrintService::begin(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    *error = RequestConstants::kInvalidParams;
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    *error = RequestConstants::kInvalidParams;
    // Without a known peer the session could never be used or ended again.
    if (peer_.kind == RequestPeer::Kind::Unknown) {
        _log(Poco::Message::PRIO_WARNING, "[TRMXSlServer] [PrintService::begin] [Unknown peer: no session]");
        *error = RequestConstants::kInternalError;
        return false;
    }
    std::string deviceName = ParamTextOrEmpty(request, "device");
    TextMap map{{DEVICE_NAME_TOKEN, deviceName}};
    const std::string wanted = ParamTextOrEmpty(request, "session");
    if (!wanted.empty())
        map[TRMX_JOB_ID_TOKEN] = wanted;
    std::string printerId;
    if (interslice::com::helper::getPrinterID(registry_, outboundEntryPoint_, &deviceName, &printerId) != 0)
        return false;
    std::string jobId;
    const int code = sendToSlicePrint(ids::PrintSlice_AddJob, map, &jobId, false);
    *result = jobId;
    if (code == 0 && !jobId.empty()) {
        const PrintSessionRecord record{printerId, false, peer_.text()};
        if (writeResource(OTHER_BDL + jobId, printerId, jobId, nuvcore::Bundle::OPTIONS, record.text(),
                          false) != 0) {
            // A job without record would hold the printer with no session to end it by.
            std::string ignored;
            sendToSlicePrint(ids::PrintSlice_RemoveJob, {{TRMX_JOB_ID_TOKEN, jobId}}, &ignored, false);
            *error = RequestConstants::kInternalError;
            return false;
        }
    }
    getVsdkResult(code, error);
    return *error == 0;
}

bool PrintService::set(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    PrintSessionRecord record;
    if (!_requestSession(request, {"session", "data"}, &session, &record, error))
        return false;
    std::string buffer;
    if (!buildOptionsBuffer(ParamTextOrEmpty(request, "data"), &buffer))
        return false;
    if (_writeOptions(session, record.printerId, buffer) != 0) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    *result = RequestConstants::kResultOk;
    getVsdkResult(0, error);
    return true;
}

bool PrintService::setBitmap(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    PrintSessionRecord record;
    if (!_requestSession(request, {"session", "data", "face", "panel"}, &session, &record, error))
        return false;
    const std::string face = ParamTextOrEmpty(request, "face");
    const std::string panel = ParamTextOrEmpty(request, "panel");
    static const std::map<std::string, nuvcore::Bundle::Type> kPanelTypes = {
        {"color", nuvcore::Bundle::BITMAP},
        {"varnish", nuvcore::Bundle::OVERLAY},
        {"resin", nuvcore::Bundle::BLACK},
        {"uv", kUvBundleType},
    };
    const auto type = kPanelTypes.find(panel);
    const bool front = face == "front";
    if (type == kPanelTypes.end() || (!front && face != "back"))
        return false;

    TextMap options;
    const bool hasOptions = _readOptions(session, &options);
    std::string item;
    if (panel == "color") {
        item = front ? FRONT_COLOR_BDL : BACK_COLOR_BDL;
    } else if (panel == "resin") {
        item = front ? FRONT_RESIN_BDL : BACK_RESIN_BDL;
    } else if (panel == "uv") {
        item = front ? FRONT_UV_BDL : BACK_UV_BDL;
    } else {
        const auto management = options.find(front ? FRONT_OVERLAY_MGT : BACK_OVERLAY_MGT);
        const auto second = options.find(front ? FRONT_OVERLAY2_MGT : BACK_OVERLAY2_MGT);
        const bool secondOnly = hasOptions && management != options.end() &&
                                management->second != BMP_VARNISH && second != options.end() &&
                                second->second == BMP_VARNISH;
        item = secondOnly ? (front ? FRONT_VARNISH2_BDL : BACK_VARNISH2_BDL)
                          : (front ? FRONT_VARNISH_BDL : BACK_VARNISH_BDL);
    }
    const std::string data = ParamTextOrEmpty(request, "data");
    if (writeResource(item + session, record.printerId, session, type->second, data, true) != 0)
        return false;
    if (panel == "varnish" && hasOptions) {
        // A varnish bitmap serves both overlays when the second one is set to it.
        std::string copy;
        if (options[FRONT_OVERLAY2_MGT] == BMP_VARNISH && item == FRONT_VARNISH_BDL)
            copy = FRONT_VARNISH2_BDL;
        else if (options[BACK_OVERLAY2_MGT] == BMP_VARNISH && item == BACK_VARNISH_BDL)
            copy = BACK_VARNISH2_BDL;
        if (!copy.empty() &&
            writeResource(copy + session, record.printerId, session, type->second, data, true) != 0)
            return false;
    }
    *result = RequestConstants::kResultOk;
    getVsdkResult(0, error);
    return true;
}

bool PrintService::setColorProfile(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    PrintSessionRecord record;
    if (!_requestSession(request, {"session", "data"}, &session, &record, error))
        return false;
    const std::string face = ParamTextOrEmpty(request, "face");
    const std::string item = face.empty()      ? LEGACY_PROFILE_BDL
                             : face == "front" ? FRONT_PROFILE_BDL
                                               : BACK_PROFILE_BDL;
    if (writeResource(item + session, record.printerId, session, nuvcore::Bundle::COLOR_PROFILE,
                      ParamTextOrEmpty(request, "data"), true) != 0) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    *result = RequestConstants::kResultOk;
    getVsdkResult(0, error);
    return true;
}

int PrintService::_jobIdOf(const std::string& device, std::string* jobId)
{
    return sendToSlicePrint(ids::PrintSlice_GetJobId, {{DEVICE_NAME_TOKEN, device}}, jobId, true);
}

bool PrintService::end(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    *error = RequestConstants::kInvalidParams;
    const std::string device = ParamTextOrEmpty(request, "device");
    const std::string session = ParamTextOrEmpty(request, "session");
    if (device.empty() && session.empty())
        return false;
    Poco::JSON::Object::Ptr params = request.getObject("params");
    TextMap map;
    if (params->has("device"))
        map[DEVICE_NAME_TOKEN] = device;
    // The job id of a removal by printer is taken before the removal, when
    // the Print slice still names it.
    std::string jobId;
    bool known = false;
    if (params->has("session")) {
        map[TRMX_JOB_ID_TOKEN] = session;
        jobId = session;
        known = true;
    } else {
        known = _jobIdOf(device, &jobId) == 0;
    }
    if (known && !jobId.empty()) {
        std::string text;
        PrintSessionRecord record;
        if (isValidSession(jobId, &text) &&
            (!PrintSessionRecord::parse(text, &record) || !_ownsRecord(record))) {
            getVsdkResult(kInvalidSession, error);
            return false;
        }
    }
    std::string answer;
    const int code = sendToSlicePrint(ids::PrintSlice_RemoveJob, map, &answer, false);
    if (known)
        deleteResources(jobId);
    *result = answer;
    getVsdkResult(code, error);
    return *error == 0;
}

bool PrintService::getJobID(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    *error = RequestConstants::kInternalError;
    std::string jobId;
    const int code = _jobIdOf(ParamTextOrEmpty(request, "device"), &jobId);
    *result = jobId;
    getVsdkResult(code, error);
    return *error == 0;
}

} // namespace sliceServer
