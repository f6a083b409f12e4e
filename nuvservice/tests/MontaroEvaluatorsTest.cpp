/*
 * Raises sets of numbered device statuses and checks which event the evaluators built by one
 * factory report for them. The fixture supplies the printer name, the job data and a fake service
 * object whose options a test can change between evaluations. An evaluation takes a status map and
 * a list of filtered events, and returns one event or NONE. The list works in both directions: it
 * can suppress an event, and some evaluators append to it, which changes the answers to later
 * calls. The first tests address single evaluators, the last two whole chains.
 */
#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <nuvtest/FakeEvaluatorServices.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ue = nuvprint::job::unexpected;
using E = nuvcore::type::UnexpectedEventEnum;
using T = ue::UnexpectedEventEvaluatorTypeEnum;

namespace {

// GoogleTest creates a new fixture object for each test, so options set in one test do not reach
// the next. Within a test they stay set until changed. Evaluators receive the addresses of these
// members and therefore must not outlive the fixture.
class MontaroEvaluatorsTest : public ::testing::Test
{
protected:
    std::unique_ptr<ue::IUnexpectedEventEvaluator> link(T type)
    {
        return std::unique_ptr<ue::IUnexpectedEventEvaluator>(
            ue::UnexpectedEventEvaluatorFactory::Build(3, type, &printer, &jobData, &services, nullptr));
    }
    // Sets only the listed statuses. An empty list is a meaningful input too: "print not enabled"
    // is reported just because 204 is missing.
    static ue::DeviceStatusMap raised(const std::vector<int>& statuses)
    {
        ue::DeviceStatusMap map;
        for (int status : statuses)
            map.set(static_cast<nuvcore::type::DeviceStatusEnum>(status), true);
        return map;
    }
    // Builds a new evaluator for each call and takes the filter list by value, so nothing the
    // evaluator remembers or appends carries over. Tests that follow the list across calls use
    // link and call Evaluate themselves.
    E evaluate(T type, const std::vector<int>& statuses, std::vector<E> filtered = {})
    {
        const auto map = raised(statuses);
        return link(type)->Evaluate(&map, filtered);
    }

    std::string printer = "Pavo";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    nuvtest::FakeEvaluatorServices services;
};

const T Before = T::UEE_MONTARO_BEFORE_CARD_PRINT_WARNING_RIBBON_MGT;
const T After = T::UEE_MONTARO_AFTER_CARD_PRINT_WARNING_RIBBON_MGT;
const T SpeBefore = T::UEE_MONTARO_BEFORE_CARD_PRINT_SPE_WARN_RIBBON_MGT;
const T SpeAfter = T::UEE_MONTARO_AFTER_CARD_PRINT_SPE_WARN_RIBBON_MGT;
const T LamWarning = T::UEE_MONTARO_LAM_BEFORE_CARD_PRINT_WARNING;
const T LamError = T::UEE_MONTARO_LAM_BEFORE_AFTER_CARD_PRINT_ERROR;
const T WaitInsert = T::UEE_MONTARO_LAM_WAIT_CARD_INSERT;
const T LamResult = T::UEE_MONTARO_LAM_RESULT_RAW_DATA_NOT_SYNCH;
const T PrintResult = T::UEE_MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH;

} // namespace

TEST_F(MontaroEvaluatorsTest, PrinterErrorsAndWarnings)
{
    // Rows with several statuses fix the order of precedence. With 296 and 310 raised, the empty
    // feeder wins; once that event is filtered, the evaluation goes on and finds the card jam. The
    // order is not numeric: 298, the cover error, wins over 297, the cover warning. After a card,
    // 345 silences 296 but not 310, while before a card 345 has no effect. The summary gives NONE
    // for 310 when the card jam is filtered, although the summary event itself is not in the list.
    const struct
    {
        const char* what;
        T type;
        std::vector<int> statuses;
        std::vector<E> filtered;
        E expected;
    } cases[] = {
        {"feeder empty before card jam", Before, {296, 310}, {}, E::MONTARO_ERR_FEEDER_EMPTY},
        {"feeder empty filtered", Before, {296, 310}, {E::MONTARO_ERR_FEEDER_EMPTY}, E::MONTARO_ERR_CARD_JAM},
        {"before the card 345 is not read", Before, {345, 296}, {}, E::MONTARO_ERR_FEEDER_EMPTY},
        {"after the card with 345", After, {345, 296}, {}, E::NONE},
        {"after the card with 345, card jam next", After, {345, 296, 310}, {}, E::MONTARO_ERR_CARD_JAM},
        {"after the card without 345", After, {296}, {}, E::MONTARO_ERR_FEEDER_EMPTY},
        {"cover error before cover warning", Before, {297, 298}, {}, E::MONTARO_ERR_COVER_OPEN},
        {"write before read", Before, {312, 313}, {}, E::MONTARO_ERR_WRITE_MAGNETIC},
        {"warning after the errors", Before, {315, 299}, {}, E::MONTARO_DEF_TEMP_TOOLOW},
        {"summary after the card: feeders not looked at", SpeAfter, {296, 295}, {}, E::NONE},
        {"summary before the card", SpeBefore, {296, 295}, {}, E::MONTARO_SPE_ERROR_WARNING},
        {"summary with its specific event filtered", SpeBefore, {310}, {E::MONTARO_ERR_CARD_JAM}, E::NONE},
        {"print not enabled",
         T::UEE_MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH,
         {},
         {},
         E::MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH},
        {"print enabled", T::UEE_MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH, {204}, {}, E::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(c.type, c.statuses, c.filtered), c.expected) << c.what;
}

TEST_F(MontaroEvaluatorsTest, LaminatorErrorsAndWarnings)
{
    // Status 20 means nothing to laminate: it silences 25 and 23, but not the mechanical error 28.
    // For the lamination result, 17 must be raised for the event to appear. Then 24 ends the
    // waiting, unless 20 is raised as well, and 28 ends it even with 20.
    const struct
    {
        const char* what;
        T type;
        std::vector<int> statuses;
        E expected;
    } cases[] = {
        {"laminate end with nothing to laminate", LamError, {20, 25}, E::NONE},
        {"mechanical with nothing to laminate", LamError, {20, 25, 28}, E::ERR_LAMI_MECHANICAL},
        {"laminate end", LamError, {25}, E::ERR_LAMINATE_END},
        {"laminator cover", LamError, {30, 32}, E::ERR_LAMI_COVER_OPEN},
        {"hopper full first", LamWarning, {29, 33}, E::DEF_LAMI_HOPPER_FULL},
        {"no laminate with nothing to laminate", LamWarning, {20, 23}, E::NONE},
        {"summary of a laminator error",
         T::UEE_MONTARO_LAM_SPE_ERROR_WARNING,
         {32},
         E::MONTARO_SPE_LAMI_ERROR_WARNING},
        {"summary of a laminator warning",
         T::UEE_MONTARO_LAM_SPE_ERROR_WARNING,
         {31},
         E::MONTARO_SPE_LAMI_ERROR_WARNING},
        {"summary ignores 260", T::UEE_MONTARO_LAM_SPE_ERROR_WARNING, {260}, E::NONE},
        {"lamination running", LamResult, {17, 24, 20}, E::MONTARO_LAMINATION_RESULT_RAW_DATA_NOT_SYNCH},
        {"lamination running, laminate end", LamResult, {17, 24}, E::NONE},
        {"lamination running, mechanical", LamResult, {17, 28, 20}, E::NONE},
        {"lamination not running", LamResult, {20}, E::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(c.type, c.statuses), c.expected) << c.what;
}

TEST_F(MontaroEvaluatorsTest, NoLaminatorWarningFiltersTheSixForTheStage)
{
    auto warning = link(LamWarning);
    std::vector<E> filtered;
    auto map = raised({260});
    EXPECT_EQ(warning->Evaluate(&map, filtered), E::NONE);
    // Comparing whole vectors also fixes the order in which the six events are appended.
    EXPECT_EQ(filtered,
              (std::vector<E>{E::DEF_LAMI_HOPPER_FULL, E::DEF_LAMI_COVER_OPEN, E::DEF_LAMINATE_UNSUPPORTED,
                              E::DEF_LAMINATE_END, E::DEF_NO_LAMINATE, E::INF_LAMI_TEMP_NOT_READY}));
    // 29 alone would now be a cover warning, but that event was filtered by the call before. A
    // second round of appending would make the size 12.
    map = raised({260, 29});
    EXPECT_EQ(warning->Evaluate(&map, filtered), E::NONE);
    EXPECT_EQ(filtered.size(), 6u) << "appended once";

    // The same evaluator reports 29 again once it gets an empty list, so the suppression sits in
    // the caller's list and not in the evaluator. Nothing is appended in a call that reports a
    // warning.
    std::vector<E> fresh;
    EXPECT_EQ(warning->Evaluate(&map, fresh), E::DEF_LAMI_COVER_OPEN);
    EXPECT_TRUE(fresh.empty());
}

TEST_F(MontaroEvaluatorsTest, WaitForCardInsertionOnlyUntilFirstNotWaiting)
{
    // One evaluator and one list serve all four calls, because the test is about what an earlier
    // call leaves behind.
    auto wait = link(WaitInsert);
    std::vector<E> filtered;
    auto map = raised({29});
    EXPECT_EQ(wait->Evaluate(&map, filtered), E::MONTARO_LAM_WAIT_CARD_INSERTION);
    map = raised({20, 13});
    EXPECT_EQ(wait->Evaluate(&map, filtered), E::MONTARO_LAM_WAIT_CARD_INSERTION);
    // 15 ends the wait, and the evaluator then adds its own event to the list. That entry keeps
    // the wait from starting again when 15 drops in the next call.
    map = raised({15});
    EXPECT_EQ(wait->Evaluate(&map, filtered), E::NONE);
    EXPECT_EQ(filtered, std::vector<E>{E::MONTARO_LAM_WAIT_CARD_INSERTION});
    map = raised({});
    EXPECT_EQ(wait->Evaluate(&map, filtered), E::NONE) << "15 dropped, still filtered";
    EXPECT_EQ(filtered.size(), 1u);
}

TEST_F(MontaroEvaluatorsTest, PrintResultWithAndWithoutLaminator)
{
    const E NotSynch = E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH;
    // Without a laminator the event stands until 206 is raised, or 229 together with 238, and the
    // filter list is respected.
    EXPECT_EQ(evaluate(PrintResult, {}), NotSynch);
    EXPECT_EQ(evaluate(PrintResult, {206}), E::NONE);
    EXPECT_EQ(evaluate(PrintResult, {229, 238}), E::NONE) << "settled";
    EXPECT_EQ(evaluate(PrintResult, {}, {NotSynch}), E::NONE);

    // With a laminator, 207 or 344 keeps the event up until 260 arrives. 206 settles the result
    // only while neither of them is raised, and with no status at all the filter works as before.
    services.options = {"Laminator"};
    EXPECT_EQ(evaluate(PrintResult, {207}, {NotSynch}), NotSynch) << "even when filtered";
    EXPECT_EQ(evaluate(PrintResult, {207, 260}), E::NONE);
    EXPECT_EQ(evaluate(PrintResult, {344}), NotSynch);
    EXPECT_EQ(evaluate(PrintResult, {344, 206}), NotSynch) << "at the laminator side only 260 counts";
    EXPECT_EQ(evaluate(PrintResult, {206}), E::NONE);
    EXPECT_EQ(evaluate(PrintResult, {}, {NotSynch}), E::NONE);
    // The option is asked at every evaluation.
    EXPECT_EQ(services.optionQueries.size(), 10u);

    // The options still name the laminator, and the same input gave the event above. NONE
    // therefore shows that a failed query counts as no laminator.
    services.optionsFail = true;
    EXPECT_EQ(evaluate(PrintResult, {207}, {NotSynch}), E::NONE)
        << "a failing query: the rule without laminator";
}

TEST_F(MontaroEvaluatorsTest, MagneticEncoderOptions)
{
    // These events report a missing option, so they appear with no status raised. Each of the two
    // evaluators depends on its own encoder name.
    EXPECT_EQ(evaluate(T::UEE_MONTARO_PRINTER_ISO_MAG_OPT, {}), E::MONTARO_OPT_MAGNETIC);
    EXPECT_EQ(evaluate(T::UEE_MONTARO_PRINTER_JIS_MAG_OPT, {}), E::MONTARO_OPT_MAGNETIC_JIS2);
    EXPECT_EQ(evaluate(T::UEE_MONTARO_PRINTER_ISO_MAG_OPT, {}, {E::MONTARO_OPT_MAGNETIC}), E::NONE);
    services.options = {"ISOMagEncoder", "JIS2MagEncoder"};
    EXPECT_EQ(evaluate(T::UEE_MONTARO_PRINTER_ISO_MAG_OPT, {}), E::NONE);
    EXPECT_EQ(evaluate(T::UEE_MONTARO_PRINTER_JIS_MAG_OPT, {}), E::NONE);
    // Both encoders are still listed, yet both events return: a failed query is treated as a
    // missing option.
    services.optionsFail = true;
    EXPECT_EQ(evaluate(T::UEE_MONTARO_PRINTER_ISO_MAG_OPT, {}), E::MONTARO_OPT_MAGNETIC);
    EXPECT_EQ(evaluate(T::UEE_MONTARO_PRINTER_JIS_MAG_OPT, {}), E::MONTARO_OPT_MAGNETIC_JIS2);
}

TEST_F(MontaroEvaluatorsTest, AfterCardChainWithLaminator)
{
    // 207 without 260 on a printer with laminator: the chain waits for the
    // print even with the event filtered.
    services.options = {"Laminator"};
    std::unique_ptr<ue::IUnexpectedEventEvaluator> chain(ue::UnexpectedEventEvaluatorFactory::Build(
        3, T::UEE_AFTER_CARD_PRINT, &printer, &jobData, &services, nullptr));
    auto map = raised({2, 4, 207});
    std::vector<E> filtered = {E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH};
    EXPECT_EQ(chain->Evaluate(&map, filtered), E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH);
    // The device slice's reading without any Montaro state: nothing throws.
    map = raised({2, 4, 14, 20});
    // Removes the event filtered at the start and whatever the first evaluation may have added, so
    // the second one starts with an empty list.
    filtered.clear();
    EXPECT_NO_THROW(chain->Evaluate(&map, filtered));
}

// The chains of parallel printing, on a printer that answers and is
// supervised (2, 4): an error that stops the printer (it feeds no card and
// lets no card start, 204 down) is the operator's event before a card, at a
// card's end and at the job's end while a card of the job may still be
// inside, with or without a laminator, as in normal printing. The printer's
// warnings stay its own, and at the end an error once every card came out is
// no longer the job's.
TEST_F(MontaroEvaluatorsTest, ParallelPrintingChainsRaiseThePrintersErrors)
{
    const T beforeCard = T::UEE_BEFORE_CARD_PRINT_WO_ERROR, afterCard = T::UEE_AFTER_CARD_PRINT_WO_ERROR,
            end = T::UEE_END_JOB_WO_ERROR;
    // This variant of the job's end still waits for the last card. The table gives it 204 without
    // 206 and expects the print result event, while the plain end reports nothing even for a cover
    // error.
    const T endCardInside = T::UEE_END_JOB_WO_ERROR_CARD_INSIDE;
    struct Case
    {
        const char* name;
        T chain;
        bool laminator;
        std::vector<int> statuses;
        E expected;
    };
    // Before a card, an empty row reports that printing is not enabled, since 204 is down. With
    // 298 added, the cover error is reported instead, so errors come ahead of that check. At a
    // card's end, 204 without 206 gives NONE: this chain does not wait for the card to finish.
    // There too, 345 silences the empty feeder.
    const Case cases[] = {
        {"cover error before a card", beforeCard, false, {298}, E::MONTARO_ERR_COVER_OPEN},
        {"cover error before a card, with a laminator", beforeCard, true, {298}, E::MONTARO_ERR_COVER_OPEN},
        {"feeder empty before a card", beforeCard, false, {296}, E::MONTARO_ERR_FEEDER_EMPTY},
        {"a warning before a card", beforeCard, false, {204, 297}, E::NONE},
        {"the printer not ready yet before a card",
         beforeCard,
         false,
         {},
         E::MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH},
        {"cover error at a card's end", afterCard, false, {204, 206, 298}, E::MONTARO_ERR_COVER_OPEN},
        {"jam at a card's end, with a laminator", afterCard, true, {310}, E::MONTARO_ERR_CARD_JAM},
        {"feeder empty at a card's end", afterCard, false, {296}, E::MONTARO_ERR_FEEDER_EMPTY},
        {"feeder empty at a card's end, the card out", afterCard, false, {296, 345}, E::NONE},
        {"a card still printing at its end", afterCard, false, {204}, E::NONE},
        {"jam at the end, a card inside", endCardInside, false, {310}, E::MONTARO_ERR_CARD_JAM},
        {"jam at the end, a card inside, with a laminator",
         endCardInside,
         true,
         {310},
         E::MONTARO_ERR_CARD_JAM},
        {"the last card still printing at the end",
         endCardInside,
         false,
         {204},
         E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH},
        {"the last card out at the end", endCardInside, false, {204, 206}, E::NONE},
        {"cover error at the end, every card out", end, false, {206, 298}, E::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The services object is shared by all rows, so a laminator set for one row would
        // otherwise still be there for the next.
        services.options.clear();
        if (c.laminator)
            services.options = {"Laminator"};
        std::unique_ptr<ue::IUnexpectedEventEvaluator> chain(
            ue::UnexpectedEventEvaluatorFactory::Build(3, c.chain, &printer, &jobData, &services, nullptr));
        // An ASSERT, because the chain is dereferenced below. A failure here leaves the test and
        // skips the remaining rows.
        ASSERT_NE(chain, nullptr);
        // 2 and 4 are common to all rows, so the table lists only what differs. For example, the
        // row with 310 is evaluated with 2, 4 and 310 raised.
        std::vector<int> statuses = {2, 4};
        statuses.insert(statuses.end(), c.statuses.begin(), c.statuses.end());
        const auto map = raised(statuses);
        // New for each row, since evaluators may append to it and so silence events in a later
        // row.
        std::vector<E> filtered;
        EXPECT_EQ(chain->Evaluate(&map, filtered), c.expected);
    }
}
