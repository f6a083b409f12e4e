/*
 * Reads one printer's answer from an accepted socket, decodes it and passes the result to the
 * callback on the same thread. run() gathers the bytes in one buffer and after each receive hands
 * all of them to decodeBuffer(), which reads the version item and picks the sequence of items for
 * it. The parse functions form a chain: the position one returns is the input of the next, and 0
 * stops the chain. Decoding starts again from the first byte each time, so no parser state is kept
 * between receives.
 */
#include "discovery/DiscoveryConnection.h"

#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

#include <Poco/Exception.h>
#include <Poco/Timespan.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace nuvara {

namespace {

// Sizes of the fixed-size items.
constexpr std::size_t kTwoByteItem = 2;
constexpr std::size_t kOneByteItem = 1;
constexpr std::size_t kAddressItem = 4;

// Where the n bytes of the item at `position` start, or 0 when the item is
// not whole inside the buffer or does not have `expected` bytes (0: any
// length from 1 up).
std::size_t itemStart(std::size_t count, const unsigned char* buffer, std::size_t position,
                      std::size_t expected, std::size_t& length)
{
    // The position has to be below count before the length byte is read; this also keeps count -
    // position - 1 below from wrapping round.
    if (buffer == nullptr || position >= count) {
        return 0;
    }
    length = buffer[position];
    // With count 6 and the length byte at position 3, two bytes follow: a length of 2 fits and a
    // length of 3 is refused.
    if (length == 0 || (expected != 0 && length != expected) || length > count - position - 1) {
        return 0;
    }
    // The result is at least 1, which leaves 0 free to mean failure.
    return position + 1;
}

void storeText(char* field, std::size_t fieldSize, const char* text, std::size_t textLength)
{
    if (field == nullptr || fieldSize == 0) {
        return;
    }
    // One byte is kept back for the terminating zero: a field of 8 bytes takes at most 7 bytes of
    // text.
    const std::size_t kept = textLength < fieldSize - 1 ? textLength : fieldSize - 1;
    std::memcpy(field, text, kept);
    field[kept] = '\0';
}

// Reads the seven items that both versions share and answers the position
// after them, or 0 at the first item that does not fit.
std::size_t readVersion1Items(const unsigned char* buffer, std::size_t count, nuvara_netdevice_s& device)
{
    using C = DiscoveryConnection;
    // Only this first call passes 0 as a real position. From here on 0 means that an item failed,
    // and the items after it are skipped.
    std::size_t position = C::parseTwoByteInt(buffer, count, 0, device.infoVersion);
    if (position != 0) {
        position = C::parseTwoByteInt(buffer, count, position, device.infoNumber);
    }
    if (position != 0) {
        position = C::parseString(buffer, count, position, device.model, sizeof device.model);
    }
    if (position != 0) {
        position = C::parseString(buffer, count, position, device.serialNumber, sizeof device.serialNumber);
    }
    if (position != 0) {
        position = C::parseString(buffer, count, position, device.hostname, sizeof device.hostname);
    }
    if (position != 0) {
        position = C::parseIPAddress(buffer, count, position, device.ipAddress, sizeof device.ipAddress);
    }
    if (position != 0) {
        position = C::parseBool(buffer, count, position, device.dhcp);
    }
    return position;
}

// Each thread has its own flag, so connections served in parallel do not disturb one another.
thread_local bool tServing = false;

// Holds the flag set for the life of the object; the destructor clears it however the scope is
// left, by an exception too.
struct ServingMark
{
    ServingMark() { tServing = true; }
    ~ServingMark() { tServing = false; }
};

} // namespace

bool DiscoveryConnection::isServingThread()
{
    return tServing;
}

DiscoveryConnection::DiscoveryConnection(const Poco::Net::StreamSocket& socket, nuvara_discovery_cb callback,
                                         void* data)
    : Poco::Net::TCPServerConnection(socket), callback_(callback), data_(data)
{
}

DiscoveryConnection::~DiscoveryConnection() = default;

std::size_t DiscoveryConnection::parseTwoByteInt(const unsigned char* buffer, std::size_t count,
                                                 std::size_t position, std::uint32_t& value)
{
    std::size_t length = 0;
    const std::size_t start = itemStart(count, buffer, position, kTwoByteItem, length);
    if (start == 0) {
        return 0;
    }
    // The bytes 0x01 0x2C give 1 * 256 + 44 = 300. When the item does not fit, value keeps what it
    // held before.
    value = (static_cast<std::uint32_t>(buffer[start]) << 8) | buffer[start + 1];
    return start + length;
}

std::size_t DiscoveryConnection::parseOneByteInt(const unsigned char* buffer, std::size_t count,
                                                 std::size_t position, std::uint32_t& value)
{
    std::size_t length = 0;
    const std::size_t start = itemStart(count, buffer, position, kOneByteItem, length);
    if (start == 0) {
        return 0;
    }
    value = buffer[start];
    return start + length;
}

std::size_t DiscoveryConnection::parseBool(const unsigned char* buffer, std::size_t count,
                                           std::size_t position, bool& value)
{
    std::uint32_t byte = 0;
    const std::size_t next = parseOneByteInt(buffer, count, position, byte);
    if (next != 0) {
        // A byte other than 1, such as 2, reads as false but still counts as a valid item.
        value = byte == 1;
    }
    return next;
}

std::size_t DiscoveryConnection::parseString(const unsigned char* buffer, std::size_t count,
                                             std::size_t position, char* field, std::size_t fieldSize)
{
    std::size_t length = 0;
    const std::size_t start = itemStart(count, buffer, position, 0, length);
    if (start == 0) {
        return 0;
    }
    // A printer that fills the item to the brim sends no zero byte at all.
    const auto* text = reinterpret_cast<const char*>(buffer + start);
    // The search ends with the item, so text without a zero byte cannot run on into the next item.
    const void* zero = std::memchr(text, '\0', length);
    const std::size_t textLength = zero != nullptr ? static_cast<const char*>(zero) - text : length;
    storeText(field, fieldSize, text, textLength);
    // The position moves by the length of the item, not of the text: an 8-byte item holding "abc"
    // and zeros is passed over whole.
    return start + length;
}

std::size_t DiscoveryConnection::parseIPAddress(const unsigned char* buffer, std::size_t count,
                                                std::size_t position, char* field, std::size_t fieldSize)
{
    std::size_t length = 0;
    const std::size_t start = itemStart(count, buffer, position, kAddressItem, length);
    if (start == 0) {
        return 0;
    }
    char text[16];
    const int written = std::snprintf(text, sizeof text, "%u.%u.%u.%u", buffer[start], buffer[start + 1],
                                      buffer[start + 2], buffer[start + 3]);
    storeText(field, fieldSize, text, written > 0 ? static_cast<std::size_t>(written) : 0);
    return start + length;
}

bool DiscoveryConnection::decodeDeviceInfoV1(const unsigned char* buffer, std::size_t count,
                                             nuvara_netdevice_s& device)
{
    // Bytes after the seventh item are not looked at.
    return readVersion1Items(buffer, count, device) != 0;
}

bool DiscoveryConnection::decodeDeviceInfoV2(const unsigned char* buffer, std::size_t count,
                                             nuvara_netdevice_s& device)
{
    const std::size_t position = readVersion1Items(buffer, count, device);
    // Version 2 adds a single one-byte item to the shared seven. Without the test for 0, a failed
    // chain would go on parsing at the start of the buffer.
    return position != 0 && parseOneByteInt(buffer, count, position, device.oemCode) != 0;
}

bool DiscoveryConnection::decodeBuffer(const unsigned char* buffer, std::size_t count,
                                       nuvara_netdevice_s& device)
{
    // run() decodes into the same record repeatedly, so items left by an earlier attempt on fewer
    // bytes are wiped first.
    std::memset(&device, 0, sizeof device);
    std::uint32_t version = 0;
    // A two-byte item takes three bytes with its length byte, so a shorter buffer cannot hold a
    // version.
    if (count < 3 || parseTwoByteInt(buffer, count, 0, version) == 0) {
        return false;
    }
    device.infoVersion = version;
    switch (version) {
    case 1:
        return decodeDeviceInfoV1(buffer, count, device);
    case 2:
        return decodeDeviceInfoV2(buffer, count, device);
    default:
        return false;
    }
}

void DiscoveryConnection::run()
{
    // Declared ahead of the try block so that the mark covers the callback and the handlers below.
    const ServingMark serving;
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "... new connection";
    try {
        // Taken before reading, so that the messages below can name the printer even after it has
        // closed.
        const std::string peer = socket().peerAddress().toString();
        unsigned char buffer[kMaxAnswerSize];
        std::size_t count = 0;
        nuvara_netdevice_s device{};
        bool whole = false;

        // A printer sends its answer and closes; the answer may still come in
        // more than one segment, so reading goes on until it decodes. Each
        // receive waits at most kReceiveSlice before the deadline is looked at
        // again on the suite's clock.
        constexpr auto kReceiveSlice = std::chrono::microseconds(100000);
        const auto deadline = nuvcore::Clock::now() + std::chrono::milliseconds(kReceiveTimeoutMs);
        // Ending at a full buffer also keeps the size asked of receiveBytes() above zero.
        while (!whole && count < kMaxAnswerSize) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - nuvcore::Clock::now());
            if (left.count() <= 0) {
                // Thrown outside the inner try, so it reaches the outer handler and is logged as
                // an exception, not as a rejection.
                throw Poco::TimeoutException("no whole answer within " + std::to_string(kReceiveTimeoutMs) +
                                             " ms");
            }
            // The last wait is cut to the time left: with 30 ms to go it lasts 30 ms, not 100.
            socket().setReceiveTimeout(Poco::Timespan(std::min(left, kReceiveSlice).count()));
            int received = 0;
            try {
                received = socket().receiveBytes(buffer + count, static_cast<int>(kMaxAnswerSize - count));
            } catch (const Poco::TimeoutException&) {
                // An expired slice is no error; the loop goes back to look at the deadline.
                continue;
            }
            if (received <= 0) {
                // The peer has closed and the bytes so far did not decode, so the answer is
                // rejected below.
                break;
            }
            count += static_cast<std::size_t>(received);
            whole = decodeBuffer(buffer, count, device);
        }

        if (whole) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "... Accept Connection from " << peer;
            if (callback_ != nullptr) {
                // The record lives on this thread's stack, so the pointer holds only during the
                // call; a callback that needs the data later has to copy it.
                callback_(&device, data_);
            }
        } else {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "... Reject Connection from " << peer;
        }
    } catch (const Poco::Exception& e) {
        // Poco::Exception derives from std::exception, so its handler has to come first for
        // displayText() to be used.
        NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "Exception : " << e.displayText();
    } catch (const std::exception& e) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "Exception : " << e.what();
    }
}

} // namespace nuvara
