/*
 * Assembles bundles from a byte stream that may arrive in buffers of any size. parse reads the
 * length, the type and the payload in turn and returns false while bytes are lacking; all progress
 * is kept in ParserData, so after setParseBuffer supplies more, the next parse resumes there. Two
 * server bundle types also build the print and resource socket paths. After a successful parse,
 * getCurrentBundle hands out a copy, and clearRequestFields must run before the next bundle is
 * parsed.
 */
#include "bundle/parser/BundleParser.h"

#include "alloc/Allocator.h"
#include "log/NuvLog.h"
#include "util/LittleEndian.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <sys/un.h>

namespace driver::bundle::parser {

namespace {

// A socket path must fit sockaddr_un with its terminating NUL.
constexpr size_t kMaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;

// The text becomes part of a file name under /var/run, so anything that could lead to another
// directory is refused, as is the empty text. A name such as "a..b" is refused too.
bool safeComponent(const std::string& text)
{
    return !text.empty() && text.find('/') == std::string::npos && text.find("..") == std::string::npos;
}

// The payload as text: up to its first zero byte.
std::string payloadText(const unsigned char* payload, uint32_t size)
{
    const auto* begin = reinterpret_cast<const char*>(payload);
    const void* end = payload != nullptr ? std::memchr(payload, 0, size) : nullptr;
    return payload == nullptr
               ? std::string()
               : std::string(begin, end != nullptr ? static_cast<const char*>(end) : begin + size);
}

// Widens byte by byte without decoding, so that fromWide gives back the same bytes. A text that is
// too long leaves `out` untouched.
bool toWide(const std::string& text, wchar_t* out)
{
    if (text.size() > kMaxSocketPath || text.size() >= static_cast<size_t>(ParserData::kPathLength)) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // Going through unsigned char keeps bytes above 127 from turning into negative wide
        // characters.
        out[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    }
    out[text.size()] = L'\0';
    return true;
}

std::string fromWide(const wchar_t* text)
{
    std::string out;
    for (; *text != L'\0'; ++text) {
        out += static_cast<char>(*text);
    }
    return out;
}

} // namespace

// The input buffer is owned as well, so whatever is given to setParseBuffer must come from the
// same Allocator.
ParserData::~ParserData()
{
    if (input != nullptr) {
        alloc::Allocator::dealloc(input);
    }
    if (payload != nullptr) {
        alloc::Allocator::dealloc(payload);
    }
}

BundleParser::BundleParser() : data_(new ParserData())
{
    NuvLog::print(LOG_DEBUG_T, "[BundleParser::BundleParser] ALLOCATOR MEM - NEW ParserData PTR: %lx",
                  reinterpret_cast<unsigned long>(data_));
}

BundleParser::~BundleParser()
{
    delete data_;
}

// Starts over with new state, dropping the input and the socket paths, both of which
// clearRequestFields keeps.
void BundleParser::initParser()
{
    delete data_;
    data_ = new ParserData();
    ready_ = false;
}

// Takes ownership of `data` and drops what was unread in the former buffer. Progress on the
// current bundle is kept, so its bytes may be spread over several buffers.
void BundleParser::setParseBuffer(unsigned char* data, unsigned int size)
{
    // The same pointer may be handed in again; freeing it then would destroy the bytes about to be
    // read.
    if (data_->input != nullptr && data_->input != data) {
        alloc::Allocator::dealloc(data_->input);
    }
    data_->input = data;
    data_->inputSize = data != nullptr ? size : 0;
    data_->readPosition = 0;
    ready_ = false;
}

bool BundleParser::isThereDataToRead() const
{
    return data_->readPosition < data_->inputSize;
}

bool BundleParser::parse()
{
    // The order is that of the stream, and each step runs only once the one before it is complete.
    ready_ = parseRequestSize() && parseRequestType() && parseRequestData();
    return ready_;
}

bool BundleParser::parseRequestSize()
{
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestSize] [Enter]");
    ParserData& d = *data_;
    if (d.lengthReceived) {
        NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestSize] Request size already received, exit...");
        // A bad length or a later parsing error keeps stopping parse here until clearRequestFields
        // is called.
        return !d.parsingError;
    }
    if (!isThereDataToRead()) {
        NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestSize] No data to read, exit...");
        return false;
    }
    while (d.lengthBytes < 4 && isThereDataToRead()) {
        // Builds the little-endian word a byte at a time, as it may be split between buffers.
        // Bytes 20, 0, 0, 0 give 20; if the input ends after two of them, lengthBytes stays 2 and
        // the next byte is shifted by 16.
        d.lengthWord |= static_cast<uint32_t>(d.input[d.readPosition++]) << (8 * d.lengthBytes);
        ++d.lengthBytes;
    }
    if (d.lengthBytes < 4) {
        NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestSize] Request size not yet received");
        return false;
    }
    d.lengthReceived = true;
    // The length includes the 8 header bytes. A smaller value would wrap the subtraction below to
    // a huge payload size, and the upper limit bounds what parseRequestData allocates. Exactly 8
    // is valid and means no payload.
    if (d.lengthWord < 8 || d.lengthWord > kMaxBundleLength) {
        NuvLog::print(LOG_ERROR_T, "[BundleParser:parseRequestSize] [Invalid request size: %u]",
                      d.lengthWord);
        d.parsingError = true;
        return false;
    }
    d.payloadSize = d.lengthWord - 8;
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestSize] [Request size received: %d]", d.lengthWord);
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestSize] Received request size, exit...");
    return true;
}

void BundleParser::getRequestTypeString(Bundle::Type type, const wchar_t** name)
{
    // Indexed by type value; the fillers at 10, 11, 15 and 16 keep the later names in place, so a
    // new type must go at its own number.
    static const wchar_t* const kNames[] = {L"SERVER_DEFINITION",
                                            L"SERVERID_DEFINITION",
                                            L"OPTIONS",
                                            L"PUBLIC_DEV_MODE",
                                            L"MAGNETIC_TRACK",
                                            L"PASSTHROUGH",
                                            L"RECTANGLE",
                                            L"BITMAP",
                                            L"OVERLAY",
                                            L"BLACK",
                                            L"UNDEFINED",
                                            L"UNDEFINED",
                                            L"COLOR_PROFILE",
                                            L"DRIVER_TYPE",
                                            L"ERROR",
                                            L"UNDEFINED",
                                            L"UNDEFINED",
                                            L"UV"};
    *name = static_cast<unsigned int>(type) < sizeof kNames / sizeof kNames[0] ? kNames[type] : L"UNDEFINED";
}

bool BundleParser::parseRequestType()
{
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestType] [Enter]");
    ParserData& d = *data_;
    if (d.typeReceived) {
        NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestType] [RequestType received] [Exit]");
        // A type that was refused stays refused when parse is called again.
        return d.type != Bundle::UNDEFINED;
    }
    if (!isThereDataToRead()) {
        NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestType] [No data to read] [Exit]");
        return false;
    }
    while (d.typeBytes < 4 && isThereDataToRead()) {
        d.typeWord |= static_cast<uint32_t>(d.input[d.readPosition++]) << (8 * d.typeBytes);
        ++d.typeBytes;
    }
    if (d.typeBytes < 4) {
        NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestType] [Exit]");
        return false;
    }
    d.typeReceived = true;
    const wchar_t* name = nullptr;
    getRequestTypeString(static_cast<Bundle::Type>(d.typeWord), &name);
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestType] [Request type received: %ls]", name);
    const uint32_t t = d.typeWord;
    // These are the values that Bundle::Type names, without UNDEFINED; 10, for one, is refused.
    // The payload of a refused bundle is not skipped, so the read position stays just behind the
    // type word.
    if (t <= 9 || t == 12 || t == 13 || t == 14 || t == 17) {
        d.type = t;
        return true;
    }
    d.type = Bundle::UNDEFINED;
    d.parsingError = true;
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestType] [Unknown request type] [Exit]");
    return false;
}

// A payload of "abc" gives /var/run/abc and /var/run/abcResources; the id and the ".sock" ending
// come with appendServerId.
bool BundleParser::setServerPaths()
{
    ParserData& d = *data_;
    const std::string server = payloadText(d.payload, d.payloadSize);
    if (!safeComponent(server)) {
        return false;
    }
    const std::string print = "/var/run/" + server;
    return toWide(print, d.printServer) && toWide(print + "Resources", d.resourceServer);
}

// Completes the paths that an earlier SERVER_DEFINITION bundle left: with "abc" before, the id "7"
// gives /var/run/abc7.sock and /var/run/abcResources7.sock.
bool BundleParser::appendServerId()
{
    ParserData& d = *data_;
    const std::string id = payloadText(d.payload, d.payloadSize);
    if (!safeComponent(id)) {
        return false;
    }
    // The joined string is complete before toWide writes, so the same array can serve as source
    // and target.
    return toWide(fromWide(d.printServer) + id + ".sock", d.printServer) &&
           toWide(fromWide(d.resourceServer) + id + ".sock", d.resourceServer);
}

bool BundleParser::parseRequestData()
{
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestData] [Enter]");
    ParserData& d = *data_;
    // Returning early keeps a repeated parse from appending the same server id to the paths twice.
    if (d.requestReceived) {
        NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestData] [Exit]");
        return true;
    }
    // Without a payload no buffer is made; a server bundle then yields an empty text and is
    // refused below.
    if (d.payloadSize > 0) {
        if (!isThereDataToRead()) {
            NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestData] [Exit]");
            return false;
        }
        // Allocated once at full size when the first payload bytes arrive; later calls fill it
        // further.
        if (d.payload == nullptr) {
            d.payload = alloc::Allocator::alloc(d.payloadSize);
            if (d.payload == nullptr) {
                d.parsingError = true;
                return false;
            }
        }
        const uint32_t wanted = d.payloadSize - d.payloadReceived;
        const uint32_t available = d.inputSize - d.readPosition;
        // Takes no more than this bundle needs. With 100 bytes expected, 60 received and 70 left
        // in the input, 40 are copied and 30 remain for the next bundle.
        const uint32_t step = wanted < available ? wanted : available;
        std::memcpy(d.payload + d.payloadReceived, d.input + d.readPosition, step);
        d.payloadReceived += step;
        d.readPosition += step;
        // This false means only that more input is needed; parsingError stays unset, unlike after
        // a refusal.
        if (d.payloadReceived < d.payloadSize) {
            NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestData] [Exit]");
            return false;
        }
    }
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestData] [Request received]");
    bool ok = true;
    if (d.type == Bundle::SERVER_DEFINITION) {
        ok = setServerPaths();
    } else if (d.type == Bundle::SERVERID_DEFINITION) {
        ok = appendServerId();
    }
    if (!ok) {
        // Refused whole: a cut or rewritten path would name another socket.
        NuvLog::print(LOG_ERROR_T, "[BundleParser:parseRequestData] [Invalid server name] [Exit]");
        // Both are wiped because the first path may already have been written when the second was
        // refused. A new SERVER_DEFINITION is needed after this.
        std::wmemset(d.printServer, L'\0', ParserData::kPathLength);
        std::wmemset(d.resourceServer, L'\0', ParserData::kPathLength);
        d.parsingError = true;
        return false;
    }
    d.requestReceived = true;
    NuvLog::print(LOG_DEBUG_T, "[BundleParser:parseRequestData] [Exit]");
    return true;
}

// The bundle is built in a fresh buffer, so it outlives clearRequestFields and the parser. The
// caller must delete it. Null until parse has returned true, or when memory is short.
Bundle* BundleParser::getCurrentBundle()
{
    ParserData& d = *data_;
    if (!ready_ || !d.requestReceived) {
        return nullptr;
    }
    unsigned char* buffer = alloc::Allocator::alloc(d.lengthWord);
    if (buffer == nullptr) {
        return nullptr;
    }
    // The header is written anew because the parser stores only the payload bytes.
    util::putLe32(buffer, d.lengthWord);
    util::putLe32(buffer + 4, d.type);
    if (d.payloadSize > 0) {
        std::memcpy(buffer + 8, d.payload, d.payloadSize);
    }
    // At length 8 the constructor refuses the buffer, so the caller gets an object that is not
    // null but reports isUndefined.
    auto* bundle = new Bundle(buffer, d.lengthWord, Bundle::OWNED);
    if (d.lengthWord == 8) {
        // A bundle without payload: the wrapper holds no buffer, so free it here.
        alloc::Allocator::dealloc(buffer);
    }
    NuvLog::print(LOG_DEBUG_T, "[BundleParser::getCurrentBundle] ALLOCATOR MEM - NEW Bundle PTR: %lx",
                  reinterpret_cast<unsigned long>(bundle));
    return bundle;
}

// Readies the parser for the next bundle and lifts a parsing error. The input and its read
// position stay, so bytes that follow in the same buffer are parsed next, and the socket paths
// stay for a later SERVERID_DEFINITION to extend.
void BundleParser::clearRequestFields()
{
    ParserData& d = *data_;
    if (d.payload != nullptr) {
        alloc::Allocator::dealloc(d.payload);
        d.payload = nullptr;
    }
    d.requestReceived = false;
    d.payloadReceived = 0;
    d.lengthBytes = 0;
    d.lengthWord = 0;
    d.typeWord = 0;
    d.typeBytes = 0;
    d.lengthReceived = false;
    d.typeReceived = false;
    d.type = Bundle::UNDEFINED;
    d.payloadSize = 0;
    d.parsingError = false;
    ready_ = false;
}

} // namespace driver::bundle::parser
