/*
 * Maps flag numbers to single bits in a printer's status words and reads or writes those bits. Two
 * constant tables, one for the general flags and one for the ESV flags, are indexed by flag
 * number, and compile-time checks guarantee that this indexing is valid. isOn() and set() find the
 * row, then reach the word through the row's accessor functions, so no decoded copy exists that
 * could go stale. The factory functions pick the concrete status class for a printer family, and
 * updateWith() has a connection fill in the object.
 */
#include <nuvara/com/HardwareStatus.h>

#include <nuvara/com/Connection.h>

#include <nuvara/com/MtarHwStatus.h>
#include <nuvara/com/NuvHwStatus.h>

#include <nuvcore/Log.h>

#include <array>
#include <cstddef>

namespace nuvara {

// clang-format off
std::uint32_t _get_cfg(const HardwareStatus& status) { return status.cfg(); }
// These readers are plain functions so that their addresses can stand in a constant table. The ROW
// macro builds their names from its word argument: inf gives _get_inf and _get_inf_ref, so a new
// status word needs both functions under that naming scheme.
std::uint32_t _get_inf(const HardwareStatus& status) { return status.inf(); }
std::uint32_t _get_war(const HardwareStatus& status) { return status.war(); }
std::uint32_t _get_err(const HardwareStatus& status) { return status.err(); }
std::uint32_t _get_ex1(const HardwareStatus& status) { return status.ex1(); }
std::uint32_t _get_ex2(const HardwareStatus& status) { return status.ex2(); }
std::uint32_t _get_ex3(const HardwareStatus& status) { return status.ex3(); }
std::uint32_t _get_ex4(const HardwareStatus& status) { return status.ex4(); }
std::uint32_t _get_esv(const HardwareStatus& status) { return status.esv(); }
// The _ref functions return the stored member itself, so writing through the result changes the
// object at once. The reference must not be kept beyond the life of the status object.
std::uint32_t& _get_cfg_ref(HardwareStatus& status) { return status.cfg_; }
std::uint32_t& _get_inf_ref(HardwareStatus& status) { return status.inf_; }
std::uint32_t& _get_war_ref(HardwareStatus& status) { return status.war_; }
std::uint32_t& _get_err_ref(HardwareStatus& status) { return status.err_; }
std::uint32_t& _get_ex1_ref(HardwareStatus& status) { return status.ex1_; }
std::uint32_t& _get_ex2_ref(HardwareStatus& status) { return status.ex2_; }
std::uint32_t& _get_ex3_ref(HardwareStatus& status) { return status.ex3_; }
std::uint32_t& _get_ex4_ref(HardwareStatus& status) { return status.ex4_; }
std::uint32_t& _get_esv_ref(HardwareStatus& status) { return status.esv_; }
// clang-format on

namespace {

constexpr const char* kLogger = "LibNuvara";

// One table row: it ties a flag number to a word, through a pair of accessors, and to a bit in
// that word. Rows hold no per-printer data, so one constant table serves all status objects.
struct FlagEntry
{
    // Repeats the row's position plus the table's first flag number. Lookups do not read it; it
    // exists so that the compile-time check can prove the order.
    int flag;
    // Reads the word from a const object. It also identifies the word when the check compares two
    // rows.
    std::uint32_t (*value)(const HardwareStatus&);
    // Gives write access to the word that value reads. ROW derives both from one argument, so they
    // cannot point to different words.
    std::uint32_t& (*reference)(HardwareStatus&);
    // Exactly one bit, counted within the 32-bit word chosen by the accessors.
    std::uint32_t mask;
};

// clang-format off
#define ROW(flag, word, mask) FlagEntry{flag, _get_##word, _get_##word##_ref, mask}

// The hardware's bit assignment, in flag order. The flag numbers do not follow
// from word and bit (see nuvara_flags.h), so every row names its word and mask.
constexpr std::array<FlagEntry, 256> kFlagTable{{
    ROW(NUVARA_CFG_X01, cfg, 0x80000000u),
    ROW(NUVARA_CFG_X02, cfg, 0x40000000u),
    ROW(NUVARA_CFG_R02, cfg, 0x20000000u),
    ROW(NUVARA_CFG_X04, cfg, 0x10000000u),
    ROW(NUVARA_CFG_EXTENSION_1, cfg, 0x08000000u),
    ROW(NUVARA_CFG_S01, cfg, 0x04000000u),
    ROW(NUVARA_CFG_X20, cfg, 0x02000000u),
    ROW(NUVARA_CFG_TAVIK200, cfg, 0x01000000u),
    ROW(NUVARA_CFG_WIFI, cfg, 0x00800000u),
    ROW(NUVARA_CFG_ETHERNET, cfg, 0x00400000u),
    ROW(NUVARA_CFG_USB_OVER_IP, cfg, 0x00200000u),
    ROW(NUVARA_CFG_FLIP, cfg, 0x00100000u),
    ROW(NUVARA_CFG_CONTACTLESS, cfg, 0x00080000u),
    ROW(NUVARA_CFG_SMART, cfg, 0x00040000u),
    ROW(NUVARA_CFG_MAGNETIC, cfg, 0x00020000u),
    ROW(NUVARA_CFG_REWRITE, cfg, 0x00010000u),
    ROW(NUVARA_CFG_FEED_MANUALLY, cfg, 0x00008000u),
    ROW(NUVARA_CFG_FEED_BY_CDE, cfg, 0x00004000u),
    ROW(NUVARA_CFG_FEED_BY_FEEDER, cfg, 0x00002000u),
    ROW(NUVARA_CFG_EJECT_REVERSE, cfg, 0x00001000u),
    ROW(NUVARA_CFG_FEED_CDE_REVERSE, cfg, 0x00000800u),
    ROW(NUVARA_CFG_EXTENDED_RESOLUTION, cfg, 0x00000400u),
    ROW(NUVARA_CFG_LCD, cfg, 0x00000200u),
    ROW(NUVARA_CFG_LOCK, cfg, 0x00000100u),
    ROW(NUVARA_CFG_OEM, cfg, 0x00000080u),
    ROW(NUVARA_CFG_JIS_MAG_HEAD, cfg, 0x00000040u),
    ROW(NUVARA_CFG_REJECT_SLOT, cfg, 0x00000020u),
    ROW(NUVARA_CFG_IO_EXT, cfg, 0x00000010u),
    ROW(NUVARA_CFG_MONO_ONLY, cfg, 0x00000008u),
    ROW(NUVARA_CFG_TAVIK100, cfg, 0x00000004u),
    ROW(NUVARA_CFG_LISQ, cfg, 0x00000002u),
    ROW(NUVARA_CFG_WIFI_ENA, cfg, 0x00000001u),
    ROW(NUVARA_CFG_EXTENSION_2, ex1, 0x80000000u),
    ROW(NUVARA_CFG_KIOSK, ex1, 0x40000000u),
    ROW(NUVARA_CFG_KIVRA, ex1, 0x20000000u),
    ROW(NUVARA_CFG_OSKEL, ex1, 0x10000000u),
    ROW(NUVARA_CFG_DORVA, ex1, 0x08000000u),
    ROW(NUVARA_CFG_GISTO, ex1, 0x04000000u),
    ROW(NUVARA_CFG_SCANNER, ex1, 0x02000000u),
    ROW(NUVARA_CFG_MEM_LAMINATION_MODULE_2, ex1, 0x01000000u),
    ROW(NUVARA_CFG_SEICO_FEEDER, ex1, 0x00400000u),
    ROW(NUVARA_CFG_KYTRONIC_FEEDER, ex1, 0x00200000u),
    ROW(NUVARA_CFG_HOPPER, ex1, 0x00100000u),
    ROW(NUVARA_CFG_LAMINATOR, ex1, 0x00080000u),
    ROW(NUVARA_CFG_BEZEL, ex1, 0x00000200u),
    ROW(NUVARA_CFG_EXTENSION_3, ex2, 0x80000000u),
    ROW(NUVARA_CFG_LAMINATION_MODULE_2, ex2, 0x00800000u),
    ROW(NUVARA_CFG_EXTENSION_4, ex3, 0x80000000u),
    ROW(NUVARA_CFG_REGULATION_TEMP_HMD, ex3, 0x01000000u),
    ROW(NUVARA_CFG_BRIDGE, ex3, 0x00000080u),
    ROW(NUVARA_CFG_INDENTING, ex3, 0x00000020u),
    ROW(NUVARA_CFG_EXTENSION_5, ex4, 0x80000000u),
    ROW(NUVARA_INF_CLAIM, inf, 0x80000000u),
    ROW(NUVARA_INF_CARD_HOPPER, inf, 0x40000000u),
    ROW(NUVARA_INF_CARD_FEEDER, inf, 0x20000000u),
    ROW(NUVARA_INF_CARD_FLIP, inf, 0x10000000u),
    ROW(NUVARA_INF_CARD_CONTACTLESS, inf, 0x08000000u),
    ROW(NUVARA_INF_CARD_SMART, inf, 0x04000000u),
    ROW(NUVARA_INF_CARD_PRINT, inf, 0x02000000u),
    ROW(NUVARA_INF_CARD_EJECT, inf, 0x01000000u),
    ROW(NUVARA_INF_PRINTER_MASTER, inf, 0x00800000u),
    ROW(NUVARA_INF_PCSVC_LOCKED, inf, 0x00400000u),
    ROW(NUVARA_INF_SLEEP_MODE, inf, 0x00200000u),
    ROW(NUVARA_INF_UNKNOWN_RIBBON, inf, 0x00100000u),
    ROW(NUVARA_INF_RIBBON_LOW, inf, 0x00080000u),
    ROW(NUVARA_INF_CLEANING_MANDATORY, inf, 0x00040000u),
    ROW(NUVARA_INF_CLEANING, inf, 0x00020000u),
    ROW(NUVARA_INF_RESET, inf, 0x00010000u),
    ROW(NUVARA_INF_CLEAN_OUTWARRANTY, inf, 0x00008000u),
    ROW(NUVARA_INF_CLEAN_LAST_OUTWARRANTY, inf, 0x00004000u),
    ROW(NUVARA_INF_CLEAN_2ND_PASS, inf, 0x00002000u),
    ROW(NUVARA_INF_READY_FOR_CLEANING, inf, 0x00001000u),
    ROW(NUVARA_INF_CLEANING_ADVANCED, inf, 0x00000800u),
    ROW(NUVARA_INF_WRONG_ZONE_RIBBON, inf, 0x00000400u),
    ROW(NUVARA_INF_RIBBON_CHANGED, inf, 0x00000200u),
    ROW(NUVARA_INF_CLEANING_REQUIRED, inf, 0x00000100u),
    ROW(NUVARA_INF_PRINTING_RUNNING, inf, 0x00000080u),
    ROW(NUVARA_INF_ENCODING_RUNNING, inf, 0x00000040u),
    ROW(NUVARA_INF_CLEANING_RUNNING, inf, 0x00000020u),
    ROW(NUVARA_INF_WRONG_ZONE_ALERT, inf, 0x00000010u),
    ROW(NUVARA_INF_WRONG_ZONE_EXPIRED, inf, 0x00000008u),
    ROW(NUVARA_INF_SYNCH_CARDELO, inf, 0x00000004u),
    ROW(NUVARA_INF_UPDATING_FIRMWARE, inf, 0x00000002u),
    ROW(NUVARA_INF_BUSY, inf, 0x00000001u),
    ROW(NUVARA_INF_RIBBON_COMPATIBLE, war, 0x00000200u),
    ROW(NUVARA_INF_NO_LAMINATION_TO_DO, ex1, 0x00800000u),
    ROW(NUVARA_INF_LAMI_ALLOW_TO_INSERT, ex1, 0x00040000u),
    ROW(NUVARA_INF_LAMINATING_RUNNING, ex1, 0x00020000u),
    ROW(NUVARA_INF_CLEAN_REMINDER, ex1, 0x00010000u),
    ROW(NUVARA_INF_LAMI_TEMP_NOT_READY, ex1, 0x00008000u),
    ROW(NUVARA_INF_SYNCHRONOUS_MODE, ex1, 0x00004000u),
    ROW(NUVARA_INF_LCD_BUT_ACK, ex1, 0x00002000u),
    ROW(NUVARA_INF_LCD_BUT_OK, ex1, 0x00001000u),
    ROW(NUVARA_INF_LCD_BUT_RETRY, ex1, 0x00000800u),
    ROW(NUVARA_INF_LCD_BUT_CANCEL, ex1, 0x00000400u),
    ROW(NUVARA_INF_FEEDER_NEAR_EMPTY, ex1, 0x00000100u),
    ROW(NUVARA_INF_FEEDER1_EMPTY, ex1, 0x00000080u),
    ROW(NUVARA_INF_FEEDER2_EMPTY, ex1, 0x00000040u),
    ROW(NUVARA_INF_FEEDER3_EMPTY, ex1, 0x00000020u),
    ROW(NUVARA_INF_FEEDER4_EMPTY, ex1, 0x00000010u),
    ROW(NUVARA_INF_FEEDER1_NEAR_EMPTY, ex1, 0x00000008u),
    ROW(NUVARA_INF_FEEDER2_NEAR_EMPTY, ex1, 0x00000004u),
    ROW(NUVARA_INF_FEEDER3_NEAR_EMPTY, ex1, 0x00000002u),
    ROW(NUVARA_INF_FEEDER4_NEAR_EMPTY, ex1, 0x00000001u),
    ROW(NUVARA_INF_SA_PROCESSING, ex2, 0x40000000u),
    ROW(NUVARA_INF_SCP_PROCESSING, ex2, 0x20000000u),
    ROW(NUVARA_INF_OPT_PROCESSING, ex2, 0x10000000u),
    ROW(NUVARA_INF_X08_PRINTER_UNLOCKED, ex2, 0x08000000u),
    ROW(NUVARA_INF_X08_FEEDER_OPEN, ex2, 0x04000000u),
    ROW(NUVARA_INF_X08_EJECTBOX_FULL, ex2, 0x02000000u),
    ROW(NUVARA_INF_X08_PRINT_UNLOCKED, ex2, 0x01000000u),
    ROW(NUVARA_INF_LAMINATE_UNKNOWN, ex2, 0x00400000u),
    ROW(NUVARA_INF_LAMINATE_LOW, ex2, 0x00200000u),
    ROW(NUVARA_INF_LAMI_CARD, ex2, 0x00100000u),
    ROW(NUVARA_INF_LAMI_CLEANING_RUNNING, ex2, 0x00080000u),
    ROW(NUVARA_INF_LAMI_UPDATING_FIRMWARE, ex2, 0x00040000u),
    ROW(NUVARA_INF_LAMI_READY_FOR_CLEANING, ex2, 0x00020000u),
    ROW(NUVARA_INF_CARD_REAR, ex2, 0x00010000u),
    ROW(NUVARA_INF_CLEAR_UNKNOWN, ex2, 0x00000400u),
    ROW(NUVARA_INF_CLEAR_LOW, ex2, 0x00000200u),
    ROW(NUVARA_INF_WRONG_ZONE_CLEAR, ex2, 0x00000100u),
    ROW(NUVARA_INF_CLEAR_CHANGED, ex2, 0x00000004u),
    ROW(NUVARA_INF_WRONG_ZONE_CLEAR_ALERT, ex2, 0x00000002u),
    ROW(NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED, ex2, 0x00000001u),
    ROW(NUVARA_INF_RETRANSFER_RUNNING, ex3, 0x40000000u),
    ROW(NUVARA_INF_HEATING, ex3, 0x20000000u),
    ROW(NUVARA_INF_RX_COM_ALIVE, ex3, 0x10000000u),
    ROW(NUVARA_INF_CARD_MAN_FEED, ex3, 0x08000000u),
    ROW(NUVARA_INF_HEAT_ROLLER_WORN_OUT, ex3, 0x04000000u),
    ROW(NUVARA_INF_ETH_CONF_CHANGED, ex3, 0x02000000u),
    ROW(NUVARA_INF_LOCK, ex3, 0x00800000u),
    ROW(NUVARA_INF_LIFT_CARD_INSIDE, ex3, 0x00400000u),
    ROW(NUVARA_INF_LIFT_POS_EMBOSSER, ex3, 0x00200000u),
    ROW(NUVARA_INF_LIFT_POS_TROLLEY, ex3, 0x00100000u),
    ROW(NUVARA_INF_LAMI_CLEANING, ex3, 0x00080000u),
    ROW(NUVARA_INF_UNLOCKED, ex3, 0x00040000u),
    ROW(NUVARA_INF_BEZEL_CARD_OUTSIDE, ex3, 0x00020000u),
    ROW(NUVARA_INF_BEZEL_CARD_RE_INSERT, ex3, 0x00010000u),
    ROW(NUVARA_INF_BEZEL_CARD_EJECT, ex3, 0x00008000u),
    ROW(NUVARA_INF_BEZEL_CARD_INSERT, ex3, 0x00004000u),
    ROW(NUVARA_INF_TROLLEY_POSITION, ex3, 0x00002000u),
    ROW(NUVARA_INF_INDENTING_RUNNING, ex3, 0x00001000u),
    ROW(NUVARA_INF_CARD_IN_TROLLEY, ex3, 0x00000800u),
    ROW(NUVARA_INF_REJECTBOX1_FULL, ex3, 0x00000100u),
    ROW(NUVARA_INF_CARD_BRIDGE, ex3, 0x00000040u),
    ROW(NUVARA_INF_CARD_INDENTING, ex3, 0x00000010u),
    ROW(NUVARA_INF_BRIDGE_UPDATING_FIRMWARE, ex3, 0x00000008u),
    ROW(NUVARA_INF_PHYSICAL_COVER_OPEN, ex3, 0x00000004u),
    ROW(NUVARA_INF_CASSETTE_PRESENCE, ex3, 0x00000002u),
    ROW(NUVARA_INF_FLASHDRIVE_COPY, ex3, 0x00000001u),
    ROW(NUVARA_INF_INDENTING_LOW, ex4, 0x20000000u),
    ROW(NUVARA_WAR_POWER_SUPPLY, war, 0x80000000u),
    ROW(NUVARA_WAR_REMOVE_RIBBON, war, 0x40000000u),
    ROW(NUVARA_WAR_ASSOCIATION, war, 0x20000000u),
    ROW(NUVARA_WAR_RECEPTACLE_OPEN, war, 0x10000000u),
    ROW(NUVARA_WAR_REJECT_BOX_FULL, war, 0x08000000u),
    ROW(NUVARA_WAR_CARD_ON_EJECT, war, 0x04000000u),
    ROW(NUVARA_WAR_WAIT_CARD, war, 0x02000000u),
    ROW(NUVARA_WAR_FEEDER_EMPTY, war, 0x01000000u),
    ROW(NUVARA_WAR_COOLING, war, 0x00200000u),
    ROW(NUVARA_WAR_HOPPER_FULL, war, 0x00100000u),
    ROW(NUVARA_WAR_RIBBON_ENDED, war, 0x00080000u),
    ROW(NUVARA_WAR_PRINTER_LOCKED, war, 0x00040000u),
    ROW(NUVARA_WAR_COVER_OPEN, war, 0x00020000u),
    ROW(NUVARA_WAR_NO_RIBBON, war, 0x00010000u),
    ROW(NUVARA_WAR_UNSUPPORTED_RIBBON, war, 0x00008000u),
    ROW(NUVARA_WAR_NO_CLEAR, war, 0x00002000u),
    ROW(NUVARA_WAR_CLEAR_END, war, 0x00001000u),
    ROW(NUVARA_WAR_CLEAR_UNSUPPORTED, war, 0x00000800u),
    ROW(NUVARA_WAR_REJECT_BOX_COVER_OPEN, war, 0x00000400u),
    ROW(NUVARA_WAR_FEEDER_OPEN, war, 0x00000100u),
    ROW(NUVARA_WAR_SYSTEM, war, 0x00000004u),
    ROW(NUVARA_WAR_KVD_NO_AUTO, war, 0x00000001u),
    ROW(NUVARA_WAR_NO_LAMINATE, ex2, 0x00008000u),
    ROW(NUVARA_WAR_LAMI_COVER_OPEN, ex2, 0x00004000u),
    ROW(NUVARA_WAR_LAMINATE_END, ex2, 0x00002000u),
    ROW(NUVARA_WAR_LAMI_HOPPER_FULL, ex2, 0x00001000u),
    ROW(NUVARA_WAR_LAMINATE_UNSUPPORTED, ex2, 0x00000800u),
    ROW(NUVARA_WAR_LIFT_POSITION, ex3, 0x00000400u),
    ROW(NUVARA_WAR_TROLLEY_POSITION, ex3, 0x00000200u),
    ROW(NUVARA_WAR_INDENTING_NO_RIBBON, ex4, 0x10000000u),
    ROW(NUVARA_ERR_HEAD_TEMP, err, 0x20000000u),
    ROW(NUVARA_ERR_NO_OPTION, err, 0x10000000u),
    ROW(NUVARA_ERR_FEEDER_ERROR, err, 0x08000000u),
    ROW(NUVARA_ERR_RIBBON_ERROR, err, 0x04000000u),
    ROW(NUVARA_ERR_COVER_OPEN, err, 0x02000000u),
    ROW(NUVARA_ERR_MECHANICAL, err, 0x01000000u),
    ROW(NUVARA_ERR_REJECT_BOX_FULL, err, 0x00800000u),
    ROW(NUVARA_ERR_BAD_RIBBON, err, 0x00400000u),
    ROW(NUVARA_ERR_RIBBON_ENDED, err, 0x00200000u),
    ROW(NUVARA_ERR_HOPPER_FULL, err, 0x00100000u),
    ROW(NUVARA_ERR_BLANK_TRACK, err, 0x00080000u),
    ROW(NUVARA_ERR_MAGNETIC_DATA, err, 0x00040000u),
    ROW(NUVARA_ERR_READ_MAGNETIC, err, 0x00020000u),
    ROW(NUVARA_ERR_WRITE_MAGNETIC, err, 0x00010000u),
    ROW(NUVARA_ERR_FEATURE, err, 0x00008000u),
    ROW(NUVARA_ERR_RET_TEMPERATURE, err, 0x00004000u),
    ROW(NUVARA_ERR_CLEAR_ERROR, err, 0x00002000u),
    ROW(NUVARA_ERR_CLEAR_ENDED, err, 0x00001000u),
    ROW(NUVARA_ERR_BAD_CLEAR, err, 0x00000800u),
    ROW(NUVARA_ERR_REJECT_BOX_COVER_OPEN, err, 0x00000400u),
    ROW(NUVARA_ERR_CARD_ON_EJECT, err, 0x00000200u),
    ROW(NUVARA_ERR_NO_CARD_INSERTED, err, 0x00000100u),
    ROW(NUVARA_ERR_FEEDER_OPEN, err, 0x00000080u),
    ROW(NUVARA_ERR_INTERNAL_PRINTER, err, 0x00000040u),
    ROW(NUVARA_ERR_HARDWARE, err, 0x00000001u),
    ROW(NUVARA_ERR_LAMI_TEMPERATURE, ex2, 0x00000080u),
    ROW(NUVARA_ERR_LAMINATE, ex2, 0x00000040u),
    ROW(NUVARA_ERR_LAMI_MECHANICAL, ex2, 0x00000020u),
    ROW(NUVARA_ERR_LAMINATE_END, ex2, 0x00000010u),
    ROW(NUVARA_ERR_LAMI_COVER_OPEN, ex2, 0x00000008u),
    ROW(NUVARA_RSV_WAR_0X00800000, war, 0x00800000u),
    ROW(NUVARA_RSV_WAR_0X00400000, war, 0x00400000u),
    ROW(NUVARA_RSV_WAR_0X00004000, war, 0x00004000u),
    ROW(NUVARA_RSV_WAR_0X00000080, war, 0x00000080u),
    ROW(NUVARA_RSV_WAR_0X00000040, war, 0x00000040u),
    ROW(NUVARA_RSV_WAR_0X00000020, war, 0x00000020u),
    ROW(NUVARA_RSV_WAR_0X00000010, war, 0x00000010u),
    ROW(NUVARA_RSV_WAR_0X00000008, war, 0x00000008u),
    ROW(NUVARA_RSV_WAR_0X00000002, war, 0x00000002u),
    ROW(NUVARA_RSV_ERR_0X80000000, err, 0x80000000u),
    ROW(NUVARA_RSV_ERR_0X40000000, err, 0x40000000u),
    ROW(NUVARA_RSV_ERR_0X00000020, err, 0x00000020u),
    ROW(NUVARA_RSV_ERR_0X00000010, err, 0x00000010u),
    ROW(NUVARA_RSV_ERR_0X00000008, err, 0x00000008u),
    ROW(NUVARA_RSV_ERR_0X00000004, err, 0x00000004u),
    ROW(NUVARA_RSV_ERR_0X00000002, err, 0x00000002u),
    ROW(NUVARA_RSV_EX4_0X40000000, ex4, 0x40000000u),
    ROW(NUVARA_RSV_EX4_0X08000000, ex4, 0x08000000u),
    ROW(NUVARA_RSV_EX4_0X04000000, ex4, 0x04000000u),
    ROW(NUVARA_RSV_EX4_0X02000000, ex4, 0x02000000u),
    ROW(NUVARA_RSV_EX4_0X01000000, ex4, 0x01000000u),
    ROW(NUVARA_RSV_EX4_0X00800000, ex4, 0x00800000u),
    ROW(NUVARA_RSV_EX4_0X00400000, ex4, 0x00400000u),
    ROW(NUVARA_RSV_EX4_0X00200000, ex4, 0x00200000u),
    ROW(NUVARA_RSV_EX4_0X00100000, ex4, 0x00100000u),
    ROW(NUVARA_RSV_EX4_0X00080000, ex4, 0x00080000u),
    ROW(NUVARA_RSV_EX4_0X00040000, ex4, 0x00040000u),
    ROW(NUVARA_RSV_EX4_0X00020000, ex4, 0x00020000u),
    ROW(NUVARA_RSV_EX4_0X00010000, ex4, 0x00010000u),
    ROW(NUVARA_RSV_EX4_0X00008000, ex4, 0x00008000u),
    ROW(NUVARA_RSV_EX4_0X00004000, ex4, 0x00004000u),
    ROW(NUVARA_RSV_EX4_0X00002000, ex4, 0x00002000u),
    ROW(NUVARA_RSV_EX4_0X00001000, ex4, 0x00001000u),
    ROW(NUVARA_RSV_EX4_0X00000800, ex4, 0x00000800u),
    ROW(NUVARA_RSV_EX4_0X00000400, ex4, 0x00000400u),
    ROW(NUVARA_RSV_EX4_0X00000200, ex4, 0x00000200u),
    ROW(NUVARA_RSV_EX4_0X00000100, ex4, 0x00000100u),
    ROW(NUVARA_RSV_EX4_0X00000080, ex4, 0x00000080u),
    ROW(NUVARA_RSV_EX4_0X00000040, ex4, 0x00000040u),
    ROW(NUVARA_RSV_EX4_0X00000020, ex4, 0x00000020u),
    ROW(NUVARA_RSV_EX4_0X00000010, ex4, 0x00000010u),
    ROW(NUVARA_RSV_EX4_0X00000008, ex4, 0x00000008u),
    ROW(NUVARA_RSV_EX4_0X00000004, ex4, 0x00000004u),
    ROW(NUVARA_RSV_EX4_0X00000002, ex4, 0x00000002u),
    ROW(NUVARA_RSV_EX4_0X00000001, ex4, 0x00000001u),
}};

// The ESV flags have an enumeration and a word of their own, so they get a separate table with its
// own first flag. The rows cover bits 0x01 to 0x40; a higher bit in the word has no flag here and
// cannot be queried through isOn().
constexpr std::array<FlagEntry, 7> kEsvTable{{
    ROW(NUVARA_ESV_STATUS_DISABLED, esv, 0x01u),
    ROW(NUVARA_ESV_SUPERVISED, esv, 0x02u),
    ROW(NUVARA_ESV_SUPERVISION_INITIALIZING, esv, 0x04u),
    ROW(NUVARA_ESV_SUPERVISION_DECIDED, esv, 0x08u),
    ROW(NUVARA_ESV_OFFLINE, esv, 0x10u),
    ROW(NUVARA_ESV_SLEEP_MODE_FULL, esv, 0x20u),
    ROW(NUVARA_RSV_ESV_0X00000040, esv, 0x40u),
}};
#undef ROW
// clang-format on

template <std::size_t N>
constexpr bool rowsAreIndexedAndDistinct(const std::array<FlagEntry, N>& table, int first)
{
    // Runs at compile time and compares each row with all rows before it. For 256 rows that is 256
    // * 255 / 2 = 32640 pairs, which counts towards the compiler's limit on constant evaluation if
    // the table grows.
    for (std::size_t i = 0; i < N; ++i) {
        const FlagEntry& row = table[i];
        // The flag test makes position and number agree, which findRow relies on. mask & (mask -
        // 1) clears the lowest set bit, so anything left means more than one bit: 0x08 & 0x07 is 0
        // and passes, 0x0C & 0x0B is 0x08 and fails. Zero needs its own test because it would pass
        // that one; it also catches rows left out at the end of the array, which are zero-filled.
        if (row.flag != first + static_cast<int>(i) || row.mask == 0 || (row.mask & (row.mask - 1)) != 0) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            // The same mask may recur in different words, as 0x80000000 does for cfg and inf; only
            // the pair of word and mask must be unique. Otherwise setting one flag would silently
            // change another.
            if (table[j].value == row.value && table[j].mask == row.mask) {
                return false;
            }
        }
    }
    return true;
}

// Inserting, removing or reordering a flag in the enumeration without the same change in the table
// stops the build here. The general table uses eight 32-bit words, and its 256 distinct single
// bits fill them completely, so a further general flag would need a new word.
static_assert(rowsAreIndexedAndDistinct(kFlagTable, NUVARA_CFG_X01),
              "one row per flag, in flag order, each a single bit of its own");
// The same check with the ESV enumeration's own starting number; both first values must match
// those passed to findRow below.
static_assert(rowsAreIndexedAndDistinct(kEsvTable, NUVARA_ESV_STATUS_DISABLED),
              "one row per ESV flag, in flag order, each a single bit of its own");

// Finds a row by subtraction instead of a search, which works only because the tables are checked
// to be gapless and in flag order. NUVARA_INF_CLAIM, for example, lies 52 after NUVARA_CFG_X01 and
// so yields row 52.
template <std::size_t N>
const FlagEntry* findRow(const std::array<FlagEntry, N>& table, int first, int flag)
{
    // Values outside the enumeration reach here through casts from plain ints
    // (the function interface takes flag numbers from its callers).
    const long index = static_cast<long>(flag) - first;
    // For the general table the valid indexes are 0 to 255: a flag one below the first gives -1
    // and one past the last gives 256, and both return null. The sign is tested before the cast to
    // size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<long>(N)) {
        return nullptr;
    }
    // The pointer refers to a constant table with static storage, so it stays valid and the caller
    // must not free it.
    return &table[static_cast<std::size_t>(index)];
}

bool testRow(const FlagEntry* row, const HardwareStatus& status)
{
    // A null row, meaning an unknown flag, reads as off. The word is fetched anew on each call, so
    // the answer reflects the latest update or set().
    return row != nullptr && (row->value(status) & row->mask) == row->mask;
}

void setRow(const FlagEntry* row, HardwareStatus& status, bool on)
{
    // Setting an unknown flag is silently ignored; no word changes and nothing is logged.
    if (row == nullptr) {
        return;
    }
    std::uint32_t& word = row->reference(status);
    // Only the row's bit changes. With mask 0x04, switching on turns 0x01 into 0x05, and switching
    // off turns 0x05 back into 0x01; repeating either has no further effect.
    word = on ? (word | row->mask) : (word & ~row->mask);
}

} // namespace

HardwareStatus::HardwareStatus(nuvara_type_e type) : type_(type) {}

HardwareStatus::~HardwareStatus() = default;

// Creates the status object that fits the connection's printer family. It is only constructed
// here; no status is read from the printer until updateWith() or a similar call. The caller owns
// the result and must check it for null.
HardwareStatus* HardwareStatus::build(Connection* connection)
{
    if (connection == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "HardwareStatus::build: no connection";
        return nullptr;
    }
    return buildForType(connection->type());
}

// Lets a caller that knows the family create the object without a connection. The object comes
// from new and passes to the caller.
HardwareStatus* HardwareStatus::buildForType(nuvara_type_e type)
{
    switch (type) {
    case NUVARA_TYPE_NUVARA:
        return new NuvHwStatus();
    case NUVARA_TYPE_MONTARO:
        return new MtarHwStatus();
    // A new printer family needs a case of its own above; until then its value is logged and
    // yields null, which build() passes on unchanged.
    default:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "HardwareStatus::build: unknown printer family " << static_cast<int>(type);
        return nullptr;
    }
}

nuvara_type_e HardwareStatus::type() const
{
    return type_;
}

// Refreshes this object in place: it hands itself to the connection, which reports success with 0.
// Any other code becomes false, so a caller that needs the reason has to call getStatus itself.
bool HardwareStatus::updateWith(Connection* connection)
{
    if (connection == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "HardwareStatus::updateWith: no connection";
        return false;
    }
    // STATUS_MODE_CACHED is fixed here, so callers of this method cannot choose another status
    // mode.
    return connection->getStatus(this, Connection::STATUS_MODE_CACHED, 30000) == 0;
}

// The enumeration type of the argument selects the overload and with it the table, so a flag must
// keep its own type: an ESV number cast to nuvara_flag_e would be looked up among the general
// flags.
bool HardwareStatus::isOn(nuvara_flag_e flag) const
{
    return testRow(findRow(kFlagTable, NUVARA_CFG_X01, flag), *this);
}

// Changes only this object's copy of the word; nothing is sent to the printer.
void HardwareStatus::set(nuvara_flag_e flag, bool on)
{
    setRow(findRow(kFlagTable, NUVARA_CFG_X01, flag), *this, on);
}

bool HardwareStatus::isOn(nuvara_esv_flag_e flag) const
{
    // The first flag must be the one kEsvTable was checked with; another start would shift every
    // lookup to a neighbouring row.
    return testRow(findRow(kEsvTable, NUVARA_ESV_STATUS_DISABLED, flag), *this);
}

// Works on the esv word alone, so the general status words keep their values.
void HardwareStatus::set(nuvara_esv_flag_e flag, bool on)
{
    setRow(findRow(kEsvTable, NUVARA_ESV_STATUS_DISABLED, flag), *this, on);
}

} // namespace nuvara
