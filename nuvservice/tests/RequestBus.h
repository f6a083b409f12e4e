#pragma once

// What a request supervisor works over inside one process: the object
// provider with the object registry and the bus, test slices on the bus, and
// a test Server slice whose outbound side the supervisor pushes through.

#include <nuvtest/CountingObjectManager.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/slice/server/request/JsonRequestSupervisor.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace reqtest {

class RequestBus
{
public:
    // rules: slice name to the rules of its test slice ("ServerSlice" always
    // exists, without a request socket).
    using Rules = std::map<std::string, std::string>;

    explicit RequestBus(Rules rules = {}) : provider_(nullptr), bus_(&provider_, nullptr)
    {
        provider_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
        bus_.Initialize();
        provider_.AddItem("ComManager", static_cast<interslice::com::IComManager*>(&bus_));
        rules["ServerSlice"] += "\nno-request-socket\n";
        for (const auto& [name, text] : rules) {
            auto slice = TestSliceEntryPoint::withRules(name, text, &provider_);
            slice->Initialize(&bus_);
            bus_.AddItem(name, slice.get());
            slices_[name] = std::move(slice);
        }
    }
    ~RequestBus()
    {
        for (const auto& entry : slices_)
            bus_.RemoveItem(entry.first);
    }

    // The reply to one request text pushed in one chunk, sent by `peer`.
    std::string ask(const std::string& text, bool overTcp = false,
                    const sliceServer::RequestPeer& peer = sliceServer::RequestPeer())
    {
        sliceServer::JsonRequestSupervisor supervisor(&provider_, slices_["ServerSlice"].get(), {}, overTcp);
        supervisor.SetPeer(peer);
        supervisor.PushData(text.data(), text.size());
        int length = 0;
        if (!supervisor.IsRpcRequestComplete(&length))
            return "(incomplete)";
        std::string reply;
        supervisor.ProcessRpcRequest(length, &reply);
        return reply;
    }

    // The replies to requests sent one after another on one connection.
    std::vector<std::string> askInTurn(const std::vector<std::string>& texts)
    {
        sliceServer::JsonRequestSupervisor supervisor(&provider_, slices_["ServerSlice"].get(), {}, false);
        std::vector<std::string> replies;
        for (const std::string& text : texts) {
            supervisor.PushData(text.data(), text.size());
            int length = 0;
            std::string reply = "(incomplete)";
            if (supervisor.IsRpcRequestComplete(&length)) {
                reply.clear();
                supervisor.ProcessRpcRequest(length, &reply);
            }
            replies.push_back(reply);
        }
        return replies;
    }

    nuvcore::transversal::TransversalObjectProvider& provider() { return provider_; }
    nuvtest::CountingObjectManager& registry() { return registry_; }
    TestSliceEntryPoint& slice(const std::string& name) { return *slices_.at(name); }
    nuvcore::slice::IOutSliceEntryPoint* server() { return slices_.at("ServerSlice").get(); }

private:
    nuvcore::transversal::TransversalObjectProvider provider_;
    nuvtest::CountingObjectManager registry_;
    interslice::com::ComManager bus_;
    std::map<std::string, std::unique_ptr<TestSliceEntryPoint>> slices_;
};

} // namespace reqtest
