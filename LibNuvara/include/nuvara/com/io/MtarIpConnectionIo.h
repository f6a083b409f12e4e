#pragma once

#include <nuvara/com/io/MtarConnectionIo.h>

#include <string>

namespace nuvara {

// The Montaro channel of a network printer over plain IPv4 TCP:
// "socket://<dotted IPv4 address>[:<port>]", port 9100 when none is given
// (no name lookup: a host name does not connect).
//
// The printer takes one request per TCP connection: it reads until the
// client shuts its sending side, answers, and closes. So the first read on
// a connection shuts the sending side, and a write that follows a read
// reconnects first: every request and its reply (header and data) travel on
// one connection of their own, and a sequence of requests works on an open
// channel without the caller reopening it. Sends never raise SIGPIPE.
class MtarIpConnectionIo : public MtarConnectionIo
{
public:
    static constexpr int kDefaultPort = 9100;

    explicit MtarIpConnectionIo(const std::string& uri);
    // Closes an open socket.
    ~MtarIpConnectionIo() override;

    // The URI.
    std::string name() const override;
    nuvara_link_e linkType() const override;
    // Connects (at most 5 s) unless a socket is open; false with an error
    // line when it cannot.
    bool ioOpen() override;
    bool ioIsOpen() const override;
    void ioClose() override;
    // Shuts the sending side, then reads until `max` bytes are in or the
    // printer closes its side: the byte count (0 included). A reply shorter
    // than `max` is only complete when the printer closes. The time-out
    // bounds the whole read. NUVARA_RC_PRINTER_ENOCOM without a socket, or
    // when a receive fails or the time runs out (the socket is then closed);
    // NUVARA_RC_EPARAMS for a null buffer.
    int ioRead(char* buf, std::size_t max, int timeoutMs) override;
    // Sends all bytes (reconnecting first after a read): the count sent, or
    // -1 without a socket, when reconnecting fails or the send fails.
    int ioWrite(const char* buf, std::size_t n, int timeoutMs) override;
    // The reservation request "1C 3D 00 00 00 01 01" and its release with 02:
    // 0 when the printer confirms, else -1.
    int ioReleasePrinter(bool force) override;
    int ioInternalReservePrinter(unsigned short sessionId, bool force, bool retry) override;

    const std::string& host() const { return _host; }
    int port() const { return _port; }

private:
    // A new connected socket in _socket; logs and answers false when none.
    bool connectSocket();
    void closeSocket();
    // One reservation exchange: `request` (7 bytes) then the answer header
    // and its byte, which must be `expected`.
    int reservationExchange(const char* request, char expected, const char* logText);

    std::string _host;
    int _port = kDefaultPort;
    int _socket = -1;
    // The sending side of _socket is shut: the next write needs a new connection.
    bool _sendShut = false;
};

} // namespace nuvara
