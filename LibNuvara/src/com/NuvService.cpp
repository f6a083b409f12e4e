#include <nuvara/com/NuvService.h>

#include "utils/EnumMaps.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/platform/ServiceLauncher.h>

#include <nuvcore/Log.h>
#include <nuvcore/StringUtils.h>

#include <Poco/String.h>

#include <cstdint>

extern "C" {
const char* _nuvara_service_dbg_folder = nullptr;
}

namespace nuvara {

namespace {

const char* const kRunFolder = "/var/run/";
const char* const kSocketExtension = ".sock";

platform::ServiceLauncher& launcherOr(platform::ServiceLauncher* chosen)
{
    return chosen != nullptr ? *chosen : platform::ServiceLauncher::system();
}

} // namespace

NuvService::NuvService()
{
    initFromBrand(Brand(Brand::KVD));
}

NuvService::NuvService(Brand brand)
{
    initFromBrand(brand);
}

NuvService::NuvService(const Device& device)
{
    initFromBrand(device.getBrand());
    if (!device.getSrvAddress().empty()) {
        _url = urlFromSrvAddress(device.getSrvAddress());
    } else {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
            << "device server address not set, using brand default url";
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
        << "init service connection from device, _name='" << _name << "' _url='" << _url << "'";
}

NuvService::NuvService(const NuvService& other)
    : _name(other._name), _url(other._url), _launcher(other._launcher)
{
    std::lock_guard<std::mutex> lock(other._versionMutex);
    _version = other._version;
}

NuvService& NuvService::operator=(const NuvService& other)
{
    if (this != &other) {
        std::vector<std::string> version;
        {
            std::lock_guard<std::mutex> lock(other._versionMutex);
            version = other._version;
        }
        _name = other._name;
        _url = other._url;
        _launcher = other._launcher;
        std::lock_guard<std::mutex> lock(_versionMutex);
        _version = std::move(version);
    }
    return *this;
}

NuvService::~NuvService() = default;

NuvService* NuvService::getSharedInstance()
{
    // Never destroyed: code that runs while the program exits may still ask.
    static NuvService* instance = [] {
        auto* created = new NuvService();
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "Created default Nuvservice instance";
        return created;
    }();
    return instance;
}

void NuvService::initFromBrand(Brand brand)
{
    const std::string address = brand.serviceDefaultAddress();
    _url = address.empty() ? std::string() : kRunFolder + address + kSocketExtension;
    _name = brand.serviceName();
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
        << "init service connection from brand defaults, _name='" << _name << "' _url='" << _url << "'";
}

std::string NuvService::urlFromSrvAddress(const std::string& address)
{
    if (address.empty()) {
        return {};
    }
    // The address comes from a per-printer file ("srvAddress") and becomes part
    // of a socket path: it must name a file of the run folder and nothing else.
    const char* blanks = " \t\r\n";
    const std::size_t first = address.find_first_not_of(blanks);
    const std::size_t last = address.find_last_not_of(blanks);
    const std::string trimmed =
        first == std::string::npos ? std::string() : address.substr(first, last - first + 1);
    const char* why = nullptr;
    if (trimmed.empty()) {
        why = "it is blank";
    } else if (trimmed.find('/') != std::string::npos) {
        why = "it holds \"/\"";
    } else if (trimmed.find("..") != std::string::npos) {
        why = "it holds \"..\"";
    } else {
        for (const char c : trimmed) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                why = "it holds a NUL or control character";
                break;
            }
        }
    }
    if (why != nullptr) {
        std::string shown;
        for (const char c : address) {
            shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
        }
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "Refused service address '" << shown << "': " << why;
        return {};
    }
    return kRunFolder + trimmed + kSocketExtension;
}

std::string NuvService::resourcesUrl() const
{
    return Poco::replace(_url, std::string("Server"), std::string("ServerResources"));
}

bool NuvService::isRunning() const
{
    std::string echoed;
    return sendRequest(&echoed, "ECHO.Echo", false, "s", "data", "Are you running ?") == 0;
}

bool NuvService::start() const
{
    const int status = launcherOr(_launcher).start(_name);
    if (status != 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "start: [" << _name << "] the service launcher ended with status " << status;
    }
    return status == 0;
}

bool NuvService::stop() const
{
    const int status = launcherOr(_launcher).stop(_name);
    if (status != 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "stop: [" << _name << "] the service launcher ended with status " << status;
    }
    return status == 0;
}

bool NuvService::restart() const
{
    if (isRunning()) {
        stop();
    }
    return start();
}

const std::vector<std::string>& NuvService::getVersion() const
{
    // Held while asking, so that threads asking together send one request and
    // the list, once filled, never changes under a reader.
    std::lock_guard<std::mutex> lock(_versionMutex);
    if (_version.empty()) {
        std::string version;
        if (sendRequest(&version, "TRMX.GetParam", false, "s", "key", "TRMXService.version") == 0) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "Service version is: " << version;
            _version = nuvcore::StringUtils::split(version, '.');
        }
    }
    return _version;
}

int NuvService::getPrinterEvent(const std::string& device, std::string* event) const
{
    std::string reply;
    if (sendRequest(&reply, "SUPERVISION.GetEvent", false, "s", "device", device.c_str()) != 0) {
        return NUVARA_RC_SVC_ERROR;
    }
    if (reply == "NONE") {
        if (event != nullptr) {
            *event = "NONE";
        }
        return NUVARA_RC_SVC_NO_EVENT;
    }
    const std::size_t colon = reply.find(':');
    if (colon == std::string::npos) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "Invalid reply from GetEvent " << reply;
        return NUVARA_RC_SVC_EREPLY;
    }
    if (event != nullptr) {
        *event = reply.substr(0, colon);
    }
    const auto& actions = EnumMaps::getServiceActionFromStr();
    int offered = 0;
    for (const std::string& name : nuvcore::StringUtils::split(reply.substr(colon + 1), ',')) {
        const auto found = actions.find(name);
        if (found == actions.end()) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "Unknown action: " << name;
            return NUVARA_RC_SVC_EREPLY;
        }
        offered |= found->second;
    }
    return offered;
}

int NuvService::setPrinterEvent(const std::string& device, const std::string& event,
                                nuvara_service_action_e action) const
{
    if (action == NUVARA_SERVICE_ACTION_NONE) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "No action defined";
        return NUVARA_RC_SVC_EDATA;
    }
    std::string current;
    const int offered = getPrinterEvent(device, &current);
    if (offered < 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "An error occured while checking the SetEvent validity " << nuvara_get_error_name(offered);
        return offered;
    }
    if (current != event) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "The current event " << current << " is different from the targeted event " << event;
        return NUVARA_RC_SVC_EEVENT;
    }
    const auto& names = EnumMaps::getServiceActionStrFromEnum();
    const auto found = names.find(action);
    if (found == names.end()) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "Invalid action value: " << static_cast<int>(action);
        return NUVARA_RC_SVC_EDATA;
    }
    const std::string answer = event + ":" + found->second;
    if ((static_cast<int>(action) & ~offered) != 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "The action " << answer << " is not available for the event " << event;
        return NUVARA_RC_SVC_EACTION;
    }
    std::string reply;
    if (sendRequest(&reply, "SUPERVISION.SetEvent", false, "ss", "device", device.c_str(), "action",
                    answer.c_str()) != 0) {
        return NUVARA_RC_SVC_ERROR;
    }
    if (reply != "OK") {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "Unexpected reply from the service: " << reply;
        return NUVARA_RC_SVC_EREPLY;
    }
    return NUVARA_RC_OK;
}

} // namespace nuvara
