#include <nuvara/com/NuvConnection.h>

#include "com/SessionLocker.h"
#include "com/info/Cache.h"
#include "com/info/NetworkInterfaceInfo.h"
#include "com/info/PrinterOptions.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/info/CleaningInfo.h>
#include <nuvara/com/info/ColorRibbonInfo.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/com/info/RetransferFilmInfo.h>
#include <nuvara/print/ScanSession.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include <nuvcore/Log.h>

#include <Poco/DateTimeFormatter.h>
#include <Poco/String.h>
#include <Poco/StringTokenizer.h>
#include <Poco/Timestamp.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <regex>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr int kCommandSessionMs = 5000;
constexpr int kCommandTimeoutMs = 30000;
constexpr std::size_t kIdentityReplySize = 32;
constexpr std::size_t kRibbonReplySize = 2048;
constexpr std::size_t kRibbonTypeReplySize = 16;
constexpr std::size_t kFallbackReplySize = 64;
constexpr std::size_t kNetworkReplySize = 32;
// Ribbon dates beyond the year 9999 cannot be written as a calendar date.
constexpr long long kLatestRibbonDate = 253402300799LL;

// The C atoi reading (blanks, a sign, digits up to the first other
// character), saturated at the int range instead of overflowing: printer
// counters are outside input.
int atoiRule(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
        ++p;
    }
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

int atoiRule(const std::string& text)
{
    return atoiRule(text.c_str());
}

int clampToInt(long long value)
{
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

bool isDigits(const std::string& text)
{
    return text.find_first_not_of("0123456789") == std::string::npos;
}

int valueOf(const std::map<std::string, std::string>& map, const char* key)
{
    const auto it = map.find(key);
    return it != map.end() ? atoiRule(it->second) : 0;
}

void setText(const std::map<std::string, std::string>& map, const char* key, std::string* field)
{
    const auto it = map.find(key);
    if (it != map.end()) {
        *field = it->second;
    }
}

template <typename Number>
bool setDigits(const std::map<std::string, std::string>& map, const char* key, Number* field)
{
    const auto it = map.find(key);
    if (it == map.end() || !isDigits(it->second)) {
        return false;
    }
    *field = static_cast<Number>(atoiRule(it->second));
    return true;
}

// "date" is a count of seconds since 1970-01-01 UTC.
void setDate(const std::map<std::string, std::string>& map, std::string* field)
{
    const auto it = map.find("date");
    if (it == map.end() || it->second.empty() || !isDigits(it->second) || it->second.size() > 12) {
        return;
    }
    const long long seconds = std::stoll(it->second);
    if (seconds > kLatestRibbonDate) {
        return;
    }
    *field = Poco::DateTimeFormatter::format(
        Poco::Timestamp::fromEpochTime(static_cast<std::time_t>(seconds)), "%Y-%m-%dT%H:%M:%S %Z");
}

struct TrayCaps
{
    std::uint32_t insertion;
    std::uint32_t ejection;
    std::uint32_t rejection;
};

void fillTrayCaps(PrinterInfo* info)
{
    TrayCaps caps{};
    switch (static_cast<int>(info->model)) {
    case 3:
        caps = {37, 137, 137};
        break;
    case 4:
        caps = {61, 137, 137};
        break;
    case 7:
    case 35:
        caps = {39, 9, 9};
        break;
    case 15:
        caps = {38, 9, 9};
        break;
    case 17:
    case 49:
    case 50:
        caps = {55, 45, 13};
        break;
    default:
        if (!Device::isModelAttributeOn(info->model, device::BRISCA)) {
            return;
        }
        caps = {87, 13, 13};
        break;
    }
    info->insertionCaps = caps.insertion;
    info->ejectionCaps = caps.ejection;
    info->rejectionCaps = caps.rejection;
}

} // namespace

bool parseKeyValueReply(const char* text, std::map<std::string, std::string>* out)
{
    if (text == nullptr || out == nullptr) {
        return false;
    }
    static const std::regex line("([^\\s:]+)[\\s:]+(.*)", std::regex::ECMAScript);
    const Poco::StringTokenizer lines(text, "\n");
    for (const std::string& raw : lines) {
        const std::string trimmed = Poco::trim(raw);
        std::smatch match;
        if (std::regex_search(trimmed, match, line)) {
            (*out)[match[1].str()] = match[2].str();
        }
    }
    return !out->empty();
}

int NuvConnection::getInfo(PrinterInfo* info, nuvara_cache_e cache)
{
    Cache store(nuvIo()->name(), nuvIo()->brand());
    if (info == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    *info = PrinterInfo();
    info->name = nuvIo()->name();
    info->type = type();
    int rc = NUVARA_RC_EUNDEFINED;
    if (cache == NUVARA_CACHE_WRITE || cache == NUVARA_CACHE_FALLBACK) {
        rc = _internalGetInfo(info);
        if (rc == NUVARA_RC_OK && !store.set(*info)) {
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "getInfo: error caching info";
        }
    }
    if (cache == NUVARA_CACHE_READ || (cache == NUVARA_CACHE_FALLBACK && rc != NUVARA_RC_OK)) {
        if (store.get(info)) {
            return NUVARA_RC_OK;
        }
        return rc != NUVARA_RC_OK ? rc : NUVARA_RC_EUNDEFINED;
    }
    return rc;
}

int NuvConnection::_internalGetInfo(PrinterInfo* info)
{
    SessionLocker locker(*this, 0, kCommandSessionMs);
    if (!locker.isReserved()) {
        return locker.errorCode();
    }
    NuvHwStatus status;
    if (getStatus(&status, STATUS_MODE_CACHED, kCommandTimeoutMs) != NUVARA_RC_OK) {
        fillTrayCaps(info);
        return NUVARA_RC_EUNDEFINED;
    }
    setOptionsFromStatus(*info, status);
    info->hasJisMagEnc = status.isOn(NUVARA_CFG_JIS_MAG_HEAD);
    info->hasScanner = status.isOn(NUVARA_CFG_SCANNER);
    info->isRetransfer = status.isOn(NUVARA_CFG_R02);

    info->mark = nuvIo()->mark();
    info->model = nuvIo()->model();

    char reply[kIdentityReplySize] = {};
    int rc = sendCommand("Rtp;d", reply, sizeof reply, kCommandTimeoutMs);
    if (rc > 0) {
        info->modelId = static_cast<std::uint32_t>(atoiRule(reply));
    }
    struct Step
    {
        const char* command;
        std::string PrinterInfo::*field;
    };
    static const Step kChain[] = {
        {"Rfv", &PrinterInfo::firmwareVersion},
        {"Rsn", &PrinterInfo::serialNumber},
        {"Rkn", &PrinterInfo::printHeadKitNumber},
        {"Rzp", &PrinterInfo::zone},
    };
    for (const Step& step : kChain) {
        if (rc < 0) {
            break;
        }
        rc = sendCommand(step.command, reply, sizeof reply, kCommandTimeoutMs);
        // A refusal ("ERR ...") is no value: the field stays empty.
        if (rc > 0 && !nuvReplyIsErr(reply)) {
            info->*step.field = reply;
        }
    }
    if (info->hasLcd && rc >= 0) {
        rc = sendCommand("Clcd;Rfv", reply, sizeof reply, kCommandTimeoutMs);
        if (rc > 0 && !nuvReplyIsErr(reply)) {
            info->lcdFwVersion = reply;
        }
        if (rc >= 0) {
            rc = sendCommand("Clcd;Rbmp", reply, sizeof reply, kCommandTimeoutMs);
            if (rc > 0 && !nuvReplyIsErr(reply)) {
                info->lcdGraphVersion = reply;
            }
        }
    }
    // Asked even after a failed command: the scanner answers on its own.
    if (info->hasScanner) {
        if (const std::unique_ptr<ScanSession> scanner = ScanSession::build(this)) {
            info->scannerFwVersion = scanner->firmwareVersion();
        }
    }
    fillTrayCaps(info);
    return rc < 0 ? rc : NUVARA_RC_OK;
}

template <typename Info>
int NuvConnection::getRibbonInfoAs(Info* info, nuvara_cache_e cache)
{
    Cache store(nuvIo()->name(), nuvIo()->brand());
    if (info == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    *info = Info();
    const char* command = "Rct;all";
    if constexpr (std::is_same_v<Info, ColorRibbonInfo>) {
        command = nuvIo()->ioIsKivra() ? "Rr;a" : "Rrt;all";
    }
    int rc = NUVARA_RC_EUNDEFINED;
    if (cache == NUVARA_CACHE_WRITE || cache == NUVARA_CACHE_FALLBACK) {
        rc = _internalAskRibbonInfo(info, command);
        if (rc == NUVARA_RC_OK) {
            if (!store.set(*info)) {
                NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "getRibbonInfo: error caching info";
            }
        } else if (rc == NUVARA_RC_PRINTER_EREPLY) {
            // The printer refused: whatever the cache holds is no longer in the printer.
            store.clear<Info>();
        }
    }
    if (cache == NUVARA_CACHE_READ || (cache == NUVARA_CACHE_FALLBACK && rc != NUVARA_RC_OK)) {
        if (store.get(info)) {
            return NUVARA_RC_OK;
        }
        return rc != NUVARA_RC_OK ? rc : NUVARA_RC_EUNDEFINED;
    }
    return rc;
}

int NuvConnection::getRibbonInfo(ColorRibbonInfo* info, nuvara_cache_e cache)
{
    return getRibbonInfoAs(info, cache);
}

int NuvConnection::getRibbonInfo(RetransferFilmInfo* info, nuvara_cache_e cache)
{
    return getRibbonInfoAs(info, cache);
}

int NuvConnection::_internalAskRibbonInfo(RibbonInfo* info, const char* command)
{
    SessionLocker locker(*this, 0, kCommandSessionMs);
    if (!locker.isReserved()) {
        return locker.errorCode();
    }
    std::string reply(kRibbonReplySize, '\0');
    const int rc = sendCommand(command, reply.data(), reply.size(), kCommandTimeoutMs);
    if (rc < 0) {
        return rc;
    }
    reply.resize(std::char_traits<char>::length(reply.c_str()));
    if (rc > 0 && nuvReplyIsErr(reply.c_str())) {
        return NUVARA_RC_PRINTER_EREPLY;
    }
    if (reply.find('\n') == std::string::npos) {
        // Kivra printers answer with the bare ribbon name.
        info->type = Ribbons::kivraNameToType(reply);
        return info->type == -1 ? NUVARA_RC_EUNDEFINED : NUVARA_RC_OK;
    }
    std::map<std::string, std::string> values;
    if (!parseKeyValueReply(reply.c_str(), &values)) {
        return NUVARA_RC_PRINTER_EREPLY;
    }
    setText(values, "zone", &info->zone);
    setDigits(values, "type", &info->type);
    setDigits(values, "qty", &info->capacity);
    setDigits(values, "count", &info->remaining);
    if (!setDigits(values, "progress", &info->progress)) {
        // Older firmware leaves the progress out of the summary.
        char progress[kRibbonReplySize] = {};
        const int prc = sendCommand("Rrt;progress", progress, sizeof progress, kCommandTimeoutMs);
        if (prc > 0 && !nuvReplyIsErr(progress)) {
            info->progress = atoiRule(progress);
        }
    }
    setText(values, "ref", &info->productCode);
    setDigits(values, "k7", &info->batchNumber);
    setDate(values, &info->buildAt);
    setText(values, "label", &info->description);
    setText(values, "nuvsn", &info->serialNumber);
    setText(values, "m3", &info->internalCode);
    return NUVARA_RC_OK;
}

int NuvConnection::getRibbonType()
{
    char reply[kRibbonTypeReplySize] = {};
    if (nuvIo()->ioIsKivra()) {
        if (sendCommand("Rr;a", reply, sizeof reply, kCommandTimeoutMs) > 0 && !nuvReplyIsErr(reply)) {
            return Ribbons::kivraNameToType(reply);
        }
        return -1;
    }
    if (sendCommand("Rr;1;1;1", reply, sizeof reply, kCommandTimeoutMs) > 0 && !nuvReplyIsErr(reply)) {
        return atoiRule(reply);
    }
    return -1;
}

int NuvConnection::getCleaningInfo(CleaningInfo* info, nuvara_cache_e cache)
{
    Cache store(nuvIo()->name(), nuvIo()->brand());
    if (info == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *info = CleaningInfo();
    int rc = NUVARA_RC_EUNDEFINED;
    if (cache == NUVARA_CACHE_WRITE || cache == NUVARA_CACHE_FALLBACK) {
        rc = _internalGetCleaningInfo(info);
        if (rc > 0) {
            // A count of replies: the printer answered with counters it could not be read from.
            rc = NUVARA_RC_PRINTER_EREPLY;
        }
        if (rc == NUVARA_RC_OK) {
            if (!store.set(*info)) {
                NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "getCleaningInfo: error caching info";
            }
            return NUVARA_RC_OK;
        }
    }
    if (cache == NUVARA_CACHE_FALLBACK || cache == NUVARA_CACHE_READ) {
        return store.get(info) ? NUVARA_RC_OK : rc;
    }
    return rc;
}

int NuvConnection::_internalGetCleaningInfo(CleaningInfo* info)
{
    SessionLocker locker(*this, 0, kCommandSessionMs);
    if (!locker.isReserved()) {
        return locker.errorCode();
    }
    std::vector<std::string> replies;
    const int rc = nuvIo()->ioSendCommands({"Rco;clean", "Rco;card"}, &replies, kCommandTimeoutMs);
    if (rc <= 0) {
        return rc;
    }
    replies.resize(2);
    if (nuvReplyIsErr(replies[0].c_str()) || nuvReplyIsErr(replies[1].c_str())) {
        return _internalGetCleaningInfoFallback(info);
    }
    std::map<std::string, std::string> clean;
    std::map<std::string, std::string> card;
    if (!parseKeyValueReply(replies[0].c_str(), &clean) || !parseKeyValueReply(replies[1].c_str(), &card)) {
        return rc;
    }
    const long long advised = valueOf(clean, "advised");
    const long long mandatory = valueOf(clean, "mandatory");
    const long long remAdvised = valueOf(clean, "rem_advised");
    info->totalCardCount = valueOf(card, "inserted_head");
    info->cardCountBeforeWarning = clampToInt(remAdvised);
    info->warningThreshold = clampToInt(advised);
    info->warrantyLostThreshold = clampToInt(mandatory);
    info->cardCountAtLastCleaning = clampToInt(valueOf(clean, "last_periodic") - advised);
    info->cardCount =
        clampToInt(static_cast<long long>(info->totalCardCount) - info->cardCountAtLastCleaning);
    info->cardCountBeforeWarrantyLost = clampToInt(mandatory + remAdvised - advised);
    info->regularCleaningCount = valueOf(clean, "periodic_global");
    info->advancedCleaningCount = valueOf(clean, "advanced_global");

    NuvHwStatus status;
    const int statusRc = getStatus(&status, STATUS_MODE_CACHED, kCommandTimeoutMs);
    if (statusRc == NUVARA_RC_OK) {
        info->printHeadUnderWarranty = !status.isOn(NUVARA_INF_CLEAN_OUTWARRANTY);
    }
    return statusRc;
}

int NuvConnection::_internalGetCleaningInfoFallback(CleaningInfo* info)
{
    char reply[kFallbackReplySize] = {};
    int e = sendCommand("Rco;c", reply, sizeof reply, kCommandTimeoutMs);
    if (e > 0) {
        info->totalCardCount = atoiRule(reply);
        e = sendCommand("Rco;n", reply, sizeof reply, kCommandTimeoutMs);
        if (e > 0) {
            info->regularCleaningCount = atoiRule(reply);
        }
    }
    PrinterInfo printer;
    if (_internalGetInfo(&printer) != NUVARA_RC_OK ||
        Device::isModelAttributeOn(printer.model, device::BADGE) || e <= 0) {
        return e < 0 ? e : NUVARA_RC_OK;
    }
    e = sendCommand("Rco;clp", reply, sizeof reply, kCommandTimeoutMs);
    if (e <= 0) {
        return e < 0 ? e : NUVARA_RC_OK;
    }
    info->cardCountBeforeWarning = atoiRule(reply);
    e = sendCommand("Rco;s;1", reply, sizeof reply, kCommandTimeoutMs);
    if (e <= 0) {
        return e < 0 ? e : NUVARA_RC_OK;
    }
    static const std::regex thresholds("([0-9]+) ([0-9]+) *");
    static const std::regex count("([0-9]+) *");
    std::cmatch match;
    if (std::regex_match(reply, match, thresholds)) {
        info->warningThreshold = atoiRule(match[1].str());
        info->warrantyLostThreshold = atoiRule(match[2].str());
        e = sendCommand("Rco;r", reply, sizeof reply, kCommandTimeoutMs);
        if (e > 0 && std::regex_match(reply, match, count)) {
            const long long n = atoiRule(match[1].str());
            info->cardCountAtLastCleaning = clampToInt(n - info->warningThreshold);
            info->cardCountBeforeWarrantyLost =
                clampToInt(static_cast<long long>(info->warrantyLostThreshold) +
                           info->cardCountBeforeWarning - info->warningThreshold);
            info->cardCount =
                clampToInt(static_cast<long long>(info->totalCardCount) - info->cardCountAtLastCleaning);
        } else {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Error while getting processing card count info. " << reply;
        }
    } else {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Error while processing cleaning info. " << reply;
    }
    if (e > 0) {
        e = sendCommand("Rco;cnac", reply, sizeof reply, kCommandTimeoutMs);
        if (e > 0) {
            info->advancedCleaningCount = atoiRule(reply);
            NuvHwStatus status;
            if (getStatus(&status, STATUS_MODE_CACHED, kCommandTimeoutMs) == NUVARA_RC_OK) {
                info->printHeadUnderWarranty = !status.isOn(NUVARA_INF_CLEAN_OUTWARRANTY);
            }
        }
    }
    return e < 0 ? e : NUVARA_RC_OK;
}

int NuvConnection::getNetworkInterfaceInfo(NetworkInterfaceInfo* info, nuvara_network_interface_type_e type)
{
    if (info == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    return _internalGetNetworkInterfaceInfo(info, type);
}

int NuvConnection::_internalGetNetworkInterfaceInfo(NetworkInterfaceInfo* info,
                                                    nuvara_network_interface_type_e type)
{
    *info = NetworkInterfaceInfo();
    SessionLocker locker(*this, 0, kCommandSessionMs);
    if (!locker.isReserved()) {
        return locker.errorCode();
    }
    NuvHwStatus status;
    const int statusRc = getStatus(&status, STATUS_MODE_CACHED, kCommandTimeoutMs);
    if (statusRc != NUVARA_RC_OK) {
        // Without a status nothing tells which interfaces exist: a failure,
        // not an interface without addresses.
        return statusRc;
    }
    int rc = NUVARA_RC_OK;
    if (type == NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET) {
        if (!status.isOn(NUVARA_CFG_ETHERNET)) {
            rc = NUVARA_RC_EDISABLED;
        }
    } else if (type == NUVARA_NETWORK_INTERFACE_TYPE_WIFI) {
        if (!status.isOn(NUVARA_CFG_WIFI)) {
            rc = NUVARA_RC_EUNSUPPORTED;
        } else if (!status.isOn(NUVARA_CFG_ETHERNET) || !status.isOn(NUVARA_CFG_WIFI_ENA)) {
            rc = NUVARA_RC_EDISABLED;
        }
    } else {
        rc = NUVARA_RC_EUNSUPPORTED;
    }
    if (rc == NUVARA_RC_OK) {
        info->type = type;
        struct Step
        {
            const char* command;
            std::string NetworkInterfaceInfo::*field;
        };
        // The printer answers for the interface in use; the same commands serve both types.
        static const Step kChain[] = {
            {"Rip", &NetworkInterfaceInfo::ipAddress},
            {"Renm", &NetworkInterfaceInfo::subnetMask},
            {"Regw", &NetworkInterfaceInfo::gateway},
            {"Rmip", &NetworkInterfaceInfo::mip},
        };
        char reply[kNetworkReplySize] = {};
        for (const Step& step : kChain) {
            rc = sendCommand(step.command, reply, sizeof reply, kCommandTimeoutMs);
            if (rc < 0) {
                break;
            }
            if (rc > 0) {
                info->*step.field = reply;
            }
        }
    }
    if (rc < 0) {
        return rc;
    }
    char mac[kNetworkReplySize] = {};
    rc = sendCommand("Rmac", mac, sizeof mac, kCommandTimeoutMs);
    if (rc > 0) {
        info->macAddress = mac;
        return NUVARA_RC_OK;
    }
    return rc;
}

} // namespace nuvara
