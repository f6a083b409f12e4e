#pragma once

#include <nuvservice/slice/server/request/sdk/AbstractService.h>

#include <string>
#include <vector>

namespace sliceServer {

// "SUPERVISION": which printers the service knows and their states
// ("List", "GetInfos", "GetState"), the unexpected event a print job waits
// an answer for and that answer ("GetEvent", "SetEvent"), and the wish that
// the service supervise a printer or let it go ("AddDevice",
// "RemoveDevice"). None needs the printer to be managed. Events are read and
// answered in the Print slice over the bus; each such call blocks until that
// slice has answered.
class SupervisionService : public TableService<SupervisionService>
{
public:
    // The event text when no event waits for an answer.
    static constexpr const char* kNoEvent = "NONE";

    explicit SupervisionService(nuvcore::transversal::IProviderTransversalObject* provider);

    // "params" absent, or a JSON object.
    static bool ValidateGetInfosReq(const Poco::JSON::Object& request);
    // HasParamsAndDevice and an "action" text that holds ":" but does not begin with it.
    static bool ValidateSetEventReq(const Poco::JSON::Object& request);

    // "name[,major[,minor]]" entries joined by ";" ("level" 0, 1, 2 or more),
    // only printers of the model "device" names when it names one.
    bool List(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // "OK"; 1000 when the printer is gone by then.
    bool AddDevice(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // "OK"; 100101 when the printer is gone by then.
    bool RemoveDevice(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // {"<printer>":{"displayName","event","major","minor","model"}} for every
    // printer with a model, or the one "device" names.
    bool GetInfos(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // "<major>,<minor>".
    bool GetState(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // The printer event text.
    bool GetEvent(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    // "OK" when the Print slice took the answer; 1001 otherwise.
    bool SetEvent(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);

    // The action text's pieces between ":" (empty pieces kept); an answer is
    // pieces[0] (the event) and pieces[1] (the action), the rest ignored.
    static std::vector<std::string> SplitAction(const std::string& action);

private:
    // The printer event text of the printer (UTF-8 name): the Print slice's
    // text, "NONE" when it gives none or cannot be reached.
    std::string _EventText(const std::string& printer);
    bool _SetManaged(const Poco::JSON::Object& request, bool managed, int goneError,
                     Poco::Dynamic::Var* result, int* error);
};

} // namespace sliceServer
