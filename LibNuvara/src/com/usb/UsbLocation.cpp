/*
 * Packs a bus number and its chain of hub ports into one 32-bit value printed in hexadecimal,
 * giving an empty text when a part would not fit its bits.
 */
#include "com/usb/UsbLocation.h"

#include <cstdio>

namespace nuvara {

namespace {

constexpr int kMaxTiers = 6;
constexpr int kMaxBus = 0xFF;
constexpr int kMaxPort = 0x0F;

} // namespace

std::string usbLocationText(int bus, const std::uint8_t* ports, int portCount)
{
    if (bus < 0 || bus > kMaxBus || portCount < 0 || portCount > kMaxTiers ||
        (portCount > 0 && ports == nullptr)) {
        return {};
    }
    std::uint32_t location = static_cast<std::uint32_t>(bus) << 24;
    for (int i = 0; i < portCount; ++i) {
        if (ports[i] > kMaxPort) {
            return {};
        }
        // The sixth port, i = 5, is shifted by 0, so there is no room for a seventh.
        location |= static_cast<std::uint32_t>(ports[i]) << (20 - 4 * i);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(location));
    return text;
}

} // namespace nuvara
