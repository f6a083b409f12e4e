// Matching printing-system USB device URIs against a USB device's strings.

#include "com/cups/checkUsbInfo.h"
#include <nuvara/com/Device.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct UsbDevice
{
    std::string manufacturer;
    std::string product;
    std::uint16_t vendorId;
    std::uint16_t productId;
    std::string serial;
    std::string location;
};

// Padded strings with doubled blanks, ids that the model table does not know.
const UsbDevice kAcme{"Acme", "Card  Printer ", 0x1234, 0x5678, "123", "14200000"};
// A Corvel 2 whose manufacturer string is not the mark name.
const UsbDevice kCorvel{" Some  Vendor", "Corvel 2", static_cast<std::uint16_t>(nuvara::Device::kUsbVendorId),
                        0x0B20,          "C2X",      "01100000"};
// The same strings with a product id of no Corvel 2.
const UsbDevice kNotCorvel{
    " Some  Vendor", "Corvel 2", static_cast<std::uint16_t>(nuvara::Device::kUsbVendorId),
    0x0B21,          "C2X",      "01100000"};

struct Case
{
    const char* uri;
    const UsbDevice* device;
    bool matches;
};

const std::vector<Case> kCases = {
    // Manufacturer "/" product, with and without the third slash, ignoring case.
    {"usb://Acme/Card%20Printer?serial=123", &kAcme, true},
    {"usb://Acme/Card%20Printer", &kAcme, true},
    {"usb:///ACME/card%20printer", &kAcme, true},
    {"USB://acme/CARD%20PRINTER?SERIAL=123", &kAcme, true},
    {"usb://Acme/Card%20Printer?location=14200000", &kAcme, true},
    {"usb:///Acme/Card%20Printer?location=14200000", &kAcme, true},
    // The product alone, its first blank as the slash.
    {"usb://Card/Printer", &kAcme, true},
    {"usb://Card/Printer?serial=123", &kAcme, true},
    // Wrong serial number or location, or both keys at once.
    {"usb://Acme/Card%20Printer?serial=124", &kAcme, false},
    {"usb://Acme/Card%20Printer?serial=", &kAcme, false},
    {"usb://Acme/Card%20Printer?location=14200001", &kAcme, false},
    {"usb://Acme/Card%20Printer?serial=123&location=14200000", &kAcme, false},
    // The device name must be the normalised one, blanks written %20.
    {"usb://Acme/Card%20%20Printer", &kAcme, false},
    {"usb://Acme/Card%20Printer%20", &kAcme, false},
    {"usb://Acme/Card Printer", &kAcme, false},
    {"usb://Acme/Card%20Printer/", &kAcme, false},
    {"socket://Acme/Card%20Printer", &kAcme, false},
    {"usb:Acme/Card%20Printer", &kAcme, false},
    {"", &kAcme, false},
    // Linux CUPS adds further query keys: they are ignored, serial and
    // location still count.
    {"usb://Acme/Card%20Printer?serial=123&interface=1", &kAcme, true},
    {"usb://Acme/Card%20Printer?interface=1&serial=123", &kAcme, true},
    {"usb://Acme/Card%20Printer?interface=1", &kAcme, true},
    {"usb://Acme/Card%20Printer?location=14200000&interface=0", &kAcme, true},
    {"usb://Acme/Card%20Printer?serial=124&interface=1", &kAcme, false},
    {"usb://Acme/Card%20Printer?interface=1&serial=123&location=14200000", &kAcme, false},
    // A model known by product and ids also matches by model name and by
    // mark name "/" model name.
    {"usb://Corvel%202", &kCorvel, true},
    {"usb://Nuvara/Corvel%202?serial=C2X", &kCorvel, true},
    {"usb://Nuvara/Corvel%202?serial=C2X&interface=1", &kCorvel, true},
    {"usb:///nuvara/corvel%202?location=01100000", &kCorvel, true},
    {"usb://Some%20Vendor/Corvel%202", &kCorvel, true},
    {"usb://Corvel/2", &kCorvel, true},
    {"usb://Nuvara/Corvel%202?serial=C2Y", &kCorvel, false},
    {"usb://Nuvara/Corvel2", &kCorvel, false},
    // Without a model only the strings themselves count.
    {"usb://Nuvara/Corvel%202", &kNotCorvel, false},
    {"usb://Corvel%202", &kNotCorvel, false},
    {"usb://Some%20Vendor/Corvel%202", &kNotCorvel, true},
    {"usb://Corvel/2", &kNotCorvel, true},
};

} // namespace

TEST(CheckUsbInfoTest, MatchesUsbDeviceUris)
{
    for (const Case& c : kCases) {
        const UsbDevice& d = *c.device;
        EXPECT_EQ(nuvara::checkUsbInfo(c.uri, d.manufacturer, d.product, d.vendorId, d.productId, d.serial,
                                       d.location),
                  c.matches)
            << "uri=" << c.uri << " product='" << d.product << "' pid=" << d.productId;
    }
}
