#pragma once

#include <nuvservice/slice/server/request/sdk/AbstractService.h>

namespace sliceServer {

// "ECHO.Echo": answers "params"."data" exactly as received, so that a client
// learns that the service runs and answers.
class EchoService : public TableService<EchoService>
{
public:
    explicit EchoService(nuvcore::transversal::IProviderTransversalObject* provider);

    static bool ValidateEchoReq(const Poco::JSON::Object& request);
    bool Echo(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
};

} // namespace sliceServer
