#pragma once

#include "nuvemu/CommandTable.h"
#include "nuvemu/Exchange.h"
#include "nuvemu/Fault.h"
#include "nuvemu/Outcome.h"
#include "nuvemu/PrinterProfile.h"
#include "nuvemu/PrinterState.h"
#include "nuvemu/Protocol.h"
#include "nuvemu/TextProtocol.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// The emulated printer: its state, its command table, its faults and the
// record of every exchange, independent of any transport. A transport hands
// it the bytes of one exchange and delivers the Outcome. Every member is
// thread-safe; exchanges are carried out one at a time under one lock.
class Printer
{
public:
    using Clock = std::chrono::steady_clock;
    using Observer = std::function<void(const Exchange&, const PrinterState&)>;

    Printer();
    explicit Printer(const PrinterProfile& profile);

    // Replaces state, command table and faults with those of the profile; a
    // Montaro profile puts the Montaro protocol in front of the text one, any
    // other profile takes it away.
    void applyProfile(const PrinterProfile& profile);

    // --- State --------------------------------------------------------------
    PrinterState state() const;
    void setState(const PrinterState& state);
    // Edits the state in place under the lock; `edit` must not call back.
    void update(const std::function<void(PrinterState&)>& edit);
    void setStatus(const StatusWords& words);
    void setErrorManagement(int mode);
    void setStatusEnabled(bool enabled);
    // Another session holds the printer, as if it had sent "Psid;<id>;<seconds>".
    void holdSession(std::uint16_t id, int timeoutSeconds = 0);
    void releaseSession();
    std::uint16_t session() const;
    // Moves the printer's clock on, so that session time-outs pass without waiting.
    void advanceClock(std::chrono::milliseconds by);

    // --- Commands -----------------------------------------------------------
    void setReply(const std::string& pattern, const std::string& reply);
    void setHandler(const std::string& pattern, CommandHandler handler);
    void removeCommand(const std::string& pattern);
    void resetCommands();

    // --- Faults -------------------------------------------------------------
    void addFault(const FaultRule& rule);
    void faultNext(const Fault& fault); // the next exchange
    void faultOn(const std::string& command, const Fault& fault, int times = 1);
    void faultAlways(const Fault& fault, const std::string& command = {}); // until clearFaults()
    void clearFaults();

    // --- Protocols ----------------------------------------------------------
    // Tried before the text protocol, in the order added.
    void addProtocol(std::unique_ptr<Protocol> protocol);
    // PrinterProfile::kMontaroFamily once a Montaro protocol is added (by a
    // Montaro profile or addProtocol), else PrinterProfile::kTextFamily.
    std::string family() const;

    // --- Exchanges ----------------------------------------------------------
    // Carries out one exchange (`request` is everything the client sent
    // before it half-closed) and returns what to send back. Throws only what
    // a test's command handler throws.
    Outcome exchange(std::string_view request, std::string_view transport = "direct");

    // --- Record -------------------------------------------------------------
    std::vector<Exchange> exchanges() const;
    std::size_t exchangeCount() const;
    std::optional<Exchange> lastExchange() const;
    std::vector<std::string> commands() const; // every command text received, in order
    void clearRecord();
    // Block until the record holds `count` exchanges / a command matching
    // `pattern` (CommandTable::matches), or the time-out passes.
    bool waitForExchanges(std::size_t count, std::chrono::milliseconds timeout) const;
    bool waitForCommand(const std::string& pattern, std::chrono::milliseconds timeout) const;
    // Called after each exchange, outside the lock.
    void setObserver(Observer observer);

private:
    Clock::time_point now() const;
    void expireSession(Clock::time_point at);
    void armSession(Clock::time_point at);
    std::optional<Fault> takeFault(const std::vector<Frame>& frames);
    static Outcome shape(std::string answer, const std::optional<Fault>& fault);
    const Protocol& protocolFor(std::string_view request) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    PrinterState state_;
    std::optional<Clock::time_point> sessionDeadline_;
    Clock::duration clockOffset_{0};
    CommandTable commands_;
    std::vector<FaultRule> faults_;
    std::vector<std::unique_ptr<Protocol>> protocols_;
    TextProtocol text_;
    std::vector<Exchange> record_;
    std::uint64_t exchangeNumber_ = 0;
    Observer observer_;
};

} // namespace nuvemu
