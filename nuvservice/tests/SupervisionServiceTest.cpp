// The supervision service over emulated printers, inside one process; the
// Print slice is a test slice that follows its rules.

#include "CmdServiceBus.h"

#include "slice/server/request/sdk/SupervisionService.h"

#include <nuvara/com/Device.h>

#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cmdtest::answerOf;
using cmdtest::CmdServiceBus;
using cmdtest::request;
using sliceServer::RequestPeer;
using sliceServer::SupervisionService;

// All requests come from the same local user; these tests do not vary the caller.
cmdtest::Answer ask(CmdServiceBus& bus, const std::string& method, const std::string& params)
{
    return answerOf(bus.ask(request(method, params), RequestPeer::localUser(501)));
}

// The state as "major,minor", the form that GetState answers and that List adds at level 2. It is
// read from the device manager, so the expected texts follow the emulated printer and are not
// fixed here. The two null arguments are outputs not wanted.
std::string stateOf(CmdServiceBus& bus, const std::string& printer)
{
    std::string major, minor;
    bus.devices().GetDevice(printer)->GetState(nullptr, nullptr, &major, &minor);
    return major + "," + minor;
}

// What the Print slice received, one text per call: the method id, then the kind and content of
// the input, as in "57 text:P".
std::vector<std::string> printCalls(CmdServiceBus& bus)
{
    return bus.bus().slice("PrintSlice").calls();
}

class SupervisionServiceTest : public ::testing::Test
{
protected:
    // A fixture member exists before the test body runs, so the clock is in place before any bus
    // is built and outlasts it.
    nuvtest::ManualClock clock_;
};

// Splits at every colon and keeps empty pieces. SetEvent depends on that: "A:" has an empty second
// piece, while a text without a colon has no second piece at all.
TEST(SupervisionServiceText, ActionPieces)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(SupervisionService::SplitAction("ERR_COVER_OPEN:OK"), (Pieces{"ERR_COVER_OPEN", "OK"}));
    EXPECT_EQ(SupervisionService::SplitAction("A:B:C"), (Pieces{"A", "B", "C"}));
    EXPECT_EQ(SupervisionService::SplitAction("A:"), (Pieces{"A", ""}));
    EXPECT_EQ(SupervisionService::SplitAction("A::B"), (Pieces{"A", "", "B"}));
}

TEST_F(SupervisionServiceTest, InfosOfEveryPrinterWithAModel)
{
    // "Z" has model 0, which stands for a printer without a model here; it must not appear, even
    // when asked for by name.
    CmdServiceBus bus({{"PrintSlice", ""}},
                      {{"P", NUVARA_MODEL_CORVEL_2}, {"Q", NUVARA_MODEL_BRISCA}, {"Z", nuvara_model_e(0)}});
    const std::string corvel = nuvara::Device::toString(NUVARA_MODEL_CORVEL_2, true);
    const std::string brisca = nuvara::Device::toString(NUVARA_MODEL_BRISCA, true);
    // Builds the expected JSON of one printer, with the members in the order the service writes
    // them. The event is NONE because the Print slice has no rules and so gives no text.
    auto entry = [&](const std::string& name, const std::string& model) {
        std::string major, minor;
        bus.devices().GetDevice(name)->GetState(nullptr, nullptr, &major, &minor);
        return "\"" + name + R"(":{"displayName":"Printer )" + name + R"(","event":"NONE","major":")" +
               major + R"(","minor":")" + minor + R"(","model":")" + model + "\"}";
    };
    const std::string all = "{" + entry("P", corvel) + "," + entry("Q", brisca) + "}";
    struct Case
    {
        std::string params;
        // No parameters, an empty object and an empty device name all list every printer. A
        // printer that is unknown or has no model gives an empty object with code 0, not an error.
        std::string result;
    } cases[] = {
        {"", all},
        {"{}", all},
        {R"({"device":""})", all},
        {R"({"device":"Q"})", "{" + entry("Q", brisca) + "}"},
        {R"({"device":"Z"})", "{}"},
        {R"({"device":"nobody"})", "{}"},
    };
    for (const Case& c : cases) {
        const cmdtest::Answer infos = ask(bus, "SUPERVISION.GetInfos", c.params);
        EXPECT_EQ(infos.code, 0) << c.params;
        EXPECT_EQ(infos.result, c.result) << c.params;
    }
    // Parameters may be absent, but if present they must be an object.
    EXPECT_EQ(ask(bus, "SUPERVISION.GetInfos", "[1]").code, -32600);
    EXPECT_EQ(ask(bus, "SUPERVISION.GetInfos", R"("P")").code, -32600);
    // One event read per printer listed, each with the printer's name.
    EXPECT_EQ(printCalls(bus).front(), "57 text:P");
}

TEST_F(SupervisionServiceTest, ListByModelAndLevel)
{
    CmdServiceBus bus({}, {{"P", NUVARA_MODEL_CORVEL_2}, {"Q", NUVARA_MODEL_BRISCA}});
    const std::string p = stateOf(bus, "P"), q = stateOf(bus, "Q");
    // The part before the comma: a state "X,Y" gives "X", which is what level 1 shows.
    const std::string pMajor = p.substr(0, p.find(',')), qMajor = q.substr(0, q.find(','));
    struct Case
    {
        std::string params;
        // Level 1 adds the major state, level 2 both parts, and 7 acts like 2. A number in quotes
        // is accepted, while other text or null counts as no level. "device" is a model name here,
        // compared without regard to case, and a name that matches nothing lists all printers.
        std::string result;
    } cases[] = {
        {"{}", "P;Q"},
        {R"({"level":1})", "P," + pMajor + ";Q," + qMajor},
        {R"({"level":"1"})", "P," + pMajor + ";Q," + qMajor},
        {R"({"level":2})", "P," + p + ";Q," + q},
        {R"({"level":7})", "P," + p + ";Q," + q},
        {R"({"level":"high"})", "P;Q"},
        {R"({"level":null})", "P;Q"},
        {R"({"device":"Brisca"})", "Q"},
        {R"({"device":"brisca","level":1})", "Q," + qMajor},
        {R"({"device":"no such model"})", "P;Q"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(bus, "SUPERVISION.List", c.params).result, "\"" + c.result + "\"") << c.params;
    // Unlike GetInfos, List needs a parameter object, if only an empty one.
    EXPECT_EQ(ask(bus, "SUPERVISION.List", "").code, -32600);
}

TEST_F(SupervisionServiceTest, StateAndSupervisionWishOfAnUnmanagedPrinter)
{
    CmdServiceBus bus;
    bus.setManaged(false);
    // Reading the state works for an unmanaged printer too.
    EXPECT_EQ(ask(bus, "SUPERVISION.GetState", R"({"device":"P"})").result, "\"" + stateOf(bus, "P") + "\"");
    EXPECT_EQ(ask(bus, "SUPERVISION.RemoveDevice", R"({"device":"P"})").result, R"("OK")");
    EXPECT_FALSE(bus.devices().IsManaged(QString("P")));
    EXPECT_EQ(ask(bus, "SUPERVISION.AddDevice", R"({"device":"P"})").result, R"("OK")");
    EXPECT_TRUE(bus.devices().IsManaged(QString("P")));
    // "Q" does not exist on this bus. The action is sent with all five methods so that SetEvent is
    // refused for the printer and not for a missing member.
    for (const char* method : {"SUPERVISION.GetState", "SUPERVISION.AddDevice", "SUPERVISION.RemoveDevice",
                               "SUPERVISION.GetEvent", "SUPERVISION.SetEvent"})
        EXPECT_EQ(ask(bus, method, R"({"device":"Q","action":"E:OK"})").code, 1100) << method;
    // Without the device manager the service can look up no printer, which is an internal error
    // and not the 1100 of an unknown name.
    bus.bus().provider().RemoveItem("DeviceSliceManager");
    EXPECT_EQ(ask(bus, "SUPERVISION.List", "{}").code, -32603);
    EXPECT_EQ(ask(bus, "SUPERVISION.GetInfos", "").code, -32603);
    EXPECT_EQ(ask(bus, "SUPERVISION.GetState", R"({"device":"P"})").code, -32603);
    bus.bus().provider().AddItem("DeviceSliceManager", static_cast<void*>(&bus.devices()));
}

// The Print slice's text is the event, whatever its answer; none, or no
// Print slice at all, is "NONE". The printer's name goes as UTF-8.
TEST_F(SupervisionServiceTest, EventTextComesFromThePrintSlice)
{
    // The two escaped bytes are one accented letter in UTF-8. The letter after them must not be a
    // hex digit, or it would become part of the escape.
    const std::string name = "Imprimante \xc3\xa9tage";
    {
        // The rules make the slice deliver a text for method 57 and still return 1; the text has
        // to be used all the same.
        CmdServiceBus bus({{"PrintSlice", "out 57 text ERR_COVER_OPEN:OK,CANCEL\nanswer 57 1\n"}},
                          {{name, NUVARA_MODEL_CORVEL_2}});
        const std::string params = R"({"device":")" + name + R"("})";
        EXPECT_EQ(ask(bus, "SUPERVISION.GetEvent", params).result, R"("ERR_COVER_OPEN:OK,CANCEL")");
        const cmdtest::Answer infos = ask(bus, "SUPERVISION.GetInfos", params);
        EXPECT_NE(infos.result.find(R"("event":"ERR_COVER_OPEN:OK,CANCEL")"), std::string::npos)
            << infos.result;
        EXPECT_EQ(printCalls(bus).front(), "57 text:" + name);
        // The objects registered for the calls have been taken out again, also after a call that
        // returned an error.
        EXPECT_EQ(bus.bus().registry().registered(), 0u);
    }
    // This bus has a Print slice without rules, which answers with no text; the next one has no
    // Print slice.
    CmdServiceBus quiet(reqtest::RequestBus::Rules{{"PrintSlice", ""}});
    EXPECT_EQ(ask(quiet, "SUPERVISION.GetEvent", R"({"device":"P"})").result, R"("NONE")");
    CmdServiceBus alone;
    EXPECT_EQ(ask(alone, "SUPERVISION.GetEvent", R"({"device":"P"})").result, R"("NONE")");
}

// The action text is split at colons into event and answer. Both reach the slice in one map
// together with the printer's name, and a third piece such as "later" is dropped. An empty answer
// is passed on, but an empty event or a missing colon is refused before anything is sent.
TEST_F(SupervisionServiceTest, AnswersToAnEvent)
{
    struct Case
    {
        const char* rules;
        // JSON text, quotes included, so that a number and null can stand in the same table.
        std::string action;
        int code;
        const char* call; // what the Print slice received, "" for nothing
    } cases[] = {
        {"", R"("ERR_COVER_OPEN:OK")", 0, "58 map:{Action=OK,DeviceName=P,Event=ERR_COVER_OPEN}"},
        {"", R"("ERR_COVER_OPEN:RETRY:later")", 0, "58 map:{Action=RETRY,DeviceName=P,Event=ERR_COVER_OPEN}"},
        {"", R"("ERR_COVER_OPEN:")", 0, "58 map:{Action=,DeviceName=P,Event=ERR_COVER_OPEN}"},
        {"answer 58 1", R"("ERR_COVER_OPEN:OK")", 1001,
         "58 map:{Action=OK,DeviceName=P,Event=ERR_COVER_OPEN}"},
        {"", R"("EVT")", -32600, ""},
        {"", R"(":OK")", -32600, ""},
        {"", R"("")", -32600, ""},
        {"", "5", -32600, ""},
        {"", "null", -32600, ""},
    };
    for (const Case& c : cases) {
        // A new bus for each case, so the first recorded call can only belong to this case.
        CmdServiceBus bus(reqtest::RequestBus::Rules{{"PrintSlice", c.rules}});
        const cmdtest::Answer answer =
            ask(bus, "SUPERVISION.SetEvent", R"({"device":"P","action":)" + c.action + "}");
        EXPECT_EQ(answer.code, c.code) << c.action;
        if (c.code == 0) {
            EXPECT_EQ(answer.result, R"("OK")");
        }
        const auto calls = printCalls(bus);
        EXPECT_EQ(calls.empty() ? std::string() : calls.front(), c.call) << c.action;
    }
    CmdServiceBus alone;
    // No Print slice gives the same 1001 as a slice that refuses, whereas reading an event without
    // one gives "NONE" and no error.
    EXPECT_EQ(ask(alone, "SUPERVISION.SetEvent", R"({"device":"P","action":"E:OK"})").code, 1001);
    EXPECT_EQ(ask(alone, "SUPERVISION.SetEvent", R"({"device":"P"})").code, -32600);
}

} // namespace
