// The checkpoint actions every family shares, run through the factory
// against the emulator: claim and release, cancel and keep-awake, the
// information refreshes and the ribbon rules.

#include "ActionBus.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceCancelJobActionHandler.h"

#include <gtest/gtest.h>

namespace {

using monitortest::ActionBus;
using monitortest::bytes;
using monitortest::StatusMap;
using monitortest::text;
using nuvcore::type::DeviceTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum;
using Calls = std::vector<std::string>;
namespace cp = nuvprint::job::monitor::checkpoint;

using ClaimReleaseTest = ActionBus;

TEST_F(ClaimReleaseTest, StandardStartJobClaimsWithoutPrinterCommandThenRefreshesTheRibbon)
{
    const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_POST_STARTJOB, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(deviceCalls(), (Calls{"open P $INTCLID_PJLM_1", "claim P $INTCLID_PJLM_1 2 180",
                                    "infcol P $INTCLID_PJLM_1 7 1", "infcol P $INTCLID_PJLM_1 6 1"}));
    EXPECT_EQ(printer.exchangeCount(), 0u);
    EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(ClaimReleaseTest, MontaroReserveAnsweredWrongIsUndoneAndRepeatedAfterAPause)
{
    montaro();
    printer.update(
        [](nuvemu::PrinterState& s) { s.montaro.replies['='] = std::string("\x1C=\0\0\0\x01\x01", 7); });
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_POST_STARTJOB, true);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(output.repeat);
    EXPECT_EQ(deviceCalls(),
              (Calls{"open P $INTCLID_PJLM_1", "claim P $INTCLID_PJLM_1 2 180", "send P $INTCLID_PJLM_1",
                     "release P $INTCLID_PJLM_1", "close P $INTCLID_PJLM_1"}));
    // The reserve alone went out: error management did not begin.
    ASSERT_EQ(device.sent.size(), 1u);
    EXPECT_EQ(device.sent[0], cp::CstMontaroPrintReserveCmd);
    EXPECT_EQ(device.timeouts[0], 5000u);
    EXPECT_EQ(clock.pauses(), (std::vector<nuvcore::Clock::duration>{std::chrono::milliseconds(500)}));
}

TEST_F(ClaimReleaseTest, MontaroClaimReservesThePrinter)
{
    montaro();
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_CLAIM_DEVICE, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_TRUE(printer.state().montaro.reserved);
    EXPECT_EQ(clock.sleeps(), 0);
}

TEST_F(ClaimReleaseTest, RefusedStepsUndoWhatWasDone)
{
    struct Case
    {
        const char* name;
        DeviceTypeEnum family;
        int refusedMethod;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {"open refused", DeviceTypeEnum::DT_NUVARA, 21, {"open P $INTCLID_PJLM_1"}},
        {"claim refused",
         DeviceTypeEnum::DT_NUVARA,
         23,
         {"open P $INTCLID_PJLM_1", "claim P $INTCLID_PJLM_1 2 180", "close P $INTCLID_PJLM_1"}},
        // A trivial printer has no print reserve: its claim is undone every time.
        {"trivial family",
         DeviceTypeEnum::DT_TRIVIAL,
         0,
         {"open P $INTCLID_PJLM_1", "claim P $INTCLID_PJLM_1 2 180", "release P $INTCLID_PJLM_1",
          "close P $INTCLID_PJLM_1"}},
    };
    for (const Case& c : cases) {
        device.calls.clear();
        device.answers.clear();
        if (c.refusedMethod != 0)
            device.answers[c.refusedMethod] = 1;
        const auto output = run(c.family, PJCAT_CLAIM_DEVICE, true);
        EXPECT_TRUE(output.handled) << c.name;
        EXPECT_TRUE(output.repeat) << c.name;
        EXPECT_EQ(deviceCalls(), c.calls) << c.name;
    }
}

TEST_F(ClaimReleaseTest, ClaimWithoutCheckpointDataOpensNothing)
{
    cp::CheckpointActionContext c = context();
    c.checkpointData = nullptr;
    const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_CLAIM_DEVICE, true, c, nullptr);
    EXPECT_TRUE(output.repeat);
    EXPECT_TRUE(deviceCalls().empty());
}

TEST_F(ClaimReleaseTest, MontaroReleaseOrder)
{
    montaro();
    printer.update([](nuvemu::PrinterState& s) { s.montaro.reserved = true; });
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_RELEASE_DEVICE, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(deviceCalls(), (Calls{"send P $INTCLID_PJLM_1", "send P $INTCLID_PJLM_1",
                                    "release P $INTCLID_PJLM_1", "close P $INTCLID_PJLM_1"}));
    ASSERT_EQ(device.sent.size(), 2u);
    EXPECT_EQ(device.sent[0], bytes({0x1C, 0x3D, 0x00, 0x00, 0x00, 0x01, 0x02}));
    EXPECT_EQ(device.sent[1], text("\x1BPcla;0\r"));
    EXPECT_EQ(device.timeouts, (std::vector<unsigned int>{5000, 300000}));
    EXPECT_FALSE(printer.state().montaro.reserved);
}

TEST_F(ClaimReleaseTest, StandardEndJobRefreshesThenReleasesWithTheHardwareClaimOnly)
{
    const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_POST_ENDJOB, false);
    EXPECT_TRUE(output.handled);
    EXPECT_EQ(deviceCalls(),
              (Calls{"infcol P $INTCLID_PJLM_1 7 1", "infcol P $INTCLID_PJLM_1 8 1", "send P $INTCLID_PJLM_1",
                     "release P $INTCLID_PJLM_1", "close P $INTCLID_PJLM_1"}));
    EXPECT_EQ(printer.commands(), (Calls{"Pcla;0"}));
}

TEST_F(ClaimReleaseTest, ReleaseRefusedEverywhereStillReportsHandled)
{
    montaro();
    for (int method : {22, 24, 25})
        device.answers[method] = 1;
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_RELEASE_DEVICE, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(deviceCalls().size(), 4u);
}

using CancelKeepAwakeTest = ActionBus;

TEST_F(CancelKeepAwakeTest, CancelSendsTheFamilysCommand)
{
    const auto standard = run(DeviceTypeEnum::DT_NUVARA, PJCAT_CANCEL_JOB, true);
    EXPECT_TRUE(standard.handled);
    EXPECT_EQ(printer.commands(), (Calls{"Scs"}));
    montaro();
    const auto montaroOutput = run(DeviceTypeEnum::DT_MONTARO, PJCAT_CANCEL_JOB, true);
    EXPECT_TRUE(montaroOutput.handled);
    ASSERT_EQ(device.sent.size(), 2u);
    EXPECT_EQ(device.sent[1], cp::CstMontaroCancelJobCmd);
    EXPECT_EQ(device.timeouts, (std::vector<unsigned int>{30000, 5000}));
    EXPECT_EQ(printer.state().montaro.passThrough, (Calls{"@2,1."}));
    // Other families send nothing and still report the job handled.
    const auto trivial = run(DeviceTypeEnum::DT_TRIVIAL, PJCAT_CANCEL_JOB, true);
    EXPECT_TRUE(trivial.handled);
    EXPECT_EQ(device.sent.size(), 2u);
}

TEST_F(CancelKeepAwakeTest, CancelRefusedIsHandledAndAWrongTriggerOnlyPassesOn)
{
    device.answers[25] = 33;
    const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_CANCEL_JOB, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    device.answers.clear();
    device.sent.clear();

    auto* next =
        new cp::common::DeviceCancelJobActionHandler(DeviceTypeEnum::DT_NUVARA, PJCAHTT_ALWAYS, nullptr);
    cp::common::DeviceCancelJobActionHandler head(DeviceTypeEnum::DT_NUVARA, PJCAHTT_ON_PASS, next);
    cp::CheckpointActionHandlerOutput out;
    auto c = context();
    head.Handle(false, out, c, nullptr);
    EXPECT_EQ(device.sent.size(), 1u) << "only the next handler sent";
    EXPECT_TRUE(out.handled);
}

TEST_F(CancelKeepAwakeTest, KeepAwakeSendsAtTheNinthPollWhileReachable)
{
    StatusMap managed({{2, true}, {1, false}, {5, false}});
    cp::CheckpointActionHandlerOutput output;
    for (int poll = 1; poll <= 18; ++poll) {
        output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_KEEP_AWAKE, false, managed.get(), output);
        const bool sends = poll == 9 || poll == 18;
        EXPECT_EQ(output.count, sends ? 0 : poll % 9) << poll;
        EXPECT_EQ(output.handled, poll >= 9) << poll;
    }
    EXPECT_EQ(device.sent,
              (std::vector<monitortest::Bytes>{cp::CstNuvaraKeepAwakeCmd, cp::CstNuvaraKeepAwakeCmd}));
    EXPECT_EQ(device.timeouts, (std::vector<unsigned int>{3000, 3000}));
}

TEST_F(CancelKeepAwakeTest, KeepAwakeMissedWhileOfflineSendsOnceThePrinterIsBack)
{
    montaro();
    StatusMap managed({{2, true}});
    StatusMap offline({{2, true}, {5, true}});
    StatusMap unreadable({{2, true}, {1, true}});
    StatusMap unmanaged({{2, false}});
    cp::CheckpointActionHandlerOutput output;
    output.count = 8;
    for (cp::DeviceStatusMap* status :
         {offline.get(), unreadable.get(), unmanaged.get(), static_cast<cp::DeviceStatusMap*>(nullptr)})
        output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_KEEP_AWAKE, false, status, output);
    EXPECT_EQ(output.count, 12);
    EXPECT_TRUE(device.sent.empty());
    output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_KEEP_AWAKE, false, managed.get(), output);
    EXPECT_EQ(output.count, 0);
    EXPECT_TRUE(output.handled);
    EXPECT_EQ(device.sent, (std::vector<monitortest::Bytes>{bytes({0x1C, 0x53, 0x00, 0x00, 0x00, 0x16})}));
    EXPECT_EQ(device.timeouts, (std::vector<unsigned int>{5000}));
}

using RefreshTest = ActionBus;

TEST_F(RefreshTest, StandardBeforeCardPrintFailedRefreshesTheCoreOnly)
{
    const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_POST_BEFORECARDPRINT, false);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(deviceCalls(), (Calls{"infcol P $INTCLID_PJLM_1 6 1"}));
}

TEST_F(RefreshTest, TrivialFamilyAndMissingClientIdRefreshNothing)
{
    for (auto action :
         {PJCAT_REFRESH_RIBBON_CORE_INFO, PJCAT_REFRESH_RIBBON_PROGRESS_INFO, PJCAT_REFRESH_CLEANING_INFO}) {
        const auto output = run(DeviceTypeEnum::DT_TRIVIAL, action, true);
        EXPECT_TRUE(output.handled);
        EXPECT_FALSE(output.repeat);
    }
    data.clear();
    const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_REFRESH_RIBBON_CORE_INFO, true);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(deviceCalls().empty());
}

TEST_F(RefreshTest, RibbonRulesAreAskedForAndTheRefusalIgnored)
{
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_APPLY_RIBBON_SETTINGS_RULES, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(deviceCalls(), (Calls{"rules P"}));
}

TEST_F(RefreshTest, MontaroWaitsWhileTheMechanismIsBusy)
{
    montaro();
    for (auto [action, collection] :
         {std::pair{PJCAT_REFRESH_RIBBON_CORE_INFO, 12}, std::pair{PJCAT_REFRESH_RIBBON_PROGRESS_INFO, 13}}) {
        device.calls.clear();
        device.statusReads = 0;
        device.beforeStatusGet = [this](int read) {
            printer.update([read](nuvemu::PrinterState& s) { s.montaro.setState(207, read <= 3); });
        };
        const int sleepsBefore = clock.sleeps();
        const auto output = run(DeviceTypeEnum::DT_MONTARO, action, true);
        EXPECT_TRUE(output.handled);
        EXPECT_EQ(device.statusReads, 4);
        EXPECT_EQ(clock.sleeps() - sleepsBefore, 3);
        EXPECT_EQ(deviceCalls().back(), "infcol P $INTCLID_PJLM_1 " + std::to_string(collection) + " 1");
    }
}

TEST_F(RefreshTest, MontaroGivesUpOnAMechanismBusyForAMinute)
{
    montaro();
    printer.update([](nuvemu::PrinterState& s) { s.montaro.setState(207, true); });
    const auto start = clock.time();
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_REFRESH_RIBBON_CORE_INFO, true);
    EXPECT_TRUE(output.handled);
    EXPECT_EQ(clock.time() - start, std::chrono::seconds(60));
    EXPECT_EQ(device.statusReads, 601);
    EXPECT_EQ(deviceCalls().back(), "status P");
}

TEST_F(RefreshTest, MontaroWithoutStatusRefreshesNothing)
{
    montaro();
    device.answers[31] = 41;
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_REFRESH_RIBBON_PROGRESS_INFO, true);
    EXPECT_TRUE(output.handled);
    EXPECT_EQ(deviceCalls(), (Calls{"status P"}));
    EXPECT_EQ(clock.sleeps(), 0);
}

} // namespace
