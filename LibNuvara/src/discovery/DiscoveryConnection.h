#pragma once

#include <nuvara/c/nuvara_discovery.h>

#include <Poco/Net/StreamSocket.h>
#include <Poco/Net/TCPServerConnection.h>

#include <cstddef>
#include <cstdint>

namespace nuvara {

// Serves one printer's answer to a discovery request: reads the
// device-information record the printer sends back over TCP, decodes it and
// hands it to the caller's callback. Runs on a thread of the answer server.
//
// The decoding operations work on a memory buffer so that tests and fuzzers
// can feed them bytes. Each item of an answer is one length byte n followed
// by n bytes; each parse operation takes the position of an item's length
// byte and answers the position after the item, or 0 when the item does not
// fit (length 0, a length other than the fixed size of the item, or bytes
// missing at the end of the buffer).
class DiscoveryConnection : public Poco::Net::TCPServerConnection
{
public:
    // An answer never exceeds this size; anything after it is not read.
    static constexpr std::size_t kMaxAnswerSize = 512;
    // The whole answer must have arrived within this time after the printer
    // connected; a silent or trickling peer is dropped then, so that it
    // cannot hold a thread of the server.
    static constexpr int kReceiveTimeoutMs = 5000;

    DiscoveryConnection(const Poco::Net::StreamSocket& socket, nuvara_discovery_cb callback, void* data);
    ~DiscoveryConnection() override;

    // Reads one answer (until it is whole, the peer closes, kMaxAnswerSize
    // bytes are in or kReceiveTimeoutMs passes), then reports it when
    // decodeBuffer accepts it and logs the rejection otherwise. Never throws.
    void run() override;

    // True on a thread that is inside run(), that is inside the callback.
    static bool isServingThread();

    // Unsigned 16-bit big-endian value of a 2-byte item.
    static std::size_t parseTwoByteInt(const unsigned char* buffer, std::size_t count, std::size_t position,
                                       std::uint32_t& value);
    // The unsigned byte of a 1-byte item.
    static std::size_t parseOneByteInt(const unsigned char* buffer, std::size_t count, std::size_t position,
                                       std::uint32_t& value);
    // True when the byte of a 1-byte item is 1.
    static std::size_t parseBool(const unsigned char* buffer, std::size_t count, std::size_t position,
                                 bool& value);
    // A text item of 1 to 255 bytes, ended by its first zero byte or by the
    // item's end, stored cut to fieldSize - 1 bytes and zero-terminated.
    static std::size_t parseString(const unsigned char* buffer, std::size_t count, std::size_t position,
                                   char* field, std::size_t fieldSize);
    // A 4-byte IPv4 address item, most significant byte first, stored as
    // dotted decimal text (cut to fieldSize - 1 bytes, zero-terminated).
    static std::size_t parseIPAddress(const unsigned char* buffer, std::size_t count, std::size_t position,
                                      char* field, std::size_t fieldSize);

    // Read the items of their version in order into `device`; true when every
    // item was read. Items read before the first failing one stay filled.
    static bool decodeDeviceInfoV1(const unsigned char* buffer, std::size_t count,
                                   nuvara_netdevice_s& device);
    static bool decodeDeviceInfoV2(const unsigned char* buffer, std::size_t count,
                                   nuvara_netdevice_s& device);
    // Clears `device`, checks the version item and decodes the answer by its
    // version. True only for version 1 or 2 with every item of that version
    // read; false for any other version and for an answer cut short.
    static bool decodeBuffer(const unsigned char* buffer, std::size_t count, nuvara_netdevice_s& device);

private:
    nuvara_discovery_cb callback_;
    void* data_;
};

} // namespace nuvara
