#pragma once

#include <nuvservice/slice/server/request/sdk/AbstractService.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace nuvara {
class NuvHwStatus;
}

namespace sliceServer {

// "CMD": the link of other programs to a printer the service manages: its
// status ("GetStatus"), a reservation ("Reserve", "Release"), raw commands
// and their answers ("SendCommand") and a reset of the printer's session
// ("ResetCom"). Every request acts for a client id of its own on the
// printer's DeviceManager; reservations are tied to the peer that made them
// (CmdReservations). Requests block for the claim waits and the printer's
// round trip (up to their time-outs).
class CmdService : public TableService<CmdService>
{
public:
    static constexpr const char* kReservationPrefix = "VSDK/Session/";
    static constexpr const char* kOneShotPrefix = "VSDK/SendCommand/";
    static constexpr const char* kBase64Prefix = "base64:";
    static constexpr int kDefaultReserveWaitMs = 5000;
    static constexpr int kOneShotClaimWaitMs = 5000;
    static constexpr int kDefaultAnswerTimeoutMs = 30000;
    static constexpr std::size_t kAnswerBufferSize = 1024;
    // "Reserve" results that are not session numbers.
    static constexpr int kReserveRefused = -1; // NUVARA_RC_EUNDEFINED
    static constexpr int kReserveBusy = -11;   // NUVARA_RC_SESSION_EBUSY

    explicit CmdService(nuvcore::transversal::IProviderTransversalObject* provider);

    static bool ValidateSendCommandReq(const Poco::JSON::Object& request);

    // Status words as 8 upper-case hexadecimal digits each (CFG, INF, WAR,
    // ERR, then the extension words the status holds), ":" and the session.
    bool GetStatus(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // The new session number, the caller's own when it already holds it, -1
    // when the printer refuses the client, -11 when the claim did not come
    // within "timeout" ms.
    bool Reserve(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // "OK"; -32602 unless "session" is the caller's current reservation.
    bool Release(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // The printer's answer as text; 1300 when the printer stays claimed by
    // someone else, 1201 when the command is bad Base64 or the exchange failed.
    bool SendCommand(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // "OK"; 1202 when the reset failed. The printer need not be managed.
    bool ResetCom(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);

    // The status text of GetStatus.
    static std::string StatusText(const nuvara::NuvHwStatus& status);
    // The bytes a command stands for: after "base64:" (exact case) its strict
    // standard Base64 decoding (padding optional, nothing outside the
    // alphabet), otherwise the text itself; nothing for bad Base64.
    static std::optional<std::string> CommandBytes(const std::string& command);
    // "session" and "timeout" of Reserve and Release: the value's text as a
    // whole base-10 32-bit integer, else 0. Throws for an empty value (absent
    // member), which the request supervisor answers -32603.
    static int WholeNumber(const Poco::Dynamic::Var& value);
    // "timeout" of SendCommand: the leading decimal integer of the value's
    // text (leading blanks skipped, the rest ignored). Throws when the text
    // does not begin with a number that fits an int.
    static int LeadingNumber(const Poco::Dynamic::Var& value);
    // `prefix` followed by a new UUID in its 36-character form.
    static std::string NewClientId(const char* prefix);

private:
    // The printer's current client when it is a reservation of this peer.
    std::optional<std::string> _CallerReservation(slice::device::DeviceManager& device) const;
    // Sends `bytes` for `clientId` and answers with the printer's reply.
    void _SendCommand(slice::device::DeviceManager& device, const std::string& clientId,
                      const std::string& bytes, int timeoutMs, Poco::Dynamic::Var* result, int* error);
};

} // namespace sliceServer
