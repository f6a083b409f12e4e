#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sliceServer {

// The request server's vocabulary of failures: every error code a JSON-RPC
// reply of the service can carry with its exact message text, and the
// translation of the slices' service error codes into those request codes.
// Built before main() runs and read-only afterwards, so any thread may read
// the tables without a lock.
class RequestConstants
{
public:
    // A request error code; 0 means no error.
    using Error = std::int32_t;

    // Request error code to message text (144 codes).
    static const std::map<Error, std::string> kErrorMsgsMap;
    // Service error code (nuvcore::ErrorCode) to request error code (101 codes).
    static const std::map<std::int32_t, Error> kErrorCodesMap;

    // The result of a request that succeeded with nothing else to return.
    static const std::string kResultOk;
    // Server property names of the server version and the request-language version.
    static const std::string kParamServerVersion;
    static const std::string kParamServerLang;

    // The codes the request server raises itself.
    static constexpr Error kNoError = 0;
    static constexpr Error kParseError = -32700;
    static constexpr Error kInvalidRequest = -32600;
    static constexpr Error kMethodNotFound = -32601;
    static constexpr Error kInvalidParams = -32602;
    static constexpr Error kInternalError = -32603;
    // The printer lookups' codes: "(W) Device not found", "(W) Device not
    // supervised".
    static constexpr Error kDeviceNotFound = 1100;
    static constexpr Error kDeviceNotSupervised = 1302;

    // The message of a code; false (and *message untouched) for a code the
    // table lacks.
    static bool message(Error error, std::string* message);
    // The request error for a service error code; false (and *error
    // untouched) for a code without translation.
    static bool translate(std::int32_t serviceCode, Error* error);
};

} // namespace sliceServer
