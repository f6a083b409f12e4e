#include "slice/server/request/sdk/SettingService.h"

#include <nuvservice/slice/server/request/RequestConstants.h>

#include <nuvservice/slice/device/DeviceManager.h>

namespace sliceServer {

namespace {

constexpr int kGetError = 1400;
constexpr int kSetError = 1401;
constexpr int kImportError = 1402;
constexpr int kExportError = 1403;
constexpr int kInvalidSession = 1500;

std::string format(const Poco::JSON::Object& request)
{
    return request.getObject("params")->get("format").convert<std::string>();
}

} // namespace

SettingService::SettingService(nuvcore::transversal::IProviderTransversalObject* provider,
                               SettingsManager& manager)
    : TableService(provider), manager_(manager)
{
    addMethod("Begin", &AbstractService::HasParamsAndDevice, &SettingService::Begin);
    addMethod("End", &SettingService::ValidateEndReq, &SettingService::End);
    addMethod("Import", &SettingService::ValidateImportReq, &SettingService::Import);
    addMethod("Export", &SettingService::ValidateExportReq, &SettingService::Export);
    addMethod("Get", &SettingService::HasSessionAndData, &SettingService::Get);
    addMethod("Set", &SettingService::HasSessionAndData, &SettingService::Set);
}

bool SettingService::ValidateEndReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"session"});
}

bool SettingService::ValidateImportReq(const Poco::JSON::Object& request)
{
    if (!HasParamsWith(request, {"session", "format"}))
        return false;
    const std::string name = format(request);
    return name == "printer" || name == "default" || (name == "xml" && HasParamsWith(request, {"data"}));
}

bool SettingService::ValidateExportReq(const Poco::JSON::Object& request)
{
    if (!HasParamsWith(request, {"session", "format"}))
        return false;
    const std::string name = format(request);
    return name == "printer" || name == "text" || name == "xml";
}

bool SettingService::HasSessionAndData(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"session", "data"});
}

bool SettingService::_Session(const Poco::JSON::Object& request, std::string* session, int* error) const
{
    *session = Param(request, "session").convert<std::string>();
    if (!manager_.Contains(*session, peer_)) {
        *error = kInvalidSession;
        return false;
    }
    return true;
}

bool SettingService::Begin(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    // A session of an unknown peer could never be used or ended.
    const std::string session =
        peer_.sameAs(peer_) ? manager_.Begin(device->GetName().toStdString(), peer_) : std::string();
    if (session.empty()) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    *result = session;
    return true;
}

bool SettingService::End(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    if (!_Session(request, &session, error))
        return false;
    // Ended in between by another request of the same peer: still 1500.
    if (!manager_.End(session, peer_)) {
        *error = kInvalidSession;
        return false;
    }
    *result = RequestConstants::kResultOk;
    return true;
}

bool SettingService::Import(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    if (!_Session(request, &session, error))
        return false;
    *error = kImportError;
    const std::string name = format(request);
    bool imported = false;
    if (name == "printer")
        imported = manager_.ImportPrinter(session, peer_);
    else if (name == "default")
        imported = manager_.ImportDefault(session, peer_);
    else
        imported = manager_.ImportXml(session, peer_, Param(request, "data").convert<std::string>());
    if (!imported)
        return false;
    *error = RequestConstants::kNoError;
    *result = RequestConstants::kResultOk;
    return true;
}

bool SettingService::Export(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    if (!_Session(request, &session, error))
        return false;
    *error = kExportError;
    const std::string name = format(request);
    std::string output;
    bool exported = false;
    if (name == "printer")
        exported = manager_.ExportPrinter(session, peer_, &output);
    else if (name == "text")
        exported = manager_.ExportText(session, peer_, &output);
    else
        exported = manager_.ExportXml(session, peer_, &output);
    if (!exported)
        return false;
    *error = RequestConstants::kNoError;
    *result = output;
    return true;
}

bool SettingService::Get(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    if (!_Session(request, &session, error))
        return false;
    const std::string value = manager_.Get(session, peer_, Param(request, "data").convert<std::string>());
    if (value.empty()) {
        *error = kGetError;
        return false;
    }
    *result = value;
    return true;
}

bool SettingService::Set(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::string session;
    if (!_Session(request, &session, error))
        return false;
    const std::string data = Param(request, "data").convert<std::string>();
    const std::size_t equals = data.find('=');
    if (equals == std::string::npos || data.find('=', equals + 1) != std::string::npos ||
        !manager_.Set(session, peer_, data.substr(0, equals), data.substr(equals + 1))) {
        *error = kSetError;
        return false;
    }
    *result = RequestConstants::kResultOk;
    return true;
}

} // namespace sliceServer
