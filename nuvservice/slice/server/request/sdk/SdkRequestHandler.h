#pragma once

#include <nuvservice/slice/server/request/IRequestHandler.h>
#include <nuvservice/slice/server/request/RequestPeer.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

class AbstractService;

// Routes a request whose "method" is exactly a registered service name, a dot
// and a method name to that service, which answers it whatever it answers
// (true); any other request is not taken (false, nothing written). Holds one
// object of each service, made with the handler. The add-on service "ADDON"
// exists when "ServiceAddOnManager.enabled" is true (a missing key reads as
// false, with a warning) and "ServiceAddOnManager.addondir" names its folder
// (relative to the program's folder unless absolute); never over TCP.
class SdkRequestHandler : public IRequestHandler
{
public:
    SdkRequestHandler(nuvcore::transversal::IProviderTransversalObject* provider,
                      nuvcore::slice::IOutSliceEntryPoint* outboundEntryPoint, bool overTcp = false);
    ~SdkRequestHandler() override;
    SdkRequestHandler(const SdkRequestHandler&) = delete;
    SdkRequestHandler& operator=(const SdkRequestHandler&) = delete;

    bool ProcessRequest(const Poco::JSON::Object& request, std::string* reply) override;

    // Tells every service who sent the request.
    void SetPeer(const RequestPeer& peer);

    bool hasService(const std::string& name) const { return services_.count(name) != 0; }

private:
    std::map<std::string, std::unique_ptr<AbstractService>> services_;
};

} // namespace sliceServer
