/*
 * Evaluates a Montaro printer and its laminator by testing numbered states in a status reading and
 * returning the first event that applies, or NONE. The printer's conditions sit in one ordered
 * table that the warning, error and summary evaluators walk in different ways, and the laminator's
 * conditions sit in two shared helpers. The filter list passed to each call is the memory between
 * readings: two laminator evaluators append to it so that events already settled are not raised
 * again. The remaining evaluators wait for a print or lamination result or check for a magnetic
 * encoder option.
 */
#include "nuvprint/print/job/unexpected/model/montaro/MontaroEvaluators.h"

#include "nuvprint/print/job/unexpected/EvaluatorChecks.h"

#include <algorithm>
#include <array>

namespace nuvprint::job::unexpected::model::montaro {

using E = nuvcore::type::UnexpectedEventEnum;
using namespace dse;

namespace {

// The Montaro printer's own states, numbered as the printer reports them.
constexpr std::int32_t PrintEnabled = 204;
constexpr std::int32_t PrintDone = 206;
constexpr std::int32_t LaminatorCardDone = 207;
constexpr std::int32_t NoLaminatorWarning = 260;
constexpr std::int32_t LaminatorSide = 344;
constexpr std::int32_t CardOut = 345;

// One row of the table: the state to look for and the event it stands for.
struct MontaroCheck
{
    std::int32_t status;
    E event;
    bool feederEmpty; // one of the two feeder-empty checks
};

// The printer's conditions in the order they are looked at: its errors (the
// first kPrinterErrors), then its temperature and warnings.
constexpr std::size_t kPrinterErrors = 13;
// Position is priority: with 310 and 301 both raised, the card jam is reported and the ended
// ribbon waits for a later reading. A new error row belongs among the first 13, and kPrinterErrors
// must grow with it.
constexpr std::array<MontaroCheck, 22> PrinterChecks = {{
    {296, E::MONTARO_ERR_FEEDER_EMPTY, true},       {310, E::MONTARO_ERR_CARD_JAM, false},
    {301, E::MONTARO_ERR_RIBBON_ENDED, false},      {303, E::MONTARO_ERR_RIBBON_ERROR, false},
    {305, E::MONTARO_ERR_FILM_ENDED, false},        {307, E::MONTARO_ERR_FILM_ERROR, false},
    {309, E::MONTARO_ERR_RIBBON_FILM_ENDED, false}, {298, E::MONTARO_ERR_COVER_OPEN, false},
    {316, E::MONTARO_ERR_MANUAL_REQUIRED, false},   {311, E::MONTARO_ERR_SERVICE_CALL, false},
    {313, E::MONTARO_ERR_WRITE_MAGNETIC, false},    {312, E::MONTARO_ERR_READ_MAGNETIC, false},
    {314, E::MONTARO_ERR_IC_ERROR, false},          {299, E::MONTARO_DEF_TEMP_TOOLOW, false},
    {295, E::MONTARO_DEF_FEEDER_EMPTY, true},       {300, E::MONTARO_DEF_RIBBON_ENDED, false},
    {302, E::MONTARO_DEF_RIBBON_ERROR, false},      {304, E::MONTARO_DEF_FILM_ENDED, false},
    {306, E::MONTARO_DEF_FILM_ERROR, false},        {308, E::MONTARO_DEF_RIBBON_FILM_ENDED, false},
    {297, E::MONTARO_DEF_COVER_OPEN, false},        {315, E::MONTARO_INF_UNKNOWN_RIBBON, false},
}};
// Catches a row added to or taken from the errors without adjusting the count. One extra error at
// the front would move the 312 row to index 12, and the build would stop.
static_assert(PrinterChecks[kPrinterErrors - 1].event == E::MONTARO_ERR_IC_ERROR &&
                  PrinterChecks[kPrinterErrors].event == E::MONTARO_DEF_TEMP_TOOLOW,
              "the printer's errors are the first kPrinterErrors checks");

// The first laminator error whose condition holds; N: nothing to laminate.
E laminatorError(const DeviceStatusMap& m, const AbstractUnEventEvaluator::Filtered& f, bool n)
{
    E e = firstRaised(m, f, {{DSE_LAMINATOR_ERR_LAMI_MECHANICAL, E::ERR_LAMI_MECHANICAL}});
    // The laminate and temperature errors are dropped when there is nothing to laminate, while the
    // mechanical and cover errors around them still count. With n true and both ERR_LAMINATE and
    // ERR_LAMI_COVER_OPEN raised, the cover is what gets reported.
    if (e == E::NONE)
        e = raiseIf(m.isRaised(DSE_LAMINATOR_ERR_LAMINATE_END) && !n, E::ERR_LAMINATE_END, f);
    if (e == E::NONE)
        e = raiseIf(m.isRaised(DSE_LAMINATOR_ERR_LAMINATE) && !n, E::ERR_LAMINATE, f);
    if (e == E::NONE)
        e = firstRaised(m, f, {{DSE_LAMINATOR_ERR_LAMI_COVER_OPEN, E::ERR_LAMI_COVER_OPEN}});
    if (e == E::NONE)
        e = raiseIf(m.isRaised(DSE_LAMINATOR_ERR_LAMI_TEMPERATURE) && !n, E::ERR_LAMI_TEMPERATURE, f);
    return e;
}

// The first laminator warning whose condition holds.
E laminatorWarning(const DeviceStatusMap& m, const AbstractUnEventEvaluator::Filtered& f, bool n)
{
    E e = firstRaised(m, f,
                      {{DSE_LAMINATOR_DEF_LAMI_HOPPER_FULL, E::DEF_LAMI_HOPPER_FULL},
                       {DSE_LAMINATOR_DEF_LAMI_COVER_OPEN, E::DEF_LAMI_COVER_OPEN}});
    // As with the errors, n silences the three checks about the laminate itself. The hopper, the
    // cover and the temperature not being ready are looked at regardless.
    if (e == E::NONE)
        e = raiseIf(m.isRaised(DSE_LAMINATOR_DEF_LAMINATE_UNSUPPORTED) && !n, E::DEF_LAMINATE_UNSUPPORTED, f);
    if (e == E::NONE)
        e = raiseIf(m.isRaised(DSE_LAMINATOR_DEF_LAMINATE_END) && !n, E::DEF_LAMINATE_END, f);
    if (e == E::NONE)
        e = raiseIf(m.isRaised(DSE_LAMINATOR_DEF_NO_LAMINATE) && !n, E::DEF_NO_LAMINATE, f);
    if (e == E::NONE)
        e = firstRaised(m, f, {{DSE_LAMINATOR_INF_LAMI_TEMP_NOT_READY, E::INF_LAMI_TEMP_NOT_READY}});
    return e;
}

bool nothingToLaminate(const DeviceStatusMap& m)
{
    return m.isRaised(DSE_LAMINATOR_INF_NO_LAMINATION_TO_DO);
}

// The first of the first `count` printer checks that decides. After a card
// an empty feeder is passed over once the card is out (345).
E firstPrinterCondition(const DeviceStatusMap& m, const AbstractUnEventEvaluator::Filtered& f, bool afterCard,
                        std::size_t count)
{
    // A count of 13 stops after the errors; the full 22 goes on through temperature and warnings.
    for (std::size_t i = 0; i < count; ++i) {
        const MontaroCheck& check = PrinterChecks[i];
        // Both conditions are needed, so after a card an empty feeder still counts until 345 is
        // raised. With 296, 301 and 345 raised after a card, row 0 is skipped and row 2 gives the
        // ended ribbon; without 345 the answer is the empty feeder.
        if (check.feederEmpty && afterCard && m.isRaised(CardOut))
            continue;
        if (m.isRaised(check.status) && !AbstractUnEventEvaluator::IsUnexpectedEventFiltered(check.event, f))
            return check.event;
    }
    return E::NONE;
}

} // namespace

bool printerStopped(const DeviceStatusMap& m)
{
    // Takes no filter and no card position, so an error the evaluators would pass over, such as a
    // filtered one or 296 after the card is out, still counts as a stop.
    return std::any_of(PrinterChecks.begin(), PrinterChecks.begin() + kPrinterErrors,
                       [&](const MontaroCheck& check) { return m.isRaised(check.status); });
}

MontaroCardPrintWarningRibbonMgtUnEventEvaluator::MontaroCardPrintWarningRibbonMgtUnEventEvaluator(
    const std::string* deviceName, IEvaluatorServices* services, IUnexpectedEventEvaluator* next,
    bool afterCard)
    : AbstractUnEventEvaluator(deviceName, services, next), afterCard_(afterCard)
{
}

E MontaroCardPrintWarningRibbonMgtUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Passing the table's full size keeps errors ahead of warnings, since they come first in it.
    return firstPrinterCondition(m, f, afterCard_, PrinterChecks.size());
}

MontaroCardPrintErrorUnEventEvaluator::MontaroCardPrintErrorUnEventEvaluator(const std::string* deviceName,
                                                                             IEvaluatorServices* services,
                                                                             IUnexpectedEventEvaluator* next,
                                                                             bool afterCard)
    : AbstractUnEventEvaluator(deviceName, services, next), afterCard_(afterCard)
{
}

E MontaroCardPrintErrorUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    return firstPrinterCondition(m, f, afterCard_, kPrinterErrors);
}

MontaroCardPrintSpeWarnRibbonMgtUnEventEvaluator::MontaroCardPrintSpeWarnRibbonMgtUnEventEvaluator(
    const std::string* deviceName, IEvaluatorServices* services, IUnexpectedEventEvaluator* next,
    bool afterCard)
    : AbstractUnEventEvaluator(deviceName, services, next), afterCard_(afterCard)
{
}

// Gives one summary event in place of the individual one. The filter is applied to the individual
// events, so filtering a single warning removes just that warning from the summary.
E MontaroCardPrintSpeWarnRibbonMgtUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    for (const MontaroCheck& check : PrinterChecks) {
        // Unlike firstPrinterCondition this does not consult 345: after a card both feeder rows,
        // 296 and 295, are skipped whether or not the card is out.
        if (check.feederEmpty && afterCard_)
            continue;
        if (m.isRaised(check.status) && !IsUnexpectedEventFiltered(check.event, f))
            return E::MONTARO_SPE_ERROR_WARNING;
    }
    return E::NONE;
}

E MontaroPrintEnableRawDataNotSynchUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Inverted test: the event stands for as long as 204 is not raised, which makes the caller
    // wait for it.
    return raiseIf(!m.isRaised(PrintEnabled), E::MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH, f);
}

E MontaroPrintResultRawDataNotSynchUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    const bool printDone = m.isRaised(PrintDone);
    const bool laminator = IsOptionPresent("Laminator");
    // One state of each pair is needed. 229 with 238 settles the result; 229 with 231 does not, as
    // both belong to the first pair.
    const bool settled = (m.isRaised(229) || m.isRaised(231)) && (m.isRaised(236) || m.isRaised(238));
    const bool s = !settled;
    // Without a laminator, either 206 or a settled result ends the wait.
    if (!laminator)
        return raiseIf(!printDone && s, E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH, f);
    const bool side = m.isRaised(LaminatorSide);
    const bool noWarning = m.isRaised(NoLaminatorWarning);
    // 207 without 260 is waited for even when the event is filtered.
    if (m.isRaised(LaminatorCardDone) && !noWarning)
        return E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH;
    // With 344 raised, 206 is not enough and 260 has to appear: 344 and 206 without 260 keep the
    // event standing unless the result is settled. Without 344, either 206 or 260 will do.
    const bool x = side ? noWarning : (printDone || noWarning);
    return raiseIf(!x && s, E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH, f);
}

MontaroPrinterMagOptUnEventEvaluator::MontaroPrinterMagOptUnEventEvaluator(const std::string* deviceName,
                                                                           IEvaluatorServices* services,
                                                                           IUnexpectedEventEvaluator* next,
                                                                           bool iso)
    : AbstractUnEventEvaluator(deviceName, services, next), iso_(iso)
{
}

E MontaroPrinterMagOptUnEventEvaluator::evaluateOwn(const DeviceStatusMap&, Filtered& f)
{
    const E event = iso_ ? E::MONTARO_OPT_MAGNETIC : E::MONTARO_OPT_MAGNETIC_JIS2;
    // A filtered event returns before the option is looked up. The reading plays no part, since
    // the answer depends on the installed options.
    if (IsUnexpectedEventFiltered(event, f))
        return E::NONE;
    return IsOptionPresent(iso_ ? "ISOMagEncoder" : "JIS2MagEncoder") ? E::NONE : event;
}

E MontaroLamBeforeCardPrintWarningUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    const E e = laminatorWarning(m, f, nothingToLaminate(m));
    if (e != E::NONE)
        return e;
    // Reached when no warning applied in this reading. The list belongs to the caller, so the six
    // entries outlast this call. Hopper-full acts as the marker for the whole set, which keeps
    // repeated readings from appending it again.
    if (m.isRaised(NoLaminatorWarning) && !IsUnexpectedEventFiltered(E::DEF_LAMI_HOPPER_FULL, f))
        f.insert(f.end(), {E::DEF_LAMI_HOPPER_FULL, E::DEF_LAMI_COVER_OPEN, E::DEF_LAMINATE_UNSUPPORTED,
                           E::DEF_LAMINATE_END, E::DEF_NO_LAMINATE, E::INF_LAMI_TEMP_NOT_READY});
    return E::NONE;
}

E MontaroLamBeforeAfterCardPrintErrorUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    return laminatorError(m, f, nothingToLaminate(m));
}

E MontaroLamWaitCardInsertUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    const bool n = nothingToLaminate(m);
    // An open cover always means waiting. Otherwise the sign depends on the work: with nothing to
    // laminate the laminator must allow insertion, and with lamination to do its card state must
    // still be missing.
    const bool waits =
        m.isRaised(DSE_LAMINATOR_DEF_LAMI_COVER_OPEN) ||
        (n ? m.isRaised(DSE_LAMINATOR_INF_LAMI_ALLOW_TO_INSERT) : !m.isRaised(DSE_LAMINATOR_INF_LAMI_CARD));
    if (IsUnexpectedEventFiltered(E::MONTARO_LAM_WAIT_CARD_INSERTION, f))
        return E::NONE;
    if (waits)
        return E::MONTARO_LAM_WAIT_CARD_INSERTION;
    // Filtering its own event makes the wait one-way: once a reading shows no waiting, later calls
    // with the same list return NONE at the check above, even if the cover is opened again. That
    // check also stops the entry from being added twice.
    f.push_back(E::MONTARO_LAM_WAIT_CARD_INSERTION);
    return E::NONE;
}

E MontaroLamResultRawDataNotSynchUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    const bool n = nothingToLaminate(m);
    const bool running = m.isRaised(DSE_LAMINATOR_INF_LAMINATING_RUNNING);
    const bool mechanical = m.isRaised(DSE_LAMINATOR_ERR_LAMI_MECHANICAL);
    const bool laminateError = m.isRaised(DSE_LAMINATOR_ERR_LAMINATE) ||
                               m.isRaised(DSE_LAMINATOR_ERR_LAMINATE_END) ||
                               m.isRaised(DSE_LAMINATOR_DEF_LAMINATE_END);
    // A mechanical error ends the wait in either case. A laminate error ends it only when there is
    // something to laminate, matching laminatorError, which ignores those errors when n is true.
    // Running with ERR_LAMINATE_END gives NONE if n is false, but keeps the event if n is true.
    return raiseIf(running && !mechanical && (n || !laminateError),
                   E::MONTARO_LAMINATION_RESULT_RAW_DATA_NOT_SYNCH, f);
}

E MontaroLamSpeErrorWarningUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    const bool n = nothingToLaminate(m);
    // The filter works on the individual conditions, so the summary disappears once each raised
    // condition is filtered.
    if (laminatorError(m, f, n) != E::NONE || laminatorWarning(m, f, n) != E::NONE)
        return E::MONTARO_SPE_LAMI_ERROR_WARNING;
    return E::NONE;
}

} // namespace nuvprint::job::unexpected::model::montaro
