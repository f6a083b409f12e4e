#pragma once

#include "slice/server/request/sdk/ScanManager.h"
#include <nuvservice/slice/server/request/sdk/AbstractService.h>

#include <nuvara/c/nuvara_scan.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sliceServer {

// "SCAN": the card scanner of a printer the service manages, through the
// one scan session of ScanManager. "Begin" opens a session for the peer
// that asks ("GetSession" tells that peer its name, "End" closes it);
// "Acquire", "GetImages" and "SendCommand" work in it. "Version",
// "FirmwareUpdate", and "Acquire" and "SendCommand" with "device", open a
// session of their own for the one request. Requests block for the
// scanner's work (a firmware update up to 180 s).
//
// Errors: -32602 bad Base64 command or refused firmware path, -32603 empty
// version or refused update, 1900 no scanner, 1901 the session is taken,
// 1902 not the caller's open session, 1903 refused option, 1904 no asked
// image held, 1905 failed acquisition; printer lookup errors.
class ScanService : public TableService<ScanService>
{
public:
    static constexpr const char* kBase64Prefix = "base64:";
    // Reply bytes of one scanner command.
    static constexpr std::size_t kReplyBufferSize = 512;
    // The longest "options" and "images" texts taken apart.
    static constexpr std::size_t kMaxListText = 64 * 1024;

    explicit ScanService(nuvcore::transversal::IProviderTransversalObject* provider,
                         ScanManager& manager = ScanManager::instance());

    static bool ValidateFirmwareUpdateReq(const Poco::JSON::Object& request);
    // "device" and "images", or "session" without "device".
    static bool ValidateAcquireReq(const Poco::JSON::Object& request);
    static bool ValidateGetImagesReq(const Poco::JSON::Object& request);
    // "device" or "session", and "command".
    static bool ValidateSendCommandReq(const Poco::JSON::Object& request);
    static bool HasParamsAndSession(const Poco::JSON::Object& request);

    bool Version(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool FirmwareUpdate(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool GetSession(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool Begin(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool Acquire(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool GetImages(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool SendCommand(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool End(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);

    // The options of an "options" text: items split at ",", each at "=";
    // the name (trimmed, upper case) picks the option, the last piece read
    // (trimmed) as a whole base-10 int is its value (0 when it is none, or without
    // "="); unknown names are ignored, a later item wins. Nothing for a text
    // longer than kMaxListText.
    static std::map<nuvara_scan_opt_e, int> ParseOptions(std::string_view text);
    // The images of an "images" text: items split at ",", trimmed, upper
    // case; unknown ones ignored. Nothing for a text longer than kMaxListText.
    static std::set<nuvara_scan_image_e> ParseImages(std::string_view text);
    // The "data" of a command's reply of `count` bytes (count being the
    // session's answer): 0 below 1; the bytes as text when they are all
    // printable, or all but a last one that is not; else "base64:" and all
    // of them. At most kReplyBufferSize bytes are read.
    static Poco::Dynamic::Var ReplyData(const char* reply, int count);
    // The bytes a command stands for: after "base64:" its strict Base64
    // decoding, otherwise the text itself; nothing for bad Base64.
    static std::optional<std::string> CommandBytes(const std::string& command);
    // A firmware file the service may read: an absolute path without ".."
    // that names a regular file.
    static bool FirmwarePathAllowed(const std::string& path);

private:
    // What a request does inside a session.
    using Operation = bool (ScanService::*)(const Poco::JSON::Object&, nuvara::ScanSession&,
                                            Poco::Dynamic::Var*, int*);

    // Runs `operation` in a session of the request's own, closed before the reply.
    bool _InOwnSession(const Poco::JSON::Object& request, Operation operation, Poco::Dynamic::Var* result,
                       int* error);
    // Runs `operation` in the caller's open session named by "session"; 1902 otherwise.
    bool _InOpenSession(const Poco::JSON::Object& request, Operation operation, Poco::Dynamic::Var* result,
                        int* error);

    bool _Version(const Poco::JSON::Object& request, nuvara::ScanSession& scan, Poco::Dynamic::Var* result,
                  int* error);
    bool _FirmwareUpdate(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                         Poco::Dynamic::Var* result, int* error);
    bool _InternalAcquire(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                          Poco::Dynamic::Var* result, int* error);
    bool _InternalGetImages(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                            Poco::Dynamic::Var* result, int* error);
    bool _InternalSendCommand(const Poco::JSON::Object& request, nuvara::ScanSession& scan,
                              Poco::Dynamic::Var* result, int* error);

    // The images object of the asked images the session holds (null when none).
    static Poco::JSON::Object::Ptr _Images(const Poco::JSON::Object& request,
                                           const nuvara::ScanSession& scan);

    ScanManager& manager_;
};

} // namespace sliceServer
