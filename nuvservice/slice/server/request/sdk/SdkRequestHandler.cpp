#include "slice/server/request/sdk/SdkRequestHandler.h"

#include "slice/server/request/sdk/AddOnService.h"
#include "slice/server/request/sdk/CmdService.h"
#include "slice/server/request/sdk/EchoService.h"
#include "slice/server/request/sdk/ScanService.h"
#include "slice/server/request/sdk/SettingService.h"
#include "slice/server/request/sdk/SupervisionService.h"
#include "slice/server/request/sdk/TrmxService.h"
#include <nuvservice/slice/server/request/sdk/AbstractService.h>
#include <nuvservice/slice/server/request/sdk/PrintService.h>

#include "slice/server/request/JsonRpcReply.h"

#include "TRMXService.h"
#include <nuvcore/Log.h>
#include <nuvcore/bundle/LifeLine.h>

#include <Poco/NumberParser.h>
#include <Poco/Path.h>

namespace sliceServer {

namespace {

void warn(const std::string& text)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
        .log("[TRMXSlServer] [SdkRequestHandler::SdkRequestHandler] [%s]", text);
}

bool configText(const std::string& key, std::string* value)
{
    TRMXService* application = TRMXService::current();
    return application != nullptr && application->configText(key, value);
}

// The add-on folder when the add-on service is switched on; empty otherwise.
std::string addOnFolder()
{
    std::string enabled;
    if (!configText("ServiceAddOnManager.enabled", &enabled)) {
        warn("ServiceAddOnManager.enabled is not set: add-ons are off");
        return std::string();
    }
    bool on = false;
    if (!Poco::NumberParser::tryParseBool(enabled, on)) {
        warn("ServiceAddOnManager.enabled is not a boolean: add-ons are off");
        return std::string();
    }
    if (!on)
        return std::string();
    std::string folder;
    if (!configText("ServiceAddOnManager.addondir", &folder) || folder.empty()) {
        warn("ServiceAddOnManager.addondir is not set: add-ons are off");
        return std::string();
    }
    Poco::Path path(folder);
    path.makeDirectory();
    std::string applicationFolder;
    if (path.isRelative() && configText("application.dir", &applicationFolder)) {
        Poco::Path base(applicationFolder);
        base.makeDirectory();
        path.makeAbsolute(base);
    }
    return path.toString();
}

} // namespace

SdkRequestHandler::SdkRequestHandler(nuvcore::transversal::IProviderTransversalObject* provider,
                                     nuvcore::slice::IOutSliceEntryPoint* outboundEntryPoint, bool overTcp)
{
    services_["CMD"] = std::make_unique<CmdService>(provider);
    services_["ECHO"] = std::make_unique<EchoService>(provider);
    services_["TRMX"] = std::make_unique<TrmxService>(provider);
    services_["PRINT"] = std::make_unique<PrintService>(provider, outboundEntryPoint);
    services_["SCAN"] = std::make_unique<ScanService>(provider);
    services_["SETTING"] = std::make_unique<SettingService>(provider);
    services_["SUPERVISION"] = std::make_unique<SupervisionService>(provider);
    if (!overTcp) {
        const std::string folder = addOnFolder();
        if (!folder.empty())
            services_["ADDON"] = std::make_unique<AddOnService>(provider, folder);
    }
    nuvcore::LifeLine::construct(typeid(*this), this);
}

SdkRequestHandler::~SdkRequestHandler()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    services_.clear();
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

void SdkRequestHandler::SetPeer(const RequestPeer& peer)
{
    for (auto& service : services_)
        service.second->SetPeer(peer);
}

bool SdkRequestHandler::ProcessRequest(const Poco::JSON::Object& request, std::string* reply)
{
    if (!request.has("method") || !request.get("method").isString())
        return false;
    std::string name, method;
    if (!splitMethodName(request.getValue<std::string>("method"), &name, &method))
        return false;
    auto service = services_.find(name);
    if (service == services_.end())
        return false;
    service->second->ProcessRequest(request, reply);
    return true;
}

} // namespace sliceServer
