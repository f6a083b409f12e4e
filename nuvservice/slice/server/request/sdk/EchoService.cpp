#include "slice/server/request/sdk/EchoService.h"

namespace sliceServer {

EchoService::EchoService(nuvcore::transversal::IProviderTransversalObject* provider) : TableService(provider)
{
    addMethod("Echo", &EchoService::ValidateEchoReq, &EchoService::Echo);
}

bool EchoService::ValidateEchoReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"data"});
}

bool EchoService::Echo(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int*)
{
    TakeParam(request, "data", result);
    return true;
}

} // namespace sliceServer
