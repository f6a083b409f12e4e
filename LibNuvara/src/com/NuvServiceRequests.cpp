/*
 * Sends JSON requests to the service, one per connection, and turns the reply into a return code
 * and a result. The variadic sendRequest overloads lead into _sendRequest, which builds the text,
 * lets _exchange send it and collect the reply, and has decodeReply judge the parsed object. Raw
 * requests end after _exchange, so a reply that carries an error still counts as success there.
 * One deadline spans connecting, sending and receiving, and the request id decides whether a text
 * result is kept out of the logs.
 */
#include <nuvara/com/NuvService.h>

#include "Utils.h"

#include "utils/IpUtils.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvServiceReplyFramer.h>
#include <nuvara/com/io/CommandMask.h>
#include <nuvara/utils/FileUtils.h>
#include <nuvara/utils/Timeout.h>

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <Poco/Dynamic/Var.h>
#include <Poco/JSON/Parser.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <map>
#include <sstream>
#include <system_error>

namespace nuvara {

namespace {

// Request ids: "2" marks a request whose text result stays out of the logs.
const std::string kRequestId = "1";
// The mark travels in the id because the logging code sees just the reply: hidesResult tests the
// id that came back, so the two ids must stay different.
const std::string kHiddenRequestId = "2";

// Shared by all threads; tells apart dumps written within the same second and wraps to 0 after
// 65535.
std::atomic<std::uint16_t> dumpCounter{0};

// Lets callers test a level before they pay for masking a text of several megabytes. The log is
// looked up on the first call and the reference kept.
nuvcore::Log& libraryLog()
{
    static nuvcore::Log& log = nuvcore::Log::get("LibNuvara");
    return log;
}

// The milliseconds left, as the strictly positive value that socket time-outs
// and poll need; 0 when the deadline is over.
int msLeft(const Timeout& deadline)
{
    return std::max(0, *deadline);
}

// The reply of a request whose text result stays out of the logs.
bool hidesResult(const Poco::JSON::Object& reply)
{
    // extract throws when the stored type differs from the one asked for, so each isString test
    // has to come before it.
    return reply.has("id") && reply.get("id").isString() &&
           reply.get("id").extract<std::string>() == kHiddenRequestId && reply.has("result") &&
           reply.get("result").isString();
}

// A reply text that is no JSON object; the text itself only at trace level.
void logParseError(const std::string& text)
{
    NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "NuvService#parse: JSON parse error";
    if (libraryLog().passes(Poco::Message::PRIO_TRACE)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE) << "NuvService#parse: json=" << maskRpcText(text);
    }
}

// Closes the connection on every way out of the exchange.
class SocketGuard
{
public:
    // Takes over the descriptor. It may be negative after a failed open; the destructor then
    // closes nothing.
    explicit SocketGuard(int fd) : fd_(fd) {}
    ~SocketGuard()
    {
        if (fd_ >= 0) {
            IpUtils::close(fd_);
        }
    }
    // A copy would close the same descriptor twice, the second time perhaps after another thread
    // had been given that number for its own connection.
    SocketGuard(const SocketGuard&) = delete;
    SocketGuard& operator=(const SocketGuard&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A member of the reply as text ("" for null); "?" for one that has no text
// form (an object), which must not stop the rest of the reply being read.
std::string textOf(const Poco::Dynamic::Var& value)
{
    // convert throws on an empty value, so null and absent members, which both arrive empty, are
    // answered first.
    if (value.isEmpty()) {
        return {};
    }
    try {
        return value.convert<std::string>();
    } catch (const std::exception&) {
        return std::string(1, '?');
    }
}

// JSON string content as Poco's compact writer escapes it: quote, backslash
// and control characters; every other byte (UTF-8 included) as it is.
void appendJsonString(std::string& out, const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    out += '"';
    // Start of the plain bytes not yet copied. They go out in one append when a byte needs an
    // escape or the text ends, so a long Base64 value is copied in one go.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, since UTF-8 bytes from 0x80 up could otherwise be negative, pass as control
        // characters and be escaped.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0x0F];
            break;
        }
    }
    // The tail after the last escape, or the whole text when nothing was escaped. run may equal
    // the size, which append takes as an empty tail.
    out.append(text, run, std::string::npos);
    out += '"';
}

// The compact text of the request object, members in ascending name order as
// the JSON object writes them. Written directly rather than through a
// Poco::JSON::Object: a print block of a few megabytes of Base64 would spend
// most of its time in the generic writer.
std::string buildRequestText(const std::string& id, const std::string& method, const char* types,
                             va_list args)
{
    // Values wait here until the whole argument list is read, because the names must be sorted
    // before the first one is written.
    struct Param
    {
        bool isText = false;
        std::string text;
        int number = 0;
    };
    std::map<std::string, Param> params;
    // An estimate for a single reservation, not a limit. With the method "getInfo" and no
    // parameters it is 64 + 7 = 71, and 71 + 4 = 75 bytes are reserved below.
    std::size_t size = 64 + method.size();
    if (types != nullptr) {
        // Each type letter takes a name and then a value from args: 's' a const char*, any other
        // letter an int. Nothing can check this at run time; a letter that doesn't fit its
        // argument is undefined behaviour.
        for (const char* type = types; *type != '\0'; ++type) {
            const char* name = va_arg(args, const char*);
            // A repeated name lands in the same entry and the last value wins, which is why the
            // int branch also clears the text. A null name becomes an empty one.
            Param& param = params[name != nullptr ? name : ""];
            if (*type == 's') {
                const char* value = va_arg(args, const char*);
                param.isText = true;
                param.text = value != nullptr ? value : "";
                size += param.text.size() + 8;
            } else {
                param.isText = false;
                param.text.clear();
                param.number = va_arg(args, int);
            }
            size += 16;
        }
    }
    std::string text;
    text.reserve(size + size / 16);
    text += "{\"id\":";
    appendJsonString(text, id);
    text += ",\"jsonrpc\":\"2.0\",\"method\":";
    appendJsonString(text, method);
    text += ",\"params\":{";
    // The types "si" with the arguments "b", "x", "a", 5 give {"a":5,"b":"x"}: sorted by name,
    // numbers without quotes.
    bool first = true;
    for (const auto& [name, param] : params) {
        if (!first) {
            text += ',';
        }
        first = false;
        appendJsonString(text, name);
        text += ':';
        if (param.isText) {
            appendJsonString(text, param.text);
        } else {
            text += std::to_string(param.number);
        }
    }
    text += "}}";
    return text;
}

} // namespace

// Uses the default time-out. types may be null for a method without parameters; params is then
// sent as an empty object.
int NuvService::sendRequest(Poco::Any* result, const std::string& method, bool hideResult, const char* types,
                            ...) const
{
    va_list args;
    va_start(args, types);
    // The call consumes args. A second attempt would need a new va_start, not the same list again.
    const int rc = _sendRequest(Timeout::kDefaultMs, result, method, hideResult, types, args);
    va_end(args);
    return rc;
}

// For callers that want the result as text; an object result isn't delivered through this form.
int NuvService::sendRequest(std::string* result, const std::string& method, bool hideResult,
                            const char* types, ...) const
{
    va_list args;
    va_start(args, types);
    const int rc = _sendRequest(Timeout::kDefaultMs, result, method, hideResult, types, args);
    va_end(args);
    return rc;
}

// The time-out is in milliseconds and covers the whole exchange, not each step of it.
int NuvService::sendRequest(int timeout, Poco::Any* result, const std::string& method, bool hideResult,
                            const char* types, ...) const
{
    va_list args;
    va_start(args, types);
    const int rc = _sendRequest(timeout, result, method, hideResult, types, args);
    va_end(args);
    return rc;
}

int NuvService::sendRequest(int timeout, std::string* result, const std::string& method, bool hideResult,
                            const char* types, ...) const
{
    va_list args;
    va_start(args, types);
    const int rc = _sendRequest(timeout, result, method, hideResult, types, args);
    va_end(args);
    return rc;
}

int NuvService::_sendRequest(int timeout, std::string* result, const std::string& method, bool hideResult,
                             const char* types, va_list args) const
{
    Poco::Any any;
    const int rc = _sendRequest(timeout, &any, method, hideResult, types, args);
    // An Any left empty by a failed request, or one that holds an object, has another type, so
    // *result keeps its old content. With an object the return code still says success.
    if (result != nullptr && any.type() == typeid(std::string)) {
        *result = Poco::AnyCast<std::string>(any);
    }
    return rc;
}

int NuvService::_sendRequest(int timeout, Poco::Any* result, const std::string& method, bool hideResult,
                             const char* types, va_list args) const
{
    // The same id goes into the request and to decodeReply, which compares it with the one that
    // comes back.
    const std::string& id = hideResult ? kHiddenRequestId : kRequestId;
    const std::string request = buildRequestText(id, method, types, args);

    Poco::JSON::Object reply;
    const int rc = _exchange(request, &reply, timeout);
    // No usable reply arrived, so there is nothing to decode and *result stays untouched.
    if (rc != 0) {
        return rc;
    }

    return decodeReply(reply, id, result);
}

// Gives NUVARA_RC_OK with the result, the service's own code for an error reply, or
// NUVARA_RC_SVC_EREPLY for a reply that breaks the protocol. *result is written on success alone.
int NuvService::decodeReply(const Poco::JSON::Object& reply, const std::string& id, Poco::Any* result) const
{
    // One request per connection, so a reply to another request means a
    // confused peer; its result must not pass for this request's. An error
    // may come with an empty id: the service gives that to a request whose
    // text it could not read.
    const std::string replyId = textOf(reply.get("id"));
    // textOf gives "" for a null id and for an absent one, so has("id") tells them apart:
    // {"id":null,"error":5} is accepted and yields 5, while {"error":5} is refused.
    if (replyId != id && !(replyId.empty() && reply.has("id") && reply.has("error"))) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "sendRawRequest: [" << _name << "] reply id '" << replyId
            << "' does not match the request id '" << id << "'";
        return NUVARA_RC_SVC_EREPLY;
    }

    // The mere presence of an error member decides, so a reply that holds both error and result is
    // treated as failed.
    if (!reply.has("error")) {
        if (!reply.has("result")) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                << "sendRawRequest: [" << _name << "] reply without result nor error";
            return NUVARA_RC_SVC_EREPLY;
        }
        const Poco::Dynamic::Var value = reply.get("result");
        Poco::Any received;
        // An object is handed on as a Poco::JSON::Object::Ptr, and the caller must cast the Any to
        // that type. Scalars arrive as text: 42 as "42", null as an empty string.
        if (reply.isObject("result")) {
            received = reply.getObject("result");
        } else if (value.isEmpty()) {
            received = std::string();
        } else {
            try {
                received = value.convert<std::string>();
            } catch (const std::exception& e) {
                NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                    << "sendRawRequest: [" << _name << "] unreadable result: " << e.what();
                return NUVARA_RC_SVC_EREPLY;
            }
        }
        // Tested after the conversion, so an unreadable result fails the request even when the
        // caller doesn't ask for it.
        if (result != nullptr) {
            *result = std::move(received);
        }
        return NUVARA_RC_OK;
    }

    // Remains in force when the error object has no code member, so such a reply is still a
    // failure.
    int code = NUVARA_RC_EUNDEFINED;
    try {
        if (reply.isObject("error")) {
            const Poco::JSON::Object::Ptr error = reply.getObject("error");
            if (error->has("message")) {
                NUV_LOG("LibNuvara", Poco::Message::PRIO_WARNING)
                    << "Request failed with message: " << textOf(error->get("message"));
            }
            if (error->has("code")) {
                code = error->get("code").convert<int>();
            }
        } else {
            // The request supervisor's own error replies carry the code as a text.
            code = reply.get("error").convert<int>();
        }
    } catch (const std::exception& e) {
        // Reached when the code isn't a number, for example "abc", as convert<int> throws on it.
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "sendRawRequest: [" << _name << "] unreadable error: " << e.what();
        return NUVARA_RC_SVC_EREPLY;
    }
    // An error reply must never read as success.
    return code == 0 ? NUVARA_RC_EUNDEFINED : code;
}

bool NuvService::sendRawRequest(const Poco::JSON::Object& request, Poco::JSON::Object* reply,
                                int timeout) const
{
    std::ostringstream text;
    request.stringify(text);
    return sendRawRequest(text.str(), reply, timeout);
}

// True means that a well-formed JSON object came back, no more. Neither its id nor an error member
// is looked at, so the caller has to examine the reply.
bool NuvService::sendRawRequest(const std::string& request, Poco::JSON::Object* reply, int timeout) const
{
    return _exchange(request, reply, timeout) == 0;
}

// Runs one request over a new connection, up to the parsed reply. Connection trouble gives
// NUVARA_RC_SVC_ENOCOM, an elapsed deadline NUVARA_RC_ETIMEOUT, and a reply that is too large or
// no JSON object NUVARA_RC_SVC_EREPLY. *reply is filled by parse, so it stays untouched on each of
// these failures.
int NuvService::_exchange(const std::string& request, Poco::JSON::Object* reply, int timeout) const
{
    // Created before the socket is opened, so that connecting uses up the same budget. Of 5000 ms,
    // a connect and send of 1200 ms leave 3800 ms for the reply.
    const Timeout deadline(timeout);
    const SocketGuard socket(IpUtils::open(nuvcore::SystemPaths::resolve(_url)));
    if (socket.get() < 0) {
        // Copied at once, because the logging that follows may change errno.
        const int error = errno;
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "sendRawRequest: [" << _name << "] socket() => " << Utils::errorText(error);
        return NUVARA_RC_SVC_ENOCOM;
    }
    // What the logs and the dumps show of the request: no printer command's secret.
    if (libraryLog().passes(Poco::Message::PRIO_DEBUG) || _nuvara_service_dbg_folder != nullptr) {
        const std::string shown = maskRpcText(request);
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
            << "sendRawRequest request => : [" << _name << "] " << truncateBase64Data(shown);
        // The dump gets the masked text in full; just the log line above has its Base64 data
        // shortened.
        _logToFile(shown, false);
    }

    // Takes the error as an argument, read from errno before the logging in here can overwrite it.
    auto ioError = [this](int error) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "sendRawRequest: [" << _name << "] I/O error => " << Utils::errorText(error);
        return NUVARA_RC_SVC_ENOCOM;
    };
    auto timedOut = [this, timeout](const char* step, std::size_t bytes) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "sendRawRequest: [" << _name << "] I/O error => " << Utils::errorText(ETIMEDOUT) << " ("
            << step << ", " << static_cast<unsigned long>(bytes) << " bytes, time-out " << timeout << " ms)";
        return NUVARA_RC_ETIMEOUT;
    };

    // The service reads the request until its braces balance: no half-close,
    // the connection stays open for the reply.
    std::size_t sent = 0;
    // send may accept part of the data, so the loop goes on from the first unsent byte.
    while (sent < request.size()) {
        const int left = msLeft(deadline);
        if (left == 0) {
            return timedOut("sending the request", sent);
        }
        // Set again on each pass because the time left shrinks; with a value set once, a late send
        // could block past the deadline.
        IpUtils::setSendTimeout(socket.get(), left);
        // Without MSG_NOSIGNAL, writing to a connection the service has closed would raise SIGPIPE
        // and by default end the process, instead of returning EPIPE.
        const ssize_t n = ::send(socket.get(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            // An elapsed send time-out shows up as EAGAIN. The retry passes the deadline check
            // first, so the loop can't go on for ever.
            continue;
        } else {
            return ioError(n == 0 ? EPIPE : errno);
        }
    }

    NuvServiceReplyFramer framer;
    std::string text;
    while (framer.state() == NuvServiceReplyFramer::State::NeedMore) {
        // The loop tests the framer first, so a reply that completes at exactly kMaxReplyBytes is
        // accepted. This check also keeps wanted above 0: a recv of 0 bytes returns 0 and would
        // pass for a closed connection.
        if (text.size() >= kMaxReplyBytes) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                << "sendRawRequest: [" << _name << "] reply refused: larger than "
                << static_cast<unsigned long>(kMaxReplyBytes) << " bytes";
            return NUVARA_RC_SVC_EREPLY;
        }
        const int left = msLeft(deadline);
        if (left == 0) {
            return timedOut("waiting for the reply", text.size());
        }
        short revents = 0;
        const int ready = IpUtils::pollUntil(socket.get(), POLLIN, &revents, deadline.deadline());
        if (ready < 0) {
            return ioError(errno);
        }
        if (ready == 0) {
            continue; // the deadline check above ends the wait
        }
        const std::size_t wanted = std::min(kReadChunkBytes, kMaxReplyBytes - text.size());
        const std::size_t before = text.size();
        // recv writes straight into the string, so it grows beforehand and is cut back to what
        // really came: with 100 bytes held and 30 received it ends at 130.
        text.resize(before + wanted);
        const ssize_t n = ::recv(socket.get(), text.data() + before, wanted, 0);
        if (n < 0) {
            text.resize(before);
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            return ioError(errno);
        }
        text.resize(before + static_cast<std::size_t>(n));
        if (n == 0) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                << "sendRawRequest: [" << _name << "] I/O error => "
                << "the service closed the connection before its reply was complete ("
                << static_cast<unsigned long>(before) << " bytes received)";
            if (libraryLog().passes(Poco::Message::PRIO_TRACE)) {
                NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
                    << "NuvService#parse: json=" << maskRpcText(text, request);
            }
            return NUVARA_RC_SVC_ENOCOM;
        }
        // Just the new bytes go in. The framer remembers the earlier ones, and feeding them again
        // would count their braces twice.
        framer.feed(text.data() + before, static_cast<std::size_t>(n));
    }
    if (framer.state() == NuvServiceReplyFramer::State::Malformed) {
        logParseError(text);
        return NUVARA_RC_SVC_EREPLY;
    }
    // Anything after the object belongs to no request of this connection.
    text.resize(framer.length());
    // Balanced braces don't make valid JSON: {a} satisfies the framer and fails here.
    if (!parse(text, reply, request)) {
        return NUVARA_RC_SVC_EREPLY;
    }
    return NUVARA_RC_OK;
}

// Turns the framed text into an object and logs it. request serves the masking of the logged text
// alone; it has no influence on the result. reply may be null when the caller needs just the
// verdict.
bool NuvService::parse(const std::string& text, Poco::JSON::Object* reply, std::string_view request) const
{
    Poco::JSON::Object::Ptr object;
    try {
        Poco::JSON::Parser parser;
        const Poco::Dynamic::Var value = parser.parse(text);
        // A top-level value of another type leaves object null, and so does a parse error; both
        // end at the same test below.
        if (value.type() == typeid(Poco::JSON::Object::Ptr)) {
            object = value.extract<Poco::JSON::Object::Ptr>();
        }
    } catch (const std::exception&) {
        object = nullptr;
    }
    if (object.isNull()) {
        logParseError(text);
        return false;
    }
    if (reply != nullptr) {
        *reply = *object;
    }
    // Asks for the debug folder too, since dumps are written even when the debug level is off.
    if (libraryLog().passes(Poco::Message::PRIO_DEBUG) || _nuvara_service_dbg_folder != nullptr) {
        _logRequestResponse(*object, request);
    }
    // A hidden result (a printer's reply, which may list a secret) stays out
    // of the trace too: the line above shows the rest of the reply.
    if (libraryLog().passes(Poco::Message::PRIO_TRACE) && !hidesResult(*object)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
            << "sendRawRequest response => " << maskRpcText(text, request);
    }
    return true;
}

// Takes the reply by value because a hidden result is overwritten in it; the caller's object keeps
// the real one.
void NuvService::_logRequestResponse(Poco::JSON::Object reply, std::string_view request) const
{
    try {
        // Has to happen before stringify, so that neither the log line nor the dump file gets the
        // hidden text.
        if (hidesResult(reply)) {
            reply.set("result", std::string("<hidden>"));
        }
        std::ostringstream out;
        reply.stringify(out);
        const std::string text = maskRpcText(out.str(), request);
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
            << "sendRawRequest response => : [" << _name << "] " << truncateBase64Data(text);
        _logToFile(text, true);
    } catch (const std::exception&) {
        // The exception ends here: a reply that can't be written out loses its log entry, but the
        // request still succeeds.
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "NuvService#logRequestResponse: JSON parse error";
    }
}

// Writes one message to a file of its own, or does nothing without a debug folder. A name looks
// like 0305-141502-000007_query.json: month and day, time, counter, kind.
void NuvService::_logToFile(const std::string& text, bool isReply)
{
    const char* folder = _nuvara_service_dbg_folder;
    if (folder == nullptr) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills a local record, so threads that dump at the same time don't share the
    // static buffer of localtime.
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%m%d-%H%M%S", &local);
    char counter[16] = {};
    // Queries and replies draw from the same counter, so the two files of one exchange carry
    // different numbers.
    std::snprintf(counter, sizeof counter, "%06d", static_cast<int>(dumpCounter.fetch_add(1)));
    const std::string path =
        std::string(folder) + "/" + stamp + "-" + counter + "_" + (isReply ? "reply" : "query") + ".json";
    FileUtils::writeFile(path, text);
}

// Shortens the first marked payload for the log: "base64:ABCDEFGHIJKL" becomes
// "base64:ABCDEF[..]". Later payloads in the same text stay whole.
std::string truncateBase64Data(const std::string& text)
{
    static const std::string marker = "base64:";
    if (text.size() < 7) {
        return text;
    }
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        return text;
    }
    const std::size_t payload = at + marker.size();
    // Base64 has neither quotes nor backslashes, so the next quote is the end of the JSON string.
    const std::size_t quote = text.find('"', payload);
    if (quote == std::string::npos) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_WARNING) << "The request doesn't seem to be valid JSON";
        return text;
    }
    // A payload of 8 characters is kept whole; from 9 on, the first 6 and the mark remain.
    if (quote - payload < 9) {
        return text;
    }
    return text.substr(0, payload) + text.substr(payload, 6) + "[..]" + text.substr(quote);
}

} // namespace nuvara
