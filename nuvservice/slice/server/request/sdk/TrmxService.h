#pragma once

#include <nuvservice/slice/server/request/sdk/AbstractService.h>

#include <nuvcore/slice/SliceMethodType.h>

#include <Poco/Any.h>

#include <map>
#include <string>

namespace sliceServer {

// "TRMX.GetParam" and "TRMX.SetParam": a fixed list of service parameters
// (version, request-language version, the TCP request server's switch, port
// and receive time-out, the telemetry switch). GetParam: 2100 for an unknown
// key, 2000 for an empty value. SetParam: 2100 for an unknown key, 2001 for a
// read-only key or a failed setter, -32602 for switching TCP requests on from
// a peer other than root. Server parameters are reached over the
// inter-slice bus; each call blocks until the Server slice has answered.
class TrmxService : public TableService<TrmxService>
{
public:
    struct Param
    {
        std::string (*get)(TrmxService& service);
        // Null for a read-only parameter.
        bool (*set)(TrmxService& service, const std::string& key, const std::string& value);
    };

    explicit TrmxService(nuvcore::transversal::IProviderTransversalObject* provider);

    // Parameter key (exact, case-sensitive) to its getter and setter.
    static const std::map<std::string, Param>& kParams();

    static bool ValidateGetParamReq(const Poco::JSON::Object& request);
    static bool ValidateSetParamReq(const Poco::JSON::Object& request);
    bool GetParam(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool SetParam(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);

    // Pushes `method` to the Server slice with `in` as in-object (an empty
    // holder for none; freed here) and a text out-object: true when the push
    // answered 0, with the text in *out.
    bool callServerSlice(nuvcore::slice::SliceMethodType method, Poco::Any in, std::string* out);
};

} // namespace sliceServer
