/*
 * Checks which unexpected event a single evaluator link reports for a given set of raised printer
 * states, and which counter record it writes back. Most tests are tables of cases: a helper builds
 * the link through the factory on top of fake services, evaluates it once, and compares the event
 * and the writes. Two tests build their link by hand, because they need repeated evaluations, a
 * failing option query or a null reading. No state passes from one case to the next.
 */
#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <nuvtest/FakeEvaluatorServices.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ue = nuvprint::job::unexpected;
using E = nuvcore::type::UnexpectedEventEnum;
using T = ue::UnexpectedEventEvaluatorTypeEnum;
using Record = std::map<std::string, std::string>;

namespace {

// Rows fill this aggregate by position, so a new field belongs at the end, with a default. A row
// may stop early, but to reach a late field it has to fill the ones before it: a row expecting a
// write gives the filter list, the record and the ribbon setting first.
struct Case
{
    const char* what;
    T link;
    // Status numbers, cast to DeviceStatusEnum. Their order has no effect, since they end up in a
    // map; which event wins is decided by the link.
    std::vector<int> raised;
    E expected;
    // Events the link must not report. It then goes on to its next check: states 124 and 120 give
    // DEF_COOLING, but with that filtered they give DEF_COVER_OPEN.
    std::vector<E> filtered = {};
    // No value means that no record can be read, which differs from a record without entries: in
    // ribbon mode 1 the empty record still gives INF_UNKNOWN_RIBBON1, the missing one gives NONE.
    std::optional<Record> record = std::nullopt;
    std::string ribbon = "";
    std::optional<Record> written = std::nullopt; // the one record written back, if any
    // Names of the printer options the fake services report as present.
    std::set<std::string> options = {};
};

// One standard-family link alone, on a reading where only `raised` is raised
// (every other state missing), with the record and setting of the case.
void run(const Case& c)
{
    // A failure below is reported at a line of this function, which is the same for every case;
    // the trace adds the name of the case.
    SCOPED_TRACE(c.what);
    // Fresh services for each case, so that the writes counted at the end come from this
    // evaluation alone.
    nuvtest::FakeEvaluatorServices services;
    services.record = c.record;
    services.ribbon = c.ribbon;
    services.options = c.options;
    // The link is given the addresses of these locals and of the services. They are declared
    // before it, so they are destroyed after it.
    const std::string printer = "Brisca";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    std::unique_ptr<ue::IUnexpectedEventEvaluator> link(
        ue::UnexpectedEventEvaluatorFactory::Build(2, c.link, &printer, &jobData, &services, nullptr));
    // Leaves only this function, so the calling loop still runs the remaining cases.
    ASSERT_NE(link, nullptr);
    ue::DeviceStatusMap map;
    for (int status : c.raised)
        map.set(static_cast<nuvcore::type::DeviceStatusEnum>(status), true);
    // A copy, since the case is const and the link gets a list of its own.
    std::vector<E> filtered = c.filtered;
    EXPECT_EQ(link->Evaluate(&map, filtered), c.expected);
    if (c.written) {
        // The size is asserted first because the next line indexes the first write.
        ASSERT_EQ(services.writes.size(), 1u);
        EXPECT_EQ(services.writes[0], *c.written);
    } else {
        // A case that names no written record demands that nothing was written, so a link that
        // saves an unchanged record fails too.
        EXPECT_TRUE(services.writes.empty());
    }
}

const T Warn = T::UEE_NUVARA_BEFORE_CARD_PRINT_WARN_RIBBON_MGT;
const T Maint = T::UEE_NUVARA_PRINTER_MAINTENANCE_ACTIONS;
const T Info = T::UEE_NUVARA_PRINTER_BEFORE_CARD_PRINT_INFORMATION;
const T Error = T::UEE_NUVARA_PRINTER_BEFORE_AFTER_CARD_PRINT_ERROR;
const T Retransfer = T::UEE_NUVARA_RETRANSFER_WARNING;
const T LamWarn = T::UEE_NUVARA_LAM_BEFORE_CARD_PRINT_WARNING;
const T LamInfo = T::UEE_NUVARA_LAM_BEFORE_CARD_PRINT_INFORMATION;

} // namespace

// Covers the order of the warnings and the states that hold one back. State 118 with 69 gives
// DEF_WAIT_CARD, but adding 84 gives NONE; 109 together with 138 reports the expired zone, not the
// bad ribbon.
TEST(NuvaraEvaluators, WarningsBeforeTheCard)
{
    // A record that exists but has no entries, unlike std::nullopt.
    const Record empty;
    // A counted warning is reported once its counter reaches the limit, and the counter is then
    // written back as 0: unknownRibbon2Counter at 10 reports, at 9 it gives NONE and no write. A
    // more urgent event leaves the counter alone: 189 with 190 reports the expired clear zone and
    // does not write. The counter "2x" is no number, so 189 is skipped and 109 is still found.
    const Case cases[] = {
        {"waiting for a card fed by the feeder with a card in it", Warn, {118, 69, 84}, E::NONE},
        {"waiting for a card, feeder without cards", Warn, {118, 69}, E::DEF_WAIT_CARD},
        {"feeder empty with a card in the flip-over module", Warn, {119, 85}, E::NONE},
        {"feeder empty", Warn, {119}, E::DEF_FEEDER_EMPTY},
        {"feeder empty, fed by hand", Warn, {119, 67}, E::NONE},
        {"feeder open, fed by the feeder", Warn, {129, 69}, E::DEF_FEEDER_OPEN},
        {"feeder open, fed otherwise", Warn, {129}, E::NONE},
        {"cooling before cover open", Warn, {124, 120}, E::DEF_COOLING},
        {"cooling filtered", Warn, {124, 120}, E::DEF_COVER_OPEN, {E::DEF_COOLING}},
        {"zone expired wins over bad ribbon", Warn, {109, 138}, E::INF_WRONG_ZONE_EXPIRED},
        {"bad ribbon", Warn, {138}, E::ERR_BAD_RIBBON},
        {"unknown ribbon, mode 1", Warn, {92}, E::INF_UNKNOWN_RIBBON1, {}, empty, "1"},
        {"unknown ribbon, mode 1 without a record", Warn, {92}, E::NONE, {}, std::nullopt, "1"},
        {"unknown ribbon, mode 0 at its count",
         Warn,
         {92},
         E::INF_UNKNOWN_RIBBON2,
         {},
         Record{{"unknownRibbon2Counter", "10"}},
         "0",
         Record{{"unknownRibbon2Counter", "0"}}},
        {"unknown ribbon, mode 0 below its count",
         Warn,
         {92},
         E::NONE,
         {},
         Record{{"unknownRibbon2Counter", "9"}},
         "0"},
        {"unknown ribbon, mode 2", Warn, {92}, E::NONE, {}, Record{{"unknownRibbon2Counter", "10"}}, "2"},
        {"clear alert at its count",
         Warn,
         {189},
         E::INF_WRONG_ZONE_CLEAR_ALERT,
         {},
         Record{{"wrongZoneClearAlertCounter", "10"}},
         "",
         Record{{"wrongZoneClearAlertCounter", "0"}}},
        {"clear alert while the clear zone expired",
         Warn,
         {189, 190},
         E::INF_WRONG_ZONE_CLEAR_EXPIRED,
         {},
         Record{{"wrongZoneClearAlertCounter", "10"}}},
        {"zone alert at its count, missing counter", Warn, {108}, E::NONE, {}, empty},
        {"zone ribbon at its count",
         Warn,
         {102},
         E::INF_WRONG_ZONE_RIBBON,
         {},
         Record{{"wrongZoneRibbonCounter", "25"}},
         "",
         Record{{"wrongZoneRibbonCounter", "0"}}},
        {"a counter that is no number is passed over",
         Warn,
         {189, 109},
         E::INF_WRONG_ZONE_EXPIRED,
         {},
         Record{{"wrongZoneClearAlertCounter", "2x"}}},
    };
    for (const Case& c : cases)
        run(c);
}

// Mode 1 has no counter to wait for or reset, so the same link must repeat the event on each
// evaluation without writing.
TEST(NuvaraEvaluators, UnknownRibbonInModeOneAtEveryEvaluation)
{
    nuvtest::FakeEvaluatorServices services;
    // The empty record is needed: without one, mode 1 reports nothing.
    services.record = Record{};
    services.ribbon = "1";
    const std::string printer = "Brisca";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    std::unique_ptr<ue::IUnexpectedEventEvaluator> link(
        ue::UnexpectedEventEvaluatorFactory::Build(2, Warn, &printer, &jobData, &services, nullptr));
    const ue::DeviceStatusMap map = {{static_cast<nuvcore::type::DeviceStatusEnum>(92), true}};
    std::vector<E> filtered;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(link->Evaluate(&map, filtered), E::INF_UNKNOWN_RIBBON1);
    EXPECT_TRUE(services.writes.empty());
}

// Below the limit no write is expected, so the evaluation itself does not advance the counter; it
// only compares, and resets on reporting.
TEST(NuvaraEvaluators, PeriodicInformation)
{
    // Only the counter of the reported event is reset, and the rest of the record is written back
    // as it was. With ribbonLowCounter and clearLowCounter both at 10, INF_CLEAR_LOW is reported
    // and ribbonLowCounter stays at 10. State 97 holds back the cleaning of 95 but not the
    // laminator cleaning of 180. States 113 and 121 give DEF_POWER_SUPPLY at a counter of 50 and
    // DEF_HOPPER_FULL at 1.
    const Case cases[] = {
        {"ribbon low at its count",
         Info,
         {93},
         E::INF_RIBBON_LOW,
         {},
         Record{{"ribbonLowCounter", "10"}, {"feederNearEmptyCounter", "3"}},
         "",
         Record{{"ribbonLowCounter", "0"}, {"feederNearEmptyCounter", "3"}}},
        {"ribbon low below its count", Info, {93}, E::NONE, {}, Record{{"ribbonLowCounter", "4"}}},
        {"ribbon low filtered", Info, {93}, E::NONE, {E::INF_RIBBON_LOW}, Record{{"ribbonLowCounter", "10"}}},
        {"clear low before ribbon low",
         Info,
         {93, 184},
         E::INF_CLEAR_LOW,
         {},
         Record{{"ribbonLowCounter", "10"}, {"clearLowCounter", "10"}},
         "",
         Record{{"ribbonLowCounter", "10"}, {"clearLowCounter", "0"}}},
        {"record unreadable", Info, {93}, E::NONE},
        {"cleaning while the warranty cleaning is overdue",
         Maint,
         {97, 95},
         E::NONE,
         {},
         Record{{"cleanningCounter", "50"}}},
        {"cleaning at its count",
         Maint,
         {95},
         E::INF_CLEANING,
         {},
         Record{{"cleanningCounter", "50"}},
         "",
         Record{{"cleanningCounter", "0"}}},
        {"laminator cleaning while overdue",
         Maint,
         {97, 180},
         E::INF_LAMI_CLEANING,
         {},
         Record{{"lamiCleaningCounter", "50"}},
         "",
         Record{{"lamiCleaningCounter", "0"}}},
        {"cleaning required first",
         Maint,
         {104, 95},
         E::INF_CLEANING_REQUIRED,
         {},
         Record{{"cleanningCounter", "50"}}},
        {"laminate low at its count",
         LamInfo,
         {22},
         E::INF_LAMINATE_LOW,
         {},
         Record{{"laminateLowCounter", "10"}},
         "",
         Record{{"laminateLowCounter", "0"}}},
        {"laminate low with nothing to laminate",
         LamInfo,
         {22, 20},
         E::NONE,
         {},
         Record{{"laminateLowCounter", "10"}}},
        {"power supply at its count after the errors",
         Error,
         {113, 121},
         E::DEF_POWER_SUPPLY,
         {},
         Record{{"powerSupplyCounter", "50"}},
         "",
         Record{{"powerSupplyCounter", "0"}}},
        {"power supply below its count",
         Error,
         {113, 121},
         E::DEF_HOPPER_FULL,
         {},
         Record{{"powerSupplyCounter", "1"}}},
    };
    for (const Case& c : cases)
        run(c);
}

TEST(NuvaraEvaluators, ErrorsOptionsAndGuards)
{
    // Some links depend on a state that must be present, others on one that is missing. The
    // retransfer rows with 53 report an event, while 135 and 136 without it give NONE. The raw
    // data link works the other way round: nothing raised gives the event, and 110 gives NONE.
    // State 20 silences 24 but not 31. An option link reports when its option is absent, so
    // "OptionMag" turns CFG_MAGNETIC into NONE.
    const Case cases[] = {
        {"feeder error first", Error, {136, 133}, E::ERR_FEEDER_ERROR},
        {"write before card on eject", Error, {195, 144}, E::ERR_WRITE_MAGNETIC},
        {"no retransfer printer", Retransfer, {136, 135}, E::NONE},
        {"retransfer mechanical", Retransfer, {53, 135, 136}, E::ERR_MECHANICAL},
        {"heating filtered", Retransfer, {53, 187, 199}, E::ERR_RET_TEMPERATURE, {E::INF_HEATING}},
        {"heating", Retransfer, {53, 187}, E::INF_HEATING},
        {"laminate end with nothing to laminate", LamWarn, {24, 20}, E::NONE},
        {"laminate end", LamWarn, {24}, E::DEF_LAMINATE_END},
        {"laminator temperature after the rest", LamWarn, {31, 20}, E::INF_LAMI_TEMP_NOT_READY},
        {"laminator mechanical",
         T::UEE_NUVARA_LAM_BEFORE_AFTER_CARD_PRINT_ERROR,
         {26, 28},
         E::ERR_LAMI_MECHANICAL},
        {"not synchronised", T::UEE_NUVARA_RAW_DATA_NOT_SYNCH, {}, E::PRINT_RESULT_RAW_DATA_NOT_SYNCH},
        {"synchronised", T::UEE_NUVARA_RAW_DATA_NOT_SYNCH, {110}, E::NONE},
        {"no extended resolution", T::UEE_NUVARA_PRINT_EXT_RESOLUTION_OPT, {}, E::CFG_EXTENDED_RESOLUTION},
        {"no magnetic option", T::UEE_NUVARA_PRINTER_MAG_OPT, {}, E::CFG_MAGNETIC},
        {"magnetic option",
         T::UEE_NUVARA_PRINTER_MAG_OPT,
         {},
         E::NONE,
         {},
         std::nullopt,
         "",
         std::nullopt,
         {"OptionMag"}},
        {"no flip, filtered", T::UEE_NUVARA_PRINTER_FLIP_OPT, {}, E::NONE, {E::CFG_FLIP}},
        {"no flip", T::UEE_NUVARA_PRINTER_FLIP_OPT, {}, E::CFG_FLIP},
        {"unsupported feature", T::UEE_NUVARA_UNSUPPORTED_FEATURE, {145}, E::ERR_FEATURE},
        {"no card inserted", T::UEE_NUVARA_CARD_INSERTION_TIMEOUT, {131}, E::ERR_NO_CARD_INSERTED},
    };
    for (const Case& c : cases)
        run(c);
}

TEST(NuvaraEvaluators, FailingOptionQueryCountsAsAbsentAndNullReadingAsNothing)
{
    nuvtest::FakeEvaluatorServices services;
    // Set before the link is built, so it holds whether the option is queried while building or
    // while evaluating.
    services.optionsFail = true;
    const std::string printer = "Brisca";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    std::unique_ptr<ue::IUnexpectedEventEvaluator> link(ue::UnexpectedEventEvaluatorFactory::Build(
        2, T::UEE_NUVARA_PRINTER_MAG_OPT, &printer, &jobData, &services, nullptr));
    const ue::DeviceStatusMap map;
    std::vector<E> filtered;
    EXPECT_EQ(link->Evaluate(&map, filtered), E::CFG_MAGNETIC);
    // The same link has just reported the missing option, so a null reading has to take precedence
    // over the option check.
    EXPECT_EQ(link->Evaluate(nullptr, filtered), E::NONE);
}
