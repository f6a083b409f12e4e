/*
 * Checks that freshly made information records are empty, that mode numbers, interface numbers and
 * cache names keep their values, and that the C records keep their field order and widths. The
 * record tests build objects in memory and read them back, so no printer is involved. For the C
 * records, NUV_FIELD turns a listed field into a Field row, and checkLayout walks the rows in
 * order, carrying the end of one field to the next. The widths are written by hand, so changing
 * the width or order of a listed field fails here until its table is changed too.
 */
#include "com/info/Cache.h"
#include "com/info/NetworkInterfaceInfo.h"
#include <nuvara/c/nuvara_info.h>
#include <nuvara/com/info/CleaningInfo.h>
#include <nuvara/com/info/ColorRibbonInfo.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/com/info/RetransferFilmInfo.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Fresh records are what a failed read hands back to the function interface,
// which copies them unchanged into the caller's C record.
TEST(PrinterInfoTest, FreshRecordsHoldNothing)
{
    // A const object without an initialiser compiles only if its class sets up its own members, so
    // the values checked below do not depend on how the caller declares the record.
    const nuvara::PrinterInfo info;
    EXPECT_EQ(info.name, "");
    EXPECT_EQ(info.type, 0);
    // Mark and model have invalid values of their own, so they are compared with those by name and
    // not with 0 like the plain numbers.
    EXPECT_EQ(info.mark, NUVARA_MARK_INVALIDMARK);
    EXPECT_EQ(info.model, NUVARA_MODEL_INVALIDMODEL);
    EXPECT_EQ(info.modelId, 0u);
    // Joined strings are empty only if each part is, so one comparison covers all seven. A failure
    // prints the joined text, not the field it came from.
    EXPECT_EQ(info.firmwareVersion + info.serialNumber + info.printHeadKitNumber + info.lcdFwVersion +
                  info.lcdGraphVersion + info.zone + info.scannerFwVersion,
              "");
    // Gathered in one vector so that a failure shows the position of a flag that is set. The count
    // of 15 below must follow this list, as vectors of different lengths never compare equal.
    const std::vector<bool> flags = {
        info.hasFlip,    info.hasEthernet,  info.hasWifi,       info.hasLaminator,      info.hasLaminator2,
        info.hasMagEnc,  info.hasJisMagEnc, info.hasContactEnc, info.hasContactLessEnc, info.hasLcd,
        info.hasLisquel, info.hasLock,      info.hasScanner,    info.isRetransfer,      info.hasRewrite};
    EXPECT_EQ(flags, std::vector<bool>(15, false));
    EXPECT_EQ(info.insertionCaps | info.ejectionCaps | info.rejectionCaps, 0u);

    // -1 is "no known ribbon" for the ribbon catalogue; 0 would be a real type.
    const nuvara::ColorRibbonInfo ribbon;
    const nuvara::RetransferFilmInfo film;
    // Both kinds are checked through their shared base. The casts are needed because a braced list
    // in a range-for must have one element type, and the two addresses have different pointer
    // types.
    for (const nuvara::RibbonInfo* r :
         {static_cast<const nuvara::RibbonInfo*>(&ribbon), static_cast<const nuvara::RibbonInfo*>(&film)}) {
        EXPECT_EQ(r->type, -1);
        // The OR is 0 only if all three are 0. A stray -1 is caught too, as it would make the
        // whole result -1.
        EXPECT_EQ(r->capacity | r->remaining | r->progress, 0);
        EXPECT_EQ(r->batchNumber, 0u);
        EXPECT_EQ(r->description + r->zone + r->productCode + r->buildAt + r->serialNumber + r->internalCode,
                  "");
    }

    const nuvara::CleaningInfo cleaning;
    EXPECT_EQ(cleaning.totalCardCount | cleaning.cardCount | cleaning.cardCountBeforeWarning |
                  cleaning.cardCountBeforeWarrantyLost | cleaning.cardCountAtLastCleaning |
                  cleaning.regularCleaningCount | cleaning.advancedCleaningCount | cleaning.warningThreshold |
                  cleaning.warrantyLostThreshold,
              0);
    EXPECT_FALSE(cleaning.printHeadUnderWarranty);

    const nuvara::NetworkInterfaceInfo network;
    // Ethernet is number 0, so a fresh record already names a real interface type: the type alone
    // does not tell it from one that was filled in.
    EXPECT_EQ(network.type, NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET);
    EXPECT_EQ(network.ipAddress + network.subnetMask + network.gateway + network.mip + network.reserved1 +
                  network.reserved2 + network.reserved3 + network.macAddress,
              "");
}

TEST(PrinterInfoTest, ModeAndInterfaceNumbersAndCacheFileNames)
{
    // Plain ints let the enumerators of two different enums share one table.
    struct Number
    {
        int value;
        int expected;
    };
    const Number numbers[] = {
        {NUVARA_CACHE_WRITE, 0},
        {NUVARA_CACHE_FALLBACK, 1},
        {NUVARA_CACHE_READ, 2},
        {NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET, 0},
        {NUVARA_NETWORK_INTERFACE_TYPE_WIFI, 1},
    };
    for (const Number& n : numbers) {
        EXPECT_EQ(n.value, n.expected);
    }
    // Modes and types a caller may pass that name nothing are still values
    // of the types (the readers refuse them); the types are 32-bit.
    static_assert(sizeof(nuvara_cache_e) == 4 && sizeof(nuvara_network_interface_type_e) == 4);
    EXPECT_EQ(static_cast<int>(static_cast<nuvara_cache_e>(5)), 5);
    EXPECT_EQ(static_cast<int>(static_cast<nuvara_network_interface_type_e>(7)), 7);

    // EXPECT_STREQ compares the characters; EXPECT_EQ on two character pointers would compare
    // addresses.
    EXPECT_STREQ(nuvara::Cache::PRINTER_INFO, "PrinterInfos");
    EXPECT_STREQ(nuvara::Cache::COLOR_RIBBON_INFO, "RibbonInfos");
    EXPECT_STREQ(nuvara::Cache::CLEAR_RIBBON_INFO, "ClearRibbonInfos");
    EXPECT_STREQ(nuvara::Cache::CLEANING_INFO, "CleaningInfos");
}

// A row of a layout table. Size and width must agree, while the offset is only compared with the
// end of the row before.
struct Field
{
    // Used only to name the field in a failure message.
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::size_t width; // as the record's table gives it
};

// Builds a row from the field's name alone: NUV_FIELD(nuvara_info_s, type, 4) gives "type", its
// offset, its real size and the demanded 4. sizeof and offsetof need no object of the record.
#define NUV_FIELD(record, field, width)                                                                      \
    Field                                                                                                    \
    {                                                                                                        \
#field, offsetof(record, field), sizeof(record::field), width                                        \
    }

// Each table lists the fields in record order with their widths in bytes;
// the offsets must grow in that order, so the order is checked too.
void checkLayout(const std::vector<Field>& fields)
{
    // End of the field before, 0 for the first row. In nuvara_info_s, name takes 128 bytes from
    // offset 0, so type must start at 128 or later.
    std::size_t previousEnd = 0;
    for (const Field& f : fields) {
        EXPECT_EQ(f.size, f.width) << f.name;
        // At least, not equal: alignment may leave padding between two fields, as after a run of
        // one-byte flags followed by a four-byte mask.
        EXPECT_GE(f.offset, previousEnd) << f.name << " is out of order";
        previousEnd = f.offset + f.size;
    }
}

TEST(PrinterInfoTest, CRecordsHaveTheFieldsAndWidthsOfTheFunctionInterface)
{
    checkLayout({
        NUV_FIELD(nuvara_info_s, name, 128),
        NUV_FIELD(nuvara_info_s, type, 4),
        NUV_FIELD(nuvara_info_s, mark, 4),
        NUV_FIELD(nuvara_info_s, markName, 32),
        NUV_FIELD(nuvara_info_s, model, 4),
        NUV_FIELD(nuvara_info_s, modelName, 32),
        NUV_FIELD(nuvara_info_s, modelId, 4),
        NUV_FIELD(nuvara_info_s, firmwareVersion, 16),
        NUV_FIELD(nuvara_info_s, serialNumber, 16),
        NUV_FIELD(nuvara_info_s, printHeadKitNumber, 16),
        NUV_FIELD(nuvara_info_s, zone, 16),
        NUV_FIELD(nuvara_info_s, hasFlip, 1),
        NUV_FIELD(nuvara_info_s, hasEthernet, 1),
        NUV_FIELD(nuvara_info_s, hasWifi, 1),
        NUV_FIELD(nuvara_info_s, hasLaminator, 1),
        NUV_FIELD(nuvara_info_s, hasLaminator2, 1),
        NUV_FIELD(nuvara_info_s, hasMagEnc, 1),
        NUV_FIELD(nuvara_info_s, hasJisMagEnc, 1),
        NUV_FIELD(nuvara_info_s, hasContactEnc, 1),
        NUV_FIELD(nuvara_info_s, hasContactLessEnc, 1),
        NUV_FIELD(nuvara_info_s, hasLcd, 1),
        NUV_FIELD(nuvara_info_s, hasLisquel, 1),
        NUV_FIELD(nuvara_info_s, hasLock, 1),
        NUV_FIELD(nuvara_info_s, hasScanner, 1),
        NUV_FIELD(nuvara_info_s, isRetransfer, 1),
        NUV_FIELD(nuvara_info_s, insertionCaps, 4),
        NUV_FIELD(nuvara_info_s, ejectionCaps, 4),
        NUV_FIELD(nuvara_info_s, rejectionCaps, 4),
        NUV_FIELD(nuvara_info_s, lcdFwVersion, 16),
        NUV_FIELD(nuvara_info_s, lcdGraphVersion, 16),
        NUV_FIELD(nuvara_info_s, scannerFwVersion, 64),
    });
    // The zone is 8 bytes here but 16 in nuvara_info_s, so a width cannot be carried over from one
    // table to another by field name.
    checkLayout({
        NUV_FIELD(nuvara_ribbon_s, description, 64),
        NUV_FIELD(nuvara_ribbon_s, zone, 8),
        NUV_FIELD(nuvara_ribbon_s, type, 4),
        NUV_FIELD(nuvara_ribbon_s, capacity, 4),
        NUV_FIELD(nuvara_ribbon_s, remaining, 4),
        NUV_FIELD(nuvara_ribbon_s, progress, 4),
        NUV_FIELD(nuvara_ribbon_s, productCode, 16),
        NUV_FIELD(nuvara_ribbon_s, batchNumber, 4),
        NUV_FIELD(nuvara_ribbon_s, buildAt, 24),
        NUV_FIELD(nuvara_ribbon_s, serialNumber, 24),
        NUV_FIELD(nuvara_ribbon_s, internalCode, 24),
    });
    // Seven four-byte counts end at 28 and the flag at 29; with four-byte alignment
    // warningThreshold then starts at 32, a gap that checkLayout accepts.
    checkLayout({
        NUV_FIELD(nuvara_cleaning_s, totalCardCount, 4),
        NUV_FIELD(nuvara_cleaning_s, cardCount, 4),
        NUV_FIELD(nuvara_cleaning_s, cardCountBeforeWarning, 4),
        NUV_FIELD(nuvara_cleaning_s, cardCountBeforeWarrantyLost, 4),
        NUV_FIELD(nuvara_cleaning_s, cardCountAtLastCleaning, 4),
        NUV_FIELD(nuvara_cleaning_s, regularCleaningCount, 4),
        NUV_FIELD(nuvara_cleaning_s, advancedCleaningCount, 4),
        NUV_FIELD(nuvara_cleaning_s, printHeadUnderWarranty, 1),
        NUV_FIELD(nuvara_cleaning_s, warningThreshold, 4),
        NUV_FIELD(nuvara_cleaning_s, warrantyLostThreshold, 4),
    });
    // 16 bytes hold the longest dotted IPv4 address, 15 characters, and its NUL.
    checkLayout({
        NUV_FIELD(nuvara_network_interface_s, type, 4),
        NUV_FIELD(nuvara_network_interface_s, ip, 16),
        NUV_FIELD(nuvara_network_interface_s, netmask, 16),
        NUV_FIELD(nuvara_network_interface_s, gateway, 16),
        NUV_FIELD(nuvara_network_interface_s, mip, 16),
        NUV_FIELD(nuvara_network_interface_s, reserved1, 64),
        NUV_FIELD(nuvara_network_interface_s, reserved2, 64),
        NUV_FIELD(nuvara_network_interface_s, reserved3, 64),
        NUV_FIELD(nuvara_network_interface_s, mac, 24),
    });

    // Signedness where the records say so: the ribbon type holds -1, the
    // batch number, model identifier and capability masks are unsigned.
    static_assert(std::is_signed_v<decltype(nuvara_ribbon_s::type)>);
    // The tables above cannot show signedness, since signed and unsigned integers of one width
    // have the same size. These checks fail the build instead of the test run.
    static_assert(std::is_unsigned_v<decltype(nuvara_ribbon_s::batchNumber)>);
    static_assert(std::is_unsigned_v<decltype(nuvara_info_s::modelId)>);
    static_assert(std::is_unsigned_v<decltype(nuvara_info_s::insertionCaps)>);
}

#undef NUV_FIELD

} // namespace
