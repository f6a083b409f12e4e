/*
 * Decides what becomes of a print job while an unexpected printer event is waiting. handle runs a
 * fixed series of steps (lost link, job deleted in the spooler, operator's CANCEL, condition gone,
 * printer panel, operator's answer, elapsed time) and stops once a step marks the output handled.
 * The steps share the Output, whose flags and result code carry the decision, and the Context,
 * which gives them the job data, the event manager and the services. The panel step writes its
 * answer into the event manager, and the answer step after it reads that back, so those two must
 * stay in this order.
 */
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include "nuvprint/print/job/unexpected/IUnexpectedEventManager.h"
#include "nuvprint/print/job/unexpected/UnexpectedLog.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Clock.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/reporting/Messages.h>
#include <nuvcore/type/PrintJobCheckpointTypeEnum.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <Poco/NumberParser.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>

namespace nuvprint::job::unexpected {

using A = nuvcore::type::ActionEventTypeEnum;
using E = nuvcore::type::UnexpectedEventEnum;
using M = nuvcore::reporting::Messages;
using G = nuvcore::print::Global;
using Output = UnexpectedEventHandlerOutput;
using Context = UnexpectedEventContext;
using Map = DeviceStatusMap;

namespace {

// Device types as the evaluator factory numbers them. Type 1, the trivial family, matches neither
// constant and so skips the branches made for one family.
constexpr int Standard = 2;
constexpr int Montaro = 3;

// The lists passed in hold the enum's numeric values, so renumbering UnexpectedEventEnum would
// change what they select without a build error.
bool isOneOf(E event, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), static_cast<int>(event)) != kinds.end();
}

// Events about the link to the printer itself. handleNoCommunication lets these through as they
// are, since a lost link is what they already report.
bool isConnectivity(E event)
{
    return isOneOf(event, {1, 2, 4, 5, 35});
}

// A missing reading counts as "not raised". A test written as !raised(map, n) is therefore true
// without a map, and callers that need a real reading must check the pointer as well.
bool raised(const Map* map, int status)
{
    return map != nullptr && map->isRaised(status);
}

// A card's end, in normal or in parallel printing: the card may not have
// printed.
bool atCardEnd(int checkpointType)
{
    return checkpointType == checkpoint::AFTERCARDPRINT ||
           checkpointType == checkpoint::AFTERCARDPRINT_WO_ERROR;
}

// Resets just the three flags. resultCode and retryPending keep their values, which lets a pending
// retry outlive the step that set it.
void clearFlags(Output& output)
{
    output.handled = false;
    output.pass = false;
    output.evaluateAgain = false;
}

// Three combinations end a step: true, true, true when the event is over or accepted; true, false,
// true when the situation must be judged afresh; true, false, false when the job or card ends with
// the resultCode set beside it.
void setFlags(Output& output, bool handled, bool pass, bool evaluateAgain)
{
    output.handled = handled;
    output.pass = pass;
    output.evaluateAgain = evaluateAgain;
}

std::string printerName(const Context& context)
{
    return context.jobData == nullptr ? std::string()
                                      : context.jobData->getValue(G::_cstIJobDataManagerKeyDeviceName, "");
}

// The format must hold exactly one %s, which receives the printer's name, empty when there is no
// job data.
void log(const Context& context, const char* format,
         Poco::Message::Priority priority = Poco::Message::PRIO_DEBUG)
{
    logLine(priority, format, printerName(context));
}

std::string osJobId(const Context& context)
{
    return context.jobData == nullptr ? std::string()
                                      : context.jobData->getValue(G::_cstIJobDataManagerKeyOsJobId, "");
}

// The spooler's job number, "," allowed between the thousands.
bool parseJobId(const std::string& text, unsigned& number)
{
    return Poco::NumberParser::tryParseUnsigned(text, number, ',');
}

// An action that was handled but asks to be repeated does not count as done, so a pending retry
// stays pending after it.
bool succeeded(const CheckpointActionOutcome& outcome)
{
    return outcome.handled && !outcome.repeat;
}

// Brings the ribbon data up to date in three actions: core information first, then the settings
// rules, then the progress information. The outcomes are not looked at, so a failed action does
// not hold back the next.
void refreshRibbon(Context& context, const Map* map)
{
    UnexpectedEventHandler::handlePrintJobCheckPointAction(action::PJCAT_REFRESH_RIBBON_CORE_INFO, context,
                                                           map);
    UnexpectedEventHandler::handlePrintJobCheckPointAction(action::PJCAT_APPLY_RIBBON_SETTINGS_RULES, context,
                                                           map);
    UnexpectedEventHandler::handlePrintJobCheckPointAction(action::PJCAT_REFRESH_RIBBON_PROGRESS_INFO,
                                                           context, map);
}

void notify(E event, Context& context, const std::string& text)
{
    UnexpectedEventHandler::notifyUnexpectedEventAction(event, context, &text);
}

// The condition behind the event has gone. A row without a status cannot
// tell; a kind without a row in the table counts as still standing.
bool corrected(const UnexpectedEventData* definition, const Map* map)
{
    // Status 0 in a row means that no device status stands for the event, so its end can't be read
    // from the map.
    if (definition == nullptr || static_cast<int>(definition->toDeviceStatus()) == 0)
        return false;
    // Without a reading the condition counts as gone. handleAlreadyCorrectedUE relies on this at
    // the job's start and turns link events without a map away at later checkpoints.
    if (map == nullptr)
        return true;
    // hasTestStatusRaised tells which state of the status means trouble. If it is true, the event
    // stands while the status is raised: a clear status gives false != true, so corrected. If it
    // is false, the event stands while the status is clear, and raising it corrects the event.
    return map->isRaised(definition->toDeviceStatus()) != definition->hasTestStatusRaised();
}

} // namespace

// Whole seconds since the system clock's epoch. This is wall time, which can be set back, so the
// difference of two readings may be negative.
std::int64_t wallClockSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One turn of the decision for a waiting event. If no step handles it, the output comes back with
// handled false and the event goes on waiting.
void UnexpectedEventHandler::handle(Event event, Output& output, Context& context, const Map* map,
                                    Filtered& filtered)
{
    try {
        // Goes first because the later steps read the status map. Without a map the printer counts
        // as unreachable, so any event outside the link group ends its turn here, and a null map
        // reaches the steps below with link events only.
        handleNoCommunication(event, output, context, map, filtered);
        if (output.handled)
            return;
        handleSpoolerDeletion(event, output, context, map, filtered);
        if (output.handled)
            return;
        // The operator's CANCEL wins over a condition that went in the same
        // turn (a printer that answers again, a closed cover): the job the
        // operator gave up must not go on.
        if (context.eventManager != nullptr && context.eventManager->GetSelectedEventAction() == A::CANCEL) {
            handleButtonAction(event, output, context, map, filtered);
            return;
        }
        handleAlreadyCorrectedUE(event, output, context, map, filtered);
        if (output.handled)
            return;
        // The handled flag is not tested after this call: a panel answer takes effect through the
        // event manager, and handleButtonAction clears the flags and reads the answer in the same
        // turn.
        handleLcdAction(event, output, context, map, filtered);
        handleButtonAction(event, output, context, map, filtered);
        if (output.handled)
            return;
        // Reached only when nobody has answered, so an operator's choice takes precedence over the
        // elapsed time.
        handleAutoRecoverableUE(event, output, context, map, filtered);
    } catch (...) {
        // No exception leaves handle. The flags stay as they were at the throw: a step that had
        // already set them still counts as handled, one that had just cleared them does not.
        log(context, "[NuvPrint] [UnexpectedEventHandler::handle] [Error occurs] [deviceName: %s]",
            Poco::Message::PRIO_ERROR);
    }
}

// Catches a link that fails while another event is waiting, and asks for a new evaluation so that
// the link problem can take that event's place.
void UnexpectedEventHandler::handleNoCommunication(Event event, Output& output, Context& context,
                                                   const Map* map, Filtered&)
{
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleNoCommunication] [deviceName: %s]");
    clearFlags(output);
    // All four statuses must agree before the printer counts as reachable; a null map fails on the
    // first.
    const bool reachable = raised(map, 4) && !raised(map, 5) && !raised(map, 7) && raised(map, 2);
    // A reachable printer is still treated as lost if status 1 is raised. Event 10 is handled in
    // that case, while event 35 passes because it belongs to the link group. With an unreachable
    // printer the event's kind alone decides.
    const bool lost = reachable ? raised(map, 1) && !isConnectivity(event) : !isConnectivity(event);
    if (!lost)
        return;
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleNoCommunication] [handled] [deviceName: %s]");
    setFlags(output, true, false, true);
    notify(event, context, M::STR_LOGAPP_ACTIONMSG_001);
}

// Ends the job with the same result code as an operator's CANCEL when the spooler is already
// deleting it. A job without a spooler number can't be looked up and is left to the next steps.
void UnexpectedEventHandler::handleSpoolerDeletion(Event event, Output& output, Context& context,
                                                   const Map* map, Filtered&)
{
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleSpoolerDeletion] [deviceName: %s]");
    clearFlags(output);
    const std::string id = osJobId(context);
    if (id.empty())
        return;
    unsigned number = 0;
    // A number that can't be read ends the job as well, but without a notification and without a
    // cancel sent to the printer. "1,234" reads as 1234; "12a" fails.
    if (!parseJobId(id, number)) {
        log(context, "[NuvPrint] [UnexpectedEventHandler::handleSpoolerDeletion] [handled] [deviceName: %s]",
            Poco::Message::PRIO_ERROR);
        setFlags(output, true, false, false);
        output.resultCode = 62;
        return;
    }
    if (context.services == nullptr || !context.services->isJobInDeletingState(printerName(context), number))
        return;
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleSpoolerDeletion] [handled] [deviceName: %s]");
    setFlags(output, true, false, false);
    output.resultCode = 62;
    notify(event, context, M::STR_LOGAPP_ACTIONMSG_004);
    // For a link event the printer may not be answering, so no cancel is sent to it.
    if (!isConnectivity(event))
        handlePrintJobCheckPointAction(action::PJCAT_CANCEL_JOB, context, map);
}

// Lets the job go on once the device status shows that the event's condition has gone. Special
// cases come first, then a filter on checkpoint and event kind, and only then the test of the
// status itself.
void UnexpectedEventHandler::handleAlreadyCorrectedUE(Event event, Output& output, Context& context,
                                                      const Map* map, Filtered&)
{
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleAlreadyCorrectedUE] [deviceName: %s]");
    clearFlags(output);
    const int checkpointType = context.checkpointType;
    const bool afterCard = atCardEnd(checkpointType);
    const bool laminator = context.deviceType == Montaro && IsDeviceOptionPresent(context, "Laminator");

    // Catches up on a retry that handleNuvaraRetryButtonAction could not complete, for instance
    // because the printer read offline (status 5). It is sent before the condition is tested, and
    // a failure leaves retryPending set for another turn. The step carries on either way.
    if (context.deviceType == Standard && afterCard && output.retryPending &&
        isOneOf(event, {10, 12, 14, 15, 16, 17, 18, 31, 33, 36, 40, 41, 42, 43, 44,
                        45, 46, 47, 49, 51, 52, 53, 54, 55, 74, 75, 76, 80, 83, 87}) &&
        map != nullptr && !map->isRaised(5)) {
        if (succeeded(handlePrintJobCheckPointAction(action::PJCAT_NUVARA_RETRY, context, map)))
            output.retryPending = false;
    }
    // While the printer heats, one of these statuses means that an error has come up. The turn
    // ends without a pass, and the new evaluation can pick up the error instead of waiting for the
    // temperature.
    if (event == E::INF_HEATING && (raised(map, 135) || raised(map, 199))) {
        log(context, "[NuvPrint] [UnexpectedEventHandler::handleAlreadyCorrectedUE] [Error detected during "
                     "Ret_temp_not_ready] [deviceName: %s]");
        setFlags(output, true, false, true);
        return;
    }
    // Both statuses together mean that the card wait no longer describes the printer, so the
    // situation is evaluated again rather than passed.
    if (event == E::DEF_WAIT_CARD && raised(map, 69) && raised(map, 84)) {
        log(context, "[NuvPrint] [UnexpectedEventHandler::handleAlreadyCorrectedUE] [Card in feeder - Auto "
                     "insertion mode] [deviceName: %s]");
        setFlags(output, true, false, true);
        return;
    }
    const bool atStart =
        checkpointType == checkpoint::STARTJOB || checkpointType == checkpoint::STARTJOB_WO_ERROR;
    if (isConnectivity(event)) {
        // A printer that answers again (its link back, its supervision taken
        // up again) ends the wait at any checkpoint, as a closed cover does:
        // the job goes on where it stopped. Past the start that takes a
        // reading that shows it.
        if (!atStart && map == nullptr)
            return;
    } else if (afterCard) {
        // After a card a cleared condition is not enough, since that card may not have printed.
        // The Montaro goes on by itself only with a laminator and status 260 raised; the other
        // device types only for the listed kinds. For the rest the step leaves the event to an
        // answer.
        if (context.deviceType == Montaro) {
            if (!laminator || !raised(map, 260))
                return;
        } else if (!isOneOf(event, {10, 19, 20, 21, 22, 23, 41, 46, 57, 58, 59, 61, 62,
                                    63, 64, 65, 66, 69, 70, 71, 72, 73, 78, 79, 81})) {
            return;
        }
    }
    // An event without a row in the family's table, or with a row that names no status, stops here
    // and can end only through a later step.
    if (!corrected(findDefinition(context.deviceType, event), map))
        return;

    log(context, "[NuvPrint] [UnexpectedEventHandler::handleAlreadyCorrectedUE] [handled] [deviceName: %s]");
    setFlags(output, true, true, true);
    // Blocks the calling thread for four seconds, at the start of the job only, before the end of
    // the event is announced.
    if (event == E::PRINTER_SUPERVISION_UNINITIALIZED && atStart)
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(4000));
    // For these kinds the ribbon data is read again before the job goes on, so that it does not
    // continue with values from before the event.
    if (isOneOf(event, {34, 36, 43, 47, 52,  53,  54,  56,  59,  71,  72,
                        79, 81, 97, 98, 100, 101, 102, 103, 108, 109, 115}))
        refreshRibbon(context, map);
    notify(event, context, M::STR_LOGAPP_ACTIONMSG_002);
    // The second message goes out only around a card. At the job's start or end the first one
    // stands alone.
    if (checkpointType == checkpoint::BEFORECARDPRINT ||
        checkpointType == checkpoint::BEFORECARDPRINT_WO_ERROR || afterCard)
        notify(event, context, M::STR_LOGAPP_ACTIONMSG_003);
}

// The Montaro takes this path whatever its options are, a standard printer only if it reports a
// panel. For other device types the output is left as it was, and handleButtonAction clears it
// next.
void UnexpectedEventHandler::handleLcdAction(Event event, Output& output, Context& context, const Map* map,
                                             Filtered& filtered)
{
    if (context.deviceType == Montaro)
        handleMontaroLcdAction(event, output, context, map, filtered);
    else if (context.deviceType == Standard && IsDeviceOptionPresent(context, "OptionLCD"))
        handleNuvaraLcdAction(event, output, context, map, filtered);
}

// Turns a choice made on the printer's panel into an answer, as if it had come from the operator's
// side. The flags stay clear; handleButtonAction does the rest.
void UnexpectedEventHandler::handleNuvaraLcdAction(Event event, Output& output, Context& context,
                                                   const Map* map, Filtered&)
{
    clearFlags(output);
    const auto row = _CstUnexpectedEventDataMapping.find(event);
    if (row == _CstUnexpectedEventDataMapping.end() || !row->second.hasLcdActions())
        return;
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleNuvaraLcdAction] [deviceName: %s]");
    if (map == nullptr || context.eventManager == nullptr)
        return;
    // The row's order decides: if two buttons read as raised, the action listed first wins and the
    // loop ends there.
    for (A answer : row->second.getActionsList()) {
        const auto button = _CstLcdActionStatusMapping.find(answer);
        if (button == _CstLcdActionStatusMapping.end() || !map->isRaised(button->second))
            continue;
        // The result is not checked. UnexpectedEventManager refuses the answer if another event is
        // waiting by now or the row does not offer the action, and its stored answer then stays
        // unchanged.
        context.eventManager->SetEventAction(event, _CstLcdActionStatusMappingInv.at(button->second));
        return;
    }
}

// Here the cleared condition itself is the answer. At a card's end handleAlreadyCorrectedUE may
// have declined to pass the event, and this step turns the operator's work at the printer into a
// RETRY, which decides whether the card is printed again.
void UnexpectedEventHandler::handleMontaroLcdAction(Event event, Output& output, Context& context,
                                                    const Map* map, Filtered&)
{
    clearFlags(output);
    const auto row = _CstMontaroUnexpectedEventDataMapping.find(event);
    if (row == _CstMontaroUnexpectedEventDataMapping.end() || !row->second.hasLcdActions() ||
        !atCardEnd(context.checkpointType))
        return;
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleMontaroLcdAction] [deviceName: %s]");
    if (!corrected(&row->second, map) || context.eventManager == nullptr)
        return;
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleMontaroLcdAction] [handled] [deviceName: %s]");
    context.eventManager->SetEventAction(event, A::RETRY);
}

// Carries out the stored answer. With no event manager or no answer the flags stay clear, and
// handle moves on to the elapsed time.
void UnexpectedEventHandler::handleButtonAction(Event event, Output& output, Context& context, const Map* map,
                                                Filtered& filtered)
{
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleButtonAction] [deviceName: %s]");
    clearFlags(output);
    if (context.eventManager == nullptr)
        return;
    // Read once, so all the branches below judge the same answer even if another thread stores a
    // new one meanwhile.
    const A answer = context.eventManager->GetSelectedEventAction();
    if (answer == A::OK) {
        setFlags(output, true, true, true);
        log(context,
            "[NuvPrint] [UnexpectedEventHandler::handleButtonAction] [handled: OK] [deviceName: %s]");
        // A filterable event that the operator has accepted goes into the caller's list of
        // filtered events; other kinds are passed this once.
        const UnexpectedEventData* definition = findDefinition(context.deviceType, event);
        if (definition != nullptr && definition->isFilterable())
            filtered.push_back(event);
        if (event == E::INF_RIBBON_LOW)
            handlePrintJobCheckPointAction(action::PJCAT_REFRESH_RIBBON_PROGRESS_INFO, context, map);
        notify(event, context, M::STR_LOGAPP_ACTIONMSG_007);
    } else if (answer == A::CANCEL) {
        handleCancelAnswer(event, output, context, map, filtered);
    } else if (answer == A::RETRY) {
        // These flags hold for a RETRY that no branch refines, such as one on a Montaro at the
        // start of the job: evaluate again, without a pass.
        setFlags(output, true, false, true);
        log(context,
            "[NuvPrint] [UnexpectedEventHandler::handleButtonAction] [handled: RETRY] [deviceName: %s]");
        if (context.deviceType == Standard)
            handleNuvaraRetryButtonAction(event, output, context, map, filtered);
        else if (context.deviceType == Montaro)
            handleMontaroRetryButtonAction(event, output, context, map, filtered);
    }
}

// Ends the job for good: first the message and the reason in the job data, then the spooler's job,
// and last the printer, which is left out when it can't be reached.
void UnexpectedEventHandler::handleCancelAnswer(Event event, Output& output, Context& context, const Map* map,
                                                Filtered&)
{
    setFlags(output, true, false, false);
    output.resultCode = 62;
    log(context,
        "[NuvPrint] [UnexpectedEventHandler::handleButtonAction] [handled: CANCEL] [deviceName: %s]");
    notify(event, context, M::STR_LOGAPP_ACTIONMSG_005);
    if (context.jobData != nullptr) {
        const auto name = G::_CstUnexpectedEventMapping.find(event);
        const int at = context.checkpointType;
        // Tells whether a card may already have come out. Before the card is printed the entry is
        // "false"; at any other checkpoint, the job's end included, it is "true".
        const bool beforeCard = at == checkpoint::STARTJOB || at == checkpoint::STARTJOB_WO_ERROR ||
                                at == checkpoint::BEFORECARDPRINT ||
                                at == checkpoint::BEFORECARDPRINT_WO_ERROR;
        if (name != G::_CstUnexpectedEventMapping.end())
            context.jobData->add(kCanceledAtEventKey, name->second);
        context.jobData->add(kCanceledCardMayHavePrintedKey, beforeCard ? "false" : "true");
    }
    unsigned number = 0;
    const std::string id = osJobId(context);
    // Without a readable number there is no spooler job to delete, yet the printer's own cancel
    // below still goes ahead.
    if (!id.empty() && parseJobId(id, number) && context.services != nullptr) {
        // An offline printer's spooler job is cancelled at once, but not
        // one that CUPS is printing: its back end waits for the service's
        // answer and ends the job cancelled itself, with the operator's
        // event as the job's reason (cancelled under it, the job would end
        // as cancelled by root, its reason lost).
        const bool atOnce =
            event == E::PRINTER_OFFLINE && !context.services->isJobProcessing(printerName(context), number);
        context.services->deleteJobFromSpooler(printerName(context), number, atOnce);
    }
    // This list is narrower than isConnectivity: event 1 is not in it and goes on to the offline
    // test below.
    if (isOneOf(event, {2, 4, 5, 35}))
        return;
    // Nothing is sent to a printer that reads offline: a CANCEL that came as
    // the printer went silent ends the job without its printer's cancel.
    if (raised(map, 5) || (event == E::PRINTER_OFFLINE && map == nullptr))
        return;
    // The laminator's own cancel is used only at a card's end in normal printing and only while
    // status 206 is clear. With a map, status 260 must be clear too: if it is raised, the ordinary
    // cancel goes out.
    if (context.deviceType == Montaro && context.checkpointType == checkpoint::AFTERCARDPRINT &&
        IsDeviceOptionPresent(context, "Laminator") && !raised(map, 206) &&
        (map == nullptr || (!map->isRaised(260) && event != E::PRINTER_OFFLINE)))
        handlePrintJobCheckPointAction(action::PJCAT_MONTARO_LAM_CANCEL_JOB, context, map);
    else
        handlePrintJobCheckPointAction(action::PJCAT_CANCEL_JOB, context, map);
}

void UnexpectedEventHandler::handleNuvaraRetryButtonAction(Event event, Output& output, Context& context,
                                                           const Map* map, Filtered&)
{
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleNuvaraRetryButtonAction] [deviceName: %s]");
    // Set before anything is sent, so that an early return or a failed action leaves the retry
    // owed. handleAlreadyCorrectedUE sends it later, once the printer no longer reads offline.
    output.retryPending = true;
    if (isOneOf(event, {59, 71, 72, 79, 81}))
        refreshRibbon(context, map);
    const auto row = _CstUnexpectedEventDataMapping.find(event);
    const bool currentCard = row != _CstUnexpectedEventDataMapping.end() &&
                             row->second.hasRetryActionAfterCardPrintWithCurrentCard();
    // The row decides which card is meant. If the current card can still be finished, the flags
    // are true, true, true and the job continues. Otherwise they are true, false, false, and the
    // result code asks for the card to be printed again.
    setFlags(output, true, currentCard, currentCard);
    if (!currentCard)
        output.resultCode = nuvcore::ErrorCode::kPrintCardAgain;
    log(context,
        "[NuvPrint] [UnexpectedEventHandler::handleNuvaraRetryButtonAction] [handled: RETRY after card "
        "print] [deviceName: %s]");
    notify(event, context, M::STR_LOGAPP_ACTIONMSG_006);
    if (map == nullptr)
        return;
    const bool offline = map->isRaised(5);
    // The error must be read before it is reset: the && chain skips the reset if the read fails,
    // and the retry stays pending unless both succeed.
    if (map->isRaised(136) && !offline &&
        succeeded(handlePrintJobCheckPointAction(action::PJCAT_NUVARA_READ_MECHANICAL_ERROR, context, map)) &&
        succeeded(handlePrintJobCheckPointAction(action::PJCAT_NUVARA_RESET_MECHANICAL_ERROR, context, map)))
        output.retryPending = false;
    if (map->isRaised(133))
        output.retryPending = false;
    // The retry goes out even if the lines above have already settled retryPending. The five
    // seconds' pause follows a failed retry too, and an offline printer gets neither.
    if (!offline) {
        if (succeeded(handlePrintJobCheckPointAction(action::PJCAT_NUVARA_RETRY, context, map)))
            output.retryPending = false;
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(5000));
    }
}

void UnexpectedEventHandler::handleMontaroRetryButtonAction(Event event, Output& output, Context& context,
                                                            const Map* map, Filtered&)
{
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleMontaroRetryButtonAction] [deviceName: %s]");
    // In parallel printing the next card's start and the job's end wait on
    // the printer's error as the card's start does in normal printing, and
    // a card's end as a card's end: the card the error cost goes again.
    const int at = context.checkpointType;
    // No card is in doubt at these checkpoints, so the job simply passes and the printer is told
    // to recover.
    if (at == checkpoint::BEFORECARDPRINT || at == checkpoint::BEFORECARDPRINT_WO_ERROR ||
        at == checkpoint::ENDJOB_WO_ERROR) {
        setFlags(output, true, true, true);
        log(context,
            "[NuvPrint] [UnexpectedEventHandler::handleMontaroRetryButtonAction] [handled: RETRY before "
            "card print] [deviceName: %s]");
        notify(event, context, M::STR_LOGAPP_ACTIONMSG_006);
        handlePrintJobCheckPointAction(action::PJCAT_MONTARO_ERROR_RECOVERY, context, map);
    } else if (atCardEnd(at)) {
        // At a card's end the row chooses between finishing the current card and printing it
        // again, as for the standard family.
        const auto row = _CstMontaroUnexpectedEventDataMapping.find(event);
        const bool currentCard = row != _CstMontaroUnexpectedEventDataMapping.end() &&
                                 row->second.hasRetryActionAfterCardPrintWithCurrentCard();
        setFlags(output, true, currentCard, currentCard);
        if (!currentCard)
            output.resultCode = nuvcore::ErrorCode::kPrintCardAgain;
        log(context,
            "[NuvPrint] [UnexpectedEventHandler::handleMontaroRetryButtonAction] [handled: RETRY after "
            "card print] [deviceName: %s]");
        notify(event, context, M::STR_LOGAPP_ACTIONMSG_006);
        handlePrintJobCheckPointAction(action::PJCAT_MONTARO_ERROR_RECOVERY, context, map);
        // In parallel printing the laminator may be taking an earlier card.
        if (at == checkpoint::AFTERCARDPRINT && IsDeviceOptionPresent(context, "Laminator") &&
            !raised(map, 206))
            handlePrintJobCheckPointAction(action::PJCAT_MONTARO_LAM_CANCEL_JOB, context, map);
    }
}

// Ends an event that may lapse by itself after a set time. The time of the last occurrence comes
// from a stored record, and without that record the event goes on waiting.
void UnexpectedEventHandler::handleAutoRecoverableUE(Event event, Output& output, Context& context,
                                                     const Map* map, Filtered&)
{
    log(context, "[NuvPrint] [UnexpectedEventHandler::handleAutoRecoverableUE] [deviceName: %s]");
    clearFlags(output);
    const UnexpectedEventData* definition = findDefinition(context.deviceType, event);
    if (definition == nullptr || !definition->isAutoRecoverable() || context.services == nullptr)
        return;
    try {
        std::map<std::string, std::string> record;
        if (!context.services->readRecord(&record))
            return;
        // A missing key gives an empty text, which atol and atof turn into 0. The elapsed time is
        // then counted from the epoch, so the event normally lapses at once.
        const auto stamp = [&](const std::string& key) {
            const auto found = record.find(key);
            return found == record.end() ? std::string() : found->second;
        };
        double stamped = 0;
        switch (event) {
        case E::INF_LAMINATE_LOW:
            stamped = static_cast<double>(std::atol(stamp(G::LAMINATE_LOW_PERIOD).c_str()));
            break;
        case E::INF_FEEDER_NEAR_EMPTY:
            stamped = static_cast<double>(std::atol(stamp(G::FEEDER_NEAR_EMPTY_PERIOD).c_str()));
            break;
        case E::INF_RIBBON_LOW:
            stamped = static_cast<double>(std::atol(stamp(G::RIBBON_LOW_PERIOD).c_str()));
            break;
        case E::DEF_POWER_SUPPLY:
            stamped = std::atof(stamp(G::POWER_SUPPLY_DEF_PERIOD).c_str());
            break;
        case E::INF_CLEAR_LOW:
            stamped = std::atof(stamp(G::CLEAR_LOW_PERIOD).c_str());
            break;
        // Other kinds have no stamp and keep 0, with the same effect as a missing key.
        default:
            break;
        }
        const double now = static_cast<double>(context.services->nowSeconds());
        // The limit itself counts: with a stamp of 1000 and a period of 3600, the event lapses at
        // 4600 but not yet at 4599.
        if (now - stamped >= static_cast<double>(definition->getAutoRecoverablePeriod())) {
            setFlags(output, true, true, true);
            log(context,
                "[NuvPrint] [UnexpectedEventHandler::handleAutoRecoverableUE] [handled] [deviceName: %s]");
            if (event == E::INF_RIBBON_LOW)
                handlePrintJobCheckPointAction(action::PJCAT_REFRESH_RIBBON_PROGRESS_INFO, context, map);
        }
    } catch (...) {
        // An error before the flags are set leaves the event waiting, because they were cleared at
        // the start of the step.
        log(context, "[NuvPrint] [UnexpectedEventHandler::handleAutoRecoverableUE] [Bundle data are invalid] "
                     "[deviceName: %s]");
    }
}

// Tells the observers which action was taken on the event, as a job event that carries a copy of
// the job data plus the message text.
bool UnexpectedEventHandler::notifyUnexpectedEventAction(Event, Context& context, const std::string* text)
{
    // The clone keeps the added message out of the job's own data. Without job data the event
    // carries the message alone.
    auto* data = context.jobData != nullptr ? context.jobData->clone()
                                            : new nuvcore::type::dictionary::StringStringDictionary;
    traceAlloc(typeid(data), data);
    data->add(G::JOB_ADDITIONAL_INFO1, M::STR_LOGAPP_INFO_UE_USER_ACTION + (text != nullptr ? *text : ""));
    nuvcore::print::IJobEvent* jobEvent = nuvcore::print::JobEventFactory::build(
        static_cast<nuvcore::type::print::EventType>(6), printerName(context), data);
    traceAlloc(typeid(jobEvent), jobEvent);
    if (context.services != nullptr)
        context.services->notifyObservers(jobEvent);
    // The event lives only until notifyObservers returns, so an observer can't rely on the pointer
    // afterwards.
    traceFree(typeid(jobEvent), jobEvent);
    delete jobEvent;
    return true;
}

// All actions on the printer go through here. Without services nothing is run and an empty outcome
// comes back.
CheckpointActionOutcome UnexpectedEventHandler::handlePrintJobCheckPointAction(int action, Context& context,
                                                                               const Map* map)
{
    if (context.services == nullptr)
        return {};
    return context.services->runAction(action, map);
}

// Without services or an option name the answer is false, so a branch that depends on an option is
// skipped.
bool UnexpectedEventHandler::IsDeviceOptionPresent(Context& context, const char* option)
{
    if (option == nullptr || context.services == nullptr)
        return false;
    return context.services->isOptionPresent(option);
}

} // namespace nuvprint::job::unexpected
