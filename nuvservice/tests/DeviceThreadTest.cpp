// The device thread's polling and management tasks against the printer emulator.

#include "DeviceSupportTest.h"
#include "MtarTestSupport.h"

#include "slice/device/DeviceStatus.h"
#include "slice/device/SupervisionRecord.h"
#include <nuvservice/slice/device/ExtendedStatusFlags.h>
#include <nuvservice/slice/device/MontaroStateBits.h>

#include "nuvemu/Fault.h"

#include <nuvtest/Poll.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using slice::device::DeviceManager;
namespace flags = slice::device;

const std::vector<std::string> kStartCommands = {"Ppcid;PC1;12", "Psmgr;2", "Scs"};
const std::vector<std::string> kStopCommands = {"Ppcid;0", "Psmgr;0", "Mc;+;500", "Mc;-;500"};

class DeviceThreadTest : public devicetest::EmulatedPrinter
{
public:
    // The printer's commands that belong to supervision, in order.
    std::vector<std::string> supervisionCommands()
    {
        std::vector<std::string> out;
        for (const std::string& command : printer().commands()) {
            if (command.rfind("Ppcid", 0) == 0 || command.rfind("Psmgr", 0) == 0 || command == "Scs" ||
                command.rfind("Mc;", 0) == 0) {
                out.push_back(command);
            }
        }
        return out;
    }
    int countOf(const std::string& command)
    {
        const auto all = printer().commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    bool statusHas(nuvara_esv_flag_e flag) const { return manager_->GetHardwareStatus().isOn(flag); }
    bool raised(int value) const
    {
        auto map = slice::device::DeviceStatus::GetCompatibilityMap(manager_->GetHardwareStatus());
        const bool on = map.at(static_cast<nuvcore::type::DeviceStatusEnum>(value))->IsRaised();
        for (auto& entry : map) {
            delete entry.second;
        }
        return on;
    }
    // Lets the thread go round `count` more polling cycles (its 250 ms pauses).
    void cycles(int count)
    {
        const int wanted = cyclePauses() + count;
        ASSERT_TRUE(nuvtest::pollUntil([&] { return cyclePauses() >= wanted; }));
    }
    int cyclePauses() const
    {
        const auto all = clock_.pauses();
        return static_cast<int>(std::count(all.begin(), all.end(), std::chrono::milliseconds(250)));
    }
    // Managed, with the checks that follow the start (infos, ribbon) done.
    void startManaged()
    {
        manager_ = makeManager(true);
        ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGED); }));
        cycles(3);
    }

    std::unique_ptr<DeviceManager> manager_;
};

TEST_F(DeviceThreadTest, ManagementSendsItsCommandsInOrderThenReadsInfosOnce)
{
    startManaged();
    EXPECT_TRUE(statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE));
    EXPECT_FALSE(statusHas(flags::NUVARA_ESV_MANAGEMENT_INIT));
    cycles(10);
    EXPECT_EQ(supervisionCommands(), kStartCommands);
    // Each command framed on its own.
    for (const std::string& command : kStartCommands) {
        const std::string framed = "\x1B" + command + "\r";
        const auto exchanges = printer().exchanges();
        EXPECT_TRUE(std::any_of(exchanges.begin(), exchanges.end(), [&](const nuvemu::Exchange& e) {
            return e.received.find(framed) != std::string::npos;
        })) << command;
    }
    EXPECT_TRUE(printer().state().status.inf & 0x00400000u); // the printer reports its supervisor
    const int infoReads = countOf("Rsn");
    EXPECT_GE(infoReads, 1);
    cycles(10);
    EXPECT_EQ(countOf("Rsn"), infoReads);
    EXPECT_EQ(countOf("Psmgr;2"), 1);
    EXPECT_TRUE(manager_->IsManaged());
}

TEST_F(DeviceThreadTest, RefusedSupervisionModeSendsTheRecoveryAndRetries)
{
    printer().setReply("Psmgr;2", "ERR");
    manager_ = makeManager(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Psmgr;2") >= 2; }));
    const std::vector<std::string> sent = supervisionCommands();
    const std::vector<std::string> firstTry = {"Ppcid;PC1;12", "Psmgr;2", "Ppcid;0"};
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3), firstTry);
    EXPECT_EQ(sent[3], "Ppcid;PC1;12");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Scs"), 0);
    EXPECT_FALSE(manager_->IsManaged());
    EXPECT_TRUE(log_.loggedContaining("[StartManagingTask::Run] Error sending cmd `Psmgr;2`!"));
    EXPECT_TRUE(log_.loggedContaining("[StartManagingTask::Run] cmdOnError return size=`2`, reply=`OK`"));
}

TEST_F(DeviceThreadTest, APrinterLockedByAnotherServiceGetsNothing)
{
    ASSERT_TRUE(printer().raiseFlag("INF_PCSVC_LOCKED"));
    manager_ = makeManager(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE); }));
    cycles(5);
    manager_.reset();
    EXPECT_TRUE(supervisionCommands().empty());
}

// The service records the printers it supervises until their release; a
// lock that its record shows is its own from an earlier run, released and
// taken again.
TEST_F(DeviceThreadTest, TheRecordFollowsTheLockAndARecordedLockIsTakenBack)
{
    startManaged();
    EXPECT_TRUE(slice::device::SupervisionRecord::Has(kName));
    manager_.reset();
    EXPECT_FALSE(slice::device::SupervisionRecord::Has(kName));

    ASSERT_TRUE(slice::device::SupervisionRecord::Write(kName));
    ASSERT_TRUE(printer().raiseFlag("INF_PCSVC_LOCKED"));
    startManaged();
    EXPECT_TRUE(manager_->IsManaged());
    std::vector<std::string> expected = kStartCommands;
    expected.insert(expected.end(), kStopCommands.begin(), kStopCommands.end());
    expected.insert(expected.end(), kStopCommands.begin(), kStopCommands.end());
    expected.insert(expected.end(), kStartCommands.begin(), kStartCommands.end());
    EXPECT_EQ(supervisionCommands(), expected);
    EXPECT_TRUE(slice::device::SupervisionRecord::Has(kName));
}

// At the service's end a client of the service that still holds the
// printer loses its session: the stop releases the printer at once.
TEST_F(DeviceThreadTest, TheLastStopOfTheServiceTakesThePrinterFromItsOwnClient)
{
    startManaged();
    ASSERT_TRUE(manager_->Open(QString("client")));
    ASSERT_TRUE(manager_->Claim(QString("client"), 0, 45));
    manager_->SetEndsWithService();
    manager_.reset();
    EXPECT_EQ(countOf("Psmgr;0"), 1);
    EXPECT_FALSE(printer().state().status.inf & 0x00400000u);
    EXPECT_FALSE(slice::device::SupervisionRecord::Has(kName));
}

TEST_F(DeviceThreadTest, StoppingSendsTheFourStopCommandsInOneExchange)
{
    startManaged();
    manager_.reset();
    int stops = 0;
    for (const nuvemu::Exchange& exchange : printer().exchanges()) {
        if (exchange.commands() == kStopCommands) {
            ++stops;
            EXPECT_NE(exchange.received.find("\x1BPpcid;0\r\x1BPsmgr;0\r\x1BMc;+;500\r\x1BMc;-;500\r"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(countOf("Psmgr;0"), 1);
    EXPECT_FALSE(printer().state().status.inf & 0x00400000u);
}

TEST_F(DeviceThreadTest, TheWishToBeManagedStopsAndResumesManagement)
{
    startManaged();
    manager_->SetShouldBeManaged(false);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !statusHas(flags::NUVARA_ESV_MANAGED); }));
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Psmgr;0") == 1; }));
    EXPECT_TRUE(statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE));
    // Wanted again: management is pending and taken up once more.
    manager_->SetShouldBeManaged(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGED); }));
    EXPECT_EQ(countOf("Psmgr;2"), 2);
    manager_->SetShouldBeManaged(false);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !statusHas(flags::NUVARA_ESV_MANAGED); }));
    manager_.reset();
    EXPECT_EQ(countOf("Psmgr;0"), 2); // nothing more when the thread stops
}

TEST_F(DeviceThreadTest, SilenceRaisesOfflineUntilThePrinterAnswers)
{
    startManaged();
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(5); }));
    EXPECT_FALSE(raised(7));
    EXPECT_FALSE(manager_->Open(QString("c1")));
    printer().clearFaults();
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !raised(5); }));
    EXPECT_TRUE(
        log_.loggedContaining("[P] Device is now online and should be managed. Initializing management..."));
}

TEST_F(DeviceThreadTest, SleepThenSilenceIsFullSleepUntilThePrinterAnswers)
{
    startManaged();
    ASSERT_TRUE(printer().raiseFlag("INF_SLEEP_MODE"));
    cycles(2); // the thread's own status read has seen it
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(7); }));
    printer().clearFaults();
    ASSERT_TRUE(printer().clearFlag("INF_SLEEP_MODE"));
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !raised(7) && !raised(5); }));
    EXPECT_TRUE(manager_->IsManaged());
}

// The lock the printer reports after an offline spell is this thread's own:
// management is taken up again, not given up as another service's.
TEST_F(DeviceThreadTest, AfterSilenceOurOwnLockKeepsThePrinterManaged)
{
    startManaged();
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(5); }));
    printer().clearFaults();
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Psmgr;2") == 2; }));
    ASSERT_TRUE(nuvtest::pollUntil([&] {
        return !statusHas(flags::NUVARA_ESV_MANAGEMENT_INIT) && !statusHas(flags::NUVARA_ESV_OFFLINE);
    }));
    EXPECT_TRUE(manager_->IsManaged());
    EXPECT_EQ(countOf("Ppcid;PC1;12"), 2);
}

// A printer of the Montaro family: its status comes from its own binary
// requests, and nothing of the text protocol's supervision reaches it.
class MontaroDeviceThreadTest : public DeviceThreadTest
{
public:
    MontaroDeviceThreadTest()
    {
        model_ = NUVARA_MODEL_MONTARO;
        mtartest::makeMontaro(emu_);
    }
    bool blockHas(int state) const
    {
        slice::device::MontaroStateBits::Block block{};
        manager_->GetHardwareStatus(&block);
        const auto& states = slice::device::MontaroStateBits::States();
        const auto bit =
            std::find_if(states.begin(), states.end(),
                         [&](const slice::device::MontaroStateBits::Bit& b) { return b.value == state; });
        return bit != states.end() && (block[bit->byte] & bit->mask) != 0;
    }
};

TEST_F(MontaroDeviceThreadTest, ManagedOnItsStatusBlockWithoutSupervisionCommands)
{
    printer().update([](nuvemu::PrinterState& s) {
        s.montaro.setState(204, true);
        s.montaro.setOption("Laminator", true);
    });
    startManaged();
    EXPECT_TRUE(statusHas(flags::NUVARA_ESV_MANAGEMENT_DONE));
    EXPECT_FALSE(statusHas(flags::NUVARA_ESV_OFFLINE));
    EXPECT_TRUE(manager_->GetHardwareStatus().isOn(NUVARA_CFG_FLIP)) << "the family's words are kept";
    EXPECT_TRUE(blockHas(204));
    EXPECT_TRUE(manager_->IsOptionPresent(QString("Laminator")));
    EXPECT_FALSE(manager_->IsOptionPresent(QString("ISOMagEncoder")));
    // Every cycle reads the block again.
    printer().update([](nuvemu::PrinterState& s) { s.montaro.setState(204, false); });
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !blockHas(204); }));
    // The information was read under a reservation of the printer's own, given back.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return manager_->GetInfos().serialNumber == "MT000042"; }));
    EXPECT_FALSE(printer().state().montaro.reserved);
    EXPECT_NE(mtartest::lettersOf(printer().exchanges()).find('='), std::string::npos);

    manager_->SetShouldBeManaged(false);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !statusHas(flags::NUVARA_ESV_MANAGED); }));
    manager_->SetShouldBeManaged(true);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return statusHas(flags::NUVARA_ESV_MANAGED); }));
    cycles(5);
    EXPECT_FALSE(statusHas(flags::NUVARA_ESV_MANAGEMENT_INIT)) << "no supervisor lock is awaited";
    manager_.reset();
    EXPECT_TRUE(supervisionCommands().empty());
    for (const nuvemu::Exchange& exchange : printer().exchanges()) {
        EXPECT_EQ(exchange.protocol, "montaro") << exchange.received;
    }
}

TEST_F(MontaroDeviceThreadTest, SilenceMarksItOfflineUntilItAnswers)
{
    startManaged();
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(nuvtest::pollUntil([&] { return raised(5); }));
    EXPECT_FALSE(manager_->Open(QString("c1")));
    printer().clearFaults();
    ASSERT_TRUE(nuvtest::pollUntil([&] { return !raised(5) && statusHas(flags::NUVARA_ESV_MANAGED); }));
    manager_.reset();
    EXPECT_TRUE(supervisionCommands().empty());
}

} // namespace
