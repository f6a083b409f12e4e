// libFuzzer harness of the discovery answer decoder: the bytes are one
// answer as the printer sends it (only the first 512 are read, as the answer
// server does). Any read past the input, a text field left without its zero
// byte, or an accepted answer whose version is not 1 or 2, fails.

#include "discovery/DiscoveryConnection.h"

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using fuzzsupport::require;

void requireTerminated(const char* field, std::size_t size)
{
    require(std::memchr(field, '\0', size) != nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t count = size < nuvara::DiscoveryConnection::kMaxAnswerSize
                                  ? size
                                  : nuvara::DiscoveryConnection::kMaxAnswerSize;
    // An exact-size copy, so that the sanitizer sees any read past the input.
    std::vector<unsigned char> bytes(data, data + count);
    nuvara_netdevice_s device;
    std::memset(&device, 0xA5, sizeof device);
    const bool accepted = nuvara::DiscoveryConnection::decodeBuffer(bytes.data(), bytes.size(), device);
    requireTerminated(device.model, sizeof device.model);
    requireTerminated(device.serialNumber, sizeof device.serialNumber);
    requireTerminated(device.hostname, sizeof device.hostname);
    requireTerminated(device.ipAddress, sizeof device.ipAddress);
    if (accepted) {
        require(device.infoVersion == 1 || device.infoVersion == 2);
        require(count >= 3 && bytes[0] == 2);
        require(device.infoVersion == 2 || device.oemCode == 0);
        require(device.oemCode <= 255 && device.infoNumber <= 0xFFFF);
    }
    // Each parser from every position of the input.
    for (std::size_t position = 0; position <= count; ++position) {
        std::uint32_t value = 0;
        bool flag = false;
        char field[16];
        const std::size_t after[] = {
            nuvara::DiscoveryConnection::parseTwoByteInt(bytes.data(), count, position, value),
            nuvara::DiscoveryConnection::parseOneByteInt(bytes.data(), count, position, value),
            nuvara::DiscoveryConnection::parseBool(bytes.data(), count, position, flag),
            nuvara::DiscoveryConnection::parseString(bytes.data(), count, position, field, sizeof field),
            nuvara::DiscoveryConnection::parseIPAddress(bytes.data(), count, position, field, sizeof field),
        };
        for (std::size_t next : after) {
            require(next == 0 || (next > position + 1 && next <= count));
        }
    }
    return 0;
}
