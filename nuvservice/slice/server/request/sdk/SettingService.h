#pragma once

#include "slice/server/request/sdk/SettingsManager.h"
#include <nuvservice/slice/server/request/sdk/AbstractService.h>

#include <string>

namespace sliceServer {

// "SETTING": settings sessions on a printer the service manages (no
// connection to it: its CUPS queue and configuration files). "Begin" opens
// a session for the peer that asks; "Import" fills its value table from the
// stores ("printer"), the model's defaults ("default") or a settings
// document ("xml", "data"); "Get" and "Set" read and change one value;
// "Export" writes the table into the stores ("printer") or renders it
// ("text", "xml"); "End" closes it. Requests block while the library looks
// the printer up or reads and writes the stores, one request at a time.
//
// Errors: 1500 not a session of the caller, 1400 to 1403 the method's own
// failure; -32603 when no session could be opened; printer lookup errors.
class SettingService : public TableService<SettingService>
{
public:
    explicit SettingService(nuvcore::transversal::IProviderTransversalObject* provider,
                            SettingsManager& manager = SettingsManager::instance());

    static bool ValidateEndReq(const Poco::JSON::Object& request);
    // "session" and "format" "printer" or "default", or "xml" with "data".
    static bool ValidateImportReq(const Poco::JSON::Object& request);
    // "session" and "format" "printer", "text" or "xml".
    static bool ValidateExportReq(const Poco::JSON::Object& request);
    static bool HasSessionAndData(const Poco::JSON::Object& request);

    bool Begin(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool End(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool Import(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool Export(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool Get(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // "data" is a key name, "=" and the value (exactly one "=").
    bool Set(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);

private:
    // The "session" member when it is a session of the caller; 1500 otherwise.
    bool _Session(const Poco::JSON::Object& request, std::string* session, int* error) const;

    SettingsManager& manager_;
};

} // namespace sliceServer
