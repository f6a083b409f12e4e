#include "RequestBus.h"

#include "slice/ErrorCode.h"
#include "slice/print/JobCardRecord.h"

#include <nuvcore/slice/SliceMethodType.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Slice methods scripted for the calls below: DevicesSlice answers codes,
// DeviceSlice writes each out-object form.
const std::map<std::string, std::string> kRules = {
    {"DevicesSlice", "answer 6 2\nanswer 7 16\nanswer 8 56\nanswer 9 60\nanswer 10 1\nanswer 11 109\n"
                     "out 12 text done\nout 13 text written before failing\nanswer 13 21\n"},
    {"DeviceSlice", "out 17 text true\nout 18 list\nout 19 map\nout 20 map1\nout 21 map2\nout 22 map3\n"
                    "out 23 map3bad\nout 24 bytes\nout 26 emptylist\nthrow 28\n"},
};

std::string request(const std::string& method, const std::string& params, const std::string& id = R"("4")")
{
    return R"({"jsonrpc":"2.0","method":")" + method + R"(")" +
           (params.empty() ? "" : ",\"params\":" + params) + ",\"id\":" + id + "}";
}

std::string error(int code, const std::string& message, const std::string& id = R"("4")")
{
    return R"({"error":{"code":)" + std::to_string(code) + R"(,"message":")" + message + R"("},"id":)" + id +
           R"(,"jsonrpc":"2.0"})";
}

std::string result(const std::string& members)
{
    return R"({"id":"4","jsonrpc":"2.0","result":)" + members + "}";
}

const std::string kInvalid = error(-32600, "(E) Invalid Request", "null");

} // namespace

TEST(InternalRequestHandler, RequestsAndTheirReplies)
{
    reqtest::RequestBus bus(kRules);
    struct Case
    {
        const char* name;
        std::string text;
        std::string reply;
    } cases[] = {
        {"numeric id", request("DevicesSlice.GetList", "", "1"), kInvalid},
        {"jsonrpc 1.0", R"({"jsonrpc":"1.0","method":"DevicesSlice.GetList","id":"4"})", kInvalid},
        {"jsonrpc with a space", R"({"jsonrpc":"2.0 ","method":"DevicesSlice.GetList","id":"4"})", kInvalid},
        {"no jsonrpc", R"({"method":"DevicesSlice.GetList","id":"4"})", kInvalid},
        {"no method", R"({"jsonrpc":"2.0","id":"4"})", kInvalid},
        {"null method", R"({"jsonrpc":"2.0","method":null,"id":"4"})", kInvalid},
        {"no id", R"({"jsonrpc":"2.0","method":"DevicesSlice.GetList"})", kInvalid},
        {"params an array", request("DevicesSlice.GetList", "[]"), kInvalid},
        {"params null", request("DevicesSlice.GetList", "null"), kInvalid},
        {"params without a form", request("DevicesSlice.GetList", "{}"), error(-32602, "(E) Invalid params")},
        {"unknown method", request("DevicesSlice.Nope", ""), error(-32601, "(E) Method not found")},
        {"two dots", request("DevicesSlice.GetList.x", ""), error(-32601, "(E) Method not found")},
        {"slice not on the bus", request("TrivialSlice.Echo", ""), error(-32700, "(E) Parse error")},
        {"Montaro slice not on the bus", request("MontaroSlice.Rfid_SendCommand", ""),
         error(-32700, "(E) Parse error")},
        {"service code 2", request("DevicesSlice.Start", ""), error(-32000, "(E) Service not found")},
        {"service code 16", request("DevicesSlice.Stop", ""), error(-32603, "(E) Internal error")},
        {"service code 56", request("DevicesSlice.Restart", ""),
         error(1700, "(W) Printing session already in progress for the device")},
        {"service code 60", request("DevicesSlice.Add", ""),
         error(100160, "(W) Cannot perform action: setting or bitmap missing")},
        {"service code 1", request("DevicesSlice.Remove", ""), error(-32700, "(E) Parse error")},
        {"service code 109", request("DevicesSlice.GetList", ""), error(-32603, "(E) Internal error")},
        {"service code 21 after an out-object", request("DevicesSlice.UnregisterObs", ""),
         error(100101, "(W) Device not found")},
        {"text", request("DeviceSlice.Start", ""), result(R"({"content":"true"})")},
        {"list", request("DeviceSlice.Stop", ""), result(R"({"contentList":["a","b"]})")},
        {"empty list", request("DeviceSlice.Mcl_GetSessionsList", ""), result(R"({"contentList":[]})")},
        {"map", request("DeviceSlice.Restart", ""), result(R"({"contentMap":[{"a":"1"},{"b":"2"}]})")},
        {"map of lists", request("DeviceSlice.Notify", ""), result(R"({"contentMap1":[{"k":["a","b"]}]})")},
        {"map of maps", request("DeviceSlice.Mcl_Open", ""),
         result(R"({"contentMap2":[{"k":[{"a":"1"},{"b":"2"}]}]})")},
        {"map of values", request("DeviceSlice.Mcl_Close", ""),
         result(R"({"contentMap3":[{"a":"1"},{"b":null}]})")},
        {"map of values with a number", request("DeviceSlice.Mcl_Claim", ""),
         error(-32603, "(E) Internal error")},
        {"unsupported out-object", request("DeviceSlice.Mcl_Release", ""),
         error(-32603, "(E) Internal error")},
        {"no out-object", request("DeviceSlice.Mcl_Send", ""), error(-32603, "(E) Internal error")},
        {"a slice that throws", request("DeviceSlice.InfCol_Refresh", ""),
         R"({"error":"-32603","id":"4","jsonrpc":"2.0","message":"(E) Internal error"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bus.ask(c.text), c.reply) << c.name;
        EXPECT_EQ(bus.registry().registered(), 0u) << c.name << ": nothing stays registered";
    }
}

TEST(InternalRequestHandler, ParamsArriveAsTheInObject)
{
    reqtest::RequestBus bus(reqtest::RequestBus::Rules{{"DevicesSlice", "out 11 text ok\n"}});
    const std::string ok = result(R"({"content":"ok"})");
    EXPECT_EQ(bus.ask(request("DevicesSlice.GetList", R"({"contentMap":[{"a":"1"},{"a":"2"}]})")), ok);
    EXPECT_EQ(bus.ask(request("DevicesSlice.GetList", "")), ok);
    EXPECT_EQ(bus.ask(request("DevicesSlice.GetList", R"({"content":"x","other":1})")), ok);
    EXPECT_EQ(bus.ask(request("DevicesSlice.GetList", R"({"contentList":["a",1]})")),
              error(-32602, "(E) Invalid params"));
    EXPECT_EQ(bus.slice("DevicesSlice").calls(),
              (std::vector<std::string>{"11 map:{a=2}", "11 none", "11 text:x"}))
        << "refused params reach no slice";
    EXPECT_EQ(bus.registry().registered(), 0u);
    // The in-object and the out-object of each of the three calls.
    EXPECT_EQ(bus.registry().deleted(), 5);
}

TEST(InternalRequestHandler, AThrowingSliceLeavesNothingBehind)
{
    reqtest::RequestBus bus(reqtest::RequestBus::Rules{{"DeviceSlice", "throw 17\n"}});
    EXPECT_EQ(bus.ask(request("DeviceSlice.Start", R"({"content":"x"})")),
              R"({"error":"-32603","id":"4","jsonrpc":"2.0","message":"(E) Internal error"})");
    EXPECT_EQ(bus.slice("DeviceSlice").calls(), (std::vector<std::string>{"17 text:x"}));
    EXPECT_EQ(bus.registry().registered(), 0u);
    EXPECT_EQ(bus.registry().deleted(), 1) << "the in-object was freed";
}

TEST(InternalRequestHandler, OverTcpNoSliceIsCalled)
{
    reqtest::RequestBus bus(reqtest::RequestBus::Rules{{"DevicesSlice", "out 11 text ok\n"}});
    EXPECT_EQ(bus.ask(request("DevicesSlice.GetList", ""), true), error(-32601, "(E) Method not found"));
    EXPECT_EQ(bus.ask(request("DevicesSlice.GetList", "", "1"), true), kInvalid);
    EXPECT_TRUE(bus.slice("DevicesSlice").calls().empty());
    EXPECT_EQ(bus.ask(request("DevicesSlice.GetList", "")), result(R"({"content":"ok"})"));
}

// A face of a job that names its CUPS job is answered with the cards its
// record counts as delivered, so that its sender reports what a run of the
// job again goes on after; a cancel carries the same in its data.
TEST(InternalRequestHandler, AFaceOfACupsJobIsAnsweredWithItsDeliveredCards)
{
    using slice::print::JobCardRecord;
    nuvtest::TestRoot root{"facecards"};
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const std::string addJob = std::to_string(nuvcore::slice::PrintSlice_AddJob);
    const std::string printFace = std::to_string(nuvcore::slice::PrintSlice_PrintFace);
    const std::string add =
        request("PrintSlice.AddJob", R"({"contentMap":[{"DeviceName":"P"},{"JobUuid":")" + uuid + R"("}]})");
    const std::string addUnnamed = request("PrintSlice.AddJob", R"({"contentMap":[{"DeviceName":"P"}]})");
    const std::string face = request("PrintSlice.PrintFace", R"({"content":"JOB000001"})");
    const std::string otherFace = request("PrintSlice.PrintFace", R"({"content":"JOB000002"})");
    const std::string added = result(R"({"content":"JOB000001","printedCards":1})");
    const std::string addedUnnamed = result(R"({"content":"JOB000001"})");
    const std::string canceled =
        R"({"error":{"code":1705,"data":{"printedCards":"1"},"message":"(W) Cannot perform )"
        R"(action: job canceled"},"id":"4","jsonrpc":"2.0"})";
    const std::string printed = "out " + printFace + " text OK";
    const std::string cancel =
        "answer " + printFace + " " + std::to_string(nuvcore::ErrorCode::kPrintJobCanceled);
    struct Case
    {
        const char* name;
        std::string faceRule; // the Print slice's rule for PrintFace
        std::vector<std::string> requests;
        std::vector<std::string> replies;
    };
    const Case cases[] = {
        {"printed", printed, {add, face}, {added, result(R"({"content":"OK","printedCards":1})")}},
        {"cancelled", cancel, {add, face}, {added, canceled}},
        {"a job that names no CUPS job",
         printed,
         {addUnnamed, face},
         {addedUnnamed, result(R"({"content":"OK"})")}},
        {"a face of another job", printed, {add, otherFace}, {added, result(R"({"content":"OK"})")}},
    };
    ASSERT_TRUE(JobCardRecord::Write(uuid, {1, JobCardRecord::State::Printing}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reqtest::RequestBus bus(reqtest::RequestBus::Rules{
            {"PrintSlice", "out " + addJob + " text JOB000001\n" + std::string(c.faceRule) + "\n"}});
        EXPECT_EQ(bus.askInTurn(c.requests), c.replies);
    }
}
