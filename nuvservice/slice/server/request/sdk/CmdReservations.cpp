#include "slice/server/request/sdk/CmdReservations.h"

namespace sliceServer {

CmdReservations& CmdReservations::instance()
{
    static CmdReservations reservations;
    return reservations;
}

void CmdReservations::add(const std::string& printer, const std::string& clientId, const RequestPeer& peer)
{
    std::lock_guard<std::mutex> guard(lock_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.printer == printer)
            it = entries_.erase(it);
        else
            ++it;
    }
    entries_[clientId] = Entry{printer, peer};
}

bool CmdReservations::heldBy(const std::string& printer, const std::string& clientId,
                             const RequestPeer& peer) const
{
    std::lock_guard<std::mutex> guard(lock_);
    auto found = entries_.find(clientId);
    return found != entries_.end() && found->second.printer == printer && found->second.peer.sameAs(peer);
}

void CmdReservations::remove(const std::string& clientId)
{
    std::lock_guard<std::mutex> guard(lock_);
    entries_.erase(clientId);
}

std::size_t CmdReservations::size() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return entries_.size();
}

} // namespace sliceServer
