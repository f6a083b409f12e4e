#pragma once

#include <Poco/Net/StreamSocket.h>

#include <cstddef>
#include <string>

namespace sliceServer {

// Sends every byte, looping over short sends, without raising SIGPIPE when
// the peer has gone. False when the connection broke first (nothing thrown).
bool sendAll(Poco::Net::StreamSocket& socket, const char* data, std::size_t length);

// Waits until the socket can be read (data, the peer's close or an error)
// for at most `timeoutMs`; false when the time passed first. One poll(2) on
// the descriptor: no poller object is made per wait.
bool waitReadable(const Poco::Net::StreamSocket& socket, int timeoutMs);

// The peer's address as text, "" when the socket cannot tell it.
std::string peerText(const Poco::Net::StreamSocket& socket);

} // namespace sliceServer
