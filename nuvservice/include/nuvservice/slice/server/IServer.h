#pragma once

#include <Poco/Any.h>

#include <string>

namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

// One server of the Server slice: the request socket, the resource socket or
// the TCP request server. States: 0 created (or stopped), 1 bound, 2
// accepting. Start, stop, the state query and the parameter operations are
// serialised by the server.
class IServer
{
public:
    virtual ~IServer() = default;
    // Binds the server. The operations answer service error codes
    // (nuvcore::ErrorCode) as ints: kOk when bound (or already), kFailed on
    // failure. `extra` is not used. Binding errors of the socket layer are
    // raised as exceptions.
    virtual int Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint, Poco::Any* extra) = 0;
    // True when the server accepts connections afterwards.
    virtual bool StartServer() = 0;
    // Stops accepting and closes the listening socket (only when started).
    virtual void StopServer() = 0;
    virtual bool IsServerStarted() = 0;
    // kOk with *value set; kServerParameterKeyInvalid (9) for an unknown key.
    virtual int GetParam(const std::string* key, std::string* value) = 0;
    // kOk done (or ignored); kServerRunning (6) refused while started;
    // kServerParameterKeyInvalid (9) unknown key.
    virtual int SetParam(const std::string* key, const std::string* value) = 0;
};

} // namespace sliceServer
