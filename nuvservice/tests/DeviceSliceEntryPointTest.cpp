// The Device slice's bus methods, pushed through the bus with the objects
// of their pushers, on printers of the emulator.

#include "DeviceSliceFixture.h"
#include "MtarTestSupport.h"

#include "slice/device/DeviceSliceNames.h"
#include "slice/device/DeviceStatus.h"
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/slice/SliceDevice_Info_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_ClaimObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_OpenObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/slice/SlicesDevices_Opt_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/slice/SlicesDevices_Status_BaseObject.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/slice/device/MontaroStateBits.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <algorithm>
#include <set>
#include <thread>

namespace {

using devicetest::DeviceSliceTest;
using slice::device::NUVARA_ESV_MANAGED;
using slice::device::NUVARA_ESV_OFFLINE;
using TextMap = std::map<std::string, std::string>;
namespace ids = nuvcore::slice;

class DeviceSliceEntryPointTest : public DeviceSliceTest
{
public:
    void SetUp() override
    {
        ASSERT_EQ(startSlice(), 0);
        manager().AddDevice("P", true);
        manager().AddDevice("Q", false);
        setStatus("P", {NUVARA_ESV_MANAGED});
        setStatus("Q", {});
    }
    void TearDown() override { release(&out); }

    int pushMap(int method, TextMap map)
    {
        release(&out);
        out = Poco::Any();
        return push(method, &map, &out);
    }
    std::string outText() const
    {
        const auto* text = out.type() == typeid(std::string*) ? Poco::AnyCast<std::string*>(out) : nullptr;
        return text != nullptr ? *text : "(none)";
    }
    template <typename T>
    int pushRecord(int method, T record)
    {
        release(&out);
        out = Poco::Any();
        return push(method, &record, &out);
    }
    int pushText(int method, std::string text)
    {
        release(&out);
        out = Poco::Any();
        return push(method, &text, &out);
    }
    const TextMap& outMap() const { return *Poco::AnyCast<TextMap*>(out); }

    Poco::Any out;
};

TEST_F(DeviceSliceEntryPointTest, LifecycleAndMethodsWithoutHandler)
{
    slice::DeviceSliceEntryPoint fresh(&provider_, factory());
    EXPECT_EQ(fresh.Push(ids::DeviceSlice_Mcl_Open, "", ""), 1) << "not initialised";
    EXPECT_EQ(fresh.Push("DevicesSlice", ids::DevicesSlice_GetList, "", ""), 1);
    EXPECT_EQ(device_->Initialize(&bus_), 1) << "a second Initialize";
    EXPECT_EQ(device_->Initialize(nullptr), 1);
    log_.clear();
    for (int method : {17, 18, 19, 26, 29, 36, 38, 39, 99}) {
        EXPECT_EQ(pushMap(method, {{"Name", "P"}}), 1) << method;
    }
    EXPECT_TRUE(log_.loggedContaining("[TRMXSlDevice] [DeviceSliceEntryPoint::Push] [methodId: 36]"));

    device_.reset();
    EXPECT_EQ(provider_.GetItem("DeviceSliceManager"), nullptr) << "withdrawn with the slice";
}

TEST_F(DeviceSliceEntryPointTest, WithoutRegistryEveryEntryIsLoggedOnce)
{
    nuvcore::transversal::TransversalObjectProvider empty(nullptr);
    empty.Initialize();
    slice::DeviceSliceEntryPoint lonely(&empty, factory());
    ASSERT_EQ(lonely.Initialize(&bus_), 0);
    log_.clear();
    EXPECT_EQ(lonely.Push(ids::DeviceSlice_State_Get, "x", "y"), 1);
    const auto lines = log_.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("[methodId: 33] [cannot get RegisteredObjectProvider]") !=
                                       std::string::npos;
                            }),
              15);
}

TEST_F(DeviceSliceEntryPointTest, MultiClientOperationsInTheirStringMapForm)
{
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Open, {{"Name", "P"}, {"ClientID", "c1"}}), 0);
    EXPECT_EQ(outText(), "OK");
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Open, {{"Name", "P"}}), 23);
    EXPECT_EQ(outText(), "(none)");
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Open, {{"Name", "Q"}, {"ClientID", "c1"}}), 22) << "not managed";
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Open, {{"Name", "X"}, {"ClientID", "c1"}}), 21);

    // The reservation command carries the session time-out.
    auto reservedFor = [&](const std::string& seconds) {
        const auto commands = printer().commands();
        return std::any_of(commands.begin(), commands.end(), [&](const std::string& command) {
            return command.rfind("Psid;", 0) == 0 && command.rfind("Psid;0;", 0) != 0 &&
                   command.size() > seconds.size() + 1 &&
                   command.compare(command.size() - seconds.size() - 1, std::string::npos, ";" + seconds) ==
                       0;
        });
    };
    printer().clearRecord();
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Claim, {{"Name", "P"}, {"ClientID", "c1"}}), 0);
    EXPECT_EQ(manager().GetDevice(QString("P"))->GetCurrentClientId(), "c1");
    EXPECT_TRUE(reservedFor("45"));
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Release, {{"Name", "P"}, {"ClientID", "c2"}}), 1)
        << "not the holder";
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Release, {{"Name", "P"}, {"ClientID", "c1"}}), 0);
    EXPECT_EQ(
        pushMap(ids::DeviceSlice_Mcl_Claim, {{"Name", "P"}, {"ClientID", "c1"}, {"SessionTimeout", "120"}}),
        0);
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Release, {{"Name", "P"}, {"ClientID", "c1"}}), 0);
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Close, {{"Name", "P"}, {"ClientID", "c1"}}), 0);
    EXPECT_EQ(pushMap(ids::DeviceSlice_Mcl_Close, {{"Name", "P"}, {"ClientID", "c1"}}), 1)
        << "closed already";
    EXPECT_THROW(
        pushMap(ids::DeviceSlice_Mcl_Claim, {{"Name", "P"}, {"ClientID", "c1"}, {"SessionTimeout", "x"}}),
        std::invalid_argument);
}

TEST_F(DeviceSliceEntryPointTest, MultiClientOperationsInTheirRecordForms)
{
    // The record decides, not the method number; the record forms do not need supervision.
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Close, ids::SlicesDevices_Mcl_OpenObject{"Q", "c1"}), 0);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Claim, ids::SlicesDevices_Mcl_ClaimObject{"Q", "c1", 2, 180}),
              0);
    EXPECT_EQ(manager().GetDevice(QString("Q"))->GetCurrentClientId(), "c1");
    EXPECT_EQ(outText(), "(none)");
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Release, ids::SlicesDevices_Mcl_BaseObject{"Q", "c1"}), 0);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Claim, ids::SlicesDevices_Mcl_BaseObject{"Q", "c1"}), 0);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Release, ids::SlicesDevices_Mcl_BaseObject{"Q", "c1"}), 0);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Close, ids::SlicesDevices_Mcl_BaseObject{"Q", "c1"}), 0);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Close, ids::SlicesDevices_Mcl_BaseObject{"Q", "c1"}), 1);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Open, ids::SlicesDevices_Mcl_BaseObject{"Q", "c1"}), 22);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Open, ids::SlicesDevices_Mcl_OpenObject{"X", "c1"}), 21);
    log_.clear();
    EXPECT_EQ(pushText(ids::DeviceSlice_Mcl_Open, "Q"), 23);
    EXPECT_TRUE(log_.loggedContaining(
        "[TRMXSlDevice] [DeviceSliceEntryPoint::Push] [methodId: 21] [incorrect type for in object]"));
}

TEST_F(DeviceSliceEntryPointTest, SendWriteAndReadGoThroughTheHolderOnly)
{
    ASSERT_EQ(pushRecord(ids::DeviceSlice_Mcl_Open, ids::SlicesDevices_Mcl_OpenObject{"Q", "c1"}), 0);
    ASSERT_EQ(pushRecord(ids::DeviceSlice_Mcl_Claim, ids::SlicesDevices_Mcl_ClaimObject{"Q", "c1", 0, 45}),
              0);
    const std::string command = "\x1bRsn\r";
    auto send = [&](const char* client, nuvcore::type::DeviceComSessionAction action) {
        ids::SlicesDevices_Mcl_SendObject request;
        request.printerName = "Q";
        request.clientId = client;
        request.action = action;
        request.data = reinterpret_cast<const unsigned char*>(command.data());
        request.dataLength = static_cast<std::uint32_t>(command.size());
        return pushRecord(ids::DeviceSlice_Mcl_Send, request);
    };
    using nuvcore::type::DeviceComSessionAction;
    EXPECT_EQ(send("c1", DeviceComSessionAction::DCSA_WRITE), 0);
    auto* answer = Poco::AnyCast<ids::SlicesDevices_Mcl_AnswerFromSendObject*>(out);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->length, 0u);
    EXPECT_EQ(send("c1", DeviceComSessionAction::DCSA_SEND), 0);
    EXPECT_GT(Poco::AnyCast<ids::SlicesDevices_Mcl_AnswerFromSendObject*>(out)->length, 0u);
    EXPECT_EQ(send("c1", static_cast<DeviceComSessionAction>(3)), 1);
    EXPECT_EQ(send("c2", DeviceComSessionAction::DCSA_SEND), 33);
    EXPECT_EQ(send("c2", DeviceComSessionAction::DCSA_WRITE), 25);
    EXPECT_EQ(send("c2", DeviceComSessionAction::DCSA_READ), 25) << "another client's bytes are not its own";
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Send, ids::SlicesDevices_Mcl_SendObject{"X", "c1"}), 21);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Send, ids::SlicesDevices_Mcl_BaseObject{"Q", "c1"}), 23);
}

TEST_F(DeviceSliceEntryPointTest, StatusGetNamesEveryDeviceStatus)
{
    struct Case
    {
        std::vector<nuvara_flag_e> flags;
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{NUVARA_CFG_FLIP}, {"DSE_STDNUVARA_CFG_FLIP"}},
        {{static_cast<nuvara_flag_e>(6)}, {}},
        {{static_cast<nuvara_flag_e>(255)}, {"DSE_UNDEFINED"}},
        {{static_cast<nuvara_flag_e>(210), static_cast<nuvara_flag_e>(181)},
         {"DSE_LAMINATOR_ERR_LAMI_COVER_OPEN", "DSE_STDNUVARA_ERR_HEAD_TEMP"}},
    };
    for (const Case& c : cases) {
        setStatus("Q", {}, c.flags);
        ASSERT_EQ(pushText(ids::DeviceSlice_Status_Get, "Q"), 0);
        const TextMap& map = outMap();
        EXPECT_EQ(map.size(), 177u);
        std::vector<std::string> raised;
        for (const auto& [name, value] : map) {
            ASSERT_TRUE(value == "true" || value == "false") << value;
            if (value == "true") {
                raised.push_back(name);
            }
        }
        EXPECT_EQ(raised, c.raised);
    }

    // The record form answers the compatibility map, also for an offline printer.
    setStatus("Q", {NUVARA_ESV_OFFLINE});
    EXPECT_EQ(pushText(ids::DeviceSlice_Status_Get, "Q"), 25);
    EXPECT_EQ(out.empty(), true) << "nothing answered";
    ASSERT_EQ(pushRecord(ids::DeviceSlice_Status_Get, ids::SlicesDevices_Status_BaseObject{"Q"}), 0);
    auto* record = Poco::AnyCast<ids::SlicesDevices_Status_AnswerFromGetObject*>(out);
    ASSERT_NE(record->status, nullptr);
    EXPECT_EQ(record->status->size(), 183u);
    for (auto& entry : *record->status) {
        delete entry.second;
    }
    delete record->status;
    EXPECT_EQ(pushText(ids::DeviceSlice_Status_Get, "X"), 21);
    EXPECT_EQ(pushMap(ids::DeviceSlice_Status_Get, {{"Name", "Q"}}), 41);
}

TEST_F(DeviceSliceEntryPointTest, RefreshStateInfoAndOptionQuestions)
{
    for (int method :
         {ids::DeviceSlice_Status_Refresh, ids::DeviceSlice_State_Refresh, ids::DeviceSlice_Mgmt_Refresh}) {
        SCOPED_TRACE(method);
        setStatus("Q", {});
        EXPECT_EQ(pushMap(method, {{"Name", "Q"}}), 0);
        EXPECT_EQ(outText(), "OK");
        EXPECT_EQ(pushRecord(method, ids::SlicesDevices_Status_BaseObject{"Q"}), 0);
        EXPECT_EQ(pushMap(method, {{"ClientID", "Q"}}), 41);
        EXPECT_EQ(pushMap(method, {{"Name", "X"}}), 21);
        setStatus("Q", {NUVARA_ESV_OFFLINE});
        EXPECT_EQ(pushMap(method, {{"Name", "Q"}}), 25)
            << "the device thread's offline flag survives the read";
    }

    ASSERT_EQ(pushText(ids::DeviceSlice_State_Get, "Q"), 0);
    EXPECT_EQ(outMap().size(), 2u);
    std::string major, minor;
    manager().GetDevice(QString("Q"))->GetState(nullptr, nullptr, &major, &minor);
    EXPECT_EQ(outMap(), (TextMap{{"MajorState", major}, {"MinorState", minor}}));
    EXPECT_EQ(pushText(ids::DeviceSlice_State_Get, "X"), 21);

    EXPECT_EQ(pushMap(ids::DeviceSlice_InfCol_Refresh, {{"Name", "Q"}}), 37);
    EXPECT_EQ(pushMap(ids::DeviceSlice_InfCol_Refresh, {{"Name", "Q"}, {"InfoCollectionID", "any"}}), 0);
    EXPECT_EQ(outText(), "OK");
    EXPECT_EQ(pushMap(ids::DeviceSlice_InfCol_Refresh, {{"Name", "X"}, {"InfoCollectionID", "any"}}), 21);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_InfCol_Refresh, ids::SliceDevice_Info_BaseObject{"Q", 6, 1, "c"}),
              0);
    EXPECT_EQ(pushText(ids::DeviceSlice_InfCol_Refresh, "Q"), 37);

    ASSERT_EQ(
        pushRecord(ids::DeviceSlice_Opt_IsPresent, ids::SlicesDevices_Opt_BaseObject{"Q", "OptionFlip"}), 0);
    EXPECT_FALSE(*Poco::AnyCast<bool*>(out)) << "nothing known before the information is read";
    EXPECT_EQ(
        pushRecord(ids::DeviceSlice_Opt_IsPresent, ids::SlicesDevices_Opt_BaseObject{"X", "OptionFlip"}), 21);

    setStatus("Q", {NUVARA_ESV_MANAGED}, {NUVARA_CFG_FLIP});
    ASSERT_EQ(pushRecord(ids::DeviceSlice_Mcl_GetHardwareStatus, ids::SlicesDevices_Mcl_BaseObject{"Q", ""}),
              0);
    const auto status = Poco::AnyCast<nuvara::NuvHwStatus>(out);
    EXPECT_TRUE(status.isOn(NUVARA_CFG_FLIP));
    EXPECT_TRUE(status.isOn(NUVARA_ESV_MANAGED));
    out = Poco::Any();
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_GetHardwareStatus, ids::SlicesDevices_Status_BaseObject{"Q"}),
              41);
}

TEST_F(DeviceSliceEntryPointTest, JobEventsRaiseAndEndUnexpectedEventsOnThePrinter)
{
    auto state = [&] {
        std::string major, minor;
        manager().GetDevice(QString("P"))->GetState(nullptr, nullptr, &major, &minor);
        return major + "/" + minor;
    };
    const std::string before = state();
    auto pushEvent = [&](int type, const char* description) {
        auto* data = new nuvcore::type::dictionary::StringStringDictionary;
        data->add("DeviceName", "P");
        if (description != nullptr) {
            data->add("UnexpectedEventDescription", description);
        }
        nuvcore::print::IJobEvent* event = nuvcore::print::JobEventFactory::build(
            static_cast<nuvcore::type::print::EventType>(type), "P", data);
        int result = -1;
        // As the Print slice does: from a job thread; the change reaches the printer queued.
        std::thread job([&] {
            Poco::Any none;
            result = push(ids::DeviceSlice_UpdateState, event, &none);
        });
        job.join();
        delete event;
        deliverQueued();
        return result;
    };
    EXPECT_EQ(pushEvent(6, nullptr), 0);
    EXPECT_EQ(pushEvent(6, ""), 0);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(pushEvent(6, "INTERNALERROR"), 0);
    const std::string raised = state();
    EXPECT_NE(raised, before);
    EXPECT_EQ(pushEvent(7, "INTERNALERROR"), 0);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(pushText(ids::DeviceSlice_UpdateState, "P"), 41);
    EXPECT_EQ(pushText(ids::DeviceSlice_Notify, "P"), 41);
}

} // namespace

// The Devices slice's events.
TEST_F(DeviceSliceEntryPointTest, DevicesEventsAddUpdateAndRemovePrinters)
{
    using slice::devices::DevicesEvent;
    auto notify = [&](DevicesEvent::Type type, const char* name, const char* managed, const char* display) {
        auto* data = new nuvcore::type::dictionary::StringStringDictionary;
        data->add("ManagedModeState", managed);
        data->add("DisplayName", display);
        DevicesEvent event(type, name, data);
        int result = -1;
        // As the Devices slice does: from its detection thread.
        std::thread detector([&] {
            Poco::Any none;
            result = push(nuvcore::slice::DeviceSlice_Notify, &event, &none);
        });
        detector.join();
        deliverQueued();
        return result;
    };
    EXPECT_EQ(notify(DevicesEvent::Added, "a", "Enabled", ""), 0);
    ASSERT_NE(manager().GetDevice(QString("a")), nullptr);
    EXPECT_TRUE(manager().IsManaged(QString("a")));
    EXPECT_EQ(notify(DevicesEvent::Updated, "a", "Disabled", "Hall"), 0);
    EXPECT_FALSE(manager().IsManaged(QString("a")));
    EXPECT_EQ(manager().GetDevice(QString("a"))->GetDisplayName(), "Hall");
    EXPECT_EQ(notify(DevicesEvent::Removed, "a", "Disabled", "Hall"), 0);
    EXPECT_EQ(manager().GetDevice(QString("a")), nullptr);
}

namespace {

using slice::device::MontaroStateBits;

// The Device slice on printers of the Montaro family: "P" (managed) and "Q".
class MontaroDeviceSliceTest : public DeviceSliceEntryPointTest
{
public:
    MontaroDeviceSliceTest()
    {
        model_ = NUVARA_MODEL_MONTARO;
        mtartest::makeMontaro(emu_);
    }
    // Reads P's status from the printer, as the job monitor asks for it.
    void refresh()
    {
        ASSERT_EQ(pushRecord(ids::DeviceSlice_Status_Refresh, ids::SlicesDevices_Status_BaseObject{"P"}), 0);
    }
    // The raised values of P's status map (record form) and its size.
    std::set<int> raisedValues(std::size_t* size)
    {
        std::set<int> raised;
        EXPECT_EQ(pushRecord(ids::DeviceSlice_Status_Get, ids::SlicesDevices_Status_BaseObject{"P"}), 0);
        auto* record = Poco::AnyCast<ids::SlicesDevices_Status_AnswerFromGetObject*>(out);
        *size = record->status->size();
        for (auto& [value, status] : *record->status) {
            if (status->IsRaised()) {
                raised.insert(static_cast<int>(value));
            }
            delete status;
        }
        delete record->status;
        record->status = nullptr;
        return raised;
    }
    bool optionPresent(const char* name)
    {
        EXPECT_EQ(pushRecord(ids::DeviceSlice_Opt_IsPresent, ids::SlicesDevices_Opt_BaseObject{"P", name}),
                  0);
        return *Poco::AnyCast<bool*>(out);
    }
};

TEST_F(MontaroDeviceSliceTest, StatusGetAddsEveryStateOfTheStatusBlock)
{
    std::set<int> blockStates;
    for (const MontaroStateBits::Bit& bit : MontaroStateBits::States()) {
        blockStates.insert(bit.value);
    }
    for (const MontaroStateBits::Bit& bit : MontaroStateBits::States()) {
        SCOPED_TRACE(bit.value);
        bool known = false;
        printer().update([&](nuvemu::PrinterState& s) {
            s.montaro.status = nuvemu::MontaroState::defaultStatus();
            known = s.montaro.setState(bit.value, true);
        });
        ASSERT_TRUE(known) << "the printer's table holds the state";
        refresh();
        std::size_t size = 0;
        const std::set<int> raised = raisedValues(&size);
        // The 183 values of the status words and the 32 of the block that no word carries.
        EXPECT_EQ(size, 215u);
        std::set<int> fromBlock;
        std::set<int> others;
        for (int value : raised) {
            (blockStates.count(value) != 0 ? fromBlock : others).insert(value);
        }
        EXPECT_EQ(fromBlock, std::set<int>{bit.value});
        // Managed, and the family's fixed Ethernet, flip and lock.
        EXPECT_EQ(others, (std::set<int>{2, 60, 62, 74}));
    }

    // The text form names the status words' flags only.
    ASSERT_EQ(pushText(ids::DeviceSlice_Status_Get, "P"), 0);
    EXPECT_EQ(outMap().size(), 177u);
    EXPECT_EQ(outMap().at("DSE_STDNUVARA_CFG_FLIP"), "true");
}

TEST_F(MontaroDeviceSliceTest, OptIsPresentAnswersTheOptionsOfTheStatusBlock)
{
    const std::vector<std::string> options = {"Laminator", "ISOMagEncoder", "JIS2MagEncoder"};
    for (const std::string& present : options) {
        SCOPED_TRACE(present);
        printer().update([&](nuvemu::PrinterState& s) {
            for (const std::string& option : options) {
                s.montaro.setOption(option, option == present);
            }
        });
        refresh();
        for (const std::string& asked : options) {
            EXPECT_EQ(optionPresent(asked.c_str()), asked == present) << asked;
        }
    }
    // Other names answer from the printer information, which nothing has read here.
    printer().update([&](nuvemu::PrinterState& s) {
        for (const std::string& option : options) {
            s.montaro.setOption(option, true);
        }
    });
    refresh();
    for (const char* other : {"laminator", "OptionLaminator1", "OptionJISHead"}) {
        EXPECT_FALSE(optionPresent(other)) << other;
    }
}

TEST_F(MontaroDeviceSliceTest, ClaimsReserveThePrinterAndOnlyAPrintJobTakesItOver)
{
    auto reservations = [&] {
        const std::string letters = mtartest::lettersOf(printer().exchanges());
        return std::count(letters.begin(), letters.end(), '=');
    };
    auto holder = [&] { return manager().GetDevice(QString("P"))->GetCurrentClientId().toStdString(); };
    for (const char* client : {"c1", "c2", "job"}) {
        ASSERT_EQ(pushRecord(ids::DeviceSlice_Mcl_Open, ids::SlicesDevices_Mcl_OpenObject{"P", client}), 0);
    }
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Claim, ids::SlicesDevices_Mcl_ClaimObject{"P", "c1", 0, 45}),
              0);
    EXPECT_TRUE(printer().state().montaro.reserved);
    const auto reserved = reservations();
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Claim, ids::SlicesDevices_Mcl_ClaimObject{"P", "c2", 0, 45}),
              1);
    EXPECT_EQ(reservations(), reserved) << "nothing sent while c1 holds the printer";
    EXPECT_EQ(holder(), "c1");

    // A binary request of the holder and its answer: the system record.
    const std::string request = mtartest::header('Y', 0);
    ids::SlicesDevices_Mcl_SendObject send;
    send.printerName = "P";
    send.clientId = "c1";
    send.action = nuvcore::type::DeviceComSessionAction::DCSA_SEND;
    send.data = reinterpret_cast<const unsigned char*>(request.data());
    send.dataLength = static_cast<std::uint32_t>(request.size());
    ASSERT_EQ(pushRecord(ids::DeviceSlice_Mcl_Send, send), 0);
    const auto* answer = Poco::AnyCast<ids::SlicesDevices_Mcl_AnswerFromSendObject*>(out);
    ASSERT_EQ(answer->length, 6u + 52u);
    EXPECT_EQ(std::string(answer->data, 2), request.substr(0, 2));

    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Claim, ids::SlicesDevices_Mcl_ClaimObject{"P", "job", 2, 180}),
              0);
    EXPECT_EQ(holder(), "job");
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Release, ids::SlicesDevices_Mcl_BaseObject{"P", "c1"}), 1);
    EXPECT_EQ(pushRecord(ids::DeviceSlice_Mcl_Release, ids::SlicesDevices_Mcl_BaseObject{"P", "job"}), 0);
    EXPECT_FALSE(printer().state().montaro.reserved);
    EXPECT_EQ(holder(), "");
}

} // namespace
