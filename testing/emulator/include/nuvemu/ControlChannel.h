#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace nuvemu {

class Printer;

// The emulator's control channel: a line protocol on a Unix socket of its own
// through which a test of whole programs drives the printer. One command per
// line, one reply line per command, "ok[ <values>]" or "error <reason>":
//   raise <flag> | clear <flag>        a status flag by name (error flags latch until "Scs")
//   cover open | cover close
//   fault <fault>                      the next exchange (Fault::parse forms)
//   fault always <fault> | fault clear
//   advance <ms>                       the printer's clock
//   schedule <condition>               (Condition::parse forms)
//   cards <feeder> <hopper> | ribbon <prints left>
//   ribbon type <code>                 the ribbon's type code in its summary (91 holographic)
//   power off | power on               the printer switched off (answers nothing) or on again
//   module fit <n> | module remove <n> lamination module 1 or 2 fitted (CFG flag) or taken out
//   module card <n> | module jam <n>   a card into the fitted module (jam: one that will not come out)
//   counters                           ok fed=<n> delivered=<n> spoiled=<n> held=<n> faces=<n>
//                                        feeder=<n> hopper=<n> ribbon=<n> film=<n> panels=<letter>:<n>,...
//   ledger                             ok <count> then per card " <number>:<source>:<front>:<back>:<outcome>"
//   flags                              ok and the names of the flags that are on
//   quit                               closes the connection
// Lines longer than kMaxLine end the connection. Clients are served one at a time.
class ControlChannel
{
public:
    static constexpr std::size_t kMaxLine = 4096;

    // Listens on `path` (an existing socket file there is replaced) and
    // serves until stop(); throws std::system_error when it cannot listen.
    ControlChannel(Printer& printer, std::string path);
    ~ControlChannel();
    ControlChannel(const ControlChannel&) = delete;
    ControlChannel& operator=(const ControlChannel&) = delete;

    const std::string& path() const { return path_; }
    void stop();

    // The reply to one command line.
    static std::string execute(Printer& printer, std::string_view line);

private:
    void serve();
    void converse(int fd);

    Printer& printer_;
    std::string path_;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace nuvemu
