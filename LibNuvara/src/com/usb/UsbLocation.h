#pragma once

#include <cstdint>
#include <string>

namespace nuvara {

// The 32-bit location identifier of a USB device, as printing-system URIs
// name it in "location=", composed the way the macOS USB stack numbers
// devices: the bus number in bits 31 to 24, then one 4-bit port number per
// hub tier from bits 23 to 20 downwards, the root hub's port first, 0 below
// the last tier. Bus 0x14, port 2 gives 0x14200000; bus 1, ports 3 then 4
// gives 0x01340000.
//
// The text is lower-case hexadecimal without prefix or padding ("14200000",
// "1340000"). A path that the identifier cannot hold (a bus above 255, more
// than six tiers, a port above 15) or a bus below 0 gives an empty text: such
// a device is matched by its name and serial number only.
std::string usbLocationText(int bus, const std::uint8_t* ports, int portCount);

} // namespace nuvara
