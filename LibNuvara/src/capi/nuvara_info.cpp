#include "capi/Context.h"
#include "capi/nuvara_p.h"

#include "Utils.h"
#include "com/info/NetworkInterfaceInfo.h"
#include <nuvara/com/Connection.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/info/CleaningInfo.h>
#include <nuvara/com/info/ColorRibbonInfo.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/com/info/RetransferFilmInfo.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include <nuvcore/Log.h>

#include <cstring>
#include <string>

namespace {

constexpr const char* kLogger = "LibNuvara";

// A table lookup that misses answers the table's "Invalid..." text, which is
// no display name.
std::string displayName(const std::string& name)
{
    return name.rfind("Invalid", 0) == 0 ? std::string() : name;
}

void copyInfo(const nuvara::PrinterInfo& from, nuvara_info_s& to)
{
    _nuvara_copy_text(to.name, from.name);
    to.type = from.type;
    to.mark = from.mark;
    _nuvara_copy_text(to.markName, displayName(nuvara::Device::toString(from.mark)));
    to.model = from.model;
    _nuvara_copy_text(to.modelName, displayName(nuvara::Device::toString(from.model, true)));
    to.modelId = from.modelId;
    _nuvara_copy_text(to.firmwareVersion, from.firmwareVersion);
    _nuvara_copy_text(to.serialNumber, from.serialNumber);
    _nuvara_copy_text(to.printHeadKitNumber, from.printHeadKitNumber);
    _nuvara_copy_text(to.zone, from.zone);
    to.hasFlip = from.hasFlip;
    to.hasEthernet = from.hasEthernet;
    to.hasWifi = from.hasWifi;
    to.hasLaminator = from.hasLaminator;
    to.hasLaminator2 = from.hasLaminator2;
    to.hasMagEnc = from.hasMagEnc;
    to.hasJisMagEnc = from.hasJisMagEnc;
    to.hasContactEnc = from.hasContactEnc;
    to.hasContactLessEnc = from.hasContactLessEnc;
    to.hasLcd = from.hasLcd;
    to.hasLisquel = from.hasLisquel;
    to.hasLock = from.hasLock;
    to.hasScanner = from.hasScanner;
    to.isRetransfer = from.isRetransfer;
    to.insertionCaps = from.insertionCaps;
    to.ejectionCaps = from.ejectionCaps;
    to.rejectionCaps = from.rejectionCaps;
    _nuvara_copy_text(to.lcdFwVersion, from.lcdFwVersion);
    _nuvara_copy_text(to.lcdGraphVersion, from.lcdGraphVersion);
    _nuvara_copy_text(to.scannerFwVersion, from.scannerFwVersion);
}

void copyRibbon(const nuvara::RibbonInfo& from, nuvara_ribbon_s& to)
{
    std::memset(&to, 0, sizeof to);
    _nuvara_copy_text(to.description, from.description);
    _nuvara_copy_text(to.zone, from.zone);
    to.type = from.type;
    to.capacity = from.capacity;
    to.remaining = from.remaining;
    to.progress = from.progress;
    _nuvara_copy_text(to.productCode, from.productCode);
    to.batchNumber = from.batchNumber;
    _nuvara_copy_text(to.buildAt, from.buildAt);
    _nuvara_copy_text(to.serialNumber, from.serialNumber);
    _nuvara_copy_text(to.internalCode, from.internalCode);
}

template <typename Info>
int readRibbon(const char* name, nuvara_ctx* handle, nuvara_ribbon_s* ribbon, nuvara_cache_e cache)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << name << "(ctx=" << handle << ", ribbon=" << static_cast<const void*>(ribbon) << ", cache=" << cache
        << ")";
    if (ctx == nullptr || ribbon == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    _nuvara_maybe_connected(ctx);
    Info info;
    copyRibbon(info, *ribbon);
    const int rc = ctx->connection()->getRibbonInfo(&info, cache);
    if (rc == 0) {
        copyRibbon(info, *ribbon);
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << name << "(...) => " << rc;
    return rc;
}

} // namespace

extern "C" {

int nuvara_get_info(nuvara_ctx* ctx, nuvara_info_s* info)
{
    return nuvara_get_info2(ctx, info, NUVARA_CACHE_FALLBACK);
}

int nuvara_get_info2(nuvara_ctx* handle, nuvara_info_s* info, nuvara_cache_e cache)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_get_info2(ctx=" << handle << ", info=" << static_cast<const void*>(info)
        << ", cache=" << cache << ")";
    if (ctx == nullptr || info == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    _nuvara_maybe_connected(ctx);
    std::memset(info, 0, sizeof *info);
    nuvara::PrinterInfo read;
    const int rc = ctx->connection()->getInfo(&read, cache);
    if (rc == 0) {
        copyInfo(read, *info);
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_get_info2(...) => " << rc;
    return rc;
}

int nuvara_get_ribbon(nuvara_ctx* ctx, nuvara_ribbon_s* ribbon)
{
    return nuvara_get_ribbon2(ctx, ribbon, NUVARA_CACHE_FALLBACK);
}

int nuvara_get_ribbon2(nuvara_ctx* ctx, nuvara_ribbon_s* ribbon, nuvara_cache_e cache)
{
    return readRibbon<nuvara::ColorRibbonInfo>("nuvara_get_ribbon2", ctx, ribbon, cache);
}

int nuvara_get_retransfer_film(nuvara_ctx* ctx, nuvara_ribbon_s* film)
{
    return nuvara_get_retransfer_film2(ctx, film, NUVARA_CACHE_FALLBACK);
}

int nuvara_get_retransfer_film2(nuvara_ctx* ctx, nuvara_ribbon_s* film, nuvara_cache_e cache)
{
    return readRibbon<nuvara::RetransferFilmInfo>("nuvara_get_retransfer_film2", ctx, film, cache);
}

int nuvara_get_cleaning(nuvara_ctx* ctx, nuvara_cleaning_s* cleaning)
{
    return nuvara_get_cleaning2(ctx, cleaning, NUVARA_CACHE_FALLBACK);
}

int nuvara_get_cleaning2(nuvara_ctx* handle, nuvara_cleaning_s* cleaning, nuvara_cache_e cache)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_get_cleaning2(ctx=" << handle << ", cleaning=" << static_cast<const void*>(cleaning)
        << ", cache=" << cache << ")";
    if (ctx == nullptr || cleaning == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    _nuvara_maybe_connected(ctx);
    std::memset(cleaning, 0, sizeof *cleaning);
    nuvara::CleaningInfo read;
    const int rc = ctx->connection()->getCleaningInfo(&read, cache);
    if (rc == 0) {
        cleaning->totalCardCount = read.totalCardCount;
        cleaning->cardCount = read.cardCount;
        cleaning->cardCountBeforeWarning = read.cardCountBeforeWarning;
        cleaning->cardCountBeforeWarrantyLost = read.cardCountBeforeWarrantyLost;
        cleaning->cardCountAtLastCleaning = read.cardCountAtLastCleaning;
        cleaning->regularCleaningCount = read.regularCleaningCount;
        cleaning->advancedCleaningCount = read.advancedCleaningCount;
        cleaning->printHeadUnderWarranty = read.printHeadUnderWarranty;
        cleaning->warningThreshold = read.warningThreshold;
        cleaning->warrantyLostThreshold = read.warrantyLostThreshold;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_get_cleaning2(...) => " << rc;
    return rc;
}

int nuvara_get_network_interface(nuvara_ctx* handle, nuvara_network_interface_type_e type,
                                 nuvara_network_interface_s* interface_)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_get_network_interface(ctx=" << handle << ", type=" << static_cast<int>(type)
        << ", interface=" << static_cast<const void*>(interface_) << ")";
    if (interface_ == nullptr || !_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_EUNDEFINED;
    }
    std::memset(interface_, 0, sizeof *interface_);
    nuvara::NetworkInterfaceInfo read;
    const int rc = ctx->connection()->getNetworkInterfaceInfo(&read, type);
    if (rc == 0) {
        interface_->type = type;
        _nuvara_copy_text(interface_->ip, read.ipAddress);
        _nuvara_copy_text(interface_->netmask, read.subnetMask);
        _nuvara_copy_text(interface_->gateway, read.gateway);
        _nuvara_copy_text(interface_->mip, read.mip);
        _nuvara_copy_text(interface_->mac, read.macAddress);
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_get_network_interface(...) => " << rc;
    return rc;
}

const char* nuvara_get_ribbon_name(int type)
{
    const nuvara::Ribbon& ribbon = nuvara::Ribbons::getByType(static_cast<nuvara::Ribbon::Type>(type));
    return ribbon.isValid() ? ribbon.gpdCode.c_str() : nullptr;
}

int nuvara_get_state(nuvara_ctx* handle, nuvara_major_state_e* major, nuvara_minor_state_e* minor)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    if (ctx == nullptr || ctx->connection() == nullptr || major == nullptr || minor == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    _nuvara_maybe_connected(ctx);
    nuvara::MajorState readMajor{};
    nuvara::MinorState readMinor{};
    const int rc = ctx->connection()->getState(&readMajor, &readMinor);
    *major = static_cast<nuvara_major_state_e>(readMajor);
    *minor = static_cast<nuvara_minor_state_e>(readMinor);
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "nuvara_get_state(ctx=" << handle << ") => major=" << static_cast<int>(readMajor)
        << ", minor=" << static_cast<int>(readMinor);
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "nuvara_get_state(...) => " << rc << " (" << nuvara_get_error_name(rc) << ")";
    return rc;
}

const char* nuvara_get_major_string(nuvara_major_state_e state)
{
    return nuvara::Utils::majorToString(static_cast<nuvara::MajorState>(state));
}

const char* nuvara_get_minor_string(nuvara_minor_state_e state)
{
    return nuvara::Utils::minorToString(static_cast<nuvara::MinorState>(state));
}

} // extern "C"
