#include <nuvara/com/NuvHwStatus.h>

#include "Utils.h"

#include <nuvcore/Log.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// Binary status block.
constexpr unsigned char kWordsLength = 16;
constexpr unsigned char kSessionLength = 2;
constexpr unsigned char kExtensionLength = 4;
constexpr unsigned long kBlockSize = 20; // length byte, 4 words, length byte, session
constexpr unsigned long kEntrySize = 5;  // length byte, word
constexpr int kMaxExtensions = 4;

// Hexadecimal text.
constexpr std::size_t kGroupLength = 8;
constexpr std::size_t kMainLength = 4 * kGroupLength;

std::uint32_t readBe32(const unsigned char* at)
{
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
           std::uint32_t{at[3]};
}

std::uint16_t readBe16(const unsigned char* at)
{
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

// The leading hexadecimal digits of a group of at most eight characters; 0
// when it starts with something else.
std::uint32_t readHexGroup(const char* group, std::size_t length)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const int digit = Utils::hexDigit(group[i]);
        if (digit < 0) {
            break;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The leading decimal digits, kept to 16 bits.
std::uint16_t readSession(const char* text)
{
    std::uint32_t value = 0;
    for (const char* c = text; c != nullptr && *c >= '0' && *c <= '9'; ++c) {
        value = value * 10 + static_cast<std::uint32_t>(*c - '0');
    }
    return static_cast<std::uint16_t>(value);
}

bool anyOn(const NuvHwStatus& status, std::initializer_list<nuvara_flag_e> flags)
{
    for (nuvara_flag_e flag : flags) {
        if (status.isOn(flag)) {
            return true;
        }
    }
    return false;
}

enum class KivraWord
{
    CFG,
    INF,
    WAR,
    ERR
};

struct KivraBit
{
    KivraWord word;
    std::uint32_t mask;
    nuvara_flag_e flag;
};

// Kivra printers report CFG to ERR in a layout of their own; only these bits
// have a meaning in the common layout, the others are dropped.
constexpr KivraBit kKivraBits[] = {
    {KivraWord::CFG, 0x80000000u, NUVARA_CFG_KIOSK},
    {KivraWord::CFG, 0x40000000u, NUVARA_CFG_KIVRA},
    {KivraWord::CFG, 0x20000000u, NUVARA_CFG_OSKEL},
    {KivraWord::CFG, 0x10000000u, NUVARA_CFG_DORVA},
    {KivraWord::CFG, 0x08000000u, NUVARA_CFG_GISTO},
    {KivraWord::CFG, 0x00800000u, NUVARA_CFG_SEICO_FEEDER},
    {KivraWord::CFG, 0x00400000u, NUVARA_CFG_KYTRONIC_FEEDER},
    {KivraWord::CFG, 0x00200000u, NUVARA_CFG_HOPPER},
    {KivraWord::CFG, 0x00100000u, NUVARA_CFG_FLIP},
    {KivraWord::CFG, 0x00080000u, NUVARA_CFG_CONTACTLESS},
    {KivraWord::CFG, 0x00040000u, NUVARA_CFG_SMART},
    {KivraWord::CFG, 0x00020000u, NUVARA_CFG_MAGNETIC},
    {KivraWord::CFG, 0x00010000u, NUVARA_CFG_REWRITE},
    {KivraWord::CFG, 0x00008000u, NUVARA_CFG_FEED_MANUALLY},
    {KivraWord::CFG, 0x00004000u, NUVARA_CFG_FEED_BY_CDE},
    {KivraWord::CFG, 0x00002000u, NUVARA_CFG_FEED_BY_FEEDER},
    {KivraWord::CFG, 0x00001000u, NUVARA_CFG_EJECT_REVERSE},
    {KivraWord::CFG, 0x00000800u, NUVARA_CFG_FEED_CDE_REVERSE},
    {KivraWord::CFG, 0x00000400u, NUVARA_CFG_LAMINATOR},
    {KivraWord::CFG, 0x00000200u, NUVARA_CFG_LCD},
    {KivraWord::CFG, 0x00000100u, NUVARA_CFG_ETHERNET},
    {KivraWord::INF, 0x40000000u, NUVARA_INF_CARD_HOPPER},
    {KivraWord::INF, 0x20000000u, NUVARA_INF_CARD_FEEDER},
    {KivraWord::INF, 0x10000000u, NUVARA_INF_CARD_FLIP},
    {KivraWord::INF, 0x08000000u, NUVARA_INF_CARD_CONTACTLESS},
    {KivraWord::INF, 0x04000000u, NUVARA_INF_CARD_SMART},
    {KivraWord::INF, 0x02000000u, NUVARA_INF_CARD_PRINT},
    {KivraWord::INF, 0x01000000u, NUVARA_INF_CARD_EJECT},
    {KivraWord::INF, 0x00800000u, NUVARA_INF_PRINTER_MASTER},
    {KivraWord::INF, 0x00200000u, NUVARA_INF_SLEEP_MODE},
    {KivraWord::INF, 0x00100000u, NUVARA_INF_UNKNOWN_RIBBON},
    {KivraWord::INF, 0x00080000u, NUVARA_INF_RIBBON_LOW},
    {KivraWord::INF, 0x00040000u, NUVARA_INF_CLEANING_REQUIRED},
    {KivraWord::INF, 0x00020000u, NUVARA_INF_CLEANING},
    {KivraWord::INF, 0x00010000u, NUVARA_INF_RESET},
    {KivraWord::INF, 0x00008000u, NUVARA_INF_CLEAN_OUTWARRANTY},
    {KivraWord::INF, 0x00004000u, NUVARA_INF_CLEAN_LAST_OUTWARRANTY},
    {KivraWord::INF, 0x00002000u, NUVARA_INF_CLEAN_REMINDER},
    {KivraWord::INF, 0x00001000u, NUVARA_INF_READY_FOR_CLEANING},
    {KivraWord::WAR, 0x40000000u, NUVARA_WAR_HOPPER_FULL},
    {KivraWord::WAR, 0x20000000u, NUVARA_WAR_HOPPER_FULL},
    {KivraWord::WAR, 0x10000000u, NUVARA_WAR_RECEPTACLE_OPEN},
    {KivraWord::WAR, 0x08000000u, NUVARA_WAR_REJECT_BOX_FULL},
    {KivraWord::WAR, 0x04000000u, NUVARA_WAR_CARD_ON_EJECT},
    {KivraWord::WAR, 0x02000000u, NUVARA_WAR_FEEDER_EMPTY},
    {KivraWord::WAR, 0x01000000u, NUVARA_WAR_FEEDER_EMPTY},
    {KivraWord::WAR, 0x00400000u, NUVARA_INF_FEEDER_NEAR_EMPTY},
    {KivraWord::WAR, 0x00200000u, NUVARA_WAR_FEEDER_OPEN},
    {KivraWord::WAR, 0x00040000u, NUVARA_WAR_PRINTER_LOCKED},
    {KivraWord::WAR, 0x00020000u, NUVARA_WAR_COVER_OPEN},
    {KivraWord::WAR, 0x00010000u, NUVARA_WAR_NO_RIBBON},
    {KivraWord::ERR, 0x20000000u, NUVARA_ERR_HEAD_TEMP},
    {KivraWord::ERR, 0x10000000u, NUVARA_ERR_NO_OPTION},
    {KivraWord::ERR, 0x08000000u, NUVARA_ERR_FEEDER_ERROR},
    {KivraWord::ERR, 0x04000000u, NUVARA_ERR_RIBBON_ERROR},
    {KivraWord::ERR, 0x02000000u, NUVARA_ERR_COVER_OPEN},
    {KivraWord::ERR, 0x01000000u, NUVARA_ERR_MECHANICAL},
    {KivraWord::ERR, 0x00080000u, NUVARA_ERR_BLANK_TRACK},
    {KivraWord::ERR, 0x00040000u, NUVARA_ERR_MAGNETIC_DATA},
    {KivraWord::ERR, 0x00020000u, NUVARA_ERR_READ_MAGNETIC},
    {KivraWord::ERR, 0x00010000u, NUVARA_ERR_WRITE_MAGNETIC},
};

} // namespace

NuvHwStatus::NuvHwStatus() : HardwareStatus(NUVARA_TYPE_NUVARA) {}

NuvHwStatus::NuvHwStatus(const nuvara_status_s& record) : HardwareStatus(NUVARA_TYPE_NUVARA)
{
    cfg_ = record.cfg;
    inf_ = record.inf;
    war_ = record.war;
    err_ = record.err;
    ex1_ = record.ex1;
    ex2_ = record.ex2;
    ex3_ = record.ex3;
    ex4_ = record.ex4;
    extensionCount_ = kMaxExtensions;
    sessionId_ = record.sid;
}

NuvHwStatus::~NuvHwStatus() = default;

bool NuvHwStatus::setData(const char* data, unsigned long size)
{
    if (data == nullptr || size == 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "NuvHwStatus::setData null data or negative size, size=" << size;
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    if (bytes[0] != kWordsLength) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "NuvHwStatus::setData invalid status length";
        return false;
    }
    if (size < kBlockSize) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "NuvHwStatus::setData insufficient data size, size=" << size;
        return false;
    }

    cfg_ = readBe32(bytes + 1);
    inf_ = readBe32(bytes + 5);
    war_ = readBe32(bytes + 9);
    err_ = readBe32(bytes + 13);
    if (bytes[17] != kSessionLength) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "NuvHwStatus::setData invalid session length";
        return false;
    }
    sessionId_ = readBe16(bytes + 18);

    std::uint32_t* const extensions[kMaxExtensions] = {&ex1_, &ex2_, &ex3_, &ex4_};
    for (std::uint32_t* word : extensions) {
        *word = 0;
    }
    // Absent extension words read as 0, so the count stays at 4 whatever the
    // block carried; the text form and the comparison rely on that.
    extensionCount_ = kMaxExtensions;
    int copied = 0;
    for (int i = 0; i < kMaxExtensions; ++i) {
        const unsigned long at = kBlockSize + kEntrySize * static_cast<unsigned long>(i);
        if (at + kEntrySize > size) {
            break;
        }
        if (bytes[at] != kExtensionLength) {
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
                << "NuvHwStatus::setData: extension " << i << " as unexpected size of " << int{bytes[at]}
                << " bytes";
            break;
        }
        *extensions[i] = readBe32(bytes + at + 1);
        ++copied;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "NuvHwStatus::setData " << copied << " extensions copied";
    return true;
}

bool NuvHwStatus::setDataHex(const char* hex, const char* session, bool kivra)
{
    if (hex == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(hex);
    if (length < kMainLength) {
        return false;
    }
    cfg_ = readHexGroup(hex, kGroupLength);
    inf_ = readHexGroup(hex + kGroupLength, kGroupLength);
    war_ = readHexGroup(hex + 2 * kGroupLength, kGroupLength);
    err_ = readHexGroup(hex + 3 * kGroupLength, kGroupLength);
    sessionId_ = readSession(session);

    std::uint32_t* const extensions[kMaxExtensions] = {&ex1_, &ex2_, &ex3_, &ex4_};
    for (std::uint32_t* word : extensions) {
        *word = 0;
    }
    extensionCount_ = 0;
    for (std::size_t at = kMainLength; at < length && extensionCount_ < kMaxExtensions; at += kGroupLength) {
        const std::size_t groupLength = length - at < kGroupLength ? length - at : kGroupLength;
        *extensions[extensionCount_] = readHexGroup(hex + at, groupLength);
        ++extensionCount_;
    }
    if (kivra) {
        _trKivraFlags();
    }
    return true;
}

bool NuvHwStatus::setString(const char* text)
{
    if (text == nullptr) {
        return false;
    }
    const std::string copy(text);
    const std::size_t colon = copy.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string hex = copy.substr(0, colon);
    const std::string session = copy.substr(colon + 1);
    return setDataHex(hex.c_str(), session.c_str(), false);
}

std::string NuvHwStatus::toString(bool withSession) const
{
    const std::uint32_t words[] = {cfg_, inf_, war_, err_, ex1_, ex2_, ex3_, ex4_};
    int count = 4 + extensionCount_;
    if (count > 8) {
        count = 8;
    }
    std::string text;
    text.reserve(8 * 8 + 7);
    char group[9];
    for (int i = 0; i < count; ++i) {
        std::snprintf(group, sizeof group, "%08X", static_cast<unsigned>(words[i]));
        text += group;
    }
    if (withSession) {
        text += ':';
        text += std::to_string(sessionId_);
    }
    return text;
}

nuvara_status_s* NuvHwStatus::copyTo(nuvara_status_s* record) const
{
    if (record == nullptr) {
        return nullptr;
    }
    record->cfg = cfg_;
    record->inf = inf_;
    record->war = war_;
    record->err = err_;
    record->ex1 = ex1_;
    record->ex2 = ex2_;
    record->ex3 = ex3_;
    record->ex4 = ex4_;
    record->sid = sessionId_;
    return record;
}

bool NuvHwStatus::operator==(const NuvHwStatus& other) const
{
    return cfg_ == other.cfg_ && inf_ == other.inf_ && war_ == other.war_ && err_ == other.err_ &&
           sessionId_ == other.sessionId_ && ex4_ == other.ex4_ && ex3_ == other.ex3_ && ex2_ == other.ex2_ &&
           ex1_ == other.ex1_ && extensionCount_ == other.extensionCount_ && esv_ == other.esv_;
}

bool NuvHwStatus::operator!=(const NuvHwStatus& other) const
{
    return !(*this == other);
}

void NuvHwStatus::_trKivraFlags()
{
    const std::uint32_t received[] = {cfg_, inf_, war_, err_};
    cfg_ = inf_ = war_ = err_ = 0;
    ex1_ = ex2_ = ex3_ = ex4_ = 0;
    for (const KivraBit& bit : kKivraBits) {
        if ((received[static_cast<int>(bit.word)] & bit.mask) != 0) {
            set(bit.flag, true);
        }
    }
}

bool NuvHwStatus::isInErrorState() const
{
    if (anyOn(*this, {NUVARA_ERR_FEEDER_ERROR, NUVARA_ERR_MECHANICAL, NUVARA_ERR_RIBBON_ENDED,
                      NUVARA_ERR_CLEAR_ERROR, NUVARA_ERR_CLEAR_ENDED, NUVARA_ERR_RIBBON_ERROR,
                      NUVARA_ERR_BAD_RIBBON, NUVARA_ERR_COVER_OPEN, NUVARA_ERR_HEAD_TEMP,
                      NUVARA_ERR_HOPPER_FULL, NUVARA_ERR_REJECT_BOX_FULL, NUVARA_WAR_COOLING,
                      NUVARA_ERR_LAMI_MECHANICAL, NUVARA_ERR_LAMINATE_END, NUVARA_ERR_LAMINATE,
                      NUVARA_ERR_LAMI_COVER_OPEN, NUVARA_ERR_LAMI_TEMPERATURE, NUVARA_ERR_FEEDER_OPEN})) {
        return true;
    }
    // Magnetic errors count only where a magnetic head is fitted.
    return anyOn(*this, {NUVARA_CFG_MAGNETIC, NUVARA_CFG_JIS_MAG_HEAD}) &&
           anyOn(*this, {NUVARA_ERR_BLANK_TRACK, NUVARA_ERR_MAGNETIC_DATA, NUVARA_ERR_READ_MAGNETIC,
                         NUVARA_ERR_WRITE_MAGNETIC});
}

bool NuvHwStatus::needUserAction() const
{
    if (anyOn(*this, {NUVARA_WAR_COVER_OPEN, NUVARA_WAR_NO_RIBBON, NUVARA_WAR_UNSUPPORTED_RIBBON,
                      NUVARA_WAR_RIBBON_ENDED, NUVARA_WAR_CLEAR_END, NUVARA_WAR_NO_CLEAR,
                      NUVARA_WAR_PRINTER_LOCKED, NUVARA_WAR_REMOVE_RIBBON, NUVARA_WAR_HOPPER_FULL,
                      NUVARA_WAR_CARD_ON_EJECT, NUVARA_WAR_REJECT_BOX_FULL, NUVARA_WAR_FEEDER_OPEN})) {
        return true;
    }
    // An empty feeder matters only once no card is left inside to finish.
    const bool cardInside =
        anyOn(*this, {NUVARA_INF_CARD_HOPPER, NUVARA_INF_CARD_FEEDER, NUVARA_INF_CARD_FLIP,
                      NUVARA_INF_CARD_CONTACTLESS, NUVARA_INF_CARD_SMART, NUVARA_INF_CARD_PRINT,
                      NUVARA_INF_CARD_EJECT});
    if (isOn(NUVARA_WAR_FEEDER_EMPTY) && !cardInside) {
        return true;
    }
    return isOn(NUVARA_CFG_LAMINATOR) &&
           anyOn(*this, {NUVARA_WAR_LAMI_HOPPER_FULL, NUVARA_WAR_LAMI_COVER_OPEN,
                         NUVARA_WAR_LAMINATE_UNSUPPORTED, NUVARA_WAR_LAMINATE_END, NUVARA_WAR_NO_LAMINATE});
}

bool NuvHwStatus::isReadyToPrint() const
{
    if (isInErrorState() || needUserAction()) {
        return false;
    }
    if (anyOn(*this, {NUVARA_INF_CLEANING_RUNNING, NUVARA_INF_UPDATING_FIRMWARE})) {
        return false;
    }
    return !(isOn(NUVARA_CFG_LAMINATOR) &&
             anyOn(*this, {NUVARA_INF_LAMI_CLEANING_RUNNING, NUVARA_INF_LAMI_UPDATING_FIRMWARE,
                           NUVARA_INF_LAMINATE_UNKNOWN}));
}

bool NuvHwStatus::isPrintOnError() const
{
    return anyOn(*this, {NUVARA_WAR_COVER_OPEN, NUVARA_WAR_NO_RIBBON});
}

bool NuvHwStatus::isPrinting() const
{
    return sessionId_ == 2;
}

bool NuvHwStatus::isSessionFree() const
{
    return sessionId_ == 0;
}

} // namespace nuvara
