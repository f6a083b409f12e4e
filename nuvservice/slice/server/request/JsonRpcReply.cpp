#include "slice/server/request/JsonRpcReply.h"

#include <Poco/Exception.h>
#include <Poco/JSON/Array.h>

#include <sstream>

namespace sliceServer {

std::string compactJson(const Poco::JSON::Object& object)
{
    std::ostringstream out;
    object.stringify(out, 0);
    return out.str();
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
