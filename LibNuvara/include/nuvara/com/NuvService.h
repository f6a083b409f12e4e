#pragma once

#include <nuvara/c/nuvara_types.h>
#include <nuvara/com/Brand.h>

#include <Poco/Any.h>
#include <Poco/JSON/Object.h>

#include <cstdarg>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
// When a host program points this at a folder, the service client also writes
// every request and reply text there, one file each. Null at load; nothing in
// the suite sets it.
extern const char* _nuvara_service_dbg_folder;
}

namespace nuvcore {
struct ResourceRequest;
struct ResourceReply;
} // namespace nuvcore

namespace nuvara {

class Device;

namespace platform {
class ServiceLauncher;
}

// Client of the background service nuvservice.
//
// Speaks JSON-RPC 2.0 on the service's request socket, a Unix-domain stream
// socket "/var/run/<address>.sock" (resolved through nuvcore::SystemPaths
// when connecting), one connection per request, and carries the binary
// requests of the resource socket. Around that transport: a liveness check,
// starting and stopping the service through the platform's service launcher,
// the service's version, and a printer's unexpected event.
//
// Every request blocks for at most its time-out (milliseconds, 0 meaning
// 30000) plus the bounded connect of IpUtils (5 s). A reply is read until the
// braces of its JSON object balance, whatever the pieces it arrives in, and
// is refused beyond kMaxReplyBytes. Requests share no state, so one object may
// serve requests of several threads; the version cache is locked.
class NuvService
{
public:
    // The longest reply accepted: room for a few megabytes of Base64 data (a
    // scanned card, a whole print block) with the JSON around them.
    static constexpr std::size_t kMaxReplyBytes = 32u * 1024u * 1024u;
    // Replies are read in pieces of this size into one growing text.
    static constexpr std::size_t kReadChunkBytes = 2048;

    // The client of the maker's own brand (Brand::KVD).
    NuvService();
    explicit NuvService(Brand brand);
    // The brand's client, addressed to the device's service address when it
    // names one. An address that cannot be a socket name (see
    // urlFromSrvAddress) leaves the url empty, so every request fails.
    explicit NuvService(const Device& device);
    NuvService(const NuvService& other);
    NuvService& operator=(const NuvService& other);
    virtual ~NuvService();

    // The process-wide client of the maker's own brand, made on the first call
    // and never destroyed.
    static NuvService* getSharedInstance();

    void initFromBrand(Brand brand);

    // "/var/run/" + address + ".sock" (blanks around the address dropped), or
    // "" for an empty address. An address that would leave the run folder or
    // cannot be a file name ("/", "..", NUL or another control character, only
    // blanks) is refused with an error line and gives "".
    static std::string urlFromSrvAddress(const std::string& address);

    // The launchd label of the service.
    const std::string& name() const { return _name; }
    // The request socket's fixed path ("/var/run/<address>.sock"), "" when unknown.
    const std::string& url() const { return _url; }
    void setUrl(const std::string& url) { _url = url; }
    // url() with every "Server" replaced by "ServerResources".
    std::string resourcesUrl() const;

    // The launcher that start() and stop() use; null (the default) selects
    // platform::ServiceLauncher::system(). Not owned.
    void setServiceLauncher(platform::ServiceLauncher* launcher) { _launcher = launcher; }

    // One JSON-RPC request. `types` holds one letter per parameter; for each,
    // two variable arguments follow: the name (const char*) and the value, a
    // const char* for "s", an int for any other letter. With `hideResult` the
    // request id is "2" and a text result stays out of the debug log.
    // Returns 0 with the result (a JSON object as Poco::JSON::Object::Ptr,
    // anything else as std::string); otherwise the error code of the
    // service's reply (such as -32602 or 1201; an error reply may carry an
    // empty id, as the service answers a request it could not read), -1 for
    // an error reply without a code (or with code 0), or the client's own
    // failure codes:
    //   NUVARA_RC_SVC_ENOCOM  no connection, or it broke (send failed, the
    //                         service closed it before its reply was whole);
    //   NUVARA_RC_ETIMEOUT    no whole reply within the time-out;
    //   NUVARA_RC_SVC_EREPLY  the reply is no JSON-RPC reply to this request
    //                         (not a JSON object, larger than kMaxReplyBytes,
    //                         another id, neither result nor error).
    // The text forms copy a text result into *result and leave it unchanged
    // for an object result.
    int sendRequest(Poco::Any* result, const std::string& method, bool hideResult, const char* types,
                    ...) const;
    int sendRequest(std::string* result, const std::string& method, bool hideResult, const char* types,
                    ...) const;
    int sendRequest(int timeout, Poco::Any* result, const std::string& method, bool hideResult,
                    const char* types, ...) const;
    int sendRequest(int timeout, std::string* result, const std::string& method, bool hideResult,
                    const char* types, ...) const;

    // Sends the request object as compact JSON text; true when a reply object
    // came back and was parsed into *reply.
    bool sendRawRequest(const Poco::JSON::Object& request, Poco::JSON::Object* reply, int timeout) const;
    bool sendRawRequest(const std::string& request, Poco::JSON::Object* reply, int timeout) const;

    // True when `text` is one JSON object; it is then copied into *reply.
    // `request`, when known, is the request it answers: the log lines of the
    // reply then hide a secret that the request read back.
    bool parse(const std::string& text, Poco::JSON::Object* reply, std::string_view request = {}) const;
    // The outcome of a parsed reply to the request of `id`, as sendRequest
    // answers it (0 with *result, the service's error code, -1 or
    // NUVARA_RC_SVC_EREPLY); never throws.
    int decodeReply(const Poco::JSON::Object& reply, const std::string& id, Poco::Any* result) const;

    // True when the service answers "ECHO.Echo".
    bool isRunning() const;
    // Start or stop the service through the launcher; true when it answered 0.
    bool start() const;
    bool stop() const;
    // stop() when the service runs, then start().
    bool restart() const;

    // The service's version split at "." ("9.6.0" gives 9, 6, 0), asked once
    // and kept; empty while the service has not answered.
    const std::vector<std::string>& getVersion() const;

    // The printer's current unexpected event: the set of offered actions (OR of
    // nuvara_service_action_e) with *event set to its name;
    // NUVARA_RC_SVC_NO_EVENT with "NONE"; NUVARA_RC_SVC_ERROR when the request
    // failed; NUVARA_RC_SVC_EREPLY for a reply it cannot read.
    int getPrinterEvent(const std::string& device, std::string* event) const;
    // Answers the printer's current event `event` with one action; 0 when the
    // service took it. NUVARA_RC_SVC_EDATA for no action or a value that is
    // not one action, NUVARA_RC_SVC_EEVENT when another event is current,
    // NUVARA_RC_SVC_EACTION when the event does not offer the action, the
    // failure of getPrinterEvent, NUVARA_RC_SVC_ERROR when the answer could
    // not be sent, NUVARA_RC_SVC_EREPLY for a reply other than "OK".
    int setPrinterEvent(const std::string& device, const std::string& event,
                        nuvara_service_action_e action) const;

    // One request on the resource socket: the 448-byte record, then
    // request.dataSize bytes from `data`; reads the 228-byte reply record into
    // *reply and its dataSize bytes into *out (or a scratch vector when out is
    // null). True when all of it went and came; the reply's returnCode is the
    // caller's to judge.
    // One resource reply as it arrives, from a memory buffer: the 228-byte
    // record into *reply and its dataSize bytes into *data. False (nothing
    // copied into *data) for a null argument, a buffer shorter than the
    // record and its data, or a dataSize above ResourceReply::kMaxDataSize.
    static bool decodeResourceReply(const unsigned char* bytes, std::size_t size,
                                    nuvcore::ResourceReply* reply, std::vector<unsigned char>* data);
    // Why a received reply record cannot be taken (null when it can): the one
    // check of the announced data size, before anything is allocated.
    static const char* resourceReplyProblem(const nuvcore::ResourceReply& reply);

    bool sendRequest(const nuvcore::ResourceRequest& request, nuvcore::ResourceReply* reply,
                     const unsigned char* data, std::vector<unsigned char>* out, int timeout) const;

private:
    int _sendRequest(int timeout, Poco::Any* result, const std::string& method, bool hideResult,
                     const char* types, va_list args) const;
    int _sendRequest(int timeout, std::string* result, const std::string& method, bool hideResult,
                     const char* types, va_list args) const;
    // The exchange behind sendRawRequest: 0, or one of the failure codes of sendRequest.
    int _exchange(const std::string& request, Poco::JSON::Object* reply, int timeout) const;
    void _logRequestResponse(Poco::JSON::Object reply, std::string_view request) const;
    static void _logToFile(const std::string& text, bool isReply);

    std::string _name;
    std::string _url;
    mutable std::vector<std::string> _version;
    mutable std::mutex _versionMutex;
    platform::ServiceLauncher* _launcher = nullptr;
};

// `text` with its first "base64:" payload cut to 6 characters and "[..]", for
// log lines; unchanged when it has none or a payload of fewer than 9.
std::string truncateBase64Data(const std::string& text);

} // namespace nuvara
