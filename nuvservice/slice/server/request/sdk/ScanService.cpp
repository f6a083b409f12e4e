#include "slice/server/request/sdk/ScanService.h"

#include <nuvservice/slice/server/request/RequestConstants.h>

#include <nuvara/print/ScanSession.h>
#include <nuvcore/Base64Utils.h>
#include <nuvcore/Log.h>
#include <nuvcore/StringUtils.h>
#include <nuvservice/slice/device/DeviceManager.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

namespace sliceServer {

namespace {

constexpr int kNoScanner = 1900;
constexpr int kScanBusy = 1901;
constexpr int kInvalidSession = 1902;
constexpr int kInvalidOption = 1903;
constexpr int kInvalidImages = 1904;
constexpr int kScanFailed = 1905;

constexpr nuvara_scan_opt_e kOptions[] = {NUVARA_SCAN_OPT_WIDTH,       NUVARA_SCAN_OPT_HEIGHT,
                                          NUVARA_SCAN_OPT_DPI,         NUVARA_SCAN_OPT_CARD_OFFSET,
                                          NUVARA_SCAN_OPT_CARD_LENGTH, NUVARA_SCAN_OPT_CARD_SPEED};
constexpr nuvara_scan_image_e kImages[] = {NUVARA_SCAN_IMAGE_TOP, NUVARA_SCAN_IMAGE_BOTTOM,
                                           NUVARA_SCAN_IMAGE_TOP_IR, NUVARA_SCAN_IMAGE_BOTTOM_IR};

void warn(const std::string& text)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
        .log("[TRMXSlServer] [ScanService] [%s]", text);
}

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string upperTrimmed(std::string_view text)
{
    std::string name(trimmed(text));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// The whole text as a base-10 int, else 0.
int wholeNumber(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, number, 10);
    return failure == std::errc() && last == end ? number : 0;
}

bool isPrintable(char c)
{
    return c >= 0x20 && c <= 0x7E;
}

} // namespace

ScanService::ScanService(nuvcore::transversal::IProviderTransversalObject* provider, ScanManager& manager)
    : TableService(provider), manager_(manager)
{
    addMethod("Version", &AbstractService::HasParamsAndDevice, &ScanService::Version);
    addMethod("FirmwareUpdate", &ScanService::ValidateFirmwareUpdateReq, &ScanService::FirmwareUpdate);
    addMethod("GetSession", &AbstractService::NoParams, &ScanService::GetSession);
    addMethod("Begin", &AbstractService::HasParamsAndDevice, &ScanService::Begin);
    addMethod("Acquire", &ScanService::ValidateAcquireReq, &ScanService::Acquire);
    addMethod("GetImages", &ScanService::ValidateGetImagesReq, &ScanService::GetImages);
    addMethod("SendCommand", &ScanService::ValidateSendCommandReq, &ScanService::SendCommand);
    addMethod("End", &ScanService::HasParamsAndSession, &ScanService::End);
}

bool ScanService::ValidateFirmwareUpdateReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"path"});
}

bool ScanService::ValidateAcquireReq(const Poco::JSON::Object& request)
{
    if (HasParamsWith(request, {"device"}))
        return HasParamsWith(request, {"images"});
    return HasParamsWith(request, {"session"});
}

bool ScanService::ValidateGetImagesReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"session", "images"});
}

bool ScanService::ValidateSendCommandReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"command"}) &&
           (HasParamsWith(request, {"device"}) || HasParamsWith(request, {"session"}));
}

bool ScanService::HasParamsAndSession(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"session"});
}

std::map<nuvara_scan_opt_e, int> ScanService::ParseOptions(std::string_view text)
{
    std::map<nuvara_scan_opt_e, int> options;
    if (text.size() > kMaxListText)
        return options;
    for (const std::string& item : nuvcore::StringUtils::split(std::string(text), ',')) {
        const std::vector<std::string> parts = nuvcore::StringUtils::split(item, '=');
        const std::string name = upperTrimmed(parts.front());
        const int value = parts.size() > 1 ? wholeNumber(trimmed(parts.back())) : 0;
        for (nuvara_scan_opt_e option : kOptions) {
            if (name == nuvara::ScanSession::optionName(option))
                options[option] = value;
        }
    }
    return options;
}

std::set<nuvara_scan_image_e> ScanService::ParseImages(std::string_view text)
{
    std::set<nuvara_scan_image_e> images;
    if (text.size() > kMaxListText)
        return images;
    for (const std::string& item : nuvcore::StringUtils::split(std::string(text), ',')) {
        const std::string name = upperTrimmed(item);
        for (nuvara_scan_image_e image : kImages) {
            if (name == nuvara::ScanSession::imageName(image))
                images.insert(image);
        }
    }
    return images;
}

Poco::Dynamic::Var ScanService::ReplyData(const char* reply, int count)
{
    if (count < 1 || reply == nullptr)
        return 0;
    const std::size_t size = std::min(static_cast<std::size_t>(count), kReplyBufferSize);
    // A reply usually ends with its CR: only a last byte that is not
    // printable is left out of the text.
    const std::size_t shown = isPrintable(reply[size - 1]) ? size : size - 1;
    if (std::all_of(reply, reply + shown, isPrintable))
        return std::string(reply, shown);
    return kBase64Prefix +
           nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(reply), size, false);
}

std::optional<std::string> ScanService::CommandBytes(const std::string& command)
{
    const std::string prefix = kBase64Prefix;
    if (command.compare(0, prefix.size(), prefix) != 0)
        return command;
    std::vector<unsigned char> bytes;
    if (!nuvcore::Base64Utils::decodeStrict(command.substr(prefix.size()), bytes))
        return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

bool ScanService::FirmwarePathAllowed(const std::string& path)
{
    if (path.empty() || path.front() != '/' || path.find("..") != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::error_code failure;
    return std::filesystem::is_regular_file(path, failure);
}

bool ScanService::_InOwnSession(const Poco::JSON::Object& request, Operation operation,
                                Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    int reason = ScanManager::kBusy;
    std::string identifier;
    ScanManager::Use use = manager_.Begin(device, peer_, &reason, &identifier);
    if (!use) {
        *error = reason == ScanManager::kNoScanner ? kNoScanner : kScanBusy;
        return false;
    }
    // Closed on every way out, an exception of the operation included; the
    // session itself goes with `use`, after the operation.
    struct Closer
    {
        ScanManager& manager;
        const std::string& identifier;
        ~Closer() { manager.Close(identifier); }
    } closer{manager_, identifier};
    return (this->*operation)(request, *use, result, error);
}

bool ScanService::_InOpenSession(const Poco::JSON::Object& request, Operation operation,
                                 Poco::Dynamic::Var* result, int* error)
{
    ScanManager::Use use = manager_.Continue(ParamTextOrEmpty(request, "session"), peer_);
    if (!use) {
        *error = kInvalidSession;
        return false;
    }
    return (this->*operation)(request, *use, result, error);
}

bool ScanService::Version(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    return _InOwnSession(request, &ScanService::_Version, result, error);
}

bool ScanService::_Version(const Poco::JSON::Object&, nuvara::ScanSession& scan, Poco::Dynamic::Var* result,
                           int* error)
{
    const std::string version = scan.firmwareVersion();
    if (version.empty()) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    *result = version;
    return true;
}

bool ScanService::FirmwareUpdate(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    return _InOwnSession(request, &ScanService::_FirmwareUpdate, result, error);
}

bool ScanService::_FirmwareUpdate(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                                  Poco::Dynamic::Var* result, int* error)
{
    const std::string path = Param(request, "path").convert<std::string>();
    // The service reads the file with its own rights: only a plain file
    // named without detours.
    if (!FirmwarePathAllowed(path)) {
        warn("FirmwareUpdate: refused path " + path);
        *error = RequestConstants::kInvalidParams;
        return false;
    }
    if (!scan.firmwareUpdate(path)) {
        *error = RequestConstants::kInternalError;
        return false;
    }
    *result = RequestConstants::kResultOk;
    return true;
}

bool ScanService::GetSession(const Poco::JSON::Object&, Poco::Dynamic::Var* result, int*)
{
    *result = manager_.GetSession(peer_);
    return true;
}

bool ScanService::Begin(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    if (!peer_.sameAs(peer_)) {
        // Nobody could ever end it: it would hold the scanner until the service stops.
        warn("Begin: the peer is unknown, no session");
        *error = RequestConstants::kInternalError;
        return false;
    }
    int reason = ScanManager::kBusy;
    std::string identifier;
    if (!manager_.Begin(device, peer_, &reason, &identifier)) {
        *error = reason == ScanManager::kNoScanner ? kNoScanner : kScanBusy;
        return false;
    }
    *result = identifier;
    return true;
}

bool ScanService::Acquire(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    if (HasParamsWith(request, {"device"}))
        return _InOwnSession(request, &ScanService::_InternalAcquire, result, error);
    return _InOpenSession(request, &ScanService::_InternalAcquire, result, error);
}

bool ScanService::_InternalAcquire(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                                   Poco::Dynamic::Var* result, int* error)
{
    bool refused = false;
    for (const auto& [option, value] : ParseOptions(ParamTextOrEmpty(request, "options"))) {
        if (!scan.setOption(option, value))
            refused = true;
    }
    if (refused) {
        *error = kInvalidOption;
        return false;
    }
    *error = kScanFailed;
    if (!scan.acquireImage())
        return false;
    *error = RequestConstants::kNoError;
    Poco::JSON::Object::Ptr images = _Images(request, scan);
    if (images.isNull()) {
        *result = RequestConstants::kResultOk;
        return true;
    }
    Poco::JSON::Object::Ptr answer = new Poco::JSON::Object;
    answer->set("images", images);
    *result = answer;
    return true;
}

bool ScanService::GetImages(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    return _InOpenSession(request, &ScanService::_InternalGetImages, result, error);
}

bool ScanService::_InternalGetImages(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                                     Poco::Dynamic::Var* result, int* error)
{
    Poco::JSON::Object::Ptr images = _Images(request, scan);
    if (images.isNull()) {
        *error = kInvalidImages;
        return false;
    }
    Poco::JSON::Object::Ptr answer = new Poco::JSON::Object;
    answer->set("images", images);
    *result = answer;
    return true;
}

Poco::JSON::Object::Ptr ScanService::_Images(const Poco::JSON::Object& request,
                                             const nuvara::ScanSession& scan)
{
    Poco::JSON::Object::Ptr images;
    for (nuvara_scan_image_e image : ParseImages(ParamTextOrEmpty(request, "images"))) {
        const std::vector<char>* bytes = nullptr;
        if (!scan.image(image, &bytes) || bytes == nullptr)
            continue;
        if (images.isNull())
            images = new Poco::JSON::Object;
        images->set(nuvara::ScanSession::imageName(image),
                    kBase64Prefix +
                        nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes->data()),
                                                     bytes->size(), false));
    }
    return images;
}

bool ScanService::SendCommand(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    if (HasParamsWith(request, {"device"}))
        return _InOwnSession(request, &ScanService::_InternalSendCommand, result, error);
    return _InOpenSession(request, &ScanService::_InternalSendCommand, result, error);
}

bool ScanService::_InternalSendCommand(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                                       Poco::Dynamic::Var* result, int* error)
{
    const std::optional<std::string> bytes = CommandBytes(Param(request, "command").convert<std::string>());
    if (!bytes) {
        *error = RequestConstants::kInvalidParams;
        return false;
    }
    char reply[kReplyBufferSize] = {};
    const int count = scan.sendCommand(bytes->data(), bytes->size(), reply, sizeof reply);
    Poco::JSON::Object::Ptr answer = new Poco::JSON::Object;
    answer->set("code", count);
    answer->set("data", ReplyData(reply, count));
    *result = answer;
    return true;
}

bool ScanService::End(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    if (!manager_.End(ParamTextOrEmpty(request, "session"), peer_)) {
        *error = kInvalidSession;
        return false;
    }
    *result = RequestConstants::kResultOk;
    return true;
}

} // namespace sliceServer
