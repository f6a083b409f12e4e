// The standard family's printer actions: reading and resetting the
// mechanical error and the retry, against the emulator.

#include "ActionBus.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/model/nuvara/NuvaraPrinterRetryActionHandler.h"

#include <gtest/gtest.h>

namespace {

using monitortest::text;
using nuvcore::type::DeviceTypeEnum;
using nuvcore::type::UnexpectedEventEnum;
using enum nuvcore::type::PrintJobCheckpointActionTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum;
namespace cp = nuvprint::job::monitor::checkpoint;
using Calls = std::vector<std::string>;

using NuvaraActionsTest = monitortest::ActionBus;

TEST_F(NuvaraActionsTest, MechanicalErrorIsReadOnlyForItsEvent)
{
    // Both events come back handled without a repeat, so handled does not mean that a command went
    // out; only the count of sends tells the two apart.
    for (auto [event, sends] : {std::pair{UnexpectedEventEnum::ERR_MECHANICAL, true},
                                std::pair{UnexpectedEventEnum::NONE, false}}) {
        // Cleared on each pass so that the count below covers this event alone.
        device.sent.clear();
        auto c = context();
        c.unexpectedEvent = event;
        const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_UE_NOTIFIED, true, c, nullptr);
        EXPECT_TRUE(output.handled);
        EXPECT_FALSE(output.repeat);
        EXPECT_EQ(device.sent.size(), sends ? 1u : 0u);
    }
    // The emulator's list spans both passes: one "Rec" in total, from the ERR_MECHANICAL pass.
    EXPECT_EQ(printer.commands(), (Calls{"Rec"}));
    EXPECT_EQ(device.timeouts[0], 3000u);
}

TEST_F(NuvaraActionsTest, ResetAsksForARepeatUnlessThePrinterAnswersOk)
{
    struct Case
    {
        std::string reply;
        int refused;
        bool repeat;
    };
    // The reply has to be exactly "OK": a trailing space already asks for a repeat. In the last
    // row the reply is good but the send result is 33, and that alone forces the repeat.
    const std::vector<Case> cases = {
        {"OK", 0, false}, {"ERROR CDE", 0, true}, {"OK ", 0, true}, {"OK", 33, true}};
    for (const Case& c : cases) {
        printer.setReply("Pec;0", c.reply);
        // Set on every pass, zero included, so one row's refusal cannot leak into the next.
        device.answers[25] = c.refused;
        const auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_NUVARA_RESET_MECHANICAL_ERROR, true);
        EXPECT_TRUE(output.handled) << c.reply;
        EXPECT_EQ(output.repeat, c.repeat) << c.reply << " " << c.refused;
    }
    EXPECT_EQ(device.sent.back(), text("\x1BPec;0\r"));
}

TEST_F(NuvaraActionsTest, RetrySucceedsWhenTheSendIsAnswered)
{
    // Unlike the reset, the retry ignores what the reply says: "ERROR 12" still ends without a
    // repeat.
    printer.setReply("Sls", "ERROR 12");
    auto output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_NUVARA_RETRY, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(device.sent.back(), cp::CstNuvaraRetryCmd);
    EXPECT_EQ(device.timeouts.back(), 300000u);
    // Now the send itself fails, which is what makes the retry ask for a repeat.
    device.answers[25] = 33;
    output = run(DeviceTypeEnum::DT_NUVARA, PJCAT_NUVARA_RETRY, true);
    EXPECT_TRUE(output.repeat);
}

TEST_F(NuvaraActionsTest, WrongTriggerSendsNothingAndPassesOn)
{
    // The head runs only on a pass and is handed false, while the next handler runs always.
    // Exactly one send is expected: two would mean the head sent as well, none that the chain
    // stopped at it.
    auto* next = new cp::model::nuvara::NuvaraPrinterRetryActionHandler(PJCAHTT_ALWAYS, nullptr);
    cp::model::nuvara::NuvaraPrinterRetryActionHandler head(PJCAHTT_ON_PASS, next);
    cp::CheckpointActionHandlerOutput output;
    auto c = context();
    head.Handle(false, output, c, nullptr);
    EXPECT_EQ(device.sent.size(), 1u);
}

} // namespace
