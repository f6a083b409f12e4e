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

} // namespace

std::string compactJson(const Poco::JSON::Object& object)
{
    return streamed([&](std::ostream& out) { object.stringify(out, 0); });
}

std::string jsonRpcResult(const std::string& id, const Poco::Dynamic::Var& result)
{
    // Object::stringify(out, 0) writes each member value with these arguments
    // (indent 0, step 0, strings wrapped, no Unicode escapes by default).
    return streamed([&](std::ostream& out) {
        out << "{\"id\":";
        Poco::JSON::Stringifier::stringify(id, out, 0, 0, Poco::JSON_WRAP_STRINGS);
        out << ",\"jsonrpc\":\"2.0\",\"result\":";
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
