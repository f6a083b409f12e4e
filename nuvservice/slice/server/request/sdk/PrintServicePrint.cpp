// "PRINT.Print": the session items handed to the session's job one by one,
// the options, overlays, black and UV panels and colour profiles first, each
// colour face printed right after its bitmap.

#include <nuvservice/slice/server/request/sdk/PrintService.h>

#include <nuvservice/slice/server/request/RequestConstants.h>

#include "slice/ErrorCode.h"

#include <string_view>

namespace sliceServer {

using nuvcore::ErrorCode;

namespace {

constexpr int kInvalidSession = ErrorCode::kPrintInvalidSession; // the Print slice's "no such job"
constexpr int kSettingOrBitmapMissing = 1703; // "(W) Cannot perform action: setting or bitmap missing"

} // namespace

bool PrintService::print(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    *error = RequestConstants::kInvalidParams;
    if (!checkRequest(request, {"session"}))
        return false;
    const std::string session = ParamTextOrEmpty(request, "session");
    std::string recordText;
    if (!isValidSession(session, &recordText)) {
        getVsdkResult(kInvalidSession, error);
        return false;
    }
    PrintSessionRecord record;
    if (!PrintSessionRecord::parse(recordText, &record))
        return false;
    if (!_ownsRecord(record)) {
        getVsdkResult(kInvalidSession, error);
        return false;
    }
    if (readResource(OPTIONS_BDL + session, nullptr) != 0 ||
        (readResource(FRONT_COLOR_BDL + session, nullptr) != 0 &&
         readResource(FRONT_RESIN_BDL + session, nullptr) != 0)) {
        *error = kSettingOrBitmapMissing;
        return false;
    }

    const std::vector<const char*>& order = record.printed ? kLaterPrintOrder : kFirstPrintOrder;
    *error = RequestConstants::kInternalError;
    int status = ErrorCode::kFailed;
    std::string answer;
    TextMap map{{TRMX_JOB_ID_TOKEN, session}};
    for (const char* item : order) {
        const std::string name = item + session;
        if (readResource(name, nullptr) != 0)
            continue;
        if (!updateGraphicalOptions(item, session, record.printerId))
            return false;
        map[DATA_ID_TOKEN] = name;
        // Every item stays stored until End, so that a later or retried
        // Print finds what it hands.
        map[AUTO_DELETE_TOKEN] = "false";
        const std::string_view word(item);
        const bool frontResin = word == FRONT_RESIN_BDL;
        if (frontResin || word == BACK_RESIN_BDL) {
            const std::string colour = (frontResin ? FRONT_COLOR_BDL : BACK_COLOR_BDL) + session;
            if (readResource(colour, nullptr) != 0) {
                // Printed as that face's colour image, handed later as such.
                if (!moveBundle(name, colour, record.printerId, nuvcore::Bundle::BITMAP, session))
                    return false;
                status = ErrorCode::kOk;
                *result = answer;
                continue;
            }
        }
        status = sendToSlicePrint(PRINT_METHODS.at(item), map, &answer, false);
        *result = answer;
        if (status != 0)
            break;
        if (word == FRONT_COLOR_BDL || word == BACK_COLOR_BDL) {
            status = sendToSlicePrint(nuvcore::slice::PrintSlice_PrintFace, {{TRMX_JOB_ID_TOKEN, session}},
                                      &answer, true);
            *result = answer;
            if (status != 0)
                break;
        }
    }
    record.printed = status == 0;
    writeResource(OTHER_BDL + session, record.printerId, session, nuvcore::Bundle::OPTIONS, record.text(),
                  false);
    getVsdkResult(status, error);
    return *error == 0;
}

} // namespace sliceServer
