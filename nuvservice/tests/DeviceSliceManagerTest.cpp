// The Device slice manager's slots, look-ups, managed wishes and stored
// ribbon types, on a bus with stand-ins of the Devices and Resource slices.

#include "DeviceSliceFixture.h"
#include "slice/device/SupervisionRecord.h"

#include <nuvara/utils/ribbons/Ribbon.h>
#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include <nuvemu/Emulator.h>
#include <nuvtest/Poll.h>

#include <atomic>
#include <thread>

namespace {

using devicetest::DeviceSliceTest;
using nuvcore::type::UnexpectedEventEnum;
using slice::device::NUVARA_ESV_MANAGED;
using slice::device::NUVARA_ESV_OFFLINE;
namespace helper = interslice::com::helper;

class DeviceSliceManagerTest : public DeviceSliceTest
{
public:
    void SetUp() override { ASSERT_EQ(startSlice(), 0); }

    // The payload of the resource stored under the id, or "(none)".
    std::string stored(const std::string& resourceId)
    {
        nuvcore::slice::SlicesResource_BaseObject request;
        request.resourceId = resourceId;
        nuvcore::Bundle* bundle = nullptr;
        if (helper::ResourceRead(&registry_, devices_.get(), &request, &bundle) != 0 || bundle == nullptr) {
            return "(none)";
        }
        std::string text(reinterpret_cast<const char*>(bundle->getBuffer()), bundle->getSize());
        EXPECT_EQ(bundle->getType(), nuvcore::Bundle::RESOURCE_DATA);
        delete bundle;
        return text;
    }
    // Stores a raw payload under the id, as an earlier run would have.
    void store(const std::string& resourceId, const std::string& payload)
    {
        std::stringstream text(payload);
        nuvcore::BufferBundleEncoder encoder(false);
        ASSERT_TRUE(encoder.digest(nuvcore::BufferBundleEncoder::RESOURCE_DATA, &text));
        nuvcore::slice::SlicesResource_WriteObject write;
        write.resourceId = resourceId;
        write.isResourceIdDefined = true;
        write.isUpdateAllowed = true;
        write.bundle =
            new nuvcore::Bundle(encoder.buffer, encoder.size, nuvcore::Bundle::Destructibility::Owned);
        std::string id;
        ASSERT_EQ(helper::ResourceWrite(&registry_, devices_.get(), &write, &id), 0);
    }
};

TEST_F(DeviceSliceManagerTest, InitializeRegistersBothObservers)
{
    EXPECT_EQ(devices_->calls(), std::vector<std::string>{"12 text:DeviceSlice.Notify"});
    EXPECT_EQ(print_->calls(), std::vector<std::string>{"41 text:DeviceSlice.UpdateState"});
    EXPECT_EQ(provider_.GetItem("DeviceSliceManager"), static_cast<void*>(&manager()));
    EXPECT_NE(manager().GetDevicesObserver(), nullptr);
    EXPECT_NE(manager().GetPrintObserver(), nullptr);
}

TEST_F(DeviceSliceManagerTest, AddUpdateRemoveFollowTheDevicesSlice)
{
    manager().AddDevice("P", false);
    auto printer = manager().GetDevice(QString("P"));
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(manager().GetDevice(std::string("P")), printer);
    EXPECT_FALSE(manager().IsManaged(QString("P")));
    EXPECT_EQ(printer->GetRibbonType(), -1) << "nothing was stored for P";
    EXPECT_EQ(stored("RIBBON_TYPE_ID_P-ID"), "-1") << "the manager stores what it was given";

    // A second NewDevice changes nothing; UpdateDevice does.
    manager().UpdateDevice("P", false, "Front desk");
    manager().AddDevice("P", true);
    EXPECT_EQ(manager().GetDevice(QString("P")), printer);
    EXPECT_FALSE(manager().IsManaged(QString("P")));
    EXPECT_EQ(printer->GetDisplayName(), "Front desk");
    manager().UpdateDevice("P", true, "Back office");
    EXPECT_TRUE(manager().IsManaged(QString("P")));
    EXPECT_EQ(printer->GetDisplayName(), "Back office");

    // Unknown printers are neither created nor changed.
    manager().UpdateDevice("Q", true, "x");
    manager().RemoveDevice("Q");
    manager().SetUnexpectedEvent("Q", UnexpectedEventEnum::INTERNALERROR, true);
    EXPECT_EQ(manager().GetDevice(QString("Q")), nullptr);
    EXPECT_FALSE(manager().IsManaged(QString("Q")));
    EXPECT_FALSE(manager().SetManaged(QString("Q"), true));

    // A printer without a URI stays unknown.
    manager().AddDevice("NoUri", true);
    EXPECT_EQ(manager().GetDevice(QString("NoUri")), nullptr);

    manager().RemoveDevice("P");
    EXPECT_EQ(manager().GetDevice(QString("P")), nullptr);
    EXPECT_TRUE(manager().GetDevices().isEmpty());
    EXPECT_EQ(printer->GetName(), "P") << "the caller's share outlives the removal";
}

TEST_F(DeviceSliceManagerTest, NamesAscendByCharacterCode)
{
    for (const char* name : {"a", "Q", "B", "P"}) {
        manager().AddDevice(name, false);
    }
    EXPECT_EQ(manager().GetDevices(), QStringList({"B", "P", "Q", "a"}));
}

TEST_F(DeviceSliceManagerTest, SetManagedPersistsTheWishOfAKnownPrinter)
{
    manager().AddDevice("P", false);
    EXPECT_TRUE(manager().SetManaged(std::string("P"), true));
    EXPECT_TRUE(manager().IsManaged(std::string("P")));
    EXPECT_TRUE(manager().SetManaged(QString("P"), false));
    EXPECT_FALSE(manager().GetDevice(QString("P"))->ShouldBeManaged());
}

TEST_F(DeviceSliceManagerTest, UnexpectedEventsSwitchTheStateOfTheNamedPrinter)
{
    manager().AddDevice("P", true);
    setStatus("P", {NUVARA_ESV_MANAGED});
    auto printer = manager().GetDevice(QString("P"));
    std::string major, minor, raisedMajor, raisedMinor;
    printer->GetState(nullptr, nullptr, &major, &minor);
    manager().SetUnexpectedEvent("P", UnexpectedEventEnum::INTERNALERROR, true);
    printer->GetState(nullptr, nullptr, &raisedMajor, &raisedMinor);
    EXPECT_NE(raisedMajor + "/" + raisedMinor, major + "/" + minor);
    manager().SetUnexpectedEvent("P", UnexpectedEventEnum::INTERNALERROR, false);
    std::string clearedMajor, clearedMinor;
    printer->GetState(nullptr, nullptr, &clearedMajor, &clearedMinor);
    EXPECT_EQ(clearedMajor + "/" + clearedMinor, major + "/" + minor);
}

TEST_F(DeviceSliceManagerTest, RibbonTypeRoundTripsThroughTheResourceSlice)
{
    EXPECT_EQ(manager().WriteRibbonType("P", nuvara::Ribbon::SOKO), 0);
    EXPECT_EQ(stored("RIBBON_TYPE_ID_P-ID"), "12");
    EXPECT_EQ(manager().ReadRibbonType("P"), 12);
    EXPECT_EQ(manager().WriteRibbonType("P", nuvara::Ribbon::KO), 0) << "an existing type is replaced";
    EXPECT_EQ(manager().ReadRibbonType("P"), 1);
    const std::string write = resource_->calls().front();
    EXPECT_EQ(write.substr(0, 3), "60 ");

    // A printer the Devices slice does not know has no id: nothing is read or stored.
    EXPECT_EQ(manager().ReadRibbonType("a"), -1);
    EXPECT_EQ(manager().WriteRibbonType("a", 12), 1);

    // A manager reads the stored type when it is added.
    manager().AddDevice("P", false);
    EXPECT_EQ(manager().GetDevice(QString("P"))->GetRibbonType(), 1);
}

TEST_F(DeviceSliceManagerTest, StoredRibbonTypesThatAreNotRibbonsLoadTheDefault)
{
    struct Case
    {
        const char* payload;
        int answer;
        const char* logged;
    };
    const std::string parse =
        "[DeviceSliceManager::ReadRibbonType] Unable to parse previously stored ribbon type ! "
        "Default ribbon type will be loaded instead !";
    const std::vector<Case> cases = {
        {"12", 12, nullptr},
        {" +12 and more", 12, nullptr},
        {"abc", -1, parse.c_str()},
        {"99999999999", -1, parse.c_str()},
        {"999", -1,
         "[DeviceSliceManager::ReadRibbonType] Invalid ribbon type `999` ! Default ribbon type will be "
         "loaded "
         "instead !"},
        // What the manager stores for a printer whose ribbon is not known: no
        // type, and no error.
        {"-1", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        log_.clear();
        store("RIBBON_TYPE_ID_Q-ID", c.payload);
        EXPECT_EQ(manager().ReadRibbonType("Q"), c.answer);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log_.loggedContaining(c.logged)) << log_.text();
        } else {
            EXPECT_FALSE(log_.loggedContaining("[DeviceSliceManager::ReadRibbonType]")) << log_.text();
        }
    }
}

TEST_F(DeviceSliceManagerTest, AManagerInUseOutlivesItsRemoval)
{
    withThread_ = true;
    manager().AddDevice("P", false);
    std::atomic<bool> removed{false};
    std::atomic<int> rounds{0};
    std::thread user([&] {
        auto printer = manager().GetDevice(QString("P"));
        ASSERT_NE(printer, nullptr);
        // Exchanges go on across the removal and after it.
        while (!removed || rounds < 3) {
            printer->Open(QString("user"));
            printer->GetHardwareStatus();
            printer->GetInfos();
            ++rounds;
        }
        EXPECT_EQ(printer->GetName(), "P");
    });
    ASSERT_TRUE(nuvtest::pollUntil([&] { return rounds > 0; }));
    manager().RemoveDevice("P");
    removed = true;
    user.join();
    EXPECT_EQ(manager().GetDevice(QString("P")), nullptr);
}

// At the service's end every printer's stop runs at once: one printer slow
// to answer its stop does not hold back the others' (one after another, a
// few printers took the service past the time its service manager waits).
// B, the first in the slice's order, answers its stop only once P's came
// (or after 10 s, far more than the service's end waits for a stop's
// answer: one after another, B's stop goes unanswered and its supervision
// record stays).
TEST_F(DeviceSliceManagerTest, TheServicesEndStopsEveryPrinterAtOnce)
{
    withThread_ = true;
    nuvemu::Emulator slow;
    nuvara::Device first = record();
    first.setId("B");
    first.setName("B");
    first.setUri(slow.uri());
    records_["B"] = first;
    manager().AddDevice("B", true);
    manager().AddDevice("P", true);
    for (const char* name : {"B", "P"}) {
        ASSERT_TRUE(nuvtest::pollUntil([&] { return manager().GetDevice(QString(name))->IsManaged(); }))
            << name;
    }
    ASSERT_EQ(manager().GetDevices(), QStringList({"B", "P"}));

    const auto isStop = [](const nuvemu::Exchange& exchange) {
        return exchange.received.find("Psmgr;0") != std::string::npos;
    };
    std::atomic<bool> otherStopped{false};
    std::atomic<bool> held{false};
    std::atomic<bool> otherCameWhileHeld{false};
    printer().setObserver([&](const nuvemu::Exchange& exchange, const nuvemu::PrinterState&) {
        if (isStop(exchange))
            otherStopped = true;
    });
    slow.printer().setObserver([&](const nuvemu::Exchange& exchange, const nuvemu::PrinterState&) {
        if (!isStop(exchange) || held.exchange(true))
            return;
        otherCameWhileHeld =
            nuvtest::pollUntil([&] { return otherStopped.load(); }, std::chrono::seconds(10));
    });
    bus_.RemoveItem("DeviceSlice");
    device_.reset();
    printer().setObserver(nullptr);
    slow.printer().setObserver(nullptr);
    EXPECT_TRUE(held);
    EXPECT_TRUE(otherCameWhileHeld) << "P's stop waited for B's";
    // Both stops answered in time: each printer's supervision record went.
    EXPECT_FALSE(slice::device::SupervisionRecord::Has("B"));
    EXPECT_FALSE(slice::device::SupervisionRecord::Has("P"));
}

} // namespace
