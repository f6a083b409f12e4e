#pragma once

#include <nuvservice/slice/server/request/IRequestHandler.h>
#include <nuvservice/slice/server/request/RequestPeer.h>

#include <nuvcore/slice/SliceMethodType.h>

#include <Poco/Any.h>
#include <Poco/Dynamic/Var.h>
#include <Poco/JSON/Object.h>

#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace slice::device {
class DeviceManager;
}

namespace sliceServer {

// The common request cycle of the request services: method known (else
// -32601), parameters valid (else -32600), handler run, reply written with
// the handler's error code or result. ProcessRequest answers false when the
// reply it wrote is an error reply. An exception out of a handler is not
// caught here (the request supervisor answers it with -32603).
class AbstractService : public IRequestHandler
{
public:
    explicit AbstractService(nuvcore::transversal::IProviderTransversalObject* provider);
    ~AbstractService() override;

    bool ProcessRequest(const Poco::JSON::Object& request, std::string* reply) override;

    // False when the method has no validator or it refuses the request.
    virtual bool ValidateRequest(const std::string& method, const Poco::JSON::Object& request) = 0;
    virtual bool HasMethod(const std::string& method) = 0;
    // *result starts empty and *error at 0; a non-zero *error is the failure.
    virtual bool CallMethod(const std::string& method, const Poco::JSON::Object& request,
                            Poco::Dynamic::Var* result, int* error) = 0;

    // Stock validators.
    static bool NoParams(const Poco::JSON::Object& request);
    static bool HasParams(const Poco::JSON::Object& request);
    static bool HasParamsAndDevice(const Poco::JSON::Object& request);
    // HasParams and every listed member present in "params".
    static bool HasParamsWith(const Poco::JSON::Object& request, std::initializer_list<const char*> members);

    // {"id":...,"jsonrpc":"2.0","result":...}; an empty result is null.
    static void Reply(const Poco::JSON::Object& request, const Poco::Dynamic::Var& result,
                      std::string* reply);
    // {"error":{"code":..,"message":..},"id":...,"jsonrpc":"2.0"}; a code
    // without message in the error table travels as its decimal text.
    static void Reply(const Poco::JSON::Object& request, int error, std::string* reply);

    // Who sent the request (told by the connection; unknown until then).
    void SetPeer(const RequestPeer& peer) { peer_ = peer; }
    const RequestPeer& Peer() const { return peer_; }

    // The manager of the printer that "params"."device" (as UTF-8 text) names,
    // shared with the caller. False with *error -32603 when the provider has
    // no "DeviceSliceManager", 1100 when no printer has that name. A device
    // member that does not convert to text throws (answered -32603).
    bool GetDevice(const Poco::JSON::Object& request, int* error,
                   std::shared_ptr<slice::device::DeviceManager>* device);
    // GetDevice, then 1302 unless the service manages the printer now.
    bool GetManagedDevice(const Poco::JSON::Object& request, int* error,
                          std::shared_ptr<slice::device::DeviceManager>* device);

protected:
    // A member of "params" (empty when absent or null).
    static Poco::Dynamic::Var Param(const Poco::JSON::Object& request, const char* name);
    // Moves a member of "params" out of the request into *value (empty when
    // absent), leaving the member empty: for a method that answers with a
    // parameter as it came, so that a value of many MiB is never held twice
    // (POCO's Var has no move: an assignment copies). Only the request's id is
    // read after the method ran.
    static void TakeParam(const Poco::JSON::Object& request, const char* name, Poco::Dynamic::Var* value);
    // A member of "params" as text; empty when absent, null or not convertible.
    static std::string ParamTextOrEmpty(const Poco::JSON::Object& request, const char* name);

    // Pushes `method` to `sliceName` over the bus with `in` as in-object (an
    // empty holder for none; freed here in every case) and an empty
    // out-object. Blocks until the slice answered. Answers the push's answer,
    // or -1 when the registry or the bus is missing or a registration was
    // refused (nothing pushed). *outText (when given) receives the text the
    // slice placed in the out-object, whatever it answered; it is untouched
    // when the slice placed none.
    int PushSliceCall(const std::string& sliceName, nuvcore::slice::SliceMethodType method, Poco::Any in,
                      std::string* outText);

    nuvcore::transversal::IProviderTransversalObject* provider_;
    RequestPeer peer_;
};

// A service over its validator and handler tables, keyed by method name.
template <typename Service>
class TableService : public AbstractService
{
public:
    using Validator = bool (*)(const Poco::JSON::Object&);
    using Handler = bool (Service::*)(const Poco::JSON::Object&, Poco::Dynamic::Var*, int*);

    using AbstractService::AbstractService;

    bool ValidateRequest(const std::string& method, const Poco::JSON::Object& request) override
    {
        auto it = validators_.find(method);
        return it != validators_.end() && it->second(request);
    }
    bool HasMethod(const std::string& method) override { return handlers_.count(method) != 0; }
    bool CallMethod(const std::string& method, const Poco::JSON::Object& request, Poco::Dynamic::Var* result,
                    int* error) override
    {
        auto it = handlers_.find(method);
        if (it == handlers_.end())
            return false;
        return (static_cast<Service*>(this)->*(it->second))(request, result, error);
    }

protected:
    void addMethod(const std::string& name, Validator validator, Handler handler)
    {
        validators_[name] = validator;
        handlers_[name] = handler;
    }

private:
    std::map<std::string, Validator> validators_;
    std::map<std::string, Handler> handlers_;
};

} // namespace sliceServer
