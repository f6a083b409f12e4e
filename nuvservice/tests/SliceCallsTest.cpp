/*
 * Runs the helpers that let one slice call another, over a real object registry and bus with two
 * scripted slices on it. A helper registers its input and output objects, pushes a method id with
 * their registry ids from the slice it is given, and turns what the receiver left in the output
 * object into plain results. The tests therefore pass the sending slice and look at the record of
 * the other one. They check the return codes, what happens to the caller's variables on failure,
 * and that unusable arguments push nothing.
 */
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvtest/ForwardingSlice.h>

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace helper = interslice::com::helper;
using nuvcore::slice::SliceMethodType;

namespace {

// A slice on the real bus that answers a few methods as the Device and
// Devices slices do, reading its objects through the registry.
class ScriptedSlice : public nuvtest::ForwardingSlice
{
public:
    explicit ScriptedSlice(nuvcore::IObjectManager* registry) : registry_(registry) {}

    // Answers through the registry: the output object is an Any that receives a pointer to a new
    // result, and the return value is 0 or an error code. Without an output object there is
    // nowhere to answer, so the push fails.
    int Push(SliceMethodType method, const std::string& inId, const std::string& outId) override
    {
        // Recorded before any check, so refused and unhandled pushes count as well.
        methods.push_back(method);
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        if (registry_->Get(outId, &out) != 0)
            return 1;
        // The result is ignored on purpose: `in` stays null when there is no input object, and
        // only the method that reads it tests for that.
        registry_->Get(inId, &in);
        switch (method) {
        case nuvcore::slice::DeviceSlice_Mcl_Send: {
            auto* answer = new nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject;
            // The Any holds a bare pointer and does not delete it, so the answer and its array
            // outlive this call and belong to whoever takes them out.
            answer->data = new char[2]{'O', 'K'};
            answer->length = 2;
            *out = answer;
            return 0;
        }
        case nuvcore::slice::DeviceSlice_Opt_IsPresent:
            // A non-zero answer leaves the output object as it was, so the helper has a code but
            // no value.
            if (optionAnswer != 0)
                return optionAnswer;
            *out = new bool(true);
            return 0;
        case nuvcore::slice::DevicesSlice_GetDeviceData: {
            if (in == nullptr || Poco::AnyCast<std::string*>(*in) == nullptr)
                return 1;
            auto* data = new nuvcore::type::dictionary::StringStringDictionary;
            data->add("Name", *Poco::AnyCast<std::string*>(*in));
            data->add("Id", deviceId);
            *out = data;
            return 0;
        }
        default:
            return 1; // no handler, as for SettingsRules_Apply
        }
    }
    using nuvtest::ForwardingSlice::Push;

    std::vector<int> methods;
    std::string deviceId = "4711";
    int optionAnswer = 0;

private:
    nuvcore::IObjectManager* registry_;
};

class SliceCallsTest : public ::testing::Test
{
protected:
    // Both slices keep the registry's address. The registry and the bus are declared before them,
    // so they are constructed first and destroyed last.
    SliceCallsTest() : registry(nullptr), bus(nullptr, nullptr), device(&registry), devices(&registry)
    {
        registry.Initialize();
        bus.Initialize();
        // The names are the addresses on the bus: a push made by `devices` for a DeviceSlice
        // method arrives at `device`, and the other way round.
        bus.AddItem("DeviceSlice", &device);
        bus.AddItem("DevicesSlice", &devices);
        device.Initialize(&bus);
        devices.Initialize(&bus);
    }

    interslice::com::object::MapObjectManager registry;
    interslice::com::ComManager bus;
    ScriptedSlice device;
    ScriptedSlice devices;
};

} // namespace

TEST_F(SliceCallsTest, MclSendPutsTheAnswerFirst)
{
    nuvcore::slice::SlicesDevices_Mcl_SendObject send;
    send.printerName = "Brisca";
    std::vector<unsigned char> bytes = {'x', 'y'};
    EXPECT_EQ(helper::DeviceMclSend(&registry, &devices, &send, &bytes), 0);
    // The answer goes in front of what the vector already held: O, K, then the old x, y.
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'O', 'K', 'x', 'y'}));
    EXPECT_EQ(helper::DeviceMclSend(&registry, &devices, &send, nullptr), 1);
    EXPECT_EQ(device.methods, std::vector<int>{25}) << "no push without a vector";
}

TEST_F(SliceCallsTest, OptionAndUnhandledMethods)
{
    nuvcore::slice::SlicesDevices_Opt_BaseObject option;
    bool present = false;
    EXPECT_EQ(helper::DeviceOptionIsPresent(&registry, &devices, &option, &present), 0);
    EXPECT_TRUE(present);
    device.optionAnswer = 21;
    // The slice's own code 21 is passed through, and `present`, true from the first call, is reset
    // to false.
    EXPECT_EQ(helper::DeviceOptionIsPresent(&registry, &devices, &option, &present), 21);
    EXPECT_FALSE(present);

    nuvcore::slice::SliceDevice_SettingsRules_BaseObject rules;
    EXPECT_EQ(helper::DeviceSettingsRulesApply(&registry, &devices, &rules), 1);
    EXPECT_EQ(device.methods.back(), 36);

    // This registry is never initialized, so it refuses objects and the helper has no ids to push.
    interslice::com::object::MapObjectManager closed(nullptr);
    EXPECT_EQ(helper::DeviceSettingsRulesApply(&closed, &devices, &rules), 1);
    // The three are 35 twice for the option and 36 for the settings rules.
    EXPECT_EQ(device.methods.size(), 3u) << "a refused registration pushes nothing";
}

TEST_F(SliceCallsTest, PrinterId)
{
    nuvtest::TempDir dir;
    std::string printer = "Brisca", id = "unchanged";
    {
        nuvtest::LogCapture capture(dir.path() + "/log");
        EXPECT_EQ(helper::getPrinterID(&registry, &device, &printer, &id), 0);
        EXPECT_EQ(id, "4711");

        // A push that succeeds but brings an empty id counts as a failure, and the caller's string
        // is left alone.
        devices.deviceId = "";
        id = "unchanged";
        EXPECT_EQ(helper::getPrinterID(&registry, &device, &printer, &id), 1);
        EXPECT_EQ(id, "unchanged");
        EXPECT_EQ(helper::getPrinterID(&registry, &device, nullptr, &id), 1);
        EXPECT_EQ(id, "unchanged");
    }
    EXPECT_EQ(devices.methods, (std::vector<int>{15, 15})) << "no push for a null name";
    const std::string warning =
        "W [SliceServer] [ResourcePipeConnectionSupervisor::getPrinterID] [Unable to get the printer ID]\n";
    // Read after the capture has gone out of scope. Two warnings are expected, one for the empty
    // id and one for the null name; the successful call logs nothing.
    EXPECT_EQ(nuvtest::readFile(dir.path() + "/log"), warning + warning);
}
