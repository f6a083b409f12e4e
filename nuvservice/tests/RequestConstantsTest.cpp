#include <nuvservice/slice/server/request/RequestConstants.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

using sliceServer::RequestConstants;

namespace {

// The message table, row by row.
const std::vector<std::pair<RequestConstants::Error, std::string>> kMessages = {
    {0, "No error"},
    {-32700, "(E) Parse error"},
    {-32600, "(E) Invalid Request"},
    {-32601, "(E) Method not found"},
    {-32602, "(E) Invalid params"},
    {-32603, "(E) Internal error"},
    {-32000, "(E) Service not found"},
    {1000, "(E) Device supervision/un-supervision error"},
    {1001, "(E) Set event action error"},
    {1100, "(W) Device not found"},
    {1101, "(W) Device already supervised"},
    {1102, "(W) Device already un-supervised"},
    {1103, "(W) No event waiting for an action"},
    {1104, "(W) Event action to set not found"},
    {1105, "(W) Different event waiting for an action"},
    {1200, "(E) Get status error"},
    {1201, "(E) Send command error"},
    {1202, "(E) Reset communication error"},
    {1300, "(W) Communication session already reserved"},
    {1301, "(W) Timeout"},
    {1302, "(W) Device not supervised"},
    {1303, "(W) No status"},
    {1400, "(E) Get error"},
    {1401, "(E) Set error"},
    {1402, "(E) Import error"},
    {1403, "(E) Export error"},
    {1500, "(W) Invalid session"},
    {1501, "(W) Cannot perform action: action already in progress"},
    {1502, "(W) Cannot perform action: import not done"},
    {1600, "(E) Print error"},
    {1700, "(W) Printing session already in progress for the device"},
    {1701, "(W) Invalid printing session"},
    {1702, "(W) Cannot perform action: action already in progress"},
    {1703, "(W) Cannot perform action: setting or bitmap missing"},
    {1704, "(W) Cannot perform action: processing error"},
    {1705, "(W) Cannot perform action: job canceled"},
    {1706, "(W) No printing session in progress for the device"},
    {1800, "(E) Launch error"},
    {1900, "(E) No scanner in the printer"},
    {1901, "(E) Scan already in use by someone else"},
    {1902, "(E) Given session is invalid"},
    {1903, "(E) Invalid option value"},
    {1904, "(E) Invalid imges value"},
    {1905, "(E) Error while scanning card"},
    {2000, "(E) Get parameter error"},
    {2001, "(E) Set parameter error"},
    {2100, "(W) The parameter key is invalid"},
    {100001, "(E) Start server error"},
    {100002, "(E) Stop server error"},
    {100003, "(E) Set parameter error"},
    {100004, "(E) Set parameter error, server is running"},
    {100005, "(E) Set parameter error, invalid parameter"},
    {100006, "(E) Get parameter error"},
    {100007, "(W) The parameter key is invalid"},
    {100051, "(E) Start error"},
    {100052, "(E) Stop error"},
    {100053, "(E) Add error"},
    {100054, "(E) Add error, Type, URI, Name or ManagedModeState not defined or invalid"},
    {100055, "(E) Remove error"},
    {100056, "(E) GetList error"},
    {100057, "(E) Invalid parameters"},
    {100058, "(W) Device not found"},
    {100059, "(E) Update managed mode state error"},
    {100060, "(E) Get device data error"},
    {100101, "(W) Device not found"},
    {100102, "(E) Invalid operation"},
    {100103, "(E) Invalid parameters"},
    {100104, "(W) Communication session timeout"},
    {100105, "(W) No communication"},
    {100106, "(W) Claim lost"},
    {100107, "(E) Open error"},
    {100108, "(E) Open error, maximum client reached"},
    {100109, "(E) Close error"},
    {100110, "(E) Claim error"},
    {100111, "(W) Device already claimed"},
    {100112, "(E) Release error"},
    {100113, "(E) Send error"},
    {100114, "(E) Get sessions list error"},
    {100115, "(E) Cancel IO error"},
    {100116, "(E) Invalid parameters"},
    {100117, "(W) Information collection id not found"},
    {100118, "(E) Information collection refresh error"},
    {100119, "(E) Information collection get error"},
    {100120, "(E) Invalid parameters"},
    {100121, "(E) Status refresh error"},
    {100122, "(E) Status get error"},
    {100123, "(E) State refresh error"},
    {100124, "(E) State get error"},
    {100125, "(E) Management refresh error"},
    {100126, "(E) Settings rules apply error"},
    {100127, "(E) Print Observer start error"},
    {100128, "(E) Print Observer stop error"},
    {100151, "(E) GetJobsList error"},
    {100152, "(E) Invalid parameters"},
    {100153, "(W) Device not found"},
    {100154, "(E) PrintJob error"},
    {100155, "(E) PrintJob error, parameters not defined"},
    {100156, "(W) Printing session already in progress for the device"},
    {100157, "(W) No printing session in progress for the device"},
    {100158, "(W) Invalid printing session"},
    {100159, "(W) Cannot perform action: action already in progress"},
    {100160, "(W) Cannot perform action: setting or bitmap missing"},
    {100161, "(W) Cannot perform action: processing error"},
    {100162, "(W) Cannot perform action: job canceled"},
    {100163, "(W) Cannot perform action: retry job"},
    {100164, "(W) No event waiting for an action"},
    {100165, "(W) Event action to set not found"},
    {100166, "(W) Different event waiting for an action"},
    {100201, "(E) Start server error"},
    {100202, "(E) Stop server error"},
    {100203, "(E) Set parameter error"},
    {100204, "(E) Set parameter error, server is running"},
    {100205, "(E) Set parameter error, invalid parameter"},
    {100206, "(E) Get parameter error"},
    {100207, "(W) The parameter key is invalid"},
    {100208, "(E) Invalid parameters"},
    {100300, "(W) The parameter Job event is invalid"},
    {100400, "(E) Rfid command invalid parameters"},
    {100401, "(E) Rfid command failure code"},
    {100402, "(E) Invalid parameters (Rfid updateFW command)"},
    {100403, "(E) Rfid update Fw failure code"},
    {100410, "(E) Invalid parameters (Laminator command)"},
    {100411, "(E) Laminator command failure code"},
    {100412, "(E) Invalid parameters (Laminator updateFW command)"},
    {100413, "(E) Laminator update Fw failure code"},
    {100420, "(E) Printer update firmware invalid parameters"},
    {100421, "(E) Printer update failure"},
    {100500, "(E) IC encoding invalid parameters"},
    {100501, "(E) Mag encoding invalid parameters"},
    {100502, "(E) Mag reading invalid parameters"},
    {100503, "(E) IC notification invalid parameters"},
    {100504, "(E) Card Eject invalid parameters"},
    {100505, "(E) IC encoding error"},
    {100506, "(E) Mag encoding error"},
    {100507, "(E) Mag reading error"},
    {100508, "(E) IC notification error"},
    {100509, "(E) Card Eject error"},
    {100510, "(E) Encoder not detected"},
    {100511, "(E) No encoding notification required"},
    {100512, "(E) Printer waiting for encoding result notification"},
    {100513, "(E) Card Eject error: no card in the printer"},
    {100514, "(E) IC encoding error: feeder empty"},
    {100515, "(E) Mag encoding error: feeder empty"},
    {100516, "(E) Mag reading error: feeder empty"},
};

// The effective code translation: runs of service codes that map onto runs
// of request errors (first service code, last service code, first request error).
struct CodeRun
{
    std::int32_t first;
    std::int32_t last;
    RequestConstants::Error error;
};
const std::vector<CodeRun> kTranslation = {
    {0, 0, 0},          {1, 1, -32700},     {2, 2, -32000},     {3, 9, 100001},     {10, 15, 100051},
    {17, 20, 100057},   {21, 35, 100101},   {37, 49, 100116},   {50, 54, 100151},   {56, 56, 1700},
    {57, 57, 1706},     {58, 59, 1701},     {60, 60, 100160},   {61, 62, 1704},     {63, 63, 100163},
    {64, 64, 1600},     {65, 67, 100164},   {69, 75, 100201},   {79, 79, 100208},   {81, 81, 100300},
    {82, 82, 100400},   {83, 83, 100402},   {84, 84, 100410},   {85, 85, 100412},   {86, 86, 100420},
    {87, 91, 100500},   {92, 92, 100401},   {93, 93, 100403},   {94, 94, 100411},   {95, 95, 100413},
    {96, 96, 100421},   {97, 99, 100505},   {100, 102, 100514}, {103, 103, 100508}, {104, 105, 100511},
    {106, 106, 100509}, {107, 107, 100513}, {108, 108, 100510},
};

} // namespace

TEST(RequestConstants, EveryMessageReadsExactlyAsListed)
{
    ASSERT_EQ(kMessages.size(), 144u);
    EXPECT_EQ(RequestConstants::kErrorMsgsMap.size(), kMessages.size());
    for (const auto& [code, text] : kMessages) {
        std::string message;
        ASSERT_TRUE(RequestConstants::message(code, &message)) << code;
        EXPECT_EQ(message, text) << code;
    }
    std::string untouched = "x";
    EXPECT_FALSE(RequestConstants::message(1799, &untouched));
    EXPECT_EQ(untouched, "x");
}

TEST(RequestConstants, ServiceCodesTranslateEntryByEntry)
{
    std::map<std::int32_t, RequestConstants::Error> expected;
    for (const CodeRun& run : kTranslation) {
        for (std::int32_t code = run.first; code <= run.last; ++code)
            expected[code] = run.error + (code - run.first);
    }
    ASSERT_EQ(expected.size(), 101u);
    EXPECT_EQ(RequestConstants::kErrorCodesMap, expected);
    for (std::int32_t code : {16, 36, 55, 68, 76, 77, 78, 80, -1, 109}) {
        RequestConstants::Error error = 5;
        EXPECT_FALSE(RequestConstants::translate(code, &error)) << code;
        EXPECT_EQ(error, 5);
    }
    // Every translated code has a message.
    for (const auto& [service, error] : RequestConstants::kErrorCodesMap)
        EXPECT_EQ(RequestConstants::kErrorMsgsMap.count(error), 1u) << service;
}

TEST(RequestConstants, ResultAndServerPropertyNames)
{
    EXPECT_EQ(RequestConstants::kResultOk, "OK");
    EXPECT_EQ(RequestConstants::kParamServerVersion, "ServerManager.version");
    EXPECT_EQ(RequestConstants::kParamServerLang, "ServerManager.requestlanguageversion");
}
