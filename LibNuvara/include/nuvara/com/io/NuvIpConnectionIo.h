#pragma once

#include <nuvara/com/io/NuvConnectionIo.h>

#include <cstdint>
#include <string>

namespace nuvara {

// The text-protocol channel of a network printer over plain IPv4 TCP:
// "socket://<host>[:<port>][?<query>]", port 9100 when none is given.
//
// One TCP connection per exchange: it is made when the first byte is
// written (or when a status read needs one; connecting waits at most 5 s),
// the sending side is shut down before the reply is read, and it is closed
// once the printer has closed its side. The host is resolved once, when the
// channel is built. Opening the channel only marks it open. Sends never raise
// SIGPIPE.
class NuvIpConnectionIo : public NuvConnectionIo
{
public:
    static constexpr std::uint16_t kDefaultPort = 9100;

    explicit NuvIpConnectionIo(const std::string& uri);
    ~NuvIpConnectionIo() override;

    // The URI.
    std::string name() const override;
    nuvara_link_e linkType() const override;
    bool ioOpen() override;
    bool ioIsOpen() const override;
    void ioClose() override;
    std::pair<bool, bool> ioSupportedFeatures() override;
    int ioGetSynchroMode() override;
    // Reads until the printer closes its side or `max` bytes are in; the
    // byte count, NUVARA_RC_ETIMEOUT (nothing complete within the time-out;
    // what came is dropped), NUVARA_RC_PRINTER_ENOCOM (no connection, reset,
    // or closed without a byte; the channel is closed) or NUVARA_RC_EPARAMS.
    // A reply larger than `max` fills it and succeeds; the rest is read and
    // dropped until the printer closes or the time-out ends.
    int ioInternalRead(char* buf, std::size_t max, int timeoutMs) override;
    // One send: the bytes accepted, NUVARA_RC_ETIMEOUT or
    // NUVARA_RC_PRINTER_ENOCOM (the channel is closed after either).
    int ioInternalWrite(const char* buf, std::size_t n, int timeoutMs) override;
    // One recv / one send on the held socket, as the system answers them.
    virtual int ioInternalReceive(char* buf, int size);
    virtual int ioInternalSend(const char* buf, int size);

    const std::string& host() const { return _host; }
    const std::string& ip() const { return _ip; }
    std::uint16_t port() const { return _port; }

protected:
    // Connects when no socket is held; true when this call made one.
    virtual bool _open();
    // Closes the held socket, if any; the close's result.
    virtual int _close();

private:
    std::string _host;
    std::string _ip;
    std::uint16_t _port = kDefaultPort;
    int _socket = -1;
    bool _isOpen = false;
};

} // namespace nuvara
