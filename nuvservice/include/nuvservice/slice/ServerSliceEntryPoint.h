#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>
#include <nuvservice/slice/server/RequestSupervisorSource.h>
#include <nuvservice/slice/server/ServerManager.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class ITransversalObjectProvider;
}

namespace slice {

// The Server slice: the service's request socket, resource socket and TCP
// request server (one sliceServer::ServerManager), and the fifteen
// inter-slice methods 66 to 80 that start, stop and query them and read and
// change their parameters. It is also the out entry point of every server
// and connection: their calls to other slices go to the bus through it.
class ServerSliceEntryPoint : public ISliceEntryPoint
{
public:
    static constexpr const char* _CstAnswerValueTrue = "true";
    static constexpr const char* _CstAnswerValueFalse = "false";
    static constexpr const char* _CstAnswerValueOk = "OK";
    static constexpr const char* _CstParamKey1 = "Key";
    static constexpr const char* _CstParamKey2 = "Value";

    // `config` reads the service configuration; `requestSupervisors` gives
    // the request connections their JSON-RPC request supervisors.
    ServerSliceEntryPoint(nuvcore::transversal::ITransversalObjectProvider* provider,
                          sliceServer::ServerManager::ConfigSource config,
                          sliceServer::RequestSupervisorSource requestSupervisors);
    ~ServerSliceEntryPoint() override;

    // The service's own configuration (TRMXService), read under its lock.
    static sliceServer::ServerManager::ConfigSource serviceConfiguration();

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    void InterruptCommunication() override;
    int Initialize(interslice::com::IComProxy* proxy) override;
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    bool IsInitialized() const { return state_ == 1; }
    bool IsRequiredParametersDefined() const { return proxy_ != nullptr; }
    // Null before Initialize succeeded.
    sliceServer::ServerManager* serverManager() { return manager_.get(); }

private:
    int _pushServerMethod(nuvcore::slice::SliceMethodType method, Poco::Any* in, Poco::Any* out);

    std::atomic<int> state_{0};
    nuvcore::transversal::ITransversalObjectProvider* provider_;
    sliceServer::ServerManager::ConfigSource config_;
    sliceServer::RequestSupervisorSource requestSupervisors_;
    interslice::com::IComProxy* proxy_ = nullptr;
    std::unique_ptr<sliceServer::ServerManager> manager_;
};

} // namespace slice
