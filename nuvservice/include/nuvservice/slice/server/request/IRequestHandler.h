#pragma once

#include <Poco/JSON/Object.h>

#include <string>

namespace sliceServer {

// Something that can take a parsed JSON-RPC request.
class IRequestHandler
{
public:
    virtual ~IRequestHandler() = default;
    // True when this handler took the request; *reply then holds the whole
    // reply text. False when the request is not for it (see each handler for
    // what it writes then).
    virtual bool ProcessRequest(const Poco::JSON::Object& request, std::string* reply) = 0;
    // The reply of the request just taken could not be sent: its client has gone.
    virtual void ReplyNotDelivered() {}
};

} // namespace sliceServer
