/*
 * Evaluates a Nuvara printer and its laminator by walking status flags in a fixed order and
 * returning the first event that applies, or NONE. Errors and blocking warnings come straight from
 * the reading. Reminders such as a low ribbon or due cleaning also depend on a counter in a stored
 * record: readRecord loads it, then counterDue compares the counter with its defined value, resets
 * it and writes the record back. Since that check changes stored data, callers test the status
 * flag first. Failures in the counter path are logged and swallowed, so a bad record does not stop
 * the evaluation.
 */
#include "nuvprint/print/job/unexpected/model/nuvara/NuvaraEvaluators.h"

#include "nuvprint/print/job/unexpected/EvaluatorChecks.h"
#include "nuvprint/print/job/unexpected/UnexpectedLog.h"
#include <nuvcore/print/Global.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <cstdint>
#include <stdexcept>

namespace nuvprint::job::unexpected::model::nuvara {

using E = nuvcore::type::UnexpectedEventEnum;
using G = nuvcore::print::Global;
using namespace dse;

namespace {

// A stored counter: decimal digits, the empty text reading as 0.
std::uint64_t parseCounter(const std::string& text)
{
    // Builds the number digit by digit, so "12" goes 0, 1, 12. A sign, a space or another
    // non-digit throws; the evaluators that use counters catch it.
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            throw std::invalid_argument("counter is not a decimal number");
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the value stays within 32 bits before the next
        // multiplication and the 64-bit arithmetic cannot wrap, however long the text.
        // "4294967295" is accepted and "4294967296" throws.
        if (value > UINT32_MAX)
            throw std::out_of_range("counter out of range");
    }
    return value;
}

} // namespace

bool NuvaraUnEventEvaluator::readRecord(Record& record)
{
    // Without services there is no record, and callers skip their counter checks on false.
    // counterDue uses services_ unchecked, so it must follow a successful call of this method.
    if (services_ == nullptr)
        return false;
    // Clears entries left from an earlier read, so they cannot be written back with the new
    // record.
    record.clear();
    return services_->readRecord(&record);
}

// Tells whether a reminder is due and, if so, uses it up. Nothing is incremented here; the stored
// count is just compared and reset. Filtered events and events without a definition return false
// and leave the record alone.
bool NuvaraUnEventEvaluator::counterDue(Event event, const std::string& key, Record& record,
                                        const Filtered& filteredEvents)
{
    if (IsUnexpectedEventFiltered(event, filteredEvents))
        return false;
    const auto definition = _CstUnexpectedEventDataMapping.find(event);
    if (definition == _CstUnexpectedEventDataMapping.end())
        return false;
    // A missing key is created with empty text, which parses as 0.
    const std::uint64_t stored = parseCounter(record[key]);
    // The match is exact, not "at least": with a defined value of 50, a stored 50 is due, while 49
    // and 51 are not.
    if (stored != definition->second.getCounter())
        return false;
    // The reset is written before the event is reported, so the next evaluation starts from 0. The
    // whole record goes back, which is why it has to be a complete, freshly read one.
    record.insert_or_assign(key, std::string(1, '0'));
    services_->writeRecord(record);
    return true;
}

void NuvaraUnEventEvaluator::logError(const char* format)
{
    logLine(Poco::Message::PRIO_DEBUG, format, deviceName());
}

E NuvaraPrinterMagOptUnEventEvaluator::evaluateOwn(const DeviceStatusMap&, Filtered& f)
{
    // The filter comes first, so a filtered event costs no option lookup. The flip evaluator below
    // works the same way.
    if (IsUnexpectedEventFiltered(E::CFG_MAGNETIC, f))
        return E::NONE;
    return IsOptionPresent("OptionMag") ? E::NONE : E::CFG_MAGNETIC;
}

E NuvaraPrinterFlipOptUnEventEvaluator::evaluateOwn(const DeviceStatusMap&, Filtered& f)
{
    if (IsUnexpectedEventFiltered(E::CFG_FLIP, f))
        return E::NONE;
    return IsOptionPresent("OptionFlip") ? E::NONE : E::CFG_FLIP;
}

E NuvaraPrintExtResolutionOptUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    return raiseIf(!m.isRaised(DSE_STDNUVARA_CFG_EXTENDED_RESOLUTION), E::CFG_EXTENDED_RESOLUTION, f);
}

E NuvaraRawDataNotSynchUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Inverted test: the event stands until the synchronisation flag is raised, so it marks a
    // result still being waited for.
    return raiseIf(!m.isRaised(DSE_STDNUVARA_INF_SYNCH_CARDELO), E::PRINT_RESULT_RAW_DATA_NOT_SYNCH, f);
}

E NuvaraUnsupportedFeatureUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    return firstRaised(m, f, {{DSE_STDNUVARA_ERR_FEATURE, E::ERR_FEATURE}});
}

E NuvaraCardInsertionTimeoutUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    return firstRaised(m, f, {{DSE_STDNUVARA_ERR_NO_CARD_INSERTED, E::ERR_NO_CARD_INSERTED}});
}

E NuvaraLamBeforeAfterCardPrintErrorUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // All five errors are checked without regard to whether there is anything to laminate.
    return firstRaised(m, f,
                       {{DSE_LAMINATOR_ERR_LAMI_MECHANICAL, E::ERR_LAMI_MECHANICAL},
                        {DSE_LAMINATOR_ERR_LAMINATE_END, E::ERR_LAMINATE_END},
                        {DSE_LAMINATOR_ERR_LAMINATE, E::ERR_LAMINATE},
                        {DSE_LAMINATOR_ERR_LAMI_COVER_OPEN, E::ERR_LAMI_COVER_OPEN},
                        {DSE_LAMINATOR_ERR_LAMI_TEMPERATURE, E::ERR_LAMI_TEMPERATURE}});
}

E NuvaraLamBeforeCardPrintWarningUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    E e = firstRaised(m, f,
                      {{DSE_LAMINATOR_DEF_LAMI_HOPPER_FULL, E::DEF_LAMI_HOPPER_FULL},
                       {DSE_LAMINATOR_DEF_LAMI_COVER_OPEN, E::DEF_LAMI_COVER_OPEN}});
    // These four concern the laminate itself and are skipped when there is nothing to laminate.
    // The temperature check after them runs either way.
    if (e == E::NONE && !m.isRaised(DSE_LAMINATOR_INF_NO_LAMINATION_TO_DO))
        e = firstRaised(m, f,
                        {{DSE_LAMINATOR_DEF_LAMINATE_UNSUPPORTED, E::DEF_LAMINATE_UNSUPPORTED},
                         {DSE_LAMINATOR_DEF_LAMINATE_END, E::DEF_LAMINATE_END},
                         {DSE_LAMINATOR_DEF_NO_LAMINATE, E::DEF_NO_LAMINATE},
                         {DSE_LAMINATOR_INF_LAMINATE_UNKNOWN, E::INF_LAMINATE_UNKNOWN}});
    if (e == E::NONE)
        e = firstRaised(m, f, {{DSE_LAMINATOR_INF_LAMI_TEMP_NOT_READY, E::INF_LAMI_TEMP_NOT_READY}});
    return e;
}

E NuvaraLamBeforeCardPrintInformationUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Settled from the reading alone, before the record is read and a counter possibly reset.
    if (!m.isRaised(DSE_LAMINATOR_INF_LAMINATE_LOW) || m.isRaised(DSE_LAMINATOR_INF_NO_LAMINATION_TO_DO))
        return E::NONE;
    try {
        Record record;
        if (readRecord(record) && counterDue(E::INF_LAMINATE_LOW, G::LAMINATE_LOW_COUNTER, record, f))
            return E::INF_LAMINATE_LOW;
    } catch (...) {
        logError("[NuvPrint] [NuvaraLamBeforeCardPrintInformationUnEventEvaluator::Evaluate] [Error occurs] "
                 "[deviceName: %s]");
    }
    return E::NONE;
}

E NuvaraPrinterBeforeCardPrintInformationUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    try {
        Record record;
        if (!readRecord(record))
            return E::NONE;
        // The flag is tested before counterDue because a due counter is reset by the call. An
        // event returned here leaves the later counters untouched: if clear and ribbon are both
        // due, clear is reported and reset, and the ribbon counter keeps its value for the next
        // evaluation.
        if (m.isRaised(DSE_STDNUVARA_INF_CLEAR_LOW) &&
            counterDue(E::INF_CLEAR_LOW, G::CLEAR_LOW_COUNTER, record, f))
            return E::INF_CLEAR_LOW;
        if (m.isRaised(DSE_STDNUVARA_INF_RIBBON_LOW) &&
            counterDue(E::INF_RIBBON_LOW, G::RIBBON_LOW_COUNTER, record, f))
            return E::INF_RIBBON_LOW;
        if (m.isRaised(DSE_STDNUVARA_INF_FEEDER_NEAR_EMPTY) &&
            counterDue(E::INF_FEEDER_NEAR_EMPTY, G::FEEDER_NEAR_EMPTY_COUNTER, record, f))
            return E::INF_FEEDER_NEAR_EMPTY;
    } catch (...) {
        logError(
            "[NuvPrint] [NuvaraPrinterBeforeCardPrintInformationUnEventEvaluator::Evaluate] [Error occurs] "
            "[deviceName: %s]");
    }
    return E::NONE;
}

E NuvaraPrinterBeforeAfterCardPrintErrorUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    E e = firstRaised(m, f,
                      {{DSE_STDNUVARA_ERR_FEEDER_ERROR, E::ERR_FEEDER_ERROR},
                       {DSE_STDNUVARA_ERR_FEEDER_OPEN, E::ERR_FEEDER_OPEN},
                       {DSE_STDNUVARA_ERR_MECHANICAL, E::ERR_MECHANICAL},
                       {DSE_STDNUVARA_ERR_CLEAR_ENDED, E::ERR_CLEAR_ENDED},
                       {DSE_STDNUVARA_ERR_CLEAR_ERROR, E::ERR_CLEAR_ERROR},
                       {DSE_STDNUVARA_ERR_RIBBON_ENDED, E::ERR_RIBBON_ENDED},
                       {DSE_STDNUVARA_ERR_RIBBON_ERROR, E::ERR_RIBBON_ERROR},
                       {DSE_STDNUVARA_ERR_COVER_OPEN, E::ERR_COVER_OPEN},
                       {DSE_STDNUVARA_ERR_REJECT_BOX_COVER_OPEN, E::ERR_REJECT_BOX_COVER_OPEN},
                       {DSE_STDNUVARA_ERR_HEAD_TEMP, E::ERR_HEAD_TEMP},
                       {DSE_STDNUVARA_ERR_RET_TEMPERATURE, E::ERR_RET_TEMPERATURE},
                       {DSE_STDNUVARA_ERR_HOPPER_FULL, E::ERR_HOPPER_FULL},
                       {DSE_STDNUVARA_ERR_REJECT_BOX_FULL, E::ERR_REJECT_BOX_FULL},
                       {DSE_STDNUVARA_ERR_BLANK_TRACK, E::ERR_BLANK_TRACK},
                       {DSE_STDNUVARA_ERR_MAGNETIC_DATA, E::ERR_MAGNETIC_DATA},
                       {DSE_STDNUVARA_ERR_READ_MAGNETIC, E::ERR_READ_MAGNETIC},
                       {DSE_STDNUVARA_ERR_WRITE_MAGNETIC, E::ERR_WRITE_MAGNETIC},
                       {DSE_STDNUVARA_ERR_CARD_ON_EJECT, E::ERR_CARD_ON_EJECT}});
    if (e != E::NONE)
        return e;
    // Placed after the errors so that none of them is hidden by this counted warning, and its
    // counter is not used up while an error is being reported.
    if (m.isRaised(DSE_STDNUVARA_DEF_POWER_SUPPLY)) {
        try {
            Record record;
            if (readRecord(record) && counterDue(E::DEF_POWER_SUPPLY, G::POWER_SUPPLY_DEF_COUNTER, record, f))
                return E::DEF_POWER_SUPPLY;
        } catch (...) {
            // The exception ends here, so the three remaining warnings below are still checked.
            logError("[NuvPrint] [NuvaraPrinterBeforeAfterCardPrintErrorUnEventEvaluator::Evaluate] [Error "
                     "occurs] "
                     "[deviceName: %s]");
        }
    }
    return firstRaised(m, f,
                       {{DSE_STDNUVARA_DEF_HOPPER_FULL, E::DEF_HOPPER_FULL},
                        {DSE_STDNUVARA_DEF_REJECT_BOX_FULL, E::DEF_REJECT_BOX_FULL},
                        {DSE_STDNUVARA_DEF_CARD_ON_EJECT, E::DEF_CARD_ON_EJECT}});
}

namespace {

// The warnings before a card that keep the printer from printing one.
E cardHeldWarning(const DeviceStatusMap& m, const AbstractUnEventEvaluator::Filtered& f)
{
    E e = firstRaised(m, f,
                      {{DSE_STDNUVARA_DEF_COOLING, E::DEF_COOLING},
                       {DSE_STDNUVARA_DEF_COVER_OPEN, E::DEF_COVER_OPEN},
                       {DSE_STDNUVARA_DEF_REJECT_BOX_COVER_OPEN, E::DEF_REJECT_BOX_COVER_OPEN},
                       {DSE_STDNUVARA_DEF_CLEAR_UNSUPPORTED, E::DEF_CLEAR_UNSUPPORTED},
                       {DSE_STDNUVARA_DEF_CLEAR_END, E::DEF_CLEAR_ENDED},
                       {DSE_STDNUVARA_DEF_NO_CLEAR, E::DEF_NO_CLEAR},
                       {DSE_STDNUVARA_DEF_REMOVE_RIBBON, E::DEF_REMOVE_RIBBON},
                       {DSE_STDNUVARA_DEF_UNSUPPORTED_RIBBON, E::DEF_UNSUPPORTED_RIBBON},
                       {DSE_STDNUVARA_DEF_RIBBON_ENDED, E::DEF_RIBBON_ENDED},
                       {DSE_STDNUVARA_DEF_NO_RIBBON, E::DEF_NO_RIBBON}});
    if (e != E::NONE)
        return e;
    // Feeder warnings depend on how cards are fed and on whether a card has already left the
    // feeder; any of the four card positions counts as inside.
    const bool feedByFeeder = m.isRaised(DSE_STDNUVARA_CFG_FEED_BY_FEEDER);
    const bool cardInside =
        m.isRaised(DSE_STDNUVARA_INF_CARD_FLIP) || m.isRaised(DSE_STDNUVARA_INF_CARD_CONTACTLESS) ||
        m.isRaised(DSE_STDNUVARA_INF_CARD_SMART) || m.isRaised(DSE_STDNUVARA_INF_CARD_PRINT);
    // Waiting for a card is not reported when the printer feeds from the feeder and a card is
    // there. With manual feeding the same wait is reported.
    if ((e = raiseIf(m.isRaised(DSE_STDNUVARA_DEF_WAIT_CARD) &&
                         !(feedByFeeder && m.isRaised(DSE_STDNUVARA_INF_CARD_FEEDER)),
                     E::DEF_WAIT_CARD, f)) != E::NONE)
        return e;
    // An empty feeder matters only if the next card must come from it: not with a card already
    // inside, nor with reverse or manual feeding.
    if ((e = raiseIf(m.isRaised(DSE_STDNUVARA_DEF_FEEDER_EMPTY) && !cardInside &&
                         !m.isRaised(DSE_STDNUVARA_CFG_FEED_CDE_REVERSE) &&
                         !m.isRaised(DSE_STDNUVARA_CFG_FEED_MANUALLY),
                     E::DEF_FEEDER_EMPTY, f)) != E::NONE)
        return e;
    // An open feeder counts just when the feeder is the configured source and no card is inside
    // yet.
    if ((e = raiseIf(m.isRaised(DSE_STDNUVARA_DEF_FEEDER_OPEN) && feedByFeeder && !cardInside,
                     E::DEF_FEEDER_OPEN, f)) != E::NONE)
        return e;
    return firstRaised(m, f, {{DSE_STDNUVARA_DEF_PRINTER_LOCKED, E::DEF_PRINTER_LOCKED}});
}

} // namespace

E NuvaraCardHeldWarningUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Shares the list with the ribbon evaluator below but leaves out the counted reminders, so
    // this check reads and resets no stored counter.
    return cardHeldWarning(m, f);
}

E NuvaraBeforeCardPrintWarnRibbonMgtUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Conditions that hold the card come first, so no reminder counter is reset while one of them
    // is being reported.
    E e = cardHeldWarning(m, f);
    if (e != E::NONE)
        return e;
    if ((e = firstRaised(m, f, {{DSE_STDNUVARA_INF_CLEAR_UNKNOWN, E::INF_CLEAR_UNKNOWN}})) != E::NONE)
        return e;

    try {
        Record record;
        if (readRecord(record)) {
            if (m.isRaised(DSE_STDNUVARA_INF_UNKNOWN_RIBBON)) {
                // The mode picks the form of the unknown-ribbon event: "1" reports it on each
                // evaluation unless filtered, "0" reports it when its counter is due, and other
                // values report neither.
                const std::string mode = services_->ribbonMode();
                if (!IsUnexpectedEventFiltered(E::INF_UNKNOWN_RIBBON1, f) && mode == "1")
                    return E::INF_UNKNOWN_RIBBON1;
                if (mode == "0" && counterDue(E::INF_UNKNOWN_RIBBON2, G::UNKNOWN_RIBBON2_COUNTER, record, f))
                    return E::INF_UNKNOWN_RIBBON2;
            }
            // Expiry outranks the milder clear conditions: while it is raised, the alert, the
            // wrong zone and the bad clear are passed over, and the expiry event is tried after
            // them. Skipping them also leaves their counters as they are.
            const bool clearExpired = m.isRaised(DSE_STDNUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED);
            if (m.isRaised(DSE_STDNUVARA_INF_WRONG_ZONE_CLEAR_ALERT) && !clearExpired &&
                counterDue(E::INF_WRONG_ZONE_CLEAR_ALERT, G::WRONG_ZONE_CLEAR_ALERT_COUNTER, record, f))
                return E::INF_WRONG_ZONE_CLEAR_ALERT;
            if (m.isRaised(DSE_STDNUVARA_INF_WRONG_ZONE_CLEAR) && !clearExpired &&
                counterDue(E::INF_WRONG_ZONE_CLEAR, G::WRONG_ZONE_CLEAR_COUNTER, record, f))
                return E::INF_WRONG_ZONE_CLEAR;
            if ((e = raiseIf(m.isRaised(DSE_STDNUVARA_ERR_BAD_CLEAR) && !clearExpired, E::ERR_BAD_CLEAR,
                             f)) != E::NONE)
                return e;
            if ((e = raiseIf(clearExpired, E::INF_WRONG_ZONE_CLEAR_EXPIRED, f)) != E::NONE)
                return e;
            // The ribbon follows the same pattern, so an expired zone keeps both ribbon counters
            // from being reset.
            const bool expired = m.isRaised(DSE_STDNUVARA_INF_WRONG_ZONE_EXPIRED);
            if (m.isRaised(DSE_STDNUVARA_INF_WRONG_ZONE_ALERT) && !expired &&
                counterDue(E::INF_WRONG_ZONE_ALERT, G::WRONG_ZONE_ALERT_COUNTER, record, f))
                return E::INF_WRONG_ZONE_ALERT;
            if (m.isRaised(DSE_STDNUVARA_INF_WRONG_ZONE_RIBBON) && !expired &&
                counterDue(E::INF_WRONG_ZONE_RIBBON, G::WRONG_ZONE_RIBBON_COUNTER, record, f))
                return E::INF_WRONG_ZONE_RIBBON;
        }
    } catch (...) {
        // A failure skips the rest of this block, but the expired-zone and bad-ribbon checks below
        // still run.
        logError("[NuvPrint] [NuvaraBeforeCardPrintWarnRibbonMgtUnEventEvaluator::Evaluate] [Error occurs] "
                 "[deviceName: %s]");
    }
    // Read again because the flag above is local to the block. These last two checks need no
    // record, so they also run when it could not be read.
    const bool expired = m.isRaised(DSE_STDNUVARA_INF_WRONG_ZONE_EXPIRED);
    if ((e = raiseIf(expired, E::INF_WRONG_ZONE_EXPIRED, f)) != E::NONE)
        return e;
    // The raw flag is tested, so an expired zone suppresses the bad-ribbon event even when the
    // expiry event itself is filtered.
    return raiseIf(m.isRaised(DSE_STDNUVARA_ERR_BAD_RIBBON) && !expired, E::ERR_BAD_RIBBON, f);
}

E NuvaraPrinterMaintenanceActionsUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Required cleaning is checked first and needs no counter; it is reported whatever the
    // warranty flag says.
    E e = firstRaised(m, f, {{DSE_STDNUVARA_INF_CLEANING_REQUIRED, E::INF_CLEANING_REQUIRED}});
    if (e != E::NONE)
        return e;
    // Once the out-of-warranty flag is raised, the last-warning event and the counted reminders in
    // this block are left out.
    if (!m.isRaised(DSE_STDNUVARA_INF_CLEAN_OUTWARRANTY)) {
        if ((e = firstRaised(m, f,
                             {{DSE_STDNUVARA_INF_CLEAN_LAST_OUTWARRANTY, E::INF_CLEAN_LAST_OUTWARRANTY}})) !=
            E::NONE)
            return e;
        try {
            Record record;
            if (readRecord(record)) {
                if (m.isRaised(DSE_STDNUVARA_INF_CLEANING_ADVANCED) &&
                    counterDue(E::INF_CLEANING_ADVANCED, G::CLEANNIN_ADVANCED_COUNTER, record, f))
                    return E::INF_CLEANING_ADVANCED;
                if (m.isRaised(DSE_STDNUVARA_INF_CLEAN_2ND_PASS) &&
                    counterDue(E::INF_CLEAN_2ND_PASS, G::CLEAN_2nd_PASS_COUNTER, record, f))
                    return E::INF_CLEAN_2ND_PASS;
                if (m.isRaised(DSE_STDNUVARA_INF_CLEANING) &&
                    counterDue(E::INF_CLEANING, G::CLEANNING_COUNTER, record, f))
                    return E::INF_CLEANING;
                if (m.isRaised(DSE_STDNUVARA_INF_LAMI_CLEANING) &&
                    counterDue(E::INF_LAMI_CLEANING, G::LAMI_CLEANING_COUNTER, record, f))
                    return E::INF_LAMI_CLEANING;
            }
        } catch (...) {
            logError("[NuvPrint] [NuvaraPrinterMaintenanceActionsUnEventEvaluator::Evaluate] [Error occurs] "
                     "[deviceName: %s]");
        }
    }
    // Stands outside the warranty condition, so laminator cleaning can still be reported when that
    // flag is raised. The record is read afresh for it.
    try {
        Record record;
        if (readRecord(record) && m.isRaised(DSE_STDNUVARA_INF_LAMI_CLEANING) &&
            counterDue(E::INF_LAMI_CLEANING, G::LAMI_CLEANING_COUNTER, record, f))
            return E::INF_LAMI_CLEANING;
    } catch (...) {
        logError("[NuvPrint] [NuvaraPrinterMaintenanceActionsUnEventEvaluator::Evaluate] [Error occurs] "
                 "[deviceName: %s]");
    }
    return E::NONE;
}

E NuvaraRetransferWarningUnEventEvaluator::evaluateOwn(const DeviceStatusMap& m, Filtered& f)
{
    // Without this configuration flag the evaluator has nothing to report.
    if (!m.isRaised(DSE_STDNUVARA_CFG_R02))
        return E::NONE;
    // The order differs from the before/after-card error list: with a full hopper and a clear
    // error both raised, this reports the hopper, while that list reaches the clear error first.
    // Heating comes last, so errors take precedence over it.
    return firstRaised(m, f,
                       {{DSE_STDNUVARA_ERR_MECHANICAL, E::ERR_MECHANICAL},
                        {DSE_STDNUVARA_ERR_COVER_OPEN, E::ERR_COVER_OPEN},
                        {DSE_STDNUVARA_ERR_HOPPER_FULL, E::ERR_HOPPER_FULL},
                        {DSE_STDNUVARA_ERR_CLEAR_ERROR, E::ERR_CLEAR_ERROR},
                        {DSE_STDNUVARA_ERR_CLEAR_ENDED, E::ERR_CLEAR_ENDED},
                        {DSE_STDNUVARA_ERR_RIBBON_ERROR, E::ERR_RIBBON_ERROR},
                        {DSE_STDNUVARA_ERR_RIBBON_ENDED, E::ERR_RIBBON_ENDED},
                        {DSE_STDNUVARA_ERR_RET_TEMPERATURE, E::ERR_RET_TEMPERATURE},
                        {DSE_STDNUVARA_INF_HEATING, E::INF_HEATING}});
}

} // namespace nuvprint::job::unexpected::model::nuvara
