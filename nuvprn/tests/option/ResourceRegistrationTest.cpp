// The face image converters register file readers for the custom images and
// profiles their options name.

#include "ConverterFixture.h"

#include <nuvprn/input/ResourceReaders.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace nuvprn_test {
namespace {

using input::ResourceReaders;

// Runs a conversion with a set of reader slots attached and reports the numbers of the slots that
// were filled. The tests can then compare plain sets, whatever the order of registration.
class ResourceRegistrationTest : public ConverterTest
{
protected:
    std::set<int> registered(std::initializer_list<std::pair<std::string, std::string>> settings,
                             PrinterFamily::PrinterFamilyName family = PrinterFamily::STANDARD_FAMILY)
    {
        ResourceReaders slots(family);
        // The fixture's pointer refers to a local object, so it has to be cleared again before
        // this method returns; a later conversion would otherwise use a dead object.
        readers = &slots;
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns a set.
        EXPECT_EQ(convert(settings, family), 0);
        readers = nullptr;
        std::set<int> out;
        for (int slot = 0; slot < ResourceReaders::kResourceTypeCount; ++slot) {
            if (slots.get(static_cast<ResourceReaders::ResourceType>(slot)) != nullptr) {
                out.insert(slot);
            }
        }
        return out;
    }
};

TEST_F(ResourceRegistrationTest, CustomFilesBySlot)
{
    const std::string file = "/etc/printers/Q/custom.bmp";
    // Both faces name a file, but only the front asks for a bitmap. The back's mode is text in
    // black, so its file is ignored and slot 2 alone is filled.
    EXPECT_EQ(registered({{"FBlackManagement", "BMPBLACK"},
                          {"IFBlackCustom", file},
                          {"IBBlackCustom", file},
                          {"BBlackManagement", "TEXTINBLACK"}}),
              (std::set<int>{2}));
    // The front's overlay and the back's second overlay have separate slots, 0 and 9, so the two
    // files do not displace each other.
    EXPECT_EQ(registered({{"FOverlayManagement", "BMPVARNISH"},
                          {"IFOverlayCustom", file},
                          {"BOverlaySecondManagement", "BMPVARNISH"},
                          {"IBOverlaySecondCustom", file}}),
              (std::set<int>{0, 9}));
    EXPECT_EQ(
        registered({{"GPrintingMode", "RW_2IN1"}, {"BRwManagement", "BMPREWRITE"}, {"IBRwCustom", file}}),
        (std::set<int>{5}));
    EXPECT_EQ(registered({{"FUvManagement", "BMPUV"}, {"IFUvCustom", file}}), (std::set<int>{12}));
    // The same settings as in the line before land in slot 0 instead of 12: the slot depends on
    // the printer family as well as on the option.
    EXPECT_EQ(registered({{"FUvManagement", "BMPUV"}, {"IFUvCustom", file}}, PrinterFamily::MONTARO_FAMILY),
              (std::set<int>{0}));
    EXPECT_EQ(registered({{"BSilverManagement", "BMPSILVER"}, {"IBSilverCustom", file}},
                         PrinterFamily::MONTARO_FAMILY),
              (std::set<int>{11}));
    EXPECT_EQ(registered({{"IFOverlayCustom", file}}), (std::set<int>{})) << "no bitmap overlay asked";
}

TEST_F(ResourceRegistrationTest, ColourProfiles)
{
    const std::string file = "/etc/printers/Q/profile.icc";
    // One shared profile fills two slots, 6 and 7.
    EXPECT_EQ(registered({{"GColorProfileMode", "CUSTOM"}, {"IGColorProfileCustom", file}}),
              (std::set<int>{6, 7}));
    // With the front's own mode and file present, only slot 6 is filled, although the shared mode
    // and file are given as well.
    EXPECT_EQ(registered({{"IFColorProfileMode", "CUSTOM"},
                          {"IFColorProfileCustom", file},
                          {"IGColorProfileCustom", file},
                          {"GColorProfileMode", "CUSTOM"}}),
              (std::set<int>{6}));
    EXPECT_EQ(registered({{"GColorProfileMode", "DRIVERPROFILE"}, {"IGColorProfileCustom", file}}),
              (std::set<int>{}));
    EXPECT_EQ(registered({{"GColorProfileMode", "CUSTOM"}, {"IGColorProfileCustom", file}},
                         PrinterFamily::MONTARO_FAMILY),
              (std::set<int>{}));
    // The path has 614 characters, 14 for the directory and 600 for the name. The conversion
    // itself still succeeds, as the helper expects a result of 0.
    EXPECT_EQ(registered({{"GColorProfileMode", "CUSTOM"},
                          {"IGColorProfileCustom", "/etc/printers/" + std::string(600, 'p')}}),
              (std::set<int>{}))
        << "a path beyond the reader's buffer is refused";
}

} // namespace
} // namespace nuvprn_test
