#pragma once

namespace nuvara {

class NuvConnection;
class NuvConnectionIo;

// Holds a printer reservation for the lifetime of a scope.
//
// When the channel uses session management and holds no session yet, the
// constructor reserves the printer (blocking up to `timeoutMs`, retrying
// while another session holds it) and the destructor releases it. A session
// the channel already held serves the scope and is left held. Never throws:
// a failed reservation leaves isReserved() false and errorCode() negative.
class SessionLocker
{
public:
    // Uses the connection's text-protocol channel.
    SessionLocker(NuvConnection& connection, int sessionId, int timeoutMs);
    SessionLocker(NuvConnectionIo& io, int sessionId, int timeoutMs);
    virtual ~SessionLocker();

    SessionLocker(const SessionLocker&) = delete;
    SessionLocker& operator=(const SessionLocker&) = delete;

    // The channel holds a session, or needs none (session management not in use).
    bool isReserved() const;
    // 0, or the failed reservation's code.
    int errorCode() const;

private:
    NuvConnectionIo& _io;
    bool _reserved = false;
    int _errorCode = 0;
};

} // namespace nuvara
