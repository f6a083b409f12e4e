/*
 * Ties flag names to single bits of the eight status words, and reads, changes or lists those
 * bits. A constant table holds one row for each bit of each word; find turns a name into a copy of
 * its row, and the row's isOn and set reach the right word through wordOf. raised runs the same
 * isOn test over the whole table. The status itself lives in the StatusWords that the caller
 * passes in, and nothing here locks it, so threads that share one must arrange that themselves.
 */
#include "nuvemu/StatusFlags.h"

#include <cctype>

namespace nuvemu {

namespace {

// The bit assignment of the hardware status, one row per flag in flag order.
// clang-format off
const std::vector<StatusFlag> kFlags = {
    {"CFG_X01", StatusWord::Cfg, 0x80000000u},
    {"CFG_X02", StatusWord::Cfg, 0x40000000u},
    {"CFG_R02", StatusWord::Cfg, 0x20000000u},
    {"CFG_X04", StatusWord::Cfg, 0x10000000u},
    {"CFG_EXTENSION_1", StatusWord::Cfg, 0x08000000u},
    {"CFG_S01", StatusWord::Cfg, 0x04000000u},
    {"CFG_X20", StatusWord::Cfg, 0x02000000u},
    {"CFG_TAVIK200", StatusWord::Cfg, 0x01000000u},
    {"CFG_WIFI", StatusWord::Cfg, 0x00800000u},
    {"CFG_ETHERNET", StatusWord::Cfg, 0x00400000u},
    {"CFG_USB_OVER_IP", StatusWord::Cfg, 0x00200000u},
    {"CFG_FLIP", StatusWord::Cfg, 0x00100000u},
    {"CFG_CONTACTLESS", StatusWord::Cfg, 0x00080000u},
    {"CFG_SMART", StatusWord::Cfg, 0x00040000u},
    {"CFG_MAGNETIC", StatusWord::Cfg, 0x00020000u},
    {"CFG_REWRITE", StatusWord::Cfg, 0x00010000u},
    {"CFG_FEED_MANUALLY", StatusWord::Cfg, 0x00008000u},
    {"CFG_FEED_BY_CDE", StatusWord::Cfg, 0x00004000u},
    {"CFG_FEED_BY_FEEDER", StatusWord::Cfg, 0x00002000u},
    {"CFG_EJECT_REVERSE", StatusWord::Cfg, 0x00001000u},
    {"CFG_FEED_CDE_REVERSE", StatusWord::Cfg, 0x00000800u},
    {"CFG_EXTENDED_RESOLUTION", StatusWord::Cfg, 0x00000400u},
    {"CFG_LCD", StatusWord::Cfg, 0x00000200u},
    {"CFG_LOCK", StatusWord::Cfg, 0x00000100u},
    {"CFG_OEM", StatusWord::Cfg, 0x00000080u},
    {"CFG_JIS_MAG_HEAD", StatusWord::Cfg, 0x00000040u},
    {"CFG_REJECT_SLOT", StatusWord::Cfg, 0x00000020u},
    {"CFG_IO_EXT", StatusWord::Cfg, 0x00000010u},
    {"CFG_MONO_ONLY", StatusWord::Cfg, 0x00000008u},
    {"CFG_TAVIK100", StatusWord::Cfg, 0x00000004u},
    {"CFG_LISQ", StatusWord::Cfg, 0x00000002u},
    {"CFG_WIFI_ENA", StatusWord::Cfg, 0x00000001u},
    {"CFG_EXTENSION_2", StatusWord::Ex1, 0x80000000u},
    {"CFG_KIOSK", StatusWord::Ex1, 0x40000000u},
    {"CFG_KIVRA", StatusWord::Ex1, 0x20000000u},
    {"CFG_OSKEL", StatusWord::Ex1, 0x10000000u},
    {"CFG_DORVA", StatusWord::Ex1, 0x08000000u},
    {"CFG_GISTO", StatusWord::Ex1, 0x04000000u},
    {"CFG_SCANNER", StatusWord::Ex1, 0x02000000u},
    {"CFG_MEM_LAMINATION_MODULE_2", StatusWord::Ex1, 0x01000000u},
    {"CFG_SEICO_FEEDER", StatusWord::Ex1, 0x00400000u},
    {"CFG_KYTRONIC_FEEDER", StatusWord::Ex1, 0x00200000u},
    {"CFG_HOPPER", StatusWord::Ex1, 0x00100000u},
    {"CFG_LAMINATOR", StatusWord::Ex1, 0x00080000u},
    {"CFG_BEZEL", StatusWord::Ex1, 0x00000200u},
    {"CFG_EXTENSION_3", StatusWord::Ex2, 0x80000000u},
    {"CFG_LAMINATION_MODULE_2", StatusWord::Ex2, 0x00800000u},
    {"CFG_EXTENSION_4", StatusWord::Ex3, 0x80000000u},
    {"CFG_REGULATION_TEMP_HMD", StatusWord::Ex3, 0x01000000u},
    {"CFG_BRIDGE", StatusWord::Ex3, 0x00000080u},
    {"CFG_INDENTING", StatusWord::Ex3, 0x00000020u},
    {"CFG_EXTENSION_5", StatusWord::Ex4, 0x80000000u},
    {"INF_CLAIM", StatusWord::Inf, 0x80000000u},
    {"INF_CARD_HOPPER", StatusWord::Inf, 0x40000000u},
    {"INF_CARD_FEEDER", StatusWord::Inf, 0x20000000u},
    {"INF_CARD_FLIP", StatusWord::Inf, 0x10000000u},
    {"INF_CARD_CONTACTLESS", StatusWord::Inf, 0x08000000u},
    {"INF_CARD_SMART", StatusWord::Inf, 0x04000000u},
    {"INF_CARD_PRINT", StatusWord::Inf, 0x02000000u},
    {"INF_CARD_EJECT", StatusWord::Inf, 0x01000000u},
    {"INF_PRINTER_MASTER", StatusWord::Inf, 0x00800000u},
    {"INF_PCSVC_LOCKED", StatusWord::Inf, 0x00400000u},
    {"INF_SLEEP_MODE", StatusWord::Inf, 0x00200000u},
    {"INF_UNKNOWN_RIBBON", StatusWord::Inf, 0x00100000u},
    {"INF_RIBBON_LOW", StatusWord::Inf, 0x00080000u},
    {"INF_CLEANING_MANDATORY", StatusWord::Inf, 0x00040000u},
    {"INF_CLEANING", StatusWord::Inf, 0x00020000u},
    {"INF_RESET", StatusWord::Inf, 0x00010000u},
    {"INF_CLEAN_OUTWARRANTY", StatusWord::Inf, 0x00008000u},
    {"INF_CLEAN_LAST_OUTWARRANTY", StatusWord::Inf, 0x00004000u},
    {"INF_CLEAN_2ND_PASS", StatusWord::Inf, 0x00002000u},
    {"INF_READY_FOR_CLEANING", StatusWord::Inf, 0x00001000u},
    {"INF_CLEANING_ADVANCED", StatusWord::Inf, 0x00000800u},
    {"INF_WRONG_ZONE_RIBBON", StatusWord::Inf, 0x00000400u},
    {"INF_RIBBON_CHANGED", StatusWord::Inf, 0x00000200u},
    {"INF_CLEANING_REQUIRED", StatusWord::Inf, 0x00000100u},
    {"INF_PRINTING_RUNNING", StatusWord::Inf, 0x00000080u},
    {"INF_ENCODING_RUNNING", StatusWord::Inf, 0x00000040u},
    {"INF_CLEANING_RUNNING", StatusWord::Inf, 0x00000020u},
    {"INF_WRONG_ZONE_ALERT", StatusWord::Inf, 0x00000010u},
    {"INF_WRONG_ZONE_EXPIRED", StatusWord::Inf, 0x00000008u},
    {"INF_SYNCH_CARDELO", StatusWord::Inf, 0x00000004u},
    {"INF_UPDATING_FIRMWARE", StatusWord::Inf, 0x00000002u},
    {"INF_BUSY", StatusWord::Inf, 0x00000001u},
    {"INF_RIBBON_COMPATIBLE", StatusWord::War, 0x00000200u},
    {"INF_NO_LAMINATION_TO_DO", StatusWord::Ex1, 0x00800000u},
    {"INF_LAMI_ALLOW_TO_INSERT", StatusWord::Ex1, 0x00040000u},
    {"INF_LAMINATING_RUNNING", StatusWord::Ex1, 0x00020000u},
    {"INF_CLEAN_REMINDER", StatusWord::Ex1, 0x00010000u},
    {"INF_LAMI_TEMP_NOT_READY", StatusWord::Ex1, 0x00008000u},
    {"INF_SYNCHRONOUS_MODE", StatusWord::Ex1, 0x00004000u},
    {"INF_LCD_BUT_ACK", StatusWord::Ex1, 0x00002000u},
    {"INF_LCD_BUT_OK", StatusWord::Ex1, 0x00001000u},
    {"INF_LCD_BUT_RETRY", StatusWord::Ex1, 0x00000800u},
    {"INF_LCD_BUT_CANCEL", StatusWord::Ex1, 0x00000400u},
    {"INF_FEEDER_NEAR_EMPTY", StatusWord::Ex1, 0x00000100u},
    {"INF_FEEDER1_EMPTY", StatusWord::Ex1, 0x00000080u},
    {"INF_FEEDER2_EMPTY", StatusWord::Ex1, 0x00000040u},
    {"INF_FEEDER3_EMPTY", StatusWord::Ex1, 0x00000020u},
    {"INF_FEEDER4_EMPTY", StatusWord::Ex1, 0x00000010u},
    {"INF_FEEDER1_NEAR_EMPTY", StatusWord::Ex1, 0x00000008u},
    {"INF_FEEDER2_NEAR_EMPTY", StatusWord::Ex1, 0x00000004u},
    {"INF_FEEDER3_NEAR_EMPTY", StatusWord::Ex1, 0x00000002u},
    {"INF_FEEDER4_NEAR_EMPTY", StatusWord::Ex1, 0x00000001u},
    {"INF_SA_PROCESSING", StatusWord::Ex2, 0x40000000u},
    {"INF_SCP_PROCESSING", StatusWord::Ex2, 0x20000000u},
    {"INF_OPT_PROCESSING", StatusWord::Ex2, 0x10000000u},
    {"INF_X08_PRINTER_UNLOCKED", StatusWord::Ex2, 0x08000000u},
    {"INF_X08_FEEDER_OPEN", StatusWord::Ex2, 0x04000000u},
    {"INF_X08_EJECTBOX_FULL", StatusWord::Ex2, 0x02000000u},
    {"INF_X08_PRINT_UNLOCKED", StatusWord::Ex2, 0x01000000u},
    {"INF_LAMINATE_UNKNOWN", StatusWord::Ex2, 0x00400000u},
    {"INF_LAMINATE_LOW", StatusWord::Ex2, 0x00200000u},
    {"INF_LAMI_CARD", StatusWord::Ex2, 0x00100000u},
    {"INF_LAMI_CLEANING_RUNNING", StatusWord::Ex2, 0x00080000u},
    {"INF_LAMI_UPDATING_FIRMWARE", StatusWord::Ex2, 0x00040000u},
    {"INF_LAMI_READY_FOR_CLEANING", StatusWord::Ex2, 0x00020000u},
    {"INF_CARD_REAR", StatusWord::Ex2, 0x00010000u},
    {"INF_CLEAR_UNKNOWN", StatusWord::Ex2, 0x00000400u},
    {"INF_CLEAR_LOW", StatusWord::Ex2, 0x00000200u},
    {"INF_WRONG_ZONE_CLEAR", StatusWord::Ex2, 0x00000100u},
    {"INF_CLEAR_CHANGED", StatusWord::Ex2, 0x00000004u},
    {"INF_WRONG_ZONE_CLEAR_ALERT", StatusWord::Ex2, 0x00000002u},
    {"INF_WRONG_ZONE_CLEAR_EXPIRED", StatusWord::Ex2, 0x00000001u},
    {"INF_RETRANSFER_RUNNING", StatusWord::Ex3, 0x40000000u},
    {"INF_HEATING", StatusWord::Ex3, 0x20000000u},
    {"INF_RX_COM_ALIVE", StatusWord::Ex3, 0x10000000u},
    {"INF_CARD_MAN_FEED", StatusWord::Ex3, 0x08000000u},
    {"INF_HEAT_ROLLER_WORN_OUT", StatusWord::Ex3, 0x04000000u},
    {"INF_ETH_CONF_CHANGED", StatusWord::Ex3, 0x02000000u},
    {"INF_LOCK", StatusWord::Ex3, 0x00800000u},
    {"INF_LIFT_CARD_INSIDE", StatusWord::Ex3, 0x00400000u},
    {"INF_LIFT_POS_EMBOSSER", StatusWord::Ex3, 0x00200000u},
    {"INF_LIFT_POS_TROLLEY", StatusWord::Ex3, 0x00100000u},
    {"INF_LAMI_CLEANING", StatusWord::Ex3, 0x00080000u},
    {"INF_UNLOCKED", StatusWord::Ex3, 0x00040000u},
    {"INF_BEZEL_CARD_OUTSIDE", StatusWord::Ex3, 0x00020000u},
    {"INF_BEZEL_CARD_RE_INSERT", StatusWord::Ex3, 0x00010000u},
    {"INF_BEZEL_CARD_EJECT", StatusWord::Ex3, 0x00008000u},
    {"INF_BEZEL_CARD_INSERT", StatusWord::Ex3, 0x00004000u},
    {"INF_TROLLEY_POSITION", StatusWord::Ex3, 0x00002000u},
    {"INF_INDENTING_RUNNING", StatusWord::Ex3, 0x00001000u},
    {"INF_CARD_IN_TROLLEY", StatusWord::Ex3, 0x00000800u},
    {"INF_REJECTBOX1_FULL", StatusWord::Ex3, 0x00000100u},
    {"INF_CARD_BRIDGE", StatusWord::Ex3, 0x00000040u},
    {"INF_CARD_INDENTING", StatusWord::Ex3, 0x00000010u},
    {"INF_BRIDGE_UPDATING_FIRMWARE", StatusWord::Ex3, 0x00000008u},
    {"INF_PHYSICAL_COVER_OPEN", StatusWord::Ex3, 0x00000004u},
    {"INF_CASSETTE_PRESENCE", StatusWord::Ex3, 0x00000002u},
    {"INF_FLASHDRIVE_COPY", StatusWord::Ex3, 0x00000001u},
    {"INF_INDENTING_LOW", StatusWord::Ex4, 0x20000000u},
    {"WAR_POWER_SUPPLY", StatusWord::War, 0x80000000u},
    {"WAR_REMOVE_RIBBON", StatusWord::War, 0x40000000u},
    {"WAR_ASSOCIATION", StatusWord::War, 0x20000000u},
    {"WAR_RECEPTACLE_OPEN", StatusWord::War, 0x10000000u},
    {"WAR_REJECT_BOX_FULL", StatusWord::War, 0x08000000u},
    {"WAR_CARD_ON_EJECT", StatusWord::War, 0x04000000u},
    {"WAR_WAIT_CARD", StatusWord::War, 0x02000000u},
    {"WAR_FEEDER_EMPTY", StatusWord::War, 0x01000000u},
    {"WAR_COOLING", StatusWord::War, 0x00200000u},
    {"WAR_HOPPER_FULL", StatusWord::War, 0x00100000u},
    {"WAR_RIBBON_ENDED", StatusWord::War, 0x00080000u},
    {"WAR_PRINTER_LOCKED", StatusWord::War, 0x00040000u},
    {"WAR_COVER_OPEN", StatusWord::War, 0x00020000u},
    {"WAR_NO_RIBBON", StatusWord::War, 0x00010000u},
    {"WAR_UNSUPPORTED_RIBBON", StatusWord::War, 0x00008000u},
    {"WAR_NO_CLEAR", StatusWord::War, 0x00002000u},
    {"WAR_CLEAR_END", StatusWord::War, 0x00001000u},
    {"WAR_CLEAR_UNSUPPORTED", StatusWord::War, 0x00000800u},
    {"WAR_REJECT_BOX_COVER_OPEN", StatusWord::War, 0x00000400u},
    {"WAR_FEEDER_OPEN", StatusWord::War, 0x00000100u},
    {"WAR_SYSTEM", StatusWord::War, 0x00000004u},
    {"WAR_KVD_NO_AUTO", StatusWord::War, 0x00000001u},
    {"WAR_NO_LAMINATE", StatusWord::Ex2, 0x00008000u},
    {"WAR_LAMI_COVER_OPEN", StatusWord::Ex2, 0x00004000u},
    {"WAR_LAMINATE_END", StatusWord::Ex2, 0x00002000u},
    {"WAR_LAMI_HOPPER_FULL", StatusWord::Ex2, 0x00001000u},
    {"WAR_LAMINATE_UNSUPPORTED", StatusWord::Ex2, 0x00000800u},
    {"WAR_LIFT_POSITION", StatusWord::Ex3, 0x00000400u},
    {"WAR_TROLLEY_POSITION", StatusWord::Ex3, 0x00000200u},
    {"WAR_INDENTING_NO_RIBBON", StatusWord::Ex4, 0x10000000u},
    {"ERR_HEAD_TEMP", StatusWord::Err, 0x20000000u},
    {"ERR_NO_OPTION", StatusWord::Err, 0x10000000u},
    {"ERR_FEEDER_ERROR", StatusWord::Err, 0x08000000u},
    {"ERR_RIBBON_ERROR", StatusWord::Err, 0x04000000u},
    {"ERR_COVER_OPEN", StatusWord::Err, 0x02000000u},
    {"ERR_MECHANICAL", StatusWord::Err, 0x01000000u},
    {"ERR_REJECT_BOX_FULL", StatusWord::Err, 0x00800000u},
    {"ERR_BAD_RIBBON", StatusWord::Err, 0x00400000u},
    {"ERR_RIBBON_ENDED", StatusWord::Err, 0x00200000u},
    {"ERR_HOPPER_FULL", StatusWord::Err, 0x00100000u},
    {"ERR_BLANK_TRACK", StatusWord::Err, 0x00080000u},
    {"ERR_MAGNETIC_DATA", StatusWord::Err, 0x00040000u},
    {"ERR_READ_MAGNETIC", StatusWord::Err, 0x00020000u},
    {"ERR_WRITE_MAGNETIC", StatusWord::Err, 0x00010000u},
    {"ERR_FEATURE", StatusWord::Err, 0x00008000u},
    {"ERR_RET_TEMPERATURE", StatusWord::Err, 0x00004000u},
    {"ERR_CLEAR_ERROR", StatusWord::Err, 0x00002000u},
    {"ERR_CLEAR_ENDED", StatusWord::Err, 0x00001000u},
    {"ERR_BAD_CLEAR", StatusWord::Err, 0x00000800u},
    {"ERR_REJECT_BOX_COVER_OPEN", StatusWord::Err, 0x00000400u},
    {"ERR_CARD_ON_EJECT", StatusWord::Err, 0x00000200u},
    {"ERR_NO_CARD_INSERTED", StatusWord::Err, 0x00000100u},
    {"ERR_FEEDER_OPEN", StatusWord::Err, 0x00000080u},
    {"ERR_INTERNAL_PRINTER", StatusWord::Err, 0x00000040u},
    {"ERR_HARDWARE", StatusWord::Err, 0x00000001u},
    {"ERR_LAMI_TEMPERATURE", StatusWord::Ex2, 0x00000080u},
    {"ERR_LAMINATE", StatusWord::Ex2, 0x00000040u},
    {"ERR_LAMI_MECHANICAL", StatusWord::Ex2, 0x00000020u},
    {"ERR_LAMINATE_END", StatusWord::Ex2, 0x00000010u},
    {"ERR_LAMI_COVER_OPEN", StatusWord::Ex2, 0x00000008u},
    {"RSV_WAR_0X00800000", StatusWord::War, 0x00800000u},
    {"RSV_WAR_0X00400000", StatusWord::War, 0x00400000u},
    {"RSV_WAR_0X00004000", StatusWord::War, 0x00004000u},
    {"RSV_WAR_0X00000080", StatusWord::War, 0x00000080u},
    {"RSV_WAR_0X00000040", StatusWord::War, 0x00000040u},
    {"RSV_WAR_0X00000020", StatusWord::War, 0x00000020u},
    {"RSV_WAR_0X00000010", StatusWord::War, 0x00000010u},
    {"RSV_WAR_0X00000008", StatusWord::War, 0x00000008u},
    {"RSV_WAR_0X00000002", StatusWord::War, 0x00000002u},
    {"RSV_ERR_0X80000000", StatusWord::Err, 0x80000000u},
    {"RSV_ERR_0X40000000", StatusWord::Err, 0x40000000u},
    {"RSV_ERR_0X00000020", StatusWord::Err, 0x00000020u},
    {"RSV_ERR_0X00000010", StatusWord::Err, 0x00000010u},
    {"RSV_ERR_0X00000008", StatusWord::Err, 0x00000008u},
    {"RSV_ERR_0X00000004", StatusWord::Err, 0x00000004u},
    {"RSV_ERR_0X00000002", StatusWord::Err, 0x00000002u},
    {"RSV_EX4_0X40000000", StatusWord::Ex4, 0x40000000u},
    {"RSV_EX4_0X08000000", StatusWord::Ex4, 0x08000000u},
    {"RSV_EX4_0X04000000", StatusWord::Ex4, 0x04000000u},
    {"RSV_EX4_0X02000000", StatusWord::Ex4, 0x02000000u},
    {"RSV_EX4_0X01000000", StatusWord::Ex4, 0x01000000u},
    {"RSV_EX4_0X00800000", StatusWord::Ex4, 0x00800000u},
    {"RSV_EX4_0X00400000", StatusWord::Ex4, 0x00400000u},
    {"RSV_EX4_0X00200000", StatusWord::Ex4, 0x00200000u},
    {"RSV_EX4_0X00100000", StatusWord::Ex4, 0x00100000u},
    {"RSV_EX4_0X00080000", StatusWord::Ex4, 0x00080000u},
    {"RSV_EX4_0X00040000", StatusWord::Ex4, 0x00040000u},
    {"RSV_EX4_0X00020000", StatusWord::Ex4, 0x00020000u},
    {"RSV_EX4_0X00010000", StatusWord::Ex4, 0x00010000u},
    {"RSV_EX4_0X00008000", StatusWord::Ex4, 0x00008000u},
    {"RSV_EX4_0X00004000", StatusWord::Ex4, 0x00004000u},
    {"RSV_EX4_0X00002000", StatusWord::Ex4, 0x00002000u},
    {"RSV_EX4_0X00001000", StatusWord::Ex4, 0x00001000u},
    {"RSV_EX4_0X00000800", StatusWord::Ex4, 0x00000800u},
    {"RSV_EX4_0X00000400", StatusWord::Ex4, 0x00000400u},
    {"RSV_EX4_0X00000200", StatusWord::Ex4, 0x00000200u},
    {"RSV_EX4_0X00000100", StatusWord::Ex4, 0x00000100u},
    {"RSV_EX4_0X00000080", StatusWord::Ex4, 0x00000080u},
    {"RSV_EX4_0X00000040", StatusWord::Ex4, 0x00000040u},
    {"RSV_EX4_0X00000020", StatusWord::Ex4, 0x00000020u},
    {"RSV_EX4_0X00000010", StatusWord::Ex4, 0x00000010u},
    {"RSV_EX4_0X00000008", StatusWord::Ex4, 0x00000008u},
    {"RSV_EX4_0X00000004", StatusWord::Ex4, 0x00000004u},
    {"RSV_EX4_0X00000002", StatusWord::Ex4, 0x00000002u},
    {"RSV_EX4_0X00000001", StatusWord::Ex4, 0x00000001u},
};
// clang-format on

bool sameName(std::string_view a, std::string_view b)
{
    // The loop below is bounded by the length of a alone, so this test is what keeps b[i] in
    // range. It also means that a name which is only the beginning of another does not match:
    // WAR_FEEDER_EMPTY and WAR_FEEDER_OPEN differ in length and are told apart before a single
    // character is compared.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // toupper is defined only for EOF and values that fit an unsigned char. Where char is
        // signed, a byte above 0x7F would arrive as a negative number, hence the casts on both
        // sides.
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

// Goes by the name and not by the word, because the two do not always agree. ERR_LAMINATE lies in
// Ex2 and latches, while RSV_ERR_0X80000000 lies in Err and does not, as its name begins with
// RSV_. Renaming a row can therefore change how its flag behaves. The comparison is
// case-sensitive, which fits the upper-case names of the table.
bool StatusFlag::latches() const
{
    return std::string_view(name).starts_with("ERR_");
}

// Tests one bit and ignores its neighbours. With war at 0x00030000, both WAR_COVER_OPEN
// (0x00020000) and WAR_NO_RIBBON (0x00010000) are on. words is const here, so the overload of
// wordOf that returns a copy is chosen. extensionCount plays no part: a bit in ex counts as on
// even when the count does not reach that word.
bool StatusFlag::isOn(const StatusWords& words) const
{
    return (StatusFlags::wordOf(words, word) & mask) != 0;
}

// Changes the one bit of this flag and keeps the other 31, so setting a flag twice is the same as
// setting it once. Clearing ERR_HARDWARE (0x00000001) in an err of 0x02000001 leaves 0x02000000,
// which is still ERR_COVER_OPEN. extensionCount is not touched: a flag raised in Ex2 while the
// count is 1 is seen by isOn, but StatusBlock::encode leaves it out until the count is at least 2.
void StatusFlag::set(StatusWords& words, bool on) const
{
    // Must stay a reference. words is not const, so wordOf returns the caller's own word; a plain
    // value here would change a local copy and lose the update.
    std::uint32_t& value = StatusFlags::wordOf(words, word);
    value = on ? (value | mask) : (value & ~mask);
}

// Hands out the table itself, not a copy, in the order that raised also uses. The vector is filled
// during dynamic initialisation, so a static object in another source file cannot count on finding
// the rows there from its constructor.
const std::vector<StatusFlag>& StatusFlags::all()
{
    return kFlags;
}

// Looks a flag up by name, in upper or lower case and with or without the NUVARA_ prefix.
// "nuvara_war_cover_open" loses its first 7 characters, and "war_cover_open" then matches
// WAR_COVER_OPEN. An unknown or empty name gives nullopt. The result is a copy of the row, so a
// caller that changes it does not alter the table.
std::optional<StatusFlag> StatusFlags::find(std::string_view name)
{
    constexpr std::string_view kPrefix = "NUVARA_";
    // The length test comes first, so substr yields a full prefix to compare, and at least one
    // character remains after it is removed. The prefix is taken off once only: a name that
    // carries it twice finds nothing.
    if (name.size() > kPrefix.size() && sameName(name.substr(0, kPrefix.size()), kPrefix)) {
        name.remove_prefix(kPrefix.size());
    }
    for (const StatusFlag& flag : kFlags) {
        // The scan is linear and stops at the first match, so a second row with the same name
        // could never be found here, although raised would still list it.
        if (sameName(flag.name, name)) {
            return flag;
        }
    }
    return std::nullopt;
}

// Names come out in table order, not in word or bit order. With cfg at 0x00800000, war at
// 0x00020200 and err at 0x00000001 the result is CFG_WIFI, INF_RIBBON_COMPATIBLE, WAR_COVER_OPEN,
// ERR_HARDWARE: the INF_ row comes before the WAR_ row though both bits are in war. As each bit
// has a row, a set bit is never left out, reserved ones included. The four ex words are read
// whatever extensionCount says. If no bit is set the vector is empty.
std::vector<std::string> StatusFlags::raised(const StatusWords& words)
{
    std::vector<std::string> out;
    for (const StatusFlag& flag : kFlags) {
        if (flag.isOn(words)) {
            out.emplace_back(flag.name);
        }
    }
    return out;
}

// The one place that ties a StatusWord to its member; isOn, set and raised depend on it. The
// extension words are numbered from 1 and the array from 0, so Ex1 is ex[0] and Ex4 is ex[3]. The
// reference points into the caller's StatusWords and is valid only as long as that object lives.
std::uint32_t& StatusFlags::wordOf(StatusWords& words, StatusWord word)
{
    switch (word) {
    case StatusWord::Cfg:
        return words.cfg;
    case StatusWord::Inf:
        return words.inf;
    case StatusWord::War:
        return words.war;
    case StatusWord::Err:
        return words.err;
    case StatusWord::Ex1:
        return words.ex[0];
    case StatusWord::Ex2:
        return words.ex[1];
    case StatusWord::Ex3:
        return words.ex[2];
    // Ex4 leaves the switch and takes the return below it, which gives the function a result on
    // every path. A value outside the listed enumerators would end up at ex[3] as well.
    case StatusWord::Ex4:
        break;
    }
    return words.ex[3];
}

// Reuses the switch above so that the mapping exists once. The value is returned as a copy, so a
// caller with const words gets no way to write to them.
std::uint32_t StatusFlags::wordOf(const StatusWords& words, StatusWord word)
{
    // The cast selects the non-const overload; without it this function would call itself without
    // end. The word is only read through it, so the const object is not modified.
    return wordOf(const_cast<StatusWords&>(words), word);
}

} // namespace nuvemu
