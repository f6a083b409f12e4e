/*
 * Reads a printer's status into the caller's record and answers questions about such a record.
 * Both read functions go through readStatus, which ensures a connection, asks it for the status
 * and copies the answer out only on success. The flag, sid and text functions need no connection
 * and work on the record alone. The ex1 to ex4 functions first turn a one-bit mask into a flag by
 * table, then join the common path of nuvara_status_is_on.
 */
#include "capi/Context.h"
#include "capi/nuvara_p.h"

#include <nuvara/com/Connection.h>
#include <nuvara/com/NuvHwStatus.h>

#include <nuvcore/Log.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr const char* kLogger = "LibNuvara";
// The limit handed to getStatus by both read functions, in milliseconds: 30 seconds.
constexpr int kStatusTimeoutMs = 30000;

// The flag at each bit of an extension word, from bit 31 down to bit 0.
using ExtensionTable = int[32];
// The position carries the meaning: entry i belongs to bit 31 - i, so inserting or moving an entry
// shifts the bits of others. Entry 8, flag 85, is bit 23. The compiler rejects a 33rd entry but
// fills missing ones with 0.
constexpr ExtensionTable kEx1Flags = {32, 33, 34, 35, 36, 37, 38, 39, 85, 40, 41, 42, 43,  86,  87,  88,
                                      89, 90, 91, 92, 93, 94, 44, 95, 96, 97, 98, 99, 100, 101, 102, 103};
constexpr ExtensionTable kEx2Flags = {45,  104, 105, 106, 107, 108, 109, 110, 46,  111, 112,
                                      113, 114, 115, 116, 117, 173, 174, 175, 176, 177, 118,
                                      119, 120, 206, 207, 208, 209, 210, 121, 122, 123};
constexpr ExtensionTable kEx3Flags = {47,  124, 125, 126, 127, 128, 129, 48,  130, 131, 132,
                                      133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 178,
                                      179, 143, 49,  144, 50,  145, 146, 147, 148, 149};
constexpr ExtensionTable kEx4Flags = {51,  227, 150, 180, 228, 229, 230, 231, 232, 233, 234,
                                      235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245,
                                      246, 247, 248, 249, 250, 251, 252, 253, 254, 255};

std::map<std::uint32_t, nuvara_flag_e> maskMap(const ExtensionTable& table)
{
    std::map<std::uint32_t, nuvara_flag_e> masks;
    for (int i = 0; i < 32; ++i) {
        // The shifted 1 is unsigned because the first entry needs bit 31, which a signed int
        // cannot hold as a positive value. Index 0 gives 0x80000000 and index 31 gives 1.
        masks.emplace(std::uint32_t{1} << (31 - i), static_cast<nuvara_flag_e>(table[i]));
    }
    return masks;
}

// The mask must have exactly one bit set. 0 or a combination such as 3 is not in the map, so it is
// logged and answered with 0. The cast matters for bit 31, which arrives as a negative int. A null
// status is caught later, in nuvara_status_is_on.
int isOnByMask(const std::map<std::uint32_t, nuvara_flag_e>& masks, const nuvara_status_s* status, int mask,
               int word)
{
    const auto found = masks.find(static_cast<std::uint32_t>(mask));
    if (found == masks.end()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Error: nuvara_status_is_on_ex" << word << "() called with unknown value";
        return 0;
    }
    return nuvara_status_is_on(status, found->second);
}

int readStatus(const char* name, nuvara_ctx* handle, nuvara_status_s* status,
               nuvara::Connection::StatusMode mode, Poco::Message::Priority priority)
{
    NUV_LOG(kLogger, priority) << name << "(ctx=" << handle << ", status=" << static_cast<const void*>(status)
                               << ")";
    auto* ctx = static_cast<nuvara::Context*>(handle);
    // This code stays in place when the status pointer is null or no connection can be made, so
    // both cases return the same result.
    int rc = NUVARA_RC_PRINTER_ENOCOM;
    if (status != nullptr && _nuvara_ensure_connected(ctx)) {
        // Read into a local object, so a failed read leaves the caller's record as it was.
        nuvara::NuvHwStatus read;
        rc = ctx->connection()->getStatus(&read, mode, kStatusTimeoutMs);
        if (rc == 0) {
            read.copyTo(status);
        }
    }
    NUV_LOG(kLogger, priority) << name << "(...) => " << rc << " (" << nuvara_get_error_name(rc) << ")";
    return rc;
}

} // namespace

extern "C" {

int nuvara_status(nuvara_ctx* ctx, nuvara_status_s* status)
{
    return readStatus("nuvara_status", ctx, status, nuvara::Connection::STATUS_MODE_READ,
                      Poco::Message::PRIO_TRACE);
}

int nuvara_status_send_request(nuvara_ctx* ctx, nuvara_status_s* status)
{
    // The request mode is refused while session management is on, before the connection is
    // touched.
    if (nuvara_get_session_management(ctx)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Error: can't call nuvara_status_send_request() with session management enabled";
        return NUVARA_RC_SESSION_ENABLED;
    }
    return readStatus("nuvara_status_send_request", ctx, status, nuvara::Connection::STATUS_MODE_REQUEST,
                      Poco::Message::PRIO_DEBUG);
}

int nuvara_status_enable(nuvara_ctx* handle)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_status_enable(ctx=" << handle << ")";
    auto* ctx = static_cast<nuvara::Context*>(handle);
    const int rc =
        _nuvara_ensure_connected(ctx) ? ctx->connection()->statusEnable() : NUVARA_RC_PRINTER_ENOCOM;
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_status_enable(...) => " << rc << " (" << nuvara_get_error_name(rc) << ")";
    return rc;
}

// Returns 1 or 0, and 0 also for a null status, so a caller cannot tell "off" from "no status" by
// the result.
int nuvara_status_is_on(const nuvara_status_s* status, nuvara_flag_e flag)
{
    if (status == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Error: nuvara_status_is_on() status param is NULL";
        return 0;
    }
    return nuvara::NuvHwStatus(*status).isOn(flag) ? 1 : 0;
}

// This function and the inf, war and err ones below ask the same question as nuvara_status_is_on.
// None tests that the flag belongs to the word in its name.
int nuvara_status_is_on_cfg(const nuvara_status_s* status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(status, flag);
}

int nuvara_status_is_on_inf(const nuvara_status_s* status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(status, flag);
}

int nuvara_status_is_on_war(const nuvara_status_s* status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(status, flag);
}

int nuvara_status_is_on_err(const nuvara_status_s* status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(status, flag);
}

int nuvara_status_is_on_ex1(const nuvara_status_s* status, int mask)
{
    // Built once, on the first call, and then shared; C++ makes this initialization safe between
    // threads. Mask 0x80000000 leads to flag 32 and mask 1 to flag 103.
    static const auto masks = maskMap(kEx1Flags);
    return isOnByMask(masks, status, mask, 1);
}

int nuvara_status_is_on_ex2(const nuvara_status_s* status, int mask)
{
    static const auto masks = maskMap(kEx2Flags);
    return isOnByMask(masks, status, mask, 2);
}

int nuvara_status_is_on_ex3(const nuvara_status_s* status, int mask)
{
    static const auto masks = maskMap(kEx3Flags);
    return isOnByMask(masks, status, mask, 3);
}

int nuvara_status_is_on_ex4(const nuvara_status_s* status, int mask)
{
    static const auto masks = maskMap(kEx4Flags);
    return isOnByMask(masks, status, mask, 4);
}

// A null status gives 0, the same result as a record whose sid is 0.
unsigned nuvara_status_get_sid(const nuvara_status_s* status)
{
    if (status == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Error: nuvara_status_get_sid() status param is NULL";
        return 0;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_status_get_sid(status=" << static_cast<const void*>(status) << ") => " << status->sid;
    return status->sid;
}

// Without a buffer the result counts the terminating zero; with one it does not. For 40 characters
// the query gives 41, and a buffer of 41 then returns 40. A buffer of 10 gets 9 characters and a
// zero but still returns 40, so a result not below size means the text was cut.
int nuvara_status_to_string(const nuvara_status_s* status, char* buffer, size_t size)
{
    if (status == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    const std::string text = nuvara::NuvHwStatus(*status).toString(true);
    if (buffer == nullptr || size == 0) {
        return static_cast<int>(text.size() + 1);
    }
    return std::snprintf(buffer, size, "%s", text.c_str());
}

// Splits at the first colon and hands both parts to setDataHex. Returns 1 on success and 0 on
// failure, unlike the functions that return 0 for success. The record is written only after the
// whole text has been accepted.
int nuvara_status_from_string(const char* text, nuvara_status_s* status)
{
    if (text == nullptr) {
        return 0;
    }
    const std::string whole = text;
    const std::size_t colon = whole.find(':');
    if (colon == std::string::npos) {
        return 0;
    }
    nuvara::NuvHwStatus parsed;
    if (!parsed.setDataHex(whole.substr(0, colon).c_str(), whole.c_str() + colon + 1, false) ||
        status == nullptr) {
        return 0;
    }
    parsed.copyTo(status);
    return 1;
}

} // extern "C"
