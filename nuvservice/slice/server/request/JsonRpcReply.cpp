#include "slice/server/request/JsonRpcReply.h"

#include <Poco/Exception.h>
#include <Poco/JSON/Array.h>
#include <Poco/JSON/Stringifier.h>

#include <sstream>

namespace sliceServer {

namespace {

// The text `write` puts on a stream. Each thread keeps its stream, because
// setting up a new one (its locale) costs more than writing a small reply;
// the text is moved out, so no buffer stays behind.
template <typename Write>
std::string streamed(Write write)
{
    thread_local std::ostringstream out;
    out.str(std::string());
    out.clear();
    write(out);
    return std::move(out).str();
}

// String results this long are written by appendJsonString.
constexpr std::size_t kLongString = 64 * 1024;

// The bytes POCO's stringifier escapes in a string (with strings wrapped and
// no Unicode escapes): the control bytes, the quote and the backslash. Every
// other byte, UTF-8 or not, is written as it is.
bool escaped(unsigned char byte)
{
    return byte < 0x20 || byte == '"' || byte == '\\';
}

// The most bytes appendJsonString may write for `text`.
std::size_t jsonStringBound(const std::string& text)
{
    std::size_t size = text.size() + 2;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if (escaped(value))
            size += value < 0x20 ? 5 : 1; // \u00XX at most, or \" and \\ .
    }
    return size;
}

// Appends `text` as a JSON string, quotes included, byte for byte as POCO's
// stringifier writes it. For a string of many MiB the stringifier held three
// times the text: a copy, an escaped copy and a stream grown by doubling.
void appendJsonString(const std::string& text, std::string* out)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    *out += '"';
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto value = static_cast<unsigned char>(text[at]);
        if (!escaped(value))
            continue;
        out->append(text, plain, at - plain);
        plain = at + 1;
        switch (value) {
        case '"':
            *out += "\\\"";
            break;
        case '\\':
            *out += "\\\\";
            break;
        case '\b':
            *out += "\\b";
            break;
        case '\f':
            *out += "\\f";
            break;
        case '\n':
            *out += "\\n";
            break;
        case '\r':
            *out += "\\r";
            break;
        case '\t':
            *out += "\\t";
            break;
        default:
            *out += "\\u00";
            *out += kHex[value >> 4];
            *out += kHex[value & 0x0F];
        }
    }
    out->append(text, plain, text.size() - plain);
    *out += '"';
}

} // namespace

std::string compactJson(const Poco::JSON::Object& object)
{
    return streamed([&](std::ostream& out) { object.stringify(out, 0); });
}

std::string jsonRpcResult(const std::string& id, const Poco::Dynamic::Var& result)
{
    // Object::stringify(out, 0) writes each member value with these arguments
    // (indent 0, step 0, strings wrapped, no Unicode escapes by default).
    const auto head = [&](std::ostream& out) {
        out << "{\"id\":";
        Poco::JSON::Stringifier::stringify(id, out, 0, 0, Poco::JSON_WRAP_STRINGS);
        out << ",\"jsonrpc\":\"2.0\",\"result\":";
    };
    if (result.type() == typeid(std::string) && result.extract<std::string>().size() >= kLongString) {
        // Written from the Var's own text, into a reply made once.
        const std::string& text = result.extract<std::string>();
        std::string reply = streamed(head);
        reply.reserve(reply.size() + jsonStringBound(text) + 1);
        appendJsonString(text, &reply);
        reply += '}';
        return reply;
    }
    return streamed([&](std::ostream& out) {
        head(out);
        Poco::JSON::Stringifier::stringify(result, out, 0, 0, Poco::JSON_WRAP_STRINGS);
        out << '}';
    });
}

std::string jsonRpcIdText(const Poco::Dynamic::Var& id, unsigned int indent)
{
    if (id.isEmpty())
        return std::string();
    try {
        if (id.type() == typeid(Poco::JSON::Object::Ptr)) {
            std::ostringstream out;
            id.extract<Poco::JSON::Object::Ptr>()->stringify(out, indent);
            return out.str();
        }
        if (id.type() == typeid(Poco::JSON::Array::Ptr)) {
            std::ostringstream out;
            id.extract<Poco::JSON::Array::Ptr>()->stringify(out, indent);
            return out.str();
        }
        return id.convert<std::string>();
    } catch (const Poco::Exception&) {
        return std::string();
    }
}

bool splitMethodName(const std::string& method, std::string* name, std::string* methodName)
{
    const std::string::size_type dot = method.find('.');
    if (dot == std::string::npos || method.find('.', dot + 1) != std::string::npos)
        return false;
    *name = method.substr(0, dot);
    *methodName = method.substr(dot + 1);
    return true;
}

} // namespace sliceServer
