/*
 * Emulates a card printer: a request is answered by a protocol from the shared state, bent by at
 * most one fault and recorded. exchange() handles whole requests, and interruptsRequest() applies
 * the faults that strike while one is still arriving. Both work under mutex_, pass the finished
 * exchange through keep() and call publish() once the lock is released, which wakes waiting
 * callers and runs the observer. Test code changes the state mostly through update(), which also
 * looks after the session deadline. Helpers such as expireSession, takeFault and keep take no lock
 * and count on their caller for it.
 */
#include "nuvemu/Printer.h"

#include "nuvemu/LaminatorCommands.h"
#include "nuvemu/MontaroProtocol.h"
#include "nuvemu/StatusFlags.h"

#include "JobModel.h"

#include <algorithm>

namespace nuvemu {

namespace {

// Faults that act while a request arrives, never on a request that came whole.
bool arrivalFault(FaultKind kind)
{
    return kind == FaultKind::DropWhileWriting || kind == FaultKind::DropAfterCard;
}

// The request so far holds a card's end: in a text stream the end tag and
// the NUL that ends its block; for a Montaro printer a whole print command
// (ESC ">") that prints the last face of the card in the printer.
bool holdsCardEnd(std::string_view request, const PrinterState& state)
{
    // A temporary MontaroProtocol judges the bytes here, not the printer's own protocol list.
    if (MontaroProtocol().accepts(request)) {
        if (!JobModel::montaroCardEnds(state)) {
            return false;
        }
        for (const MontaroProtocol::Request& r : MontaroProtocol::split(request)) {
            if (r.complete && r.letter == 'P' && r.data.size() >= 2 && r.data[0] == MontaroProtocol::kEsc &&
                r.data[1] == '>') {
                return true;
            }
        }
        return false;
    }
    const std::size_t end = request.find("</CARD>");
    // The NUL is searched from the end tag onwards, so earlier NULs do not count and a request
    // that stops right after "</CARD>" is not there yet.
    return end != std::string_view::npos && request.find('\0', end) != std::string_view::npos;
}

} // namespace

Printer::Printer()
{
    text_.setClock(&clock_);
    armSession(now());
}

Printer::Printer(const PrinterProfile& profile, EmulatorClock::Mode clockMode) : clock_(clockMode)
{
    text_.setClock(&clock_);
    applyProfile(profile);
}

// Replaces the state, the command replies and the faults, then starts the profile's session
// timeout from now. The record, its limits, the observer, power and link stay as they are, and so
// do protocols not named "montaro".
void Printer::applyProfile(const PrinterProfile& profile)
{
    std::lock_guard lock(mutex_);
    state_ = profile.state;
    // Reset first, or replies set for an earlier profile would survive beside the new ones.
    commands_.reset();
    for (const auto& [pattern, reply] : profile.replies) {
        commands_.setReply(pattern, reply);
    }
    faults_ = profile.faults;
    // The family decides which binary protocol stands in front of the text one;
    // a fresh one, so that no restart of an earlier printer carries over.
    std::erase_if(protocols_, [](const auto& protocol) { return protocol->name() == "montaro"; });
    if (profile.family == PrinterProfile::kMontaroFamily) {
        // Goes to the front because protocolFor() takes the first protocol that accepts a request;
        // addProtocol() appends behind it.
        protocols_.insert(protocols_.begin(), std::make_unique<MontaroProtocol>());
        protocols_.front()->setClock(&clock_);
    }
    armSession(now());
}

// --- State -------------------------------------------------------------------

Printer::Clock::time_point Printer::now() const
{
    return clock_.now();
}

void Printer::expireSession(Clock::time_point at)
{
    // A session ends at the very moment of its deadline: 30 seconds armed at 100 lapse at 130. One
    // without a deadline does not expire.
    if (state_.session != 0 && sessionDeadline_ && at >= *sessionDeadline_) {
        state_.session = 0;
        state_.sessionTimeoutSeconds = 0;
        sessionDeadline_.reset();
    }
}

void Printer::armSession(Clock::time_point at)
{
    // A timeout of zero or less means a session held without a deadline. Any earlier deadline is
    // dropped, so a stale one cannot end the new session.
    if (state_.session != 0 && state_.sessionTimeoutSeconds > 0) {
        sessionDeadline_ = at + std::chrono::seconds(state_.sessionTimeoutSeconds);
    } else {
        sessionDeadline_.reset();
    }
}

PrinterState Printer::state() const
{
    std::lock_guard lock(mutex_);
    PrinterState copy = state_;
    // This method is const and cannot call expireSession(), so it applies the expiry to the copy.
    // state_ itself keeps the lapsed session until the next update() or exchange().
    if (copy.session != 0 && sessionDeadline_ && now() >= *sessionDeadline_) {
        copy.session = 0;
        copy.sessionTimeoutSeconds = 0;
    }
    return copy;
}

void Printer::update(const std::function<void(PrinterState&)>& edit)
{
    std::lock_guard lock(mutex_);
    const auto at = now();
    // Expiry comes before the edit, so that the edit sees a lapsed session as gone and the
    // comparison below starts from the true values.
    expireSession(at);
    const std::uint16_t session = state_.session;
    const int timeout = state_.sessionTimeoutSeconds;
    edit(state_);
    // Re-arms only when the edit touched the session or its timeout. Setting a status word must
    // not prolong a running session.
    if (state_.session != session || state_.sessionTimeoutSeconds != timeout) {
        armSession(at);
    }
    afterChange();
}

void Printer::afterChange()
{
    ExchangeContext context{state_, commands_, nullptr};
    TextProtocol::resume(context);
}

void Printer::setStatus(const StatusWords& words)
{
    update([&](PrinterState& s) { s.status = words; });
}

void Printer::setErrorManagement(int mode)
{
    update([&](PrinterState& s) { s.errorManagement = mode; });
}

void Printer::setStatusEnabled(bool enabled)
{
    update([&](PrinterState& s) { s.statusEnabled = enabled; });
}

void Printer::holdSession(std::uint16_t id, int timeoutSeconds)
{
    std::lock_guard lock(mutex_);
    state_.session = id;
    // Releasing with id 0 forces the timeout to 0, and a negative timeout becomes 0:
    // holdSession(7, -5) holds session 7 with no deadline.
    state_.sessionTimeoutSeconds = id == 0 ? 0 : std::max(timeoutSeconds, 0);
    armSession(now());
}

void Printer::releaseSession()
{
    holdSession(0, 0);
}

std::uint16_t Printer::session() const
{
    return state().session;
}

void Printer::advanceClock(std::chrono::milliseconds by)
{
    // Moves the clock alone; a session that lapses by this is removed when the next update() or
    // exchange() looks.
    clock_.advance(by);
}

// --- Jobs and status flags ----------------------------------------------------

bool Printer::raiseFlag(const std::string& name)
{
    // Looked up before locking. An unknown name returns false and changes nothing.
    const auto flag = StatusFlags::find(name);
    if (!flag) {
        return false;
    }
    std::lock_guard lock(mutex_);
    JobModel::setFlag(state_, *flag, true);
    return true;
}

bool Printer::clearFlag(const std::string& name)
{
    const auto flag = StatusFlags::find(name);
    if (!flag) {
        return false;
    }
    std::lock_guard lock(mutex_);
    // Unlike raiseFlag(), which returns true for any known name, this passes on what setFlag()
    // reports, and it runs afterChange() as well.
    const bool cleared = JobModel::setFlag(state_, *flag, false);
    afterChange();
    return cleared;
}

void Printer::openCover()
{
    raiseFlag(StatusFlags::kCoverOpen);
}

void Printer::closeCover()
{
    clearFlag(StatusFlags::kCoverOpen);
}

void Printer::schedule(const Condition& condition)
{
    update([&](PrinterState& s) { s.job.conditions.push_back(condition); });
}

void Printer::loadCards(int feeder, int hopper)
{
    update([&](PrinterState& s) { JobModel::loadCards(s, feeder, hopper); });
}

void Printer::changeRibbon(int remaining)
{
    update([&](PrinterState& s) { JobModel::changeRibbon(s, remaining); });
}

// --- LCD panel ---------------------------------------------------------------

namespace {

// The LCD buttons and the flags behind them.
struct Button
{
    const char* name;
    const char* flag;
};
constexpr Button kButtons[] = {
    {"OK", "INF_LCD_BUT_OK"},
    {"RETRY", "INF_LCD_BUT_RETRY"},
    {"CANCEL", "INF_LCD_BUT_CANCEL"},
};

} // namespace

// The name must match exactly, so "ok" is refused. The flag stays up until dropReportedButtons()
// lowers it after a status block that carried it.
bool Printer::pressButton(const std::string& button)
{
    for (const Button& b : kButtons) {
        if (button == b.name) {
            return raiseFlag(b.flag);
        }
    }
    return false;
}

void Printer::setPowered(bool on)
{
    {
        std::lock_guard lock(mutex_);
        // Counts only the change from on to off, so switching off twice is one outage.
        if (powered_ && !on) {
            ++outages_;
        }
        powered_ = on;
        // A power loss ends the session at once. setLinkUp() leaves the session alone, so it lives
        // through a broken link until its deadline.
        if (!on) {
            state_.session = 0;
            state_.sessionTimeoutSeconds = 0;
            sessionDeadline_.reset();
        }
    }
    // Delayed answers look at the power again.
    clock_.wake();
}

void Printer::setLinkUp(bool up)
{
    {
        std::lock_guard lock(mutex_);
        // Only the fall of the link is an outage; a repeated false must not count again or abandon
        // another job.
        if (linkUp_ && !up) {
            ++outages_;
            // The card whose data was coming in will not be finished.
            JobModel::abandonFollowedStream(state_);
        }
        linkUp_ = up;
    }
    // Delayed answers look at the link again.
    clock_.wake();
}

bool Printer::fitModule(int module, bool fitted)
{
    bool done = false;
    // The edit runs before update() returns, so done holds the module's own result by then.
    // afterChange() runs even when that result is false.
    update([&](PrinterState& s) { done = laminator::fit(s, module, fitted); });
    return done;
}

bool Printer::insertModuleCard(int module, bool jammed)
{
    bool done = false;
    update([&](PrinterState& s) { done = laminator::insertCard(s, module, jammed); });
    return done;
}

// A button press is shown once: when a full status block has gone into the answer, the flags it
// reported are lowered in the state. The test uses the words stored in the exchange, so a button
// missing from them stays up.
void Printer::dropReportedButtons(const Exchange& exchange)
{
    // A cut status block did not report the buttons.
    if (!exchange.statusAppended || (exchange.fault && exchange.fault->kind == FaultKind::CutStatus)) {
        return;
    }
    for (const Button& b : kButtons) {
        const auto flag = StatusFlags::find(b.flag);
        if (flag && flag->isOn(exchange.statusWords)) {
            flag->set(state_.status, false);
        }
    }
}

// --- Commands ----------------------------------------------------------------

void Printer::setReply(const std::string& pattern, const std::string& reply)
{
    std::lock_guard lock(mutex_);
    commands_.setReply(pattern, reply);
}

void Printer::setHandler(const std::string& pattern, CommandHandler handler)
{
    std::lock_guard lock(mutex_);
    commands_.set(pattern, std::move(handler));
}

void Printer::removeCommand(const std::string& pattern)
{
    std::lock_guard lock(mutex_);
    commands_.remove(pattern);
}

void Printer::resetCommands()
{
    std::lock_guard lock(mutex_);
    commands_.reset();
}

// --- Faults ------------------------------------------------------------------

void Printer::addFault(const FaultRule& rule)
{
    // takeFault() counts down only from above zero, so a rule stored with 0 would act without end.
    if (rule.remaining == 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    faults_.push_back(rule);
}

void Printer::faultNext(const Fault& fault)
{
    // The empty command fits every request, even one without frames, and the count of 1 uses the
    // rule up at its first match.
    addFault(FaultRule{fault, {}, 1});
}

void Printer::faultOn(const std::string& command, const Fault& fault, int times)
{
    addFault(FaultRule{fault, command, times});
}

void Printer::faultAlways(const Fault& fault, const std::string& command)
{
    // A negative count is not counted down, so the rule stays until clearFaults() or a new
    // profile.
    addFault(FaultRule{fault, command, -1});
}

void Printer::clearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// Returns the first rule that fits, in the order they were added. At most one acts on a request;
// later ones keep their count and wait for the next.
std::optional<Fault> Printer::takeFault(const std::vector<Frame>& frames)
{
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (arrivalFault(it->fault.kind)) {
            continue; // only while a request arrives
        }
        const bool applies =
            it->command.empty() || std::any_of(frames.begin(), frames.end(), [&](const Frame& frame) {
                return frame.kind == Frame::Kind::Command && CommandTable::matches(frame.bytes, it->command);
            });
        if (!applies) {
            continue;
        }
        // Copied before the erase below, which destroys the rule.
        Fault fault = it->fault;
        // With a count of 2 the first match leaves 1 and the rule stays; the second reaches 0 and
        // removes it.
        if (it->remaining > 0 && --it->remaining == 0) {
            faults_.erase(it);
        }
        return fault;
    }
    return std::nullopt;
}

Outcome Printer::shape(std::string answer, const std::optional<Fault>& fault)
{
    Outcome outcome;
    outcome.bytes = std::move(answer);
    if (!fault) {
        return outcome;
    }
    switch (fault->kind) {
    case FaultKind::NoAnswer:
        outcome.bytes.clear();
        outcome.delivery = Delivery::Silence;
        outcome.hold = fault->duration;
        break;
    case FaultKind::Delay:
        outcome.delay = fault->duration;
        break;
    case FaultKind::CutReply:
        // Cuts but never pads: 4 bytes of a 10-byte answer remain, while a limit of 20 leaves all
        // 10.
        if (fault->bytes < outcome.bytes.size()) {
            outcome.bytes.resize(fault->bytes);
        }
        break;
    case FaultKind::Reset:
        outcome.bytes.clear();
        outcome.delivery = Delivery::Reset;
        break;
    case FaultKind::Garbage:
        outcome.bytes = fault->garbage;
        break;
    case FaultKind::Busy:
    case FaultKind::CutStatus:
    case FaultKind::NoStatus:
    case FaultKind::DropWhileWriting:
    case FaultKind::DropAfterCard:
        break; // shaped by the protocol, or before the request came whole
    }
    return outcome;
}

// --- Exchanges ---------------------------------------------------------------

void Printer::addProtocol(std::unique_ptr<Protocol> protocol)
{
    std::lock_guard lock(mutex_);
    // The protocol gets the printer's own clock, so that its times move with advanceClock().
    protocol->setClock(&clock_);
    protocols_.push_back(std::move(protocol));
}

void Printer::removeProtocols(const std::string& name)
{
    std::lock_guard lock(mutex_);
    std::erase_if(protocols_, [&](const auto& protocol) { return protocol->name() == name; });
}

std::string Printer::family() const
{
    // Told from the protocol list and not stored, so removing the "montaro" protocols turns the
    // printer into the text family.
    std::lock_guard lock(mutex_);
    for (const auto& protocol : protocols_) {
        if (protocol->name() == "montaro") {
            return PrinterProfile::kMontaroFamily;
        }
    }
    return PrinterProfile::kTextFamily;
}

const Protocol& Printer::protocolFor(std::string_view request) const
{
    for (const auto& protocol : protocols_) {
        if (protocol->accepts(request)) {
            return *protocol;
        }
    }
    // text_ stands outside the list and takes whatever no other protocol accepts, so there is
    // always one to answer. The reference is into the printer's own objects and is to be used
    // under the same lock.
    return text_;
}

Outcome Printer::exchange(std::string_view request, std::string_view transport)
{
    Outcome outcome;
    std::optional<Published> published;
    {
        std::lock_guard lock(mutex_);
        // A printer without power resets the connection and leaves no trace: no number is used, no
        // fault is spent and nothing is recorded.
        if (!powered_) {
            outcome.delivery = Delivery::Reset;
            return outcome;
        }
        const auto at = now();
        expireSession(at);

        const Protocol& protocol = protocolFor(request);
        Exchange exchange = begin(request, transport, protocol);
        exchange.frames = protocol.decode(request);
        // Taken before respond(), because some kinds, such as Busy and CutStatus, are for the
        // protocol to act on through the context; shape() handles the rest afterwards.
        exchange.fault = takeFault(exchange.frames);

        // Points into exchange.fault, so the exchange must stay where it is until respond() has
        // returned.
        ExchangeContext context{state_, commands_, exchange.fault ? &*exchange.fault : nullptr};
        std::string answer = protocol.respond(exchange, context);
        // Commands and data keep a session alive; status-only reads do not.
        if (!exchange.frames.empty()) {
            // The new deadline counts from the time the request was taken up, not from when its
            // answer is ready.
            armSession(at);
        }
        // A status read is an empty request or, with the Montaro protocol, one that has a "T"
        // command among its frames.
        const bool statusRead =
            request.empty() ||
            (exchange.protocol == "montaro" &&
             std::any_of(exchange.frames.begin(), exchange.frames.end(),
                         [](const Frame& f) { return f.kind == Frame::Kind::Command && f.bytes == "T"; }));
        if (statusRead) {
            JobModel::statusRead(state_);
        }
        // Has to follow respond(), which is given the exchange to complete: the flags to lower are
        // read from its status fields.
        dropReportedButtons(exchange);
        afterChange();
        endCutStream(exchange);

        outcome = shape(std::move(answer), exchange.fault);
        // A silent exchange waits for its hold time, any other for its delay.
        outcome.waitEnd = clock_.after(outcome.delivery == Delivery::Silence ? outcome.hold : outcome.delay);
        exchange.delivery = outcome.delivery;
        exchange.sent = outcome.bytes;
        // Remembered for answerSurvives(), which compares it with the count at that later time.
        outcome.outages = outages_;
        published = keep(std::move(exchange));
    }
    // Outside the lock, so the observer can call the printer's own methods.
    publish(std::move(published));
    return outcome;
}

bool Printer::answerSurvives(const Outcome& outcome) const
{
    // The count catches an outage that is already over: if power went and came back during a
    // delay, both flags are true again but the count has moved from, say, 2 to 3, and the answer
    // is lost.
    return powered_ && linkUp_ && outages_ == outcome.outages;
}

void Printer::endCutStream(const Exchange& exchange)
{
    // Over a socket the device library ends every block it writes with a
    // NUL, so a followed stream's request that ends without one in the
    // middle of a card (fed, not yet ejected) was cut by its connection
    // closing: the sender went away during a write, and the rest of the
    // card never comes. The printer gives that card up and ends the job
    // there, so that the next connection is read afresh.
    const bool socket = exchange.transport == "tcp" || exchange.transport == "unix";
    const JobState& job = state_.job;
    // An empty request is ruled out before back() is called, which needs at least one byte.
    if (!socket || exchange.protocol != text_.name() || exchange.received.empty() ||
        exchange.received.back() == '\0' || !job.following || !job.printing) {
        return;
    }
    JobModel::abandonFollowedStream(state_);
}

// Tells whether the connection should drop on the bytes received so far. If a rule fits, the
// partial request is recorded as an exchange that ended in a reset; if not, nothing changes and
// the request can go on growing. The session deadline is not touched either way.
bool Printer::interruptsRequest(std::string_view partial, std::string_view transport)
{
    std::optional<Published> published;
    {
        std::lock_guard lock(mutex_);
        // Leaves early when no such rule exists, which saves decoding a partial request for
        // nothing.
        const bool any = std::any_of(faults_.begin(), faults_.end(),
                                     [](const FaultRule& r) { return arrivalFault(r.fault.kind); });
        if (!any) {
            return false;
        }
        auto rule = faults_.end();
        std::vector<Frame> frames;
        const Protocol& protocol = protocolFor(partial);
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            if (it->fault.kind == FaultKind::DropWhileWriting) {
                // A threshold of 0 works as 1, so the fault needs at least one byte. With 100, a
                // request of 99 bytes goes on and one of 100 is dropped.
                if (partial.size() < std::max<std::size_t>(it->fault.bytes, 1)) {
                    continue;
                }
            } else if (it->fault.kind != FaultKind::DropAfterCard || !holdsCardEnd(partial, state_)) {
                continue;
            }
            if (!it->command.empty()) {
                // Decoded only when a rule names a command; the frames are then kept for the
                // remaining rules and for the record.
                if (frames.empty()) {
                    frames = protocol.decode(partial);
                }
                const bool carries = std::any_of(frames.begin(), frames.end(), [&](const Frame& frame) {
                    return frame.kind == Frame::Kind::Command &&
                           CommandTable::matches(frame.bytes, it->command);
                });
                if (!carries) {
                    continue;
                }
            }
            rule = it;
            break;
        }
        if (rule == faults_.end()) {
            return false;
        }
        Exchange exchange = begin(partial, transport, protocol);
        exchange.frames = frames.empty() ? protocol.decode(partial) : std::move(frames);
        exchange.fault = rule->fault;
        exchange.delivery = Delivery::Reset;
        if (rule->fault.kind == FaultKind::DropAfterCard) {
            // The card whose end never counted is not printed.
            JobModel::dropCardInPrinter(state_);
        }
        // The rule is spent last, as erasing it ends its use above.
        if (rule->remaining > 0 && --rule->remaining == 0) {
            faults_.erase(rule);
        }
        published = keep(std::move(exchange));
    }
    publish(std::move(published));
    return true;
}

// --- Record ------------------------------------------------------------------

Exchange Printer::begin(std::string_view request, std::string_view transport, const Protocol& protocol)
{
    Exchange exchange;
    // Numbers go on rising across clearRecord(), which empties the record but does not restart
    // them.
    exchange.number = ++exchangeNumber_;
    exchange.at = clock_.sinceStart();
    exchange.transport = std::string(transport);
    exchange.received = std::string(request);
    exchange.protocol = protocol.name();
    return exchange;
}

std::optional<Printer::Published> Printer::keep(Exchange exchange)
{
    std::optional<Published> published;
    if (observer_) {
        // Copied before digestAbove() runs, so the observer gets the exchange as it stood before
        // that, with the state at this moment. Copying the observer too lets setObserver() replace
        // it while this report is still on its way.
        published = Published{observer_, exchange, state_};
    }
    exchange.digestAbove(limits_.digestAbove);
    record_.push_back(std::move(exchange));
    trimRecord();
    return published;
}

void Printer::publish(std::optional<Published> published)
{
    recorded_.notify_all();
    if (published) {
        published->observer(published->exchange, published->state);
    }
}

void Printer::trimRecord()
{
    // The oldest go first and at least one exchange is kept, even with a limit of 0. A limit of 3
    // with 5 recorded drops two and adds 2 to dropped_.
    while (record_.size() > std::max<std::size_t>(limits_.maxExchanges, 1)) {
        record_.pop_front();
        ++dropped_;
    }
}

void Printer::setRecordLimits(const RecordLimits& limits)
{
    std::lock_guard lock(mutex_);
    limits_ = limits;
    // A lower limit takes effect at once, not at the next exchange.
    trimRecord();
}

Printer::RecordLimits Printer::recordLimits() const
{
    std::lock_guard lock(mutex_);
    return limits_;
}

std::uint64_t Printer::droppedExchanges() const
{
    std::lock_guard lock(mutex_);
    return dropped_;
}

std::vector<Exchange> Printer::exchanges() const
{
    std::lock_guard lock(mutex_);
    return {record_.begin(), record_.end()};
}

std::size_t Printer::exchangeCount() const
{
    std::lock_guard lock(mutex_);
    return record_.size();
}

std::optional<Exchange> Printer::lastExchange() const
{
    std::lock_guard lock(mutex_);
    if (record_.empty()) {
        return std::nullopt;
    }
    return record_.back();
}

std::vector<std::string> Printer::commands() const
{
    std::lock_guard lock(mutex_);
    // Covers only what the record still holds; commands of dropped exchanges are missing.
    std::vector<std::string> out;
    for (const Exchange& exchange : record_) {
        const std::vector<std::string> commands = exchange.commands();
        out.insert(out.end(), commands.begin(), commands.end());
    }
    return out;
}

void Printer::clearRecord()
{
    std::lock_guard lock(mutex_);
    record_.clear();
    // Set back together with the record, because waitForExchanges() adds the two: its count starts
    // again from zero here.
    dropped_ = 0;
}

bool Printer::waitForExchanges(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    // Dropped exchanges count too, or a wait for 5 could not succeed with a limit of 2: here 2
    // kept and 3 dropped make 5. The timeout runs in real time, not on the emulator's clock.
    return recorded_.wait_for(lock, timeout, [&] { return record_.size() + dropped_ >= count; });
}

bool Printer::waitForCommand(const std::string& pattern, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return recorded_.wait_for(lock, timeout, [&] {
        // Searches the whole record, so a command that came before the call satisfies it at once,
        // while one whose exchange was dropped is no longer found. Call clearRecord() first to
        // wait for a new one.
        for (const Exchange& exchange : record_) {
            for (const Frame& frame : exchange.frames) {
                if (frame.kind == Frame::Kind::Command && CommandTable::matches(frame.bytes, pattern)) {
                    return true;
                }
            }
        }
        return false;
    });
}

void Printer::setObserver(Observer observer)
{
    std::lock_guard lock(mutex_);
    // An empty observer ends the reports, as keep() then prepares none. An exchange already kept
    // may still reach the previous observer after this returns.
    observer_ = std::move(observer);
}

} // namespace nuvemu
