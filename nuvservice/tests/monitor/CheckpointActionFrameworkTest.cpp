// The checkpoint action framework: the command constants, the factory's
// chains, the trigger and chain rule and the command exchange.

#include "MonitorBus.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointActionHandlerFactory.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace cp = nuvprint::job::monitor::checkpoint;
using cp::Action;
using cp::Chain;
using cp::CheckpointActionHandlerFactory;
using cp::Trigger;
using monitortest::Bytes;
using nuvcore::type::DeviceTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum;

TEST(CheckpointCommandConstants, BytesAsListed)
{
    const std::vector<std::pair<const cp::Command*, Bytes>> table = {
        {&cp::CstAnswerOk, {0x4F, 0x4B}},
        {&cp::CstNuvaraCancelJobCmd, {0x1B, 0x53, 0x63, 0x73, 0x0D}},
        {&cp::CstNuvaraKeepAwakeCmd, {0x1B, 0x52, 0x6F, 0x6B, 0x0D}},
        {&cp::CstNuvaraReadMechanicalErrorCmd, {0x1B, 0x52, 0x65, 0x63, 0x0D}},
        {&cp::CstNuvaraResetMechanicalErrorCmd, {0x1B, 0x50, 0x65, 0x63, 0x3B, 0x30, 0x0D}},
        {&cp::CstNuvaraRetryCmd, {0x1B, 0x53, 0x6C, 0x73, 0x0D}},
        {&cp::CstReleaseHwClaimCmd, {0x1B, 0x50, 0x63, 0x6C, 0x61, 0x3B, 0x30, 0x0D}},
        {&cp::CstMontaroNakAnswer, {0x1C, 0x15, 0x00, 0x00, 0x00, 0x00}},
        {&cp::CstMontaroCancelJobCmd,
         {0x1C, 0x50, 0x00, 0x00, 0x00, 0x06, 0x1B, 0x40, 0x32, 0x2C, 0x31, 0x2E}},
        {&cp::CstMontaroErrorRecoveryCmd, {0x1C, 0x50, 0x00, 0x00, 0x00, 0x02, 0x1B, 0x5A}},
        {&cp::CstMontaroKeepAwakeCmd, {0x1C, 0x53, 0x00, 0x00, 0x00, 0x16}},
        {&cp::CstMontaroPrintReserveCmd, {0x1C, 0x3D, 0x00, 0x00, 0x00, 0x01, 0x01}},
        {&cp::CstMontaroPrintReserveAnswer, {0x1C, 0x3D, 0x00, 0x00, 0x00, 0x01, 0x02}},
        {&cp::CstMontaroPrintReleaseCmd, {0x1C, 0x3D, 0x00, 0x00, 0x00, 0x01, 0x02}},
        {&cp::CstMontaroPrintReleaseAnswer, {0x1C, 0x3D, 0x00, 0x00, 0x00, 0x01, 0x01}},
        {&cp::CstMontaroQuitStandByWithErrorCmd,
         {0x1C, 0x50, 0x00, 0x00, 0x00, 0x07, 0x1B, 0x23, 0x32, 0x2C, 0x00, 0x00, 0x2E}},
        {&cp::CstMontaroCommandAck, {0x1C, 0x50, 0x00, 0x00, 0x00, 0x00}},
        {&cp::CstMontaroQuitStandByCmd, {0x1C, 0x50, 0x00, 0x00, 0x00, 0x04, 0x1B, 0x23, 0x30, 0x2E}},
        {&cp::CstMontaroLamRequestHead, {0x1C, 0x42}},
        {&cp::CstMontaroLamRequestAck, {0x1C, 0x42, 0x00, 0x00, 0x00, 0x00}},
        {&cp::CstMontaroLamReadAnswerCmd, {0x1C, 0x52, 0x00, 0x00, 0x00, 0x00}},
        {&cp::CstMontaroReadParams1Cmd, {0x1C, 0x68, 0x00, 0x00, 0x00, 0x00}},
        {&cp::CstMontaroReadParams2Cmd, {0x1C, 0x70, 0x00, 0x00, 0x00, 0x00}},
        {&cp::CstLamSetCardSideRCmd, {0x1B, 0x50, 0x73, 0x6F, 0x65, 0x63, 0x3B, 0x52, 0x0D}},
        {&cp::CstLamSetCardSideVCmd, {0x1B, 0x50, 0x73, 0x6F, 0x65, 0x63, 0x3B, 0x56, 0x0D}},
        {&cp::CstLamPreHeatCmd, {0x1B, 0x53, 0x63, 0x61, 0x72, 0x74, 0x0D}},
        {&cp::CstLamCancelJobCmd, {0x1B, 0x53, 0x63, 0x65, 0x0D}},
    };
    ASSERT_EQ(table.size(), 27u);
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(*table[i].first, table[i].second) << "entry " << i;
    // The texts of the text commands.
    EXPECT_EQ(
        std::string(cp::CstNuvaraResetMechanicalErrorCmd.begin(), cp::CstNuvaraResetMechanicalErrorCmd.end()),
        "\x1bPec;0\r");
    EXPECT_EQ(std::string(cp::CstLamPreHeatCmd.begin(), cp::CstLamPreHeatCmd.end()), "\x1bScart\r");
}

TEST(CheckpointActionEnums, NumbersAsListed)
{
    EXPECT_EQ(static_cast<int>(PJCAHTT_ON_PASS), 0);
    EXPECT_EQ(static_cast<int>(PJCAHTT_ON_FAIL), 1);
    EXPECT_EQ(static_cast<int>(PJCAHTT_ALWAYS), 2);
    const std::vector<std::pair<Action, int>> actions = {
        {PJCAT_POST_STARTJOB, 0},
        {PJCAT_POST_STARTJOB_WO_ERROR, 1},
        {PJCAT_POST_BEFORECARDPRINT, 5},
        {PJCAT_POST_ENDJOB, 16},
        {PJCAT_POST_ENDJOB_WO_ERROR, 17},
        {PJCAT_UE_NOTIFIED, 18},
        {PJCAT_UE_WAIT_ENDED, 19},
        {PJCAT_UE_EVALUATION, 20},
        {PJCAT_UE_PERIOD, 21},
        {PJCAT_UE_AUTO_RECOVERABLE, 22},
        {PJCAT_CLAIM_DEVICE, 23},
        {PJCAT_RELEASE_DEVICE, 24},
        {PJCAT_CANCEL_JOB, 25},
        {PJCAT_REFRESH_RIBBON_CORE_INFO, 26},
        {PJCAT_REFRESH_RIBBON_PROGRESS_INFO, 27},
        {PJCAT_REFRESH_CLEANING_INFO, 28},
        {PJCAT_APPLY_RIBBON_SETTINGS_RULES, 29},
        {PJCAT_KEEP_AWAKE, 30},
        {PJCAT_NUVARA_READ_MECHANICAL_ERROR, 31},
        {PJCAT_NUVARA_RESET_MECHANICAL_ERROR, 32},
        {PJCAT_NUVARA_RETRY, 33},
        {PJCAT_MONTARO_ERROR_RECOVERY, 34},
        {PJCAT_MONTARO_QUIT_STANDBY, 35},
        {PJCAT_MONTARO_QUIT_STANDBY_WITH_ERROR, 36},
        {PJCAT_MONTARO_LAM_CANCEL_JOB, 37},
        {PJCAT_MONTARO_LAM_SET_CARD_SIDE, 38},
        {PJCAT_MONTARO_LAM_PREHEAT, 39},
        {PJCAT_MONTARO_ERROR_MGT_BEGIN, 40},
        {PJCAT_MONTARO_ERROR_MGT_END, 41},
    };
    for (const auto& [action, value] : actions)
        EXPECT_EQ(static_cast<int>(action), value);
}

TEST(CheckpointActionHandlerFactoryTables, ChainsAsListed)
{
    const std::map<Action, Chain> standard = {
        {PJCAT_POST_STARTJOB,
         {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS},
          {PJCAT_REFRESH_RIBBON_PROGRESS_INFO, PJCAHTT_ON_PASS},
          {PJCAT_REFRESH_RIBBON_CORE_INFO, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_BEFORECARDPRINT,
         {{PJCAT_REFRESH_RIBBON_PROGRESS_INFO, PJCAHTT_ON_PASS},
          {PJCAT_REFRESH_RIBBON_CORE_INFO, PJCAHTT_ALWAYS}}},
        {PJCAT_POST_ENDJOB,
         {{PJCAT_REFRESH_RIBBON_PROGRESS_INFO, PJCAHTT_ALWAYS},
          {PJCAT_REFRESH_CLEANING_INFO, PJCAHTT_ALWAYS},
          {PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}}},
        {PJCAT_UE_NOTIFIED,
         {{PJCAT_NUVARA_READ_MECHANICAL_ERROR, PJCAHTT_ALWAYS}, {PJCAT_UE_AUTO_RECOVERABLE, PJCAHTT_ALWAYS}}},
        {PJCAT_UE_EVALUATION, {{PJCAT_UE_PERIOD, PJCAHTT_ALWAYS}}},
    };
    EXPECT_EQ(CheckpointActionHandlerFactory::standardChains(), standard);
    const Chain claimAndBegin = {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS},
                                 {PJCAT_MONTARO_ERROR_MGT_BEGIN, PJCAHTT_ON_PASS}};
    const Chain endAndRelease = {{PJCAT_MONTARO_ERROR_MGT_END, PJCAHTT_ALWAYS},
                                 {PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}};
    const std::map<Action, Chain> withLaminator = {
        {PJCAT_POST_STARTJOB, claimAndBegin},
        {PJCAT_POST_STARTJOB_WO_ERROR, claimAndBegin},
        {PJCAT_POST_BEFORECARDPRINT, {{PJCAT_MONTARO_LAM_PREHEAT, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_ENDJOB, endAndRelease},
        {PJCAT_POST_ENDJOB_WO_ERROR, endAndRelease},
    };
    const std::map<Action, Chain> withoutLaminator = {
        {PJCAT_POST_STARTJOB, claimAndBegin},
        {PJCAT_POST_STARTJOB_WO_ERROR, {{PJCAT_CLAIM_DEVICE, PJCAHTT_ON_PASS}}},
        {PJCAT_POST_ENDJOB, endAndRelease},
        {PJCAT_POST_ENDJOB_WO_ERROR, {{PJCAT_RELEASE_DEVICE, PJCAHTT_ALWAYS}}},
    };
    EXPECT_EQ(CheckpointActionHandlerFactory::montaroChains(true), withLaminator);
    EXPECT_EQ(CheckpointActionHandlerFactory::montaroChains(false), withoutLaminator);
}

// A handler that records its class, trigger and device type, and each run.
std::vector<std::string>* runs = nullptr;

class RecordingHandler : public cp::AbstractCommonCheckpointActionHandler
{
public:
    RecordingHandler(int cls, DeviceTypeEnum type, Trigger trigger, cp::ICheckpointActionHandler* next)
        : AbstractCommonCheckpointActionHandler(type, trigger, next), cls(cls)
    {
    }
    int cls;
    bool endChain = false;

protected:
    bool act(bool, cp::CheckpointActionHandlerOutput& output, cp::CheckpointActionContext&,
             cp::DeviceStatusMap*) override
    {
        if (runs != nullptr)
            runs->push_back(std::to_string(cls));
        output.handled = true;
        return !endChain;
    }
};

template <int N>
cp::ICheckpointActionHandler* makeRecording(DeviceTypeEnum type, Trigger trigger,
                                            cp::ICheckpointActionHandler* next)
{
    return new RecordingHandler(N, type, trigger, next);
}

template <int... N>
cp::HandlerMakers recordingMakers(std::integer_sequence<int, N...>)
{
    cp::HandlerMakers makers;
    ((makers.make[static_cast<std::size_t>(N + 21)] = &makeRecording<N + 21>), ...);
    return makers;
}

// The chain as (class, trigger) pairs, head first.
Chain describe(cp::ICheckpointActionHandler* head)
{
    Chain chain;
    for (auto* h = dynamic_cast<RecordingHandler*>(head); h != nullptr;
         h = dynamic_cast<RecordingHandler*>(h->next()))
        chain.push_back({static_cast<Action>(h->cls), h->trigger()});
    return chain;
}

class CheckpointActionHandlerFactoryTest : public testing::Test
{
protected:
    cp::ICheckpointActionHandler* build(int type, int action, Trigger trigger = PJCAHTT_ALWAYS)
    {
        return CheckpointActionHandlerFactory::Build(static_cast<DeviceTypeEnum>(type),
                                                     static_cast<Action>(action), trigger, &printer,
                                                     &bus.caller, &bus.provider, nullptr, makers);
    }

    monitortest::MonitorBus bus;
    std::string printer = "printer";
    cp::HandlerMakers makers = recordingMakers(std::make_integer_sequence<int, 21>{});
};

TEST_F(CheckpointActionHandlerFactoryTest, FamiliesGetTheirChains)
{
    std::unique_ptr<cp::ICheckpointActionHandler> claim(build(1, 23));
    EXPECT_EQ(describe(claim.get()), (Chain{{PJCAT_CLAIM_DEVICE, PJCAHTT_ALWAYS}}));
    EXPECT_EQ(dynamic_cast<RecordingHandler*>(claim.get())->deviceType(), DeviceTypeEnum::DT_TRIVIAL);
    for (int action = 0; action <= 45; ++action) {
        std::unique_ptr<cp::ICheckpointActionHandler> trivial(build(1, action));
        EXPECT_EQ(trivial != nullptr, action >= 21 && action <= 30) << action;
        std::unique_ptr<cp::ICheckpointActionHandler> standard(build(2, action, PJCAHTT_ON_FAIL));
        Chain expected;
        if (action >= 21 && action <= 33)
            expected = {{static_cast<Action>(action), PJCAHTT_ON_FAIL}};
        auto found = CheckpointActionHandlerFactory::standardChains().find(static_cast<Action>(action));
        if (found != CheckpointActionHandlerFactory::standardChains().end())
            expected = found->second;
        EXPECT_EQ(describe(standard.get()), expected) << action;
    }
    for (bool laminator : {false, true}) {
        bus.slice.optionPresent = laminator;
        for (int action = 0; action <= 45; ++action) {
            bus.slice.options.clear();
            std::unique_ptr<cp::ICheckpointActionHandler> montaro(build(3, action, PJCAHTT_ON_PASS));
            Chain expected;
            bool asks = !(action >= 21 && action <= 30) && !(action >= 34 && action <= 41);
            if ((action >= 21 && action <= 30) || (action >= 34 && action <= 41))
                expected = {{static_cast<Action>(action), PJCAHTT_ON_PASS}};
            const auto& chains = CheckpointActionHandlerFactory::montaroChains(laminator);
            auto found = chains.find(static_cast<Action>(action));
            if (found != chains.end())
                expected = found->second;
            EXPECT_EQ(describe(montaro.get()), expected) << action << " laminator " << laminator;
            EXPECT_EQ(bus.slice.options,
                      asks ? std::vector<std::string>{"Laminator"} : std::vector<std::string>{})
                << action;
        }
    }
    EXPECT_EQ(build(0, 0), nullptr);
    EXPECT_EQ(build(2, 34), nullptr);
    EXPECT_EQ(build(3, 31), nullptr);
}

TEST_F(CheckpointActionHandlerFactoryTest, MissingPartsGiveNoChain)
{
    EXPECT_EQ(CheckpointActionHandlerFactory::Build(DeviceTypeEnum::DT_NUVARA, PJCAT_CLAIM_DEVICE,
                                                    PJCAHTT_ALWAYS, nullptr, &bus.caller, &bus.provider,
                                                    nullptr, makers),
              nullptr);
    nuvcore::transversal::TransversalObjectProvider empty(nullptr);
    empty.Initialize();
    EXPECT_EQ(CheckpointActionHandlerFactory::Build(DeviceTypeEnum::DT_NUVARA, PJCAT_CLAIM_DEVICE,
                                                    PJCAHTT_ALWAYS, &printer, &bus.caller, &empty, nullptr,
                                                    makers),
              nullptr);
    // A member that cannot be built gives no chain at all.
    makers.make[static_cast<std::size_t>(PJCAT_REFRESH_RIBBON_CORE_INFO)] = nullptr;
    EXPECT_EQ(build(2, 0), nullptr);
    cp::ICheckpointActionHandler* chain = build(2, 16);
    EXPECT_NE(chain, nullptr);
    delete chain;
}

TEST_F(CheckpointActionHandlerFactoryTest, TriggersAndTheChainRule)
{
    std::vector<std::string> seen;
    runs = &seen;
    struct Case
    {
        int trigger;
        bool pass;
        bool acts;
    };
    for (const Case& c : std::vector<Case>{{0, true, true},
                                           {0, false, false},
                                           {1, true, false},
                                           {1, false, true},
                                           {2, true, true},
                                           {2, false, true},
                                           {3, true, false},
                                           {3, false, false}}) {
        seen.clear();
        auto* tail = new RecordingHandler(2, DeviceTypeEnum::DT_NUVARA, PJCAHTT_ALWAYS, nullptr);
        RecordingHandler head(1, DeviceTypeEnum::DT_NUVARA, static_cast<Trigger>(c.trigger), tail);
        cp::CheckpointActionHandlerOutput output;
        cp::CheckpointActionContext context;
        head.Handle(c.pass, output, context, nullptr);
        EXPECT_EQ(seen, (c.acts ? std::vector<std::string>{"1", "2"} : std::vector<std::string>{"2"}))
            << c.trigger << " " << c.pass;
    }
    // The standard STARTJOB chain (all ON_PASS) does nothing on a failed checkpoint.
    std::unique_ptr<cp::ICheckpointActionHandler> start(build(2, 0));
    seen.clear();
    cp::CheckpointActionHandlerOutput output;
    cp::CheckpointActionContext context;
    start->Handle(false, output, context, nullptr);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(output.handled);
    start->Handle(true, output, context, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"23", "27", "26"}));
    // A handler may end the chain.
    seen.clear();
    auto* tail = new RecordingHandler(2, DeviceTypeEnum::DT_NUVARA, PJCAHTT_ALWAYS, nullptr);
    RecordingHandler head(1, DeviceTypeEnum::DT_NUVARA, PJCAHTT_ALWAYS, tail);
    head.endChain = true;
    head.Handle(true, output, context, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"1"});
    runs = nullptr;
}

TEST_F(CheckpointActionHandlerFactoryTest, CommandExchange)
{
    nuvcore::type::dictionary::StringStringDictionary job;
    job.add("DeviceName", "printer");
    std::map<std::string, std::string> checkpointData;
    Poco::Any data(&checkpointData);
    cp::CheckpointActionContext context;
    context.jobData = &job;
    context.slicePoint = &bus.caller;
    context.objectManager = &bus.registry;
    EXPECT_FALSE(cp::steps::exchange(context, cp::CstNuvaraRetryCmd, 5000, nullptr)) << "no checkpoint data";
    context.checkpointData = &data;
    EXPECT_FALSE(cp::steps::exchange(context, cp::CstNuvaraRetryCmd, 5000, nullptr))
        << "no session client id";
    EXPECT_TRUE(bus.slice.sent.empty());
    checkpointData[nuvprint::job::monitor::DEV_COM_SESSION_CLIENT_ID_TOKEN] = "$INTCLID_PJLM_x";

    const Bytes ack = cp::CstMontaroCommandAck;
    Bytes longer = ack;
    longer.push_back(0);
    Bytes shorter(ack.begin(), ack.end() - 1);
    bus.slice.answers = {ack, longer, shorter};
    EXPECT_TRUE(cp::steps::exchange(context, cp::CstMontaroErrorRecoveryCmd, 5000, &ack));
    EXPECT_FALSE(cp::steps::exchange(context, cp::CstMontaroErrorRecoveryCmd, 5000, &ack)) << "longer";
    EXPECT_FALSE(cp::steps::exchange(context, cp::CstMontaroErrorRecoveryCmd, 5000, &ack)) << "shorter";
    EXPECT_TRUE(cp::steps::exchange(context, cp::CstMontaroErrorRecoveryCmd, 5000, nullptr))
        << "no answer expected";
    bus.slice.sendAnswer = 33;
    EXPECT_FALSE(cp::steps::exchange(context, cp::CstMontaroErrorRecoveryCmd, 5000, nullptr));
    ASSERT_EQ(bus.slice.sent.size(), 5u);
    const monitortest::Sent& first = bus.slice.sent.front();
    EXPECT_EQ(first.printer, "printer");
    EXPECT_EQ(first.clientId, "$INTCLID_PJLM_x");
    EXPECT_EQ(first.action, 0) << "DCSA_SEND";
    EXPECT_EQ(first.data, cp::CstMontaroErrorRecoveryCmd);
    EXPECT_EQ(first.timeout, 5000u);
}

} // namespace
