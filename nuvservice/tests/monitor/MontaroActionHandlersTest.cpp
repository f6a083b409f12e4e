// The Montaro family's error management, error recovery and stand-by
// actions against the emulator's Montaro printer.

#include "ActionBus.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroQuitStandByStateWErrorPrintActionHandler.h"

#include <gtest/gtest.h>

namespace {

using monitortest::bytes;
using monitortest::StatusMap;
using nuvcore::type::DeviceTypeEnum;
using enum nuvcore::type::PrintJobCheckpointActionTypeEnum;
namespace cp = nuvprint::job::monitor::checkpoint;
using QuitWithError = cp::model::montaro::MontaroQuitStandByStateWErrorPrintActionHandler;
using Calls = std::vector<std::string>;

// Key under which BEGIN notes for END that it switched error management off.
const std::string kMemo = "ENABLE_MONTARO_ERROR_MGT_PARAM";

class MontaroActionsTest : public monitortest::ActionBus
{
public:
    MontaroActionsTest() { montaro(); }

    // Service settings whose bytes all differ, the flag (data byte 8) as given.
    void serviceSettings(std::uint8_t flag)
    {
        printer.update([flag](nuvemu::PrinterState& s) {
            s.montaro.service = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87, flag, 0x98};
        });
    }
};

// Runs BEGIN and END as a pair on one printer: each reads the ten-byte service block, changes the
// flag and writes the block back.
TEST_F(MontaroActionsTest, BeginSwitchesErrorManagementOffAndEndBackOn)
{
    serviceSettings(1);
    auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_MGT_BEGIN, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    ASSERT_EQ(device.sent.size(), 2u);
    // The request is a two-byte command and a four-byte length, high byte first, here 10. The
    // write below has the same header form followed by the ten data bytes, so data byte 8 sits at
    // packet index 14.
    EXPECT_EQ(device.sent[0], bytes({0x1C, 0x68, 0x00, 0x00, 0x00, 0x0A}));
    // The block read goes back with the flag alone changed.
    EXPECT_EQ(device.sent[1], bytes({0x1C, 0x67, 0x00, 0x00, 0x00, 0x0A, 0x10, 0x21, 0x32, 0x43, 0x54, 0x65,
                                     0x76, 0x87, 0x00, 0x98}));
    EXPECT_EQ(device.timeouts, (std::vector<unsigned int>{3000, 3000}));
    EXPECT_EQ(data[kMemo], "true");
    EXPECT_EQ(printer.state().montaro.service[8], 0);

    output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_MGT_END, true);
    EXPECT_TRUE(output.handled);
    ASSERT_EQ(device.sent.size(), 4u);
    EXPECT_EQ(device.sent[2], bytes({0x1C, 0x68, 0x00, 0x00, 0x00, 0x0A}));
    EXPECT_EQ(device.sent[3], bytes({0x1C, 0x67, 0x00, 0x00, 0x00, 0x0A, 0x10, 0x21, 0x32, 0x43, 0x54, 0x65,
                                     0x76, 0x87, 0x01, 0x98}));
    // After the pair the printer holds the settings it started with.
    EXPECT_EQ(printer.state().montaro.service,
              (std::array<std::uint8_t, 10>{0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87, 0x01, 0x98}));
    EXPECT_EQ(data[kMemo], "true") << "the memo stays";
}

// When the flag is already 0, BEGIN stops after the read and removes a leftover memo. Otherwise
// END would switch management on in a printer that never had it on.
TEST_F(MontaroActionsTest, BeginLeavesAPrinterAloneThatAlreadyLeavesErrorsToTheHost)
{
    serviceSettings(0);
    data[kMemo] = "true"; // from an earlier run in the same document
    run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_MGT_BEGIN, true);
    EXPECT_EQ(device.sent.size(), 1u);
    EXPECT_EQ(data.count(kMemo), 0u);
    // Without the memo END sends nothing, not even the read, so the count stays at 1.
    run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_MGT_END, true);
    EXPECT_EQ(device.sent.size(), 1u);
}

TEST_F(MontaroActionsTest, AnAnswerThatIsNotAWholeBlockWritesNothing)
{
    // The first reply announces zero data bytes, the second eleven, and neither is the expected
    // ten. In the second the byte at the flag's place is 1, so it is the length that stops the
    // write. The explicit size of 6 is needed because the literals contain NULs.
    for (const std::string& reply :
         {std::string("\x1Ch\0\0\0\0", 6), std::string("\x1Ch\0\0\0\x0B", 6) + std::string(11, '\x01')}) {
        // Cleared for each reply, so the count of 1 below stands for this round's read alone.
        device.sent.clear();
        printer.update([&reply](nuvemu::PrinterState& s) { s.montaro.replies['h'] = reply; });
        const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_MGT_BEGIN, true);
        EXPECT_TRUE(output.handled);
        EXPECT_FALSE(output.repeat);
        EXPECT_EQ(device.sent.size(), 1u);
        EXPECT_EQ(data.count(kMemo), 0u);
    }
}

TEST_F(MontaroActionsTest, EndNeedsTheExactMemo)
{
    serviceSettings(0);
    // The comparison respects case and trailing blanks. These near misses still count as handled,
    // but nothing is sent.
    for (const char* memo : {"TRUE", "1", "true "}) {
        data[kMemo] = memo;
        const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_MGT_END, true);
        EXPECT_TRUE(output.handled);
    }
    EXPECT_TRUE(device.sent.empty());
}

TEST_F(MontaroActionsTest, FailedStartJobRunsNeitherClaimNorBegin)
{
    serviceSettings(1);
    // With false passed in, the action is left unhandled and makes no device call, although the
    // flag is on and BEGIN would have had work to do.
    const auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_POST_STARTJOB, false);
    EXPECT_FALSE(output.handled);
    EXPECT_TRUE(deviceCalls().empty());
}

TEST_F(MontaroActionsTest, ErrorRecoverySendsZWhateverTheAnswer)
{
    // The error bit is raised first, so finding it cleared below shows that the command took
    // effect in the printer. The other status bits are kept.
    printer.update([](nuvemu::PrinterState& s) { s.montaro.status[0] |= nuvemu::MontaroState::kMerr; });
    auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_RECOVERY, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_EQ(device.sent, (std::vector<monitortest::Bytes>{cp::CstMontaroErrorRecoveryCmd}));
    EXPECT_EQ(device.timeouts, (std::vector<unsigned int>{5000}));
    EXPECT_EQ(printer.state().montaro.status[0] & nuvemu::MontaroState::kMerr, 0);
    // The second run gets a failing device answer, and the result is still handled with no repeat.
    device.answers[25] = 33;
    output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_ERROR_RECOVERY, true);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
}

// Checks the table that maps device statuses to two-digit error codes, first entry by entry and
// then through the lookup that uses it.
TEST(MontaroQuitStandByCodes, RulesAsListedAndTheirOrder)
{
    // The order is part of the rule, because the first entry that applies decides. Entries marked
    // true are passed over while status 20 is raised.
    const std::vector<std::tuple<int, std::string, bool>> rules = {
        {28, "01", false}, {25, "02", true},  {26, "03", true},  {30, "04", false},
        {32, "05", true},  {33, "51", false}, {29, "52", false}, {27, "53", true},
        {24, "54", true},  {23, "55", true},  {31, "56", false},
    };
    ASSERT_EQ(QuitWithError::codeRules().size(), rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(QuitWithError::codeRules()[i].status, std::get<0>(rules[i])) << i;
        EXPECT_EQ(QuitWithError::codeRules()[i].code, std::get<1>(rules[i])) << i;
        EXPECT_EQ(QuitWithError::codeRules()[i].onlyWithoutNoLamination, std::get<2>(rules[i])) << i;
    }
    struct Case
    {
        std::vector<int> raised;
        const char* code;
    };
    // Statuses 28 and 30 together give 01, since 28 is listed first. With 20, 25 and 30 raised,
    // the entry for 25 is passed over and 30 gives 04. With 20 and 23 nothing is left that
    // applies, so the result is 00, the same as for no status at all.
    const std::vector<Case> cases = {
        {{28, 30}, "01"}, {{31}, "56"},     {{20, 23}, "00"},     {{23}, "55"},
        {{20, 25}, "00"}, {{25, 26}, "02"}, {{20, 25, 30}, "04"}, {{}, "00"},
    };
    for (const Case& c : cases) {
        cp::DeviceStatusMap map;
        // Owns the status objects; the map holds bare pointers to them, so this vector has to live
        // until the lookup is done.
        std::vector<std::unique_ptr<slice::device::DeviceStatus>> owned;
        // Each status from 13 to 33 is present in the map, raised or not, so the lookup has to
        // judge the state and not mere presence.
        for (int value = 13; value <= 33; ++value) {
            const bool raised = std::find(c.raised.begin(), c.raised.end(), value) != c.raised.end();
            owned.push_back(std::make_unique<slice::device::DeviceStatus>(
                static_cast<nuvcore::type::DeviceStatusEnum>(value), raised));
            map[static_cast<nuvcore::type::DeviceStatusEnum>(value)] = owned.back().get();
        }
        EXPECT_EQ(QuitWithError::errorCode(&map), c.code) << c.code;
    }
    EXPECT_EQ(QuitWithError::errorCode(nullptr), "00");
}

TEST_F(MontaroActionsTest, QuitStandByWithErrorSendsTheCodeAndWritesNoOutput)
{
    // Status 28 is raised and 20 is not, so the first rule gives 01. The later run without a
    // status map falls back to 00 and still sends.
    StatusMap mechanical({{28, true}, {20, false}});
    auto output =
        run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_QUIT_STANDBY_WITH_ERROR, true, mechanical.get());
    EXPECT_FALSE(output.handled);
    output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_QUIT_STANDBY_WITH_ERROR, true, nullptr);
    // The length 7 counts the escape byte and the text after it, such as #2,01. with its final
    // dot. The two code digits sit at indexes 10 and 11.
    EXPECT_EQ(device.sent,
              (std::vector<monitortest::Bytes>{
                  bytes({0x1C, 0x50, 0x00, 0x00, 0x00, 0x07, 0x1B, 0x23, 0x32, 0x2C, 0x30, 0x31, 0x2E}),
                  bytes({0x1C, 0x50, 0x00, 0x00, 0x00, 0x07, 0x1B, 0x23, 0x32, 0x2C, 0x30, 0x30, 0x2E})}));
    EXPECT_EQ(printer.state().montaro.passThrough, (Calls{"#2,01.", "#2,00."}));
    // Index 10 is the first code digit. Still 0 here, it shows that the digits were filled into a
    // copy, so one job's code cannot leak into the next request.
    EXPECT_EQ(cp::CstMontaroQuitStandByWithErrorCmd[10], 0x00) << "the shared request is never written";
}

// Both statuses, 260 and 13, must be raised before the command goes out. Unlike the variant with
// an error code, a missing status map sends nothing.
TEST_F(MontaroActionsTest, QuitStandByNeedsStandByAndALaminatorReadyForACard)
{
    StatusMap standByOnly({{260, true}, {13, false}});
    StatusMap both({{260, true}, {13, true}});
    auto output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_QUIT_STANDBY, true, standByOnly.get());
    EXPECT_TRUE(device.sent.empty());
    output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_QUIT_STANDBY, true, nullptr);
    EXPECT_TRUE(device.sent.empty());
    output = run(DeviceTypeEnum::DT_MONTARO, PJCAT_MONTARO_QUIT_STANDBY, true, both.get());
    // The output stays unhandled even though the command was sent.
    EXPECT_FALSE(output.handled);
    EXPECT_EQ(device.sent, (std::vector<monitortest::Bytes>{cp::CstMontaroQuitStandByCmd}));
    EXPECT_EQ(printer.state().montaro.passThrough, (Calls{"#0."}));
}

} // namespace
