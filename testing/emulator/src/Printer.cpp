#include "nuvemu/Printer.h"

#include "nuvemu/MontaroProtocol.h"

#include <algorithm>

namespace nuvemu {

Printer::Printer()
{
    armSession(now());
}

Printer::Printer(const PrinterProfile& profile)
{
    applyProfile(profile);
}

void Printer::applyProfile(const PrinterProfile& profile)
{
    std::lock_guard lock(mutex_);
    state_ = profile.state;
    commands_.reset();
    for (const auto& [pattern, reply] : profile.replies) {
        commands_.setReply(pattern, reply);
    }
    faults_ = profile.faults;
    // The family decides which binary protocol stands in front of the text one;
    // a fresh one, so that no restart of an earlier printer carries over.
    std::erase_if(protocols_, [](const auto& protocol) { return protocol->name() == "montaro"; });
    if (profile.family == PrinterProfile::kMontaroFamily) {
        protocols_.insert(protocols_.begin(), std::make_unique<MontaroProtocol>());
    }
    armSession(now());
}

// --- State -------------------------------------------------------------------

Printer::Clock::time_point Printer::now() const
{
    return Clock::now() + clockOffset_;
}

void Printer::expireSession(Clock::time_point at)
{
    if (state_.session != 0 && sessionDeadline_ && at >= *sessionDeadline_) {
        state_.session = 0;
        state_.sessionTimeoutSeconds = 0;
        sessionDeadline_.reset();
    }
}

void Printer::armSession(Clock::time_point at)
{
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
    if (copy.session != 0 && sessionDeadline_ && now() >= *sessionDeadline_) {
        copy.session = 0;
        copy.sessionTimeoutSeconds = 0;
    }
    return copy;
}

void Printer::setState(const PrinterState& state)
{
    std::lock_guard lock(mutex_);
    state_ = state;
    armSession(now());
}

void Printer::update(const std::function<void(PrinterState&)>& edit)
{
    std::lock_guard lock(mutex_);
    const auto at = now();
    expireSession(at);
    const std::uint16_t session = state_.session;
    const int timeout = state_.sessionTimeoutSeconds;
    edit(state_);
    if (state_.session != session || state_.sessionTimeoutSeconds != timeout) {
        armSession(at);
    }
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
    std::lock_guard lock(mutex_);
    clockOffset_ += by;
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
    if (rule.remaining == 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    faults_.push_back(rule);
}

void Printer::faultNext(const Fault& fault)
{
    addFault(FaultRule{fault, {}, 1});
}

void Printer::faultOn(const std::string& command, const Fault& fault, int times)
{
    addFault(FaultRule{fault, command, times});
}

void Printer::faultAlways(const Fault& fault, const std::string& command)
{
    addFault(FaultRule{fault, command, -1});
}

void Printer::clearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> Printer::takeFault(const std::vector<Frame>& frames)
{
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        const bool applies =
            it->command.empty() || std::any_of(frames.begin(), frames.end(), [&](const Frame& frame) {
                return frame.kind == Frame::Kind::Command && CommandTable::matches(frame.bytes, it->command);
            });
        if (!applies) {
            continue;
        }
        Fault fault = it->fault;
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
        break; // shaped by the protocol
    }
    return outcome;
}

// --- Exchanges ---------------------------------------------------------------

void Printer::addProtocol(std::unique_ptr<Protocol> protocol)
{
    std::lock_guard lock(mutex_);
    protocols_.push_back(std::move(protocol));
}

std::string Printer::family() const
{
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
    return text_;
}

Outcome Printer::exchange(std::string_view request, std::string_view transport)
{
    Outcome outcome;
    Exchange recorded;
    PrinterState after;
    Observer observer;
    {
        std::lock_guard lock(mutex_);
        const auto at = now();
        expireSession(at);

        const Protocol& protocol = protocolFor(request);
        Exchange exchange;
        exchange.number = ++exchangeNumber_;
        exchange.transport = std::string(transport);
        exchange.received = std::string(request);
        exchange.protocol = protocol.name();
        exchange.frames = protocol.decode(request);
        exchange.fault = takeFault(exchange.frames);

        ExchangeContext context{state_, commands_, exchange.fault ? &*exchange.fault : nullptr};
        std::string answer = protocol.respond(exchange, context);
        // Commands and data keep a session alive; status-only reads do not.
        if (!exchange.frames.empty()) {
            armSession(at);
        }

        outcome = shape(std::move(answer), exchange.fault);
        exchange.delivery = outcome.delivery;
        exchange.sent = outcome.bytes;
        record_.push_back(exchange);
        if (observer_) {
            observer = observer_;
            recorded = std::move(exchange);
            after = state_;
        }
    }
    recorded_.notify_all();
    if (observer) {
        observer(recorded, after);
    }
    return outcome;
}

// --- Record ------------------------------------------------------------------

std::vector<Exchange> Printer::exchanges() const
{
    std::lock_guard lock(mutex_);
    return record_;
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
}

bool Printer::waitForExchanges(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return recorded_.wait_for(lock, timeout, [&] { return record_.size() >= count; });
}

bool Printer::waitForCommand(const std::string& pattern, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return recorded_.wait_for(lock, timeout, [&] {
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
    observer_ = std::move(observer);
}

} // namespace nuvemu
