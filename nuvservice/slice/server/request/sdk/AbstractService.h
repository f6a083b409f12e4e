#pragma once

#include "slice/server/request/IRequestHandler.h"

#include <Poco/Dynamic/Var.h>
#include <Poco/JSON/Object.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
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

protected:
    // A member of "params" (empty when absent or null).
    static Poco::Dynamic::Var Param(const Poco::JSON::Object& request, const char* name);

    nuvcore::transversal::IProviderTransversalObject* provider_;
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
