#pragma once

#include <string>
#include <sys/types.h>

namespace sliceServer {

// Who sent a request: the user of the local process at the other end of the
// request socket (its credentials as the kernel recorded them at connect), or
// the TCP request server, whose clients all count as one peer of their own.
// An unknown peer (credentials not readable) equals no peer, itself included.
struct RequestPeer
{
    enum class Kind
    {
        Unknown,
        LocalUser,
        Tcp,
    };

    Kind kind = Kind::Unknown;
    uid_t uid = 0; // LocalUser only

    static RequestPeer localUser(uid_t user) { return RequestPeer{Kind::LocalUser, user}; }
    static RequestPeer tcp() { return RequestPeer{Kind::Tcp, 0}; }

    // The local administrator: the only peer that may open the service to TCP.
    bool isRoot() const { return kind == Kind::LocalUser && uid == 0; }

    // True when both are the same known peer.
    bool sameAs(const RequestPeer& other) const
    {
        if (kind == Kind::Unknown || kind != other.kind)
            return false;
        return kind == Kind::Tcp || uid == other.uid;
    }
    // "uid 501", "tcp" or "unknown", for log lines.
    std::string text() const
    {
        switch (kind) {
        case Kind::LocalUser:
            return "uid " + std::to_string(uid);
        case Kind::Tcp:
            return "tcp";
        default:
            return "unknown";
        }
    }
};

} // namespace sliceServer
