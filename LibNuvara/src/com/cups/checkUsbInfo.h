#pragma once

#include <cstdint>
#include <string>

namespace nuvara {

// True when the printing-system device URI `cupsUri` names the USB device
// described by the other arguments (its manufacturer, product and serial
// number strings, its USB ids and its location text).
//
// Tried device names, in order: manufacturer "/" product; the product with
// its first blank made "/"; and, when the model table knows the product with
// these ids, the model name and the mark name "/" model name (strings
// stripped and with runs of blanks made one first). A name matches when the
// URI equals, ignoring ASCII case, "usb://" or "usb:///", the name with its
// blanks written "%20", optionally followed by "?serial=" and the serial
// number or by "?location=" and the location. Query keys other than
// "serial" and "location" (Linux CUPS adds "interface=") are ignored.
// Traces every candidate on "LibNuvara"; never fails.
bool checkUsbInfo(const std::string& cupsUri, const std::string& manufacturer, const std::string& product,
                  std::uint16_t vendorId, std::uint16_t productId, const std::string& serial,
                  const std::string& location);

} // namespace nuvara
