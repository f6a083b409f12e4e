/*
 * Holds the table of request errors and the two lookups made from it. At startup the rows are
 * turned into one map from request error to text and another from service code to request error;
 * message and translate then only read those maps, so a changed row reaches both lookups. The two
 * directions do not mirror each other: request errors have distinct codes, while many rows share a
 * service code, so translating a row's service code need not lead back to that row.
 */
#include <nuvservice/slice/server/request/RequestConstants.h>

#include <vector>

namespace sliceServer {

namespace {

// One row per request error: its code, its text and the service error code
// that is paired with it. Several request errors share service code 1 and a
// few PRINT and print-job codes share a service code; when the translation
// is built in row order the first pairing of a service code wins.
struct ErrorRow
{
    // Key of the message map, a plain signed number: negative codes sit beside positive ones up to
    // 100516. No two rows may carry the same one, because emplace would keep the first text and
    // silently drop the second.
    RequestConstants::Error code;
    // Sent to the client as it stands, prefix included, since the error reply copies it into
    // "message". Texts are not unique: "(W) Device not found" belongs to 1100, 100058, 100101 and
    // 100153, so only the code tells such errors apart.
    const char* message;
    // Key of the translation map. Rows may share one, but translate returns only the topmost of
    // them.
    std::int32_t serviceCode;
};

// The rows are a function-local static, built on the first call, so they exist whenever a map
// initialiser asks for them, with no reliance on the order of definitions in this file.
const std::vector<ErrorRow>& errorRows()
{
    // Row order matters wherever a service code repeats. Code 1 first appears at -32700, so the
    // later rows with 1 supply only a text; 56 first appears at 1700 and so does not translate to
    // 100156. A new row that reuses a service code belongs below the row that should win, and
    // moving the 17xx rows under the 1001xx ones would change the answers for 56 to 59, 61 and 62.
    static const std::vector<ErrorRow> rows = {
        {0, "No error", 0},
        {-32700, "(E) Parse error", 1},
        {-32600, "(E) Invalid Request", 1},
        {-32601, "(E) Method not found", 1},
        {-32602, "(E) Invalid params", 1},
        {-32603, "(E) Internal error", 1},
        {-32000, "(E) Service not found", 2},
        {1000, "(E) Device supervision/un-supervision error", 1},
        {1001, "(E) Set event action error", 1},
        {1100, "(W) Device not found", 1},
        {1101, "(W) Device already supervised", 1},
        {1102, "(W) Device already un-supervised", 1},
        {1103, "(W) No event waiting for an action", 1},
        {1104, "(W) Event action to set not found", 1},
        {1105, "(W) Different event waiting for an action", 1},
        {1200, "(E) Get status error", 1},
        {1201, "(E) Send command error", 1},
        {1202, "(E) Reset communication error", 1},
        {1300, "(W) Communication session already reserved", 1},
        {1301, "(W) Timeout", 1},
        {1302, "(W) Device not supervised", 1},
        {1303, "(W) No status", 1},
        {1400, "(E) Get error", 1},
        {1401, "(E) Set error", 1},
        {1402, "(E) Import error", 1},
        {1403, "(E) Export error", 1},
        {1500, "(W) Invalid session", 1},
        {1501, "(W) Cannot perform action: action already in progress", 1},
        {1502, "(W) Cannot perform action: import not done", 1},
        {1600, "(E) Print error", 64},
        {1700, "(W) Printing session already in progress for the device", 56},
        {1701, "(W) Invalid printing session", 58},
        {1702, "(W) Cannot perform action: action already in progress", 59},
        {1703, "(W) Cannot perform action: setting or bitmap missing", 1},
        {1704, "(W) Cannot perform action: processing error", 61},
        {1705, "(W) Cannot perform action: job canceled", 62},
        {1706, "(W) No printing session in progress for the device", 57},
        {1800, "(E) Launch error", 1},
        {1900, "(E) No scanner in the printer", 1},
        {1901, "(E) Scan already in use by someone else", 1},
        {1902, "(E) Given session is invalid", 1},
        {1903, "(E) Invalid option value", 1},
        {1904, "(E) Invalid imges value", 1},
        {1905, "(E) Error while scanning card", 1},
        {2000, "(E) Get parameter error", 1},
        {2001, "(E) Set parameter error", 1},
        {2100, "(W) The parameter key is invalid", 1},
        {100001, "(E) Start server error", 3},
        {100002, "(E) Stop server error", 4},
        {100003, "(E) Set parameter error", 5},
        {100004, "(E) Set parameter error, server is running", 6},
        {100005, "(E) Set parameter error, invalid parameter", 7},
        {100006, "(E) Get parameter error", 8},
        {100007, "(W) The parameter key is invalid", 9},
        {100051, "(E) Start error", 10},
        {100052, "(E) Stop error", 11},
        {100053, "(E) Add error", 12},
        {100054, "(E) Add error, Type, URI, Name or ManagedModeState not defined or invalid", 13},
        {100055, "(E) Remove error", 14},
        {100056, "(E) GetList error", 15},
        {100057, "(E) Invalid parameters", 17},
        {100058, "(W) Device not found", 18},
        {100059, "(E) Update managed mode state error", 19},
        {100060, "(E) Get device data error", 20},
        {100101, "(W) Device not found", 21},
        {100102, "(E) Invalid operation", 22},
        {100103, "(E) Invalid parameters", 23},
        {100104, "(W) Communication session timeout", 24},
        {100105, "(W) No communication", 25},
        {100106, "(W) Claim lost", 26},
        {100107, "(E) Open error", 27},
        {100108, "(E) Open error, maximum client reached", 28},
        {100109, "(E) Close error", 29},
        {100110, "(E) Claim error", 30},
        {100111, "(W) Device already claimed", 31},
        {100112, "(E) Release error", 32},
        {100113, "(E) Send error", 33},
        {100114, "(E) Get sessions list error", 34},
        {100115, "(E) Cancel IO error", 35},
        {100116, "(E) Invalid parameters", 37},
        {100117, "(W) Information collection id not found", 38},
        {100118, "(E) Information collection refresh error", 39},
        {100119, "(E) Information collection get error", 40},
        {100120, "(E) Invalid parameters", 41},
        {100121, "(E) Status refresh error", 42},
        {100122, "(E) Status get error", 43},
        {100123, "(E) State refresh error", 44},
        {100124, "(E) State get error", 45},
        {100125, "(E) Management refresh error", 46},
        {100126, "(E) Settings rules apply error", 47},
        {100127, "(E) Print Observer start error", 48},
        {100128, "(E) Print Observer stop error", 49},
        {100151, "(E) GetJobsList error", 50},
        {100152, "(E) Invalid parameters", 51},
        {100153, "(W) Device not found", 52},
        {100154, "(E) PrintJob error", 53},
        {100155, "(E) PrintJob error, parameters not defined", 54},
        {100156, "(W) Printing session already in progress for the device", 56},
        {100157, "(W) No printing session in progress for the device", 57},
        {100158, "(W) Invalid printing session", 58},
        {100159, "(W) Cannot perform action: action already in progress", 59},
        {100160, "(W) Cannot perform action: setting or bitmap missing", 60},
        {100161, "(W) Cannot perform action: processing error", 61},
        {100162, "(W) Cannot perform action: job canceled", 62},
        {100163, "(W) Cannot perform action: retry job", 63},
        {100164, "(W) No event waiting for an action", 65},
        {100165, "(W) Event action to set not found", 66},
        {100166, "(W) Different event waiting for an action", 67},
        {100201, "(E) Start server error", 69},
        {100202, "(E) Stop server error", 70},
        {100203, "(E) Set parameter error", 71},
        {100204, "(E) Set parameter error, server is running", 72},
        {100205, "(E) Set parameter error, invalid parameter", 73},
        {100206, "(E) Get parameter error", 74},
        {100207, "(W) The parameter key is invalid", 75},
        {100208, "(E) Invalid parameters", 79},
        {100300, "(W) The parameter Job event is invalid", 81},
        {100400, "(E) Rfid command invalid parameters", 82},
        {100401, "(E) Rfid command failure code", 92},
        {100402, "(E) Invalid parameters (Rfid updateFW command)", 83},
        {100403, "(E) Rfid update Fw failure code", 93},
        {100410, "(E) Invalid parameters (Laminator command)", 84},
        {100411, "(E) Laminator command failure code", 94},
        {100412, "(E) Invalid parameters (Laminator updateFW command)", 85},
        {100413, "(E) Laminator update Fw failure code", 95},
        {100420, "(E) Printer update firmware invalid parameters", 86},
        {100421, "(E) Printer update failure", 96},
        {100500, "(E) IC encoding invalid parameters", 87},
        {100501, "(E) Mag encoding invalid parameters", 88},
        {100502, "(E) Mag reading invalid parameters", 89},
        {100503, "(E) IC notification invalid parameters", 90},
        {100504, "(E) Card Eject invalid parameters", 91},
        {100505, "(E) IC encoding error", 97},
        {100506, "(E) Mag encoding error", 98},
        {100507, "(E) Mag reading error", 99},
        {100508, "(E) IC notification error", 103},
        {100509, "(E) Card Eject error", 106},
        {100510, "(E) Encoder not detected", 108},
        {100511, "(E) No encoding notification required", 104},
        {100512, "(E) Printer waiting for encoding result notification", 105},
        {100513, "(E) Card Eject error: no card in the printer", 107},
        {100514, "(E) IC encoding error: feeder empty", 100},
        {100515, "(E) Mag encoding error: feeder empty", 101},
        {100516, "(E) Mag reading error: feeder empty", 102},
    };
    return rows;
}

// The codes in the table are distinct, so the map gets one entry per row, with the text copied
// into a std::string.
std::map<RequestConstants::Error, std::string> buildMessages()
{
    std::map<RequestConstants::Error, std::string> messages;
    for (const ErrorRow& row : errorRows())
        messages.emplace(row.code, row.message);
    return messages;
}

std::map<std::int32_t, RequestConstants::Error> buildTranslation()
{
    std::map<std::int32_t, RequestConstants::Error> translation;
    // emplace does nothing when the key exists, which is what makes the first row win. Assigning
    // through operator[] would let the last one win, and service code 1 would then translate to
    // 2100 instead of -32700.
    for (const ErrorRow& row : errorRows())
        translation.emplace(row.serviceCode, row.code);
    return translation;
}

} // namespace

// Both maps are filled during static initialisation, so message and translate must not be called
// from another file's static initialiser, which may run first. Afterwards the maps are constant,
// so several threads can look up at once without a lock.
const std::map<RequestConstants::Error, std::string> RequestConstants::kErrorMsgsMap = buildMessages();
const std::map<std::int32_t, RequestConstants::Error> RequestConstants::kErrorCodesMap = buildTranslation();

const std::string RequestConstants::kResultOk = "OK";
const std::string RequestConstants::kParamServerVersion = "ServerManager.version";
const std::string RequestConstants::kParamServerLang = "ServerManager.requestlanguageversion";

// False for a code with no row, with *message left as it was; _ReplyError relies on this and then
// sends an empty text. The pointer is not checked, so it must not be null when the code is known.
bool RequestConstants::message(Error error, std::string* message)
{
    auto it = kErrorMsgsMap.find(error);
    if (it == kErrorMsgsMap.end())
        return false;
    *message = it->second;
    return true;
}

// False, with *error untouched, for a service code that no row has, such as 16, 36 or 55. The
// separate bool is needed because 0 is a real result: service code 0 translates to request error
// 0. Service code 60 gives 100160, as 1703, which has the same text, is paired with 1.
bool RequestConstants::translate(std::int32_t serviceCode, Error* error)
{
    auto it = kErrorCodesMap.find(serviceCode);
    if (it == kErrorCodesMap.end())
        return false;
    *error = it->second;
    return true;
}

} // namespace sliceServer
