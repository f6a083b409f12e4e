#pragma once

// Helpers shared by the tests of the printer channels: channels on the
// printer emulator, loopback addresses where no printer answers, a CUPS
// client that reaches no scheduler, and the moment of each exchange on the
// suite's clock.

#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "nuvemu/Emulator.h"
#include "nuvtest/NoCupsServer.h"
#include "nuvtest/TestRoot.h"
#include <nuvcore/Clock.h>

#include "nuvtest/LoopbackSocket.h"

#include <cups/cups.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace iotest {

// The suite's clock: a test that installs a nuvtest::ManualClock reads its time.
using Clock = nuvcore::Clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The reservation asks CUPS whether a job runs on the printer's queue. Outside
// the CUPS tests it must reach no scheduler at all, the system's included:
// CUPS_SERVER names a socket that does not exist.
using NoCupsServer = nuvtest::NoCupsServer;

// The moment each exchange reached the emulator.
class ExchangeClock
{
public:
    explicit ExchangeClock(nuvemu::Printer& printer) : printer_(printer)
    {
        printer_.setObserver([this](const nuvemu::Exchange& exchange, const nuvemu::PrinterState&) {
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.push_back({Clock::now(), exchange.commands()});
        });
    }

    ~ExchangeClock() { printer_.setObserver({}); }
    ExchangeClock(const ExchangeClock&) = delete;
    ExchangeClock& operator=(const ExchangeClock&) = delete;

    struct Seen
    {
        Clock::time_point at;
        std::vector<std::string> commands;
    };

    std::vector<Seen> seen() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

private:
    nuvemu::Printer& printer_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
};

inline std::unique_ptr<nuvara::NuvIpConnectionIo> ipIo(const std::string& uri)
{
    return std::make_unique<nuvara::NuvIpConnectionIo>(uri);
}

// The status-only exchanges (reads without a command) of a record.
inline std::size_t statusOnlyExchanges(const std::vector<nuvemu::Exchange>& exchanges)
{
    std::size_t count = 0;
    for (const nuvemu::Exchange& exchange : exchanges) {
        count += exchange.received.empty() ? 1 : 0;
    }
    return count;
}

} // namespace iotest
