#pragma once

#include "nuvemu/CommandTable.h"
#include "nuvemu/Condition.h"
#include "nuvemu/EmulatorClock.h"
#include "nuvemu/Exchange.h"
#include "nuvemu/Fault.h"
#include "nuvemu/Outcome.h"
#include "nuvemu/PrinterProfile.h"
#include "nuvemu/PrinterState.h"
#include "nuvemu/Protocol.h"
#include "nuvemu/TextProtocol.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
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

    // How much of the record stays in memory: at most `maxExchanges` (the
    // oldest go first, counted in droppedExchanges()), and in digest mode
    // (`digestAbove` > 0) the raw request and data blocks longer than that
    // as length and SHA-256 (Exchange::digests).
    struct RecordLimits
    {
        static constexpr std::size_t kDefaultMaxExchanges = 100000;
        std::size_t maxExchanges = kDefaultMaxExchanges;
        std::size_t digestAbove = 0;
    };

    // The clock is a manual one (see EmulatorClock) unless `clockMode` says otherwise.
    Printer();
    explicit Printer(const PrinterProfile& profile,
                     EmulatorClock::Mode clockMode = EmulatorClock::Mode::Manual);

    // Replaces state, command table and faults with those of the profile; a
    // Montaro profile puts the Montaro protocol in front of the text one, any
    // other profile takes it away.
    void applyProfile(const PrinterProfile& profile);

    // --- State --------------------------------------------------------------
    PrinterState state() const;
    // Edits the state in place under the lock; `edit` must not call back.
    void update(const std::function<void(PrinterState&)>& edit);
    void setStatus(const StatusWords& words);
    void setErrorManagement(int mode);
    void setStatusEnabled(bool enabled);
    // Another session holds the printer, as if it had sent "Psid;<id>;<seconds>".
    void holdSession(std::uint16_t id, int timeoutSeconds = 0);
    void releaseSession();
    std::uint16_t session() const;
    // Moves the printer's clock on: session time-outs pass, and so do the
    // waits of delayed and held answers and of a Montaro restart.
    void advanceClock(std::chrono::milliseconds by);
    EmulatorClock& clock() { return clock_; }

    // --- Power ----------------------------------------------------------------
    // Switches the printer off or on. While it is off it answers nothing:
    // socket transports reset every connection at once, and every exchange
    // handed to it ends in a reset (a stall on USB) without being carried out
    // or recorded; an answer still waiting for its delay is not sent. Switching
    // off ends the session a client held; everything else the printer keeps.
    void setPowered(bool on);
    bool poweredOn() const { return powered_; }

    // --- Network link ---------------------------------------------------------
    // Cuts or restores the printer's network link (a cable pulled, a switch
    // down). While it is cut nothing reaches the printer through the socket
    // transports: every connection is reset at once, a request still arriving
    // is reset, and neither is carried out nor recorded. The printer itself
    // runs on: it keeps its session, flags, cards and counters, but the cut
    // breaks the stream of the card it was receiving, which it gives up
    // (outcome "dropped"; a followed text stream ends there). Exchanges handed
    // in directly and the USB test device are not cut.
    void setLinkUp(bool up);
    bool linkUp() const { return linkUp_; }
    // Whether the answer of an exchange (its outcome) may still go out: the
    // printer is on and linked, and was neither switched off nor cut off
    // since the exchange, so that an answer waiting for its delay is lost
    // with a power cut even when the power is back before the delay ends.
    bool answerSurvives(const Outcome& outcome) const;

    // --- Jobs and status flags ----------------------------------------------
    // A flag by StatusFlags name. False for an unknown name, and for clearing
    // an error flag that is on: error flags latch until the clear command "Scs".
    // A card that waits for the printer is printed once nothing stops it.
    bool raiseFlag(const std::string& name);
    bool clearFlag(const std::string& name);
    void openCover();
    void closeCover();
    // A condition for the coming cards or status reads (see Condition).
    void schedule(const Condition& condition);
    // Cards in the feeder and the hopper (feeder empty goes once there are some).
    void loadCards(int feeder, int hopper);
    // A new ribbon with `remaining` prints.
    void changeRibbon(int remaining);

    // --- LCD panel ------------------------------------------------------------
    // The operator presses "OK", "RETRY" or "CANCEL" on the printer's LCD: its
    // button flag (INF_LCD_BUT_OK, _RETRY, _CANCEL) is up until a reply has
    // carried it in its status block, then drops. False for another name.
    bool pressButton(const std::string& button);

    // --- Lamination modules ---------------------------------------------------
    // Fits or removes module 1 or 2 (laminator::fit); false for another number.
    bool fitModule(int module, bool fitted);
    // A card into the module, stuck there when `jammed`; false when the module
    // is not fitted or already holds a card.
    bool insertModuleCard(int module, bool jammed = false);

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
    // Removes the protocols added under `name` (Protocol::name()), so that a
    // test's protocol does not outlive it on a printer the next test uses.
    void removeProtocols(const std::string& name);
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
    void setRecordLimits(const RecordLimits& limits);
    RecordLimits recordLimits() const;
    std::uint64_t droppedExchanges() const; // left out of the record by its bound

    // Socket transports call this while a request arrives: true when a
    // "drop while writing" fault takes the partial request, which is then
    // recorded (delivery Reset) and must be answered by a reset.
    bool interruptsRequest(std::string_view partial, std::string_view transport);

    // Block until the record holds `count` exchanges / a command matching
    // `pattern` (CommandTable::matches), or the time-out passes.
    bool waitForExchanges(std::size_t count, std::chrono::milliseconds timeout) const;
    bool waitForCommand(const std::string& pattern, std::chrono::milliseconds timeout) const;
    // Called after each exchange, outside the lock.
    void setObserver(Observer observer);

private:
    Clock::time_point now() const;
    // What an observer is called with, outside the lock.
    struct Published
    {
        Observer observer;
        Exchange exchange;
        PrinterState state;
    };

    void afterChange(); // resumes a waiting print stream
    // A followed print stream whose socket request was cut by its
    // connection closing in the middle of a card is given up.
    void endCutStream(const Exchange& exchange);
    // A new record entry: number, time, transport, bytes and protocol.
    Exchange begin(std::string_view request, std::string_view transport, const Protocol& protocol);
    std::optional<Published> keep(Exchange exchange); // into the record, within its limits
    void publish(std::optional<Published> published);
    void trimRecord();
    void expireSession(Clock::time_point at);
    void armSession(Clock::time_point at);
    std::optional<Fault> takeFault(const std::vector<Frame>& frames);
    static Outcome shape(std::string answer, const std::optional<Fault>& fault);
    const Protocol& protocolFor(std::string_view request) const;
    // Drops the LCD buttons that the exchange's reply carried.
    void dropReportedButtons(const Exchange& exchange);

    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    EmulatorClock clock_;
    PrinterState state_;
    std::optional<Clock::time_point> sessionDeadline_;
    CommandTable commands_;
    std::vector<FaultRule> faults_;
    std::vector<std::unique_ptr<Protocol>> protocols_;
    TextProtocol text_;
    std::deque<Exchange> record_;
    RecordLimits limits_;
    std::uint64_t dropped_ = 0;
    std::uint64_t exchangeNumber_ = 0;
    Observer observer_;
    // Read by the transports without the lock.
    std::atomic<bool> powered_{true};
    std::atomic<bool> linkUp_{true};
    std::atomic<std::uint64_t> outages_{0}; // switch-offs and link cuts so far
};

} // namespace nuvemu
