#pragma once

#include <nuvservice/slice/server/request/RequestPeer.h>

#include <map>
#include <mutex>
#include <string>

namespace sliceServer {

// Which peer made each reservation that "CMD.Reserve" opened, so that a
// session number is honoured only for the peer that reserved it (another
// user who reads the number from the printer's status cannot use it). The
// one process-wide instance is shared by the connection threads; every
// operation takes its lock and never blocks otherwise.
//
// Entries of a printer whose client no longer holds the claim (taken over by
// a print job, or ended by the printer) are dropped at the next reservation
// of that printer, so the table holds at most a few entries per printer.
class CmdReservations
{
public:
    static CmdReservations& instance();

    // Records the reservation client `clientId` of `printer`, made by `peer`.
    // Drops the printer's other entries first: only the new client holds its
    // claim now.
    void add(const std::string& printer, const std::string& clientId, const RequestPeer& peer);
    // True when `clientId` is a reservation of `printer` made by `peer`.
    bool heldBy(const std::string& printer, const std::string& clientId, const RequestPeer& peer) const;
    void remove(const std::string& clientId);
    // The number of entries (for tests).
    std::size_t size() const;

private:
    struct Entry
    {
        std::string printer;
        RequestPeer peer;
    };

    mutable std::mutex lock_;
    std::map<std::string, Entry> entries_; // by client id
};

} // namespace sliceServer
