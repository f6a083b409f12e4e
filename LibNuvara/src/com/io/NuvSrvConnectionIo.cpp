#include "com/io/NuvSrvConnectionIo.h"

#include "Utils.h"
#include "com/io/IoLog.h"
#include "com/io/NuvSrvConnectionIoPrivate.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/com/io/CommandMask.h>
#include <nuvcore/Base64Utils.h>
#include <nuvcore/StringUtils.h>

#include <nuvcore/Log.h>

#include <Poco/Any.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr const char* kUriScheme = "nuvara://";
// The status refresh before a command never waits longer than this.
constexpr int kStatusRefreshMs = 30000;
// The request that carries a reservation waits at least this long; a longer
// wait for the printer gets this much on top, so that the service's answer
// is still read when it claims the printer at the end of its wait (a
// reservation made after the client gave up would stay held by nobody).
constexpr int kReserveRequestMs = 30000;
constexpr int kReserveReplyMarginMs = 5000;
// From this service version on, colour profiles may differ per card face.
constexpr const char* kFaceProfilesVersion = "9.3.0";

int clampToInt(std::size_t value)
{
    return value > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// The leading decimal digits of a version component; 0 for none.
unsigned long long versionNumber(const std::string& component)
{
    unsigned long long value = 0;
    for (char c : component) {
        if (c < '0' || c > '9') {
            break;
        }
        if (value > (ULLONG_MAX - 9) / 10) {
            return ULLONG_MAX;
        }
        value = value * 10 + static_cast<unsigned long long>(c - '0');
    }
    return value;
}

// Component by component; a list that is a prefix of the other is the lower.
bool versionAtLeast(const std::vector<std::string>& version, const std::vector<std::string>& minimum)
{
    const std::size_t common = std::min(version.size(), minimum.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned long long have = versionNumber(version[i]);
        const unsigned long long need = versionNumber(minimum[i]);
        if (have != need) {
            return have > need;
        }
    }
    return version.size() >= minimum.size();
}

} // namespace

NuvSrvConnectionIo::NuvSrvConnectionIo(const Device& device)
    : NuvConnectionIo(kUriScheme + device.name()), _d(std::make_unique<NuvSrvConnectionIoPrivate>(device))
{
    nuvcore::LogMessage(kLogger, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("new NuvSrvConnectionIo(%s) name=%s", _uri, device.name());
}

NuvSrvConnectionIo::~NuvSrvConnectionIo() = default;

std::string NuvSrvConnectionIo::name() const
{
    return _d->device.name();
}

bool NuvSrvConnectionIo::isSrvIo() const
{
    return true;
}

NuvSrvConnectionIo* NuvSrvConnectionIo::asSrvIo()
{
    return this;
}

bool NuvSrvConnectionIo::ioOpen()
{
    return true;
}

bool NuvSrvConnectionIo::ioIsOpen() const
{
    return true;
}

void NuvSrvConnectionIo::ioClose() {}

int NuvSrvConnectionIo::ioGetSynchroMode()
{
    return 0;
}

NuvService* NuvSrvConnectionIo::ioGetService()
{
    return &_d->service;
}

void NuvSrvConnectionIo::setCachedSession(unsigned short session)
{
    // The status has no setter of its own: its text form carries every word
    // and the extension count, so decoding it again with another session
    // changes the session alone.
    std::lock_guard<std::mutex> lock(_statusMutex);
    const std::string hex = _status.toString(false);
    _status.setDataHex(hex.c_str(), std::to_string(session).c_str(), false);
}

int NuvSrvConnectionIo::ioInternalSend(const char* data, std::size_t length, std::string* reply,
                                       int timeoutMs)
{
    if ((data == nullptr && length > 0) || reply == nullptr) {
        return NUVARA_RC_EPARAMS;
    }

    // The service refuses a command of another session, so the check is made
    // here, on a cached status that is at most 200 ms old, whether session
    // management is in use or not.
    if (!ioIsStatusUpToDate()) {
        const int refreshMs = (timeoutMs == 0 || timeoutMs > kStatusRefreshMs) ? kStatusRefreshMs : timeoutMs;
        ioReadStatus(refreshMs);
    }
    const unsigned short printerSession = cachedSession();
    if (printerSession != _session) {
        if (_session != 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
                << "ioInternalSend: Unexpected session id _status.session=" << printerSession
                << " but expected " << _session;
            _session = 0;
            return NUVARA_RC_SESSION_ETIMEOUT;
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "ioInternalSend: Printer busy by another session _status.session=" << printerSession;
        return NUVARA_RC_SESSION_EBUSY;
    }

    // Base64 keeps the command's bytes (ESC, NUL, binary print data) intact
    // inside the JSON text; the service decodes it and frames it itself.
    const std::string command =
        "base64:" + nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(data), length, false);
    const std::string device = name();
    Poco::Any result;
    const int rc = _d->service.sendRequest(timeoutMs, &result, "CMD.SendCommand", true, "ssdd", "device",
                                           device.c_str(), "command", command.c_str(), "timeout", timeoutMs,
                                           "session", static_cast<int>(_session));
    if (rc != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "ioInternalSend: CMD.SendCommand failed, rc=" << rc;
        return -1;
    }
    const std::string* text = Poco::AnyCast<std::string>(&result);
    if (text == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "ioInternalSend: CMD.SendCommand reply is not a text";
        return -1;
    }
    *reply = *text;
    return clampToInt(reply->size());
}

int NuvSrvConnectionIo::ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                                      int timeoutMs)
{
    if (cmd == nullptr || reply == nullptr || replyMax == 0) {
        NUV_IO_LOG(PRIO_ERROR, "ioSendCommand")
            << "bad arguments: cmd="
            << (cmd != nullptr ? maskCommand(std::string_view(cmd, cmdLen)) : std::string("(null)"))
            << " rep=" << static_cast<const void*>(reply) << " repMaxSize=" << replyMax;
        return NUVARA_RC_EPARAMS;
    }
    std::string text;
    if (ioInternalSend(cmd, cmdLen, &text, timeoutMs) < 0) {
        reply[0] = '\0';
        return -1;
    }
    const std::size_t count = std::min(text.size(), replyMax - 1);
    std::memcpy(reply, text.data(), count);
    reply[count] = '\0';
    return clampToInt(count);
}

int NuvSrvConnectionIo::ioWriteExt(const char* buf, std::size_t n, bool sendNullByte,
                                   bool allowNullByteFailure, int timeoutMs)
{
    // The service writes the command's frame itself: no NUL byte goes after it.
    (void)sendNullByte;
    (void)allowNullByteFailure;
    if ((buf == nullptr && n > 0) || n > static_cast<std::size_t>(INT_MAX)) {
        NUV_IO_LOG(PRIO_ERROR, "ioWrite")
            << "bad arguments: buf=" << static_cast<const void*>(buf) << " size=" << n;
        return NUVARA_RC_EPARAMS;
    }
    std::string text;
    if (ioInternalSend(buf, n, &text, timeoutMs) < 0) {
        return -1;
    }
    _d->lastReply = std::move(text);
    return static_cast<int>(n);
}

int NuvSrvConnectionIo::ioRead(char* buf, std::size_t max, int timeoutMs)
{
    (void)timeoutMs;
    if (buf == nullptr || max == 0) {
        NUV_IO_LOG(PRIO_ERROR, "ioRead")
            << "bad arguments: buf=" << static_cast<const void*>(buf) << " maxSize=" << max;
        return NUVARA_RC_EPARAMS;
    }
    const std::string& last = _d->lastReply;
    const std::size_t count = std::min(last.size(), max - 1);
    std::memcpy(buf, last.data(), count);
    buf[count] = '\0';
    return clampToInt(count);
}

int NuvSrvConnectionIo::ioReadStatus(int timeoutMs)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "readStatus: refreshing status";
    const std::string device = name();
    Poco::Any result;
    const int rc =
        _d->service.sendRequest(timeoutMs, &result, "CMD.GetStatus", false, "s", "device", device.c_str());
    const std::string* text = rc == 0 ? Poco::AnyCast<std::string>(&result) : nullptr;
    if (text == nullptr) {
        ioSetStatusHex(nullptr, nullptr, NUVARA_RC_PRINTER_ENOCOM);
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    // "<status words in hexadecimal>:<session in decimal>"
    std::string hex = *text;
    std::string session = *text;
    const std::size_t colon = text->find(':');
    if (colon != std::string::npos) {
        hex = text->substr(0, colon);
        session = text->substr(colon + 1);
    }
    if (!ioSetStatusHex(hex.c_str(), session.c_str(), 0)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    return clampToInt(text->size());
}

int NuvSrvConnectionIo::ioReadState(MajorState* major, MinorState* minor, int timeoutMs)
{
    const std::string device = name();
    std::string reply;
    const int rc = _d->service.sendRequest(timeoutMs, &reply, "SUPERVISION.GetState", false, "s", "device",
                                           device.c_str());
    MajorState majorState = static_cast<MajorState>(0);
    MinorState minorState = static_cast<MinorState>(0);
    int result = -1;
    if (rc == 0) {
        const std::vector<std::string> parts = nuvcore::StringUtils::split(reply, ',');
        if (parts.size() == 2) {
            majorState = Utils::majorFromString(parts[0].c_str());
            minorState = Utils::minorFromString(parts[1].c_str());
            result = 0;
        }
    }
    if (major != nullptr) {
        *major = majorState;
    }
    if (minor != nullptr) {
        *minor = minorState;
    }
    return result;
}

int NuvSrvConnectionIo::ioReservePrinter(unsigned short sessionId, int timeoutMs, bool force)
{
    (void)force;
    if (!ioUseSessionManagement()) {
        return NUVARA_RC_SESSION_DISABLED;
    }
    const std::string device = name();
    int requestMs = kReserveRequestMs;
    if (timeoutMs > kReserveRequestMs - kReserveReplyMarginMs) {
        requestMs = timeoutMs > INT_MAX - kReserveReplyMarginMs ? INT_MAX : timeoutMs + kReserveReplyMarginMs;
    }
    std::string reply;
    const int rc =
        _d->service.sendRequest(requestMs, &reply, "CMD.Reserve", false, "sdd", "device", device.c_str(),
                                "session", static_cast<int>(sessionId), "timeout", timeoutMs);
    if (rc != 0) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    int r = 0;
    const char* first = reply.data();
    const char* last = first + reply.size();
    const auto [end, error] = std::from_chars(first, last, r);
    if (reply.empty() || error != std::errc() || end != last || r > 0xFFFF) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "ioReservePrinter: invalid CMD.Reserve reply [" << reply << "]";
        return NUVARA_RC_SVC_EREPLY;
    }
    if (r <= 0) {
        // -11: the service's wait for the printer ended without it; -1: the
        // service could not open the printer.
        return r;
    }
    const auto session = static_cast<unsigned short>(r);
    _session = session;
    if (sessionId != 0 && sessionId != session) {
        // The service held the printer for this client under a number the
        // caller did not ask for: the reservation is given back at once, or
        // the printer would stay reserved for nobody until this client went.
        std::string released;
        if (_d->service.sendRequest(&released, "CMD.Release", false, "sd", "device", device.c_str(),
                                    "session", static_cast<int>(session)) != 0 ||
            released != "OK") {
            NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                << "ioReservePrinter: session " << session << " granted instead of " << sessionId
                << " could not be released";
        }
        _session = 0;
        return NUVARA_RC_SESSION_EBUSY;
    }
    setCachedSession(session);
    return session;
}

int NuvSrvConnectionIo::ioInternalReservePrinter(unsigned short sessionId, bool force, bool retry)
{
    (void)retry;
    return ioReservePrinter(sessionId, 0, force);
}

int NuvSrvConnectionIo::ioReleasePrinter(bool force)
{
    // A forced release resets the service's link to the printer, which ends
    // any reservation it held.
    const char* method = force ? "CMD.ResetCom" : "CMD.Release";
    const std::string device = name();
    std::string reply;
    const int rc = _d->service.sendRequest(&reply, method, false, "sd", "device", device.c_str(), "session",
                                           static_cast<int>(_session));
    if (force || (rc == 0 && reply == "OK")) {
        _session = 0;
        setCachedSession(0);
        return 0;
    }
    return -1;
}

std::pair<bool, bool> NuvSrvConnectionIo::ioSupportedFeatures()
{
    static const std::vector<std::string> minimum = nuvcore::StringUtils::split(kFaceProfilesVersion, '.');
    const std::vector<std::string>& version = _d->service.getVersion();
    if (version.empty() || !versionAtLeast(version, minimum)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "This service version does not seem to support the face specific color profile feature";
        return {false, false};
    }
    return {false, true};
}

} // namespace nuvara
