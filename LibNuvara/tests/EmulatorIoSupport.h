#pragma once

// Helpers shared by the tests of the printer channels: channels on the
// printer emulator, loopback addresses where no printer answers, a CUPS
// client that reaches no scheduler, and a clock for the exchanges.

#include "com/io/NuvIpConnectionIo.h"

#include "nuvemu/Emulator.h"
#include "nuvtest/TestRoot.h"

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace iotest {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The reservation asks CUPS whether a job runs on the printer's queue. Outside
// the CUPS tests it must reach no scheduler at all, the system's included:
// CUPS_SERVER names a socket that does not exist.
class NoCupsServer
{
public:
    NoCupsServer()
        : dir_("nuvio-nocups")
    {
        if (const char* previous = std::getenv("CUPS_SERVER")) {
            previous_ = previous;
        }
        ::setenv("CUPS_SERVER", (dir_ / "no-cupsd.sock").c_str(), 1);
        cupsSetServer(nullptr);
    }
    ~NoCupsServer()
    {
        if (previous_) {
            ::setenv("CUPS_SERVER", previous_->c_str(), 1);
        } else {
            ::unsetenv("CUPS_SERVER");
        }
        cupsSetServer(nullptr);
    }
    NoCupsServer(const NoCupsServer&) = delete;
    NoCupsServer& operator=(const NoCupsServer&) = delete;

private:
    nuvtest::TempDir dir_;
    std::optional<std::string> previous_;
};

// A TCP socket on an ephemeral port of 127.0.0.1: bound only (a connect is
// refused at once), or listening with a full accept queue (a connect gets no
// answer at all, as from a switched-off printer).
class DeadPort
{
public:
    enum class Kind
    {
        Refusing,
        Silent,
    };

    explicit DeadPort(Kind kind)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return;
        }
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        if (kind == Kind::Silent) {
            if (::listen(fd_, 0) != 0) {
                return;
            }
            // With a backlog of 0 the queue is full once a connection or two
            // wait in it; the listener then drops every further SYN.
            for (int i = 0; i < 16 && !silent_; ++i) {
                const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                fillers_.push_back(filler);
                if (::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                    continue;
                }
                pollfd entry{filler, POLLOUT, 0};
                silent_ = ::poll(&entry, 1, 500) == 0;
            }
        }
        port_ = ntohs(address.sin_port);
    }
    ~DeadPort()
    {
        for (int filler : fillers_) {
            ::close(filler);
        }
        ::close(fd_);
    }
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;

    int port() const { return port_; }
    // For Kind::Silent: the accept queue really is full.
    bool silent() const { return silent_; }
    std::string uri() const { return "socket://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
    bool silent_ = false;
    std::vector<int> fillers_;
};

// The moment each exchange reached the emulator.
class ExchangeClock
{
public:
    explicit ExchangeClock(nuvemu::Printer& printer)
        : printer_(printer)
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
