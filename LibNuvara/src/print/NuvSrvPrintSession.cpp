/*
 * Prints by handing a job to a service instead of sending printer commands. printExec opens a job
 * with PRINT.Begin, and the job session it gets back ties together the settings, images and colour
 * profiles that follow, then PRINT.Print and PRINT.End. Images and profiles travel as Base64 text,
 * raw images with a bitmap header put in front. The first failure stops further sending, but once
 * a job has been opened it is also ended.
 */
#include "print/NuvSrvPrintSession.h"

#include "com/io/NuvSrvConnectionIo.h"
#include "print/BmpParser.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Connection.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/utils/Timeout.h>

#include <nuvcore/Base64Utils.h>
#include <nuvcore/Log.h>

extern "C" {
// Only the pointer is held and it is read at each job's start, so the host must keep the text
// alive while jobs may begin.
const char* nuvara_service_hardcoded_job = nullptr;
}

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

const char* servicePanelName(Panel panel)
{
    switch (panel) {
    case Panel::MainImage:
        return "color";
    case Panel::Black:
        return "resin";
    case Panel::Overlay:
    case Panel::SecondOverlay:
        return "varnish";
    case Panel::Uv:
        return "uv";
    // Silver and the rewrite areas end up here: null makes _sendImage refuse the image, which
    // fails the job.
    default:
        return nullptr;
    }
}

const char* faceName(Face face)
{
    return face == Face::Front ? "front" : "back";
}

void put32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value)
{
    // Lowest byte first, as bitmap headers need: 300 is written as 2C 01 00 00. The vector is not
    // grown, so it must already hold at + 4 bytes.
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A bitmap file header with its palette for a raw image of that geometry.
std::vector<unsigned char> bitmapHeader(std::int32_t width, std::int32_t height, unsigned bits,
                                        std::uint32_t pixelBytes)
{
    const unsigned colours = bits == 1 ? 2 : 256;
    // 14 bytes of file header, 40 of info header and 4 per colour: the pixels start at 62 for 1
    // bit and at 1078 for 8 bits.
    const std::uint32_t offset = 54 + colours * 4;
    std::vector<unsigned char> header(offset, 0);
    header[0] = 'B';
    header[1] = 'M';
    put32(header, 2, offset + pixelBytes);
    put32(header, 10, offset);
    put32(header, 14, 40);
    put32(header, 18, static_cast<std::uint32_t>(width));
    // The cast keeps the bits of a negative height, which in a bitmap means rows stored from the
    // top down.
    put32(header, 22, static_cast<std::uint32_t>(height));
    header[26] = 1;
    header[28] = static_cast<unsigned char>(bits);
    put32(header, 34, pixelBytes);
    put32(header, 38, bits == 1 ? 3780 : 300);
    put32(header, 42, bits == 1 ? 3780 : 300);
    if (bits == 8) {
        put32(header, 46, 256);
        put32(header, 50, 256);
    }
    // A grey ramp: for 1 bit the two entries are 0 and 255, for 8 bits entry i has level i. The
    // fourth byte of each entry stays 0.
    for (unsigned i = 0; i < colours; ++i) {
        const unsigned char level =
            bits == 1 ? static_cast<unsigned char>(i * 255) : static_cast<unsigned char>(i);
        header[54 + i * 4] = header[55 + i * 4] = header[56 + i * 4] = level;
    }
    return header;
}

// The transport's code goes first; a request that went through still fails with -1 unless the
// service answered "OK".
int judged(int rc, const std::string& result)
{
    if (rc != 0)
        return rc;
    return result == "OK" ? 0 : -1;
}

} // namespace

NuvSrvPrintSession::NuvSrvPrintSession(Connection& connection)
    : NuvPrintSession(connection), _deviceName(connection.io()->name())
{
    // A connection that does not go through the service leaves _service null, and printExec then
    // returns -1. Otherwise the session works on its own copy of the service object.
    if (NuvSrvConnectionIo* io = connection.io()->asSrvIo()) {
        if (NuvService* service = io->ioGetService())
            _service = std::make_unique<NuvService>(*service);
    }
}

// Defined here because the header only declares NuvService, and deleting it through the unique_ptr
// needs the full type.
NuvSrvPrintSession::~NuvSrvPrintSession() = default;

std::string NuvSrvPrintSession::_toBase64Data(const std::vector<unsigned char>& image)
{
    BmpParser parser;
    std::vector<unsigned char> bytes;
    const std::vector<unsigned char>* encoded = &image;
    // An image that cannot be parsed, is not in raw form or has another depth is encoded
    // unchanged.
    if (parser.parse(image.data(), image.size()) && parser.rawForm &&
        (parser.bitsPerPixel == 1 || parser.bitsPerPixel == 8)) {
        // The raw image's own geometry goes into the header, so the service
        // reads the pixels as they are laid out.
        bytes = bitmapHeader(parser.width, parser.height, parser.bitsPerPixel, parser.pixelDataSize);
        // The pixels follow the header directly: 1000 bytes of 8-bit pixels make 2078 bytes before
        // encoding.
        bytes.insert(bytes.end(), parser.pixels, parser.pixels + parser.pixelDataSize);
        encoded = &bytes;
    }
    return "base64:" + nuvcore::Base64Utils::encode(encoded->data(), encoded->size(), false);
}

int NuvSrvPrintSession::_newJob(const Timeout& timeout, std::string* jobSession)
{
    // The format string has one letter for each name and value pair, so the extra "session" pair
    // turns "s" into "ss".
    if (nuvara_service_hardcoded_job != nullptr)
        return _service->sendRequest(*timeout, jobSession, "PRINT.Begin", false, "ss", "device",
                                     _deviceName.c_str(), "session", nuvara_service_hardcoded_job);
    return _service->sendRequest(*timeout, jobSession, "PRINT.Begin", false, "s", "device",
                                 _deviceName.c_str());
}

int NuvSrvPrintSession::_sendImage(const std::shared_ptr<const PrintExecutionData>& data,
                                   const std::string& jobSession, Face face, Panel panel)
{
    const SharedImage image = data->image(face, panel);
    // An absent image counts as sent. The map can hold such empty slots, since _takeImage leaves
    // one behind.
    if (!image)
        return 0;
    const char* panelName = servicePanelName(panel);
    if (panelName == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Unsupported panel type";
        return NUVARA_RC_EUNSUPPORTED;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
        << "Sending image " << panelName << " for face " << faceName(face);
    const std::string encoded = _toBase64Data(*image);
    std::string result;
    const int rc =
        _service->sendRequest(&result, "PRINT.SetBitmap", false, "ssss", "session", jobSession.c_str(),
                              "face", faceName(face), "panel", panelName, "data", encoded.c_str());
    return rc < 0 ? rc : judged(rc, result);
}

int NuvSrvPrintSession::_sendColorProfile(const std::shared_ptr<const PrintExecutionData>& data,
                                          const std::string& jobSession, ColorProfileTarget target)
{
    const ColorProfileSlot& slot = data->colorProfile(target);
    if (slot.data == nullptr || slot.size == 0)
        return 0;
    const std::string encoded = "base64:" + nuvcore::Base64Utils::encode(slot.data, slot.size, false);
    std::string result;
    int rc = 0;
    // A profile for the whole card goes without the "face" argument; the other two targets name
    // their side.
    if (target == ColorProfileTarget::Card) {
        rc = _service->sendRequest(&result, "PRINT.SetColorProfile", false, "ss", "session",
                                   jobSession.c_str(), "data", encoded.c_str());
    } else {
        const char* face = target == ColorProfileTarget::Front ? "front" : "back";
        NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION) << "Sending color profile for face " << face;
        rc = _service->sendRequest(&result, "PRINT.SetColorProfile", false, "sss", "session",
                                   jobSession.c_str(), "face", face, "data", encoded.c_str());
    }
    // -32601 is JSON-RPC's code for an unknown method. It is turned into NUVARA_RC_EUNSUPPORTED so
    // that the caller sees a missing feature rather than a protocol number.
    if (rc == -32601) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "The method PRINT.SetColorProfile is not available for this version of the VSDK. "
            << "The color profile should be disabled for printing to work.";
        return NUVARA_RC_EUNSUPPORTED;
    }
    return rc < 0 ? rc : judged(rc, result);
}

int NuvSrvPrintSession::_endJob(const Timeout& timeout, const std::string& jobSession)
{
    std::string result;
    const int rc =
        _service->sendRequest(*timeout, &result, "PRINT.End", false, "s", "session", jobSession.c_str());
    return judged(rc, result);
}

int NuvSrvPrintSession::printExec(int timeoutMs)
{
    // Checked once here; the helpers below use _service without testing it.
    if (!_service)
        return -1;
    const Timeout timeout(timeoutMs);
    const std::shared_ptr<const PrintExecutionData> data = executionData();
    // Asks for the preparation result only: GENERATION would build a print file that this path
    // does not use.
    if (const int prepared = data->lastError(PrintExecutionData::PREPARATION); prepared != 0)
        return prepared;
    std::string jobSession;
    if (const int rc = _newJob(timeout, &jobSession); rc != 0)
        return rc;
    NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION) << "Start printing job " << jobSession;

    // `code` keeps an error number, while `success` needs the service's "OK" to PRINT.Print. With
    // `code` 0 and no such "OK" the job ends with -1.
    int code = 0;
    bool success = false;
    std::string result;
    code = _service->sendRequest(*timeout, &result, "PRINT.Set", false, "ss", "session", jobSession.c_str(),
                                 "data", data->settingsToVsdk().c_str());
    bool sent = code == 0 && result == "OK";
    for (const auto& [face, panels] : data->images()) {
        for (const auto& [panel, image] : panels) {
            // This leaves the inner loop only; for a remaining face the same test ends its loop at
            // once, so nothing more is sent after a failure.
            if (!sent)
                break;
            const int rc = _sendImage(data, jobSession, face, panel);
            if (rc != 0) {
                NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                    << "Failed to send image for face " << static_cast<int>(face) << ", panel "
                    << static_cast<int>(panel);
                code = rc;
                sent = false;
            }
        }
    }
    if (sent) {
        // Either one profile per side or a single one for the card, never both kinds in one job.
        const std::vector<ColorProfileTarget> targets =
            data->supportsFaceProfiles()
                ? std::vector<ColorProfileTarget>{ColorProfileTarget::Front, ColorProfileTarget::Back}
                : std::vector<ColorProfileTarget>{ColorProfileTarget::Card};
        for (ColorProfileTarget target : targets) {
            const int rc = _sendColorProfile(data, jobSession, target);
            if (rc != 0) {
                NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                    << "Failed to send color profile " << static_cast<int>(target);
                sent = false;
                break;
            }
        }
    }
    if (sent) {
        // The text still holds the "OK" of PRINT.Set, which must not be taken for the answer to
        // PRINT.Print.
        result.clear();
        const int rc = _service->sendRequest(*timeout, &result, "PRINT.Print", false, "s", "session",
                                             jobSession.c_str());
        if (rc < 0)
            NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                << "Got error " << nuvara_get_error_name(rc) << ":" << rc;
        code = rc;
        success = rc == 0 && result == "OK";
    }
    // Reached after success and failure alike, so the job does not stay open. Its own result is
    // left out, as the outcome has already been decided above.
    _endJob(timeout, jobSession);
    if (code != 0)
        return code;
    return success ? 0 : -1;
}

} // namespace nuvara
