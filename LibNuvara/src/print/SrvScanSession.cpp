/*
 * Runs the scanner through the service instead of talking to the printer directly. Each operation
 * is a named SCAN request that carries the device name, and binary content travels as text behind
 * a "base64:" mark. Replies are checked for their JSON shape before use; command replies end up in
 * the caller's buffer, scanned images in the base class through setImage(). The constructor takes
 * the device name and its own copy of the service from the connection, and without them the
 * operations fail at once.
 */
#include "print/SrvScanSession.h"

#include "com/io/NuvSrvConnectionIo.h"
#include <nuvara/com/Connection.h>
#include <nuvara/com/NuvService.h>
#include <nuvcore/Base64Utils.h>

#include <nuvcore/Log.h>

#include <Poco/JSON/Object.h>

#include <cstring>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr int kCommandTimeoutMs = 30000;
constexpr int kAcquireTimeoutMs = 60000;
constexpr int kFirmwareTimeoutMs = 180000;
constexpr const char* kBase64Prefix = "base64:";
// Must stay equal to the length of the prefix above, since it is used both to compare and to cut
// it off.
constexpr std::size_t kBase64PrefixLength = 7;

bool hasBase64Prefix(const std::string& text)
{
    // A text shorter than the prefix simply compares unequal, so no length check is needed first.
    return text.compare(0, kBase64PrefixLength, kBase64Prefix) == 0;
}

std::string base64Of(const char* data, std::size_t size)
{
    return nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(data), size, false);
}

} // namespace

SrvScanSession::SrvScanSession(Connection& connection) : ScanSession(connection)
{
    // On a connection that is not through the service, _service stays null, which is what the
    // methods test before sending.
    NuvSrvConnectionIo* srv = connection.io()->isSrvIo() ? connection.io()->asSrvIo() : nullptr;
    if (srv != nullptr) {
        _device = srv->name();
        if (const NuvService* service = srv->ioGetService()) {
            _service = std::make_unique<NuvService>(*service);
        }
    }
}

SrvScanSession::~SrvScanSession() = default;

std::string SrvScanSession::firmwareVersion() const
{
    if (!_service) {
        return {};
    }
    std::string version;
    if (_service->sendRequest(&version, "SCAN.Version", false, "s", "device", _device.c_str()) != 0) {
        return {};
    }
    return version;
}

// Sends the path, not the contents of the file. An accepted request with an empty result still
// counts as a failure.
bool SrvScanSession::firmwareUpdate(const std::string& path)
{
    if (!_service) {
        return false;
    }
    std::string result;
    return _service->sendRequest(kFirmwareTimeoutMs, &result, "SCAN.FirmwareUpdate", false, "ss", "device",
                                 _device.c_str(), "path", path.c_str()) == 0 &&
           !result.empty();
}

// Turns the service's code and data into a return value. A code of 0 or below is passed on and the
// buffer stays untouched; a positive one is replaced by the number of bytes copied. For example,
// "base64:T0s=" decodes to "OK" and gives 2, but with replyMax 2 there is room for "O" and the
// terminator, so it gives 1.
int SrvScanSession::copyCommandReply(const Poco::Dynamic::Var& code, const std::string& data, char* reply,
                                     std::size_t replyMax)
{
    if (code.isEmpty() || !code.isInteger()) {
        return -1;
    }
    int rc = 0;
    try {
        // An integer too large for int makes the conversion throw, which is reported like a code
        // of the wrong type.
        rc = code.convert<int>();
    } catch (const Poco::Exception&) {
        return -1;
    }
    if (rc <= 0) {
        return rc;
    }
    std::string bytes;
    if (hasBase64Prefix(data)) {
        const std::vector<unsigned char> decoded =
            nuvcore::Base64Utils::decode(data.substr(kBase64PrefixLength));
        bytes.assign(decoded.begin(), decoded.end());
    } else {
        bytes = data;
    }
    if (reply == nullptr || replyMax == 0) {
        return 0;
    }
    // One byte is held back for the terminator, so a longer reply is cut without notice.
    const std::size_t copied = std::min(bytes.size(), replyMax - 1);
    std::memcpy(reply, bytes.data(), copied);
    reply[copied] = '\0';
    return static_cast<int>(copied);
}

int SrvScanSession::sendCommand(const char* command, std::size_t commandSize, char* reply,
                                std::size_t replyMax)
{
    if (!_service || command == nullptr) {
        return -1;
    }
    // Encoded because the request takes a zero-terminated text, which would cut a command at its
    // first zero byte.
    const std::string encoded = kBase64Prefix + base64Of(command, commandSize);
    Poco::Any result;
    if (_service->sendRequest(kCommandTimeoutMs, &result, "SCAN.SendCommand", false, "ss", "device",
                              _device.c_str(), "command", encoded.c_str()) != 0) {
        return -1;
    }
    // The pointer form of AnyCast gives null for a result of another type instead of throwing.
    const auto* object = Poco::AnyCast<Poco::JSON::Object::Ptr>(&result);
    if (object == nullptr || object->isNull()) {
        return -1;
    }
    std::string data;
    if ((*object)->has("data") && (*object)->get("data").isString()) {
        // Missing or non-text data leaves this empty, and the code alone then decides the outcome.
        data = (*object)->getValue<std::string>("data");
    }
    return copyCommandReply((*object)->get("code"), data, reply, replyMax);
}

// Scans a card and stores the images that came back usable. True means that the service answered
// with an object, not that images arrived, so callers should check for the kinds they need.
bool SrvScanSession::acquireImage()
{
    if (!_service) {
        return false;
    }
    std::string optionsText;
    for (const auto& [option, value] : options()) {
        // Options without a name are left out; the others form pairs such as WIDTH=540, joined by
        // commas.
        if (const char* name = optionName(option)) {
            optionsText += (optionsText.empty() ? "" : ",") + std::string(name) + "=" + std::to_string(value);
        }
    }
    Poco::Any result;
    // The letters describe the name and value pairs that follow, three texts and one number, and
    // must be changed together with them.
    if (_service->sendRequest(kAcquireTimeoutMs, &result, "SCAN.Acquire", false, "sssi", "device",
                              _device.c_str(), "images", "TOP,TOP_IR,BOTTOM,BOTTOM_IR", "options",
                              optionsText.c_str(), "eject", 0) != 0) {
        return false;
    }
    const auto* object = Poco::AnyCast<Poco::JSON::Object::Ptr>(&result);
    if (object == nullptr || object->isNull()) {
        return false;
    }
    const Poco::JSON::Object::Ptr images = (*object)->getObject("images");
    if (images.isNull()) {
        return true;
    }
    for (const nuvara_scan_image_e kind : {NUVARA_SCAN_IMAGE_TOP, NUVARA_SCAN_IMAGE_BOTTOM,
                                           NUVARA_SCAN_IMAGE_TOP_IR, NUVARA_SCAN_IMAGE_BOTTOM_IR}) {
        const char* name = imageName(kind);
        if (!images->has(name) || !images->get(name).isString()) {
            // A kind that is skipped here or below keeps the image of an earlier scan, since
            // nothing in this method clears it.
            continue;
        }
        const std::string text = images->getValue<std::string>(name);
        if (!hasBase64Prefix(text)) {
            continue;
        }
        // The service's reply is bounded (NuvService::kMaxReplyBytes), and so
        // is every image decoded from it.
        const std::vector<unsigned char> decoded =
            nuvcore::Base64Utils::decode(text.substr(kBase64PrefixLength));
        if (decoded.size() > kMaxImageBytes) {
            NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                << "SCAN.Acquire: image " << name << " of " << decoded.size() << " bytes refused";
            continue;
        }
        setImage(kind, std::vector<char>(decoded.begin(), decoded.end()));
    }
    return true;
}

} // namespace nuvara
