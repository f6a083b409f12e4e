#pragma once

#include <Poco/Net/StreamSocket.h>

#include <cstddef>
#include <string>

namespace sliceServer {

// Sends every byte, looping over short sends, without raising SIGPIPE when
// the peer has gone. False when the connection broke first (nothing thrown).
bool sendAll(Poco::Net::StreamSocket& socket, const char* data, std::size_t length);

// The peer's address as text, "" when the socket cannot tell it.
std::string peerText(const Poco::Net::StreamSocket& socket);

} // namespace sliceServer
