#include "capi/Context.h"
#include "capi/nuvara_p.h"

#include <nuvara/com/Connection.h>
#include <nuvara/com/io/CommandMask.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kLogger = "LibNuvara";
// Commands are dumped whole only at trace: a longer command may carry a
// whole file. Every dump shows the masked copy (no Wi-Fi secret, no track
// text).
constexpr std::size_t kCommandDumpBytes = 8;

nuvara::Context* contextOf(nuvara_ctx* ctx)
{
    return static_cast<nuvara::Context*>(ctx);
}

void dump(const char* label, const char* data, std::size_t size, const char* file, int line)
{
    nuvcore::LogMessage(kLogger, Poco::Message::PRIO_DEBUG, file, line).dump(label, data, size);
}

} // namespace

extern "C" {

nuvara_ctx* nuvara_open(const char* name)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_open(name=" << (name != nullptr ? name : "(null)")
                                                << "), NUVARA_VERSION_STR=" << nuvara_version();
    return nuvara_open_with_mode(name, NUVARA_OPEN_MODE_AUTOMATIC);
}

nuvara_ctx* nuvara_open_with_mode(const char* name, nuvara_open_mode_e mode)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_open_with_mode(name=" << (name != nullptr ? name : "(null)")
        << ", mode=" << static_cast<int>(mode) << ")";
    if (name == nullptr) {
        return nullptr;
    }
    auto* ctx = new nuvara::Context();
    if (!ctx->open(name, mode)) {
        delete ctx;
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_open_with_mode(...) => (null)";
        return nullptr;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_open_with_mode(...) => " << static_cast<const void*>(ctx);
    return ctx;
}

nuvara_ctx* nuvara_open2(const char* device, int type)
{
    if (device == nullptr) {
        return nullptr;
    }
    std::string text = device;
    if (text.find("type=") == std::string::npos) {
        static const char* const kFamilies[] = {"auto", "nuvara", "montaro"};
        text += "?type=";
        if (type >= 0 && type <= 2) {
            text += kFamilies[type];
        }
    }
    return nuvara_open(text.c_str());
}

int nuvara_get_open_mode(nuvara_ctx* handle, nuvara_open_mode_e* mode)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr || mode == nullptr || ctx->connection() == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *mode = NUVARA_OPEN_MODE_AUTOMATIC;
    const int rc = ctx->connection()->getOpenMode(mode);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_get_open_mode(ctx=" << handle << ", mode=" << static_cast<int>(*mode) << ") => " << rc;
    return rc;
}

void nuvara_close(nuvara_ctx* handle)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_close(ctx=" << handle << ")";
    delete contextOf(handle);
}

int nuvara_firmware_update(nuvara_ctx* ctx, const char* path)
{
    return nuvara_firmware_updatet(ctx, path, 0);
}

int nuvara_firmware_updatet(nuvara_ctx* handle, const char* path, int timeout)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr || path == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    _nuvara_maybe_connected(ctx);
    const int rc = ctx->connection()->firmwareUpdate(std::string(path), timeout);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_firmware_updatet(ctx=" << handle << ", path=" << path << ", timeout=" << timeout << ") => "
        << rc;
    return rc;
}

int nuvara_firmware_updateb(nuvara_ctx* ctx, const char* data, size_t size)
{
    return nuvara_firmware_updatebt(ctx, data, size, 0);
}

int nuvara_firmware_updatebt(nuvara_ctx* handle, const char* data, size_t size, int timeout)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    _nuvara_maybe_connected(ctx);
    const int rc = ctx->connection()->firmwareUpdate(data, size, timeout);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_firmware_updatebt(ctx=" << handle << ", data=" << static_cast<const void*>(data)
        << ", size=" << size << ", timeout=" << timeout << ") => " << rc;
    return rc;
}

void nuvara_set_timeout(nuvara_ctx* handle, int timeout)
{
    if (nuvara::Context* ctx = contextOf(handle)) {
        ctx->setTimeout(timeout);
    }
}

int nuvara_get_timeout(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr ? ctx->timeout() : NUVARA_RC_EPARAMS;
}

int nuvara_read(nuvara_ctx* handle, char* buffer, size_t max)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr ? nuvara_readt(handle, buffer, max, ctx->timeout()) : NUVARA_RC_EPARAMS;
}

int nuvara_readt(nuvara_ctx* handle, char* buffer, size_t max, int timeout)
{
    nuvara::Context* ctx = contextOf(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_readt(ctx=" << handle << ", buf=" << static_cast<const void*>(buffer) << ", max=" << max
        << ", timeout=" << timeout << ")";
    if (ctx == nullptr || buffer == nullptr || max == 0) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    int rc = ctx->connection()->read(buffer, max, timeout);
    if (rc == 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "nuvara_readt(...) -> 0; Forcing value to be NUVARA_RC_EUNDEFINED";
        rc = NUVARA_RC_EUNDEFINED;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_readt(...) => " << rc;
    return rc;
}

int nuvara_write(nuvara_ctx* handle, const char* data, size_t size)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr ? nuvara_writet(handle, data, size, ctx->timeout()) : NUVARA_RC_EPARAMS;
}

int nuvara_writet(nuvara_ctx* handle, const char* data, size_t size, int timeout)
{
    nuvara::Context* ctx = contextOf(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_writet(ctx=" << handle << ", data=" << static_cast<const void*>(data) << ", size=" << size
        << ", timeout=" << timeout << ")";
    if (ctx == nullptr || data == nullptr || size == 0) {
        return NUVARA_RC_EPARAMS;
    }
    if (nuvcore::Log::get(kLogger).passes(Poco::Message::PRIO_TRACE)) {
        const std::string shown = nuvara::maskCommand(std::string_view(data, size));
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
            .dump("nuvara_writet: data=", shown.data(), shown.size());
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->write(data, size, timeout);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_writet(...) => " << rc;
    return rc;
}

int nuvara_command(nuvara_ctx* handle, const char* cmd, size_t cmdSize, char* reply, size_t replyMax)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr ? nuvara_commandt(handle, cmd, cmdSize, reply, replyMax, ctx->timeout())
                          : NUVARA_RC_EPARAMS;
}

int nuvara_commandt(nuvara_ctx* handle, const char* cmd, size_t cmdSize, char* reply, size_t replyMax,
                    int timeout)
{
    nuvara::Context* ctx = contextOf(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_commandt(ctx=" << handle << ", cmd=" << static_cast<const void*>(cmd)
        << ", cmd_size=" << cmdSize << ", reply=" << static_cast<const void*>(reply)
        << ", reply_max=" << replyMax << ", timeout=" << timeout << ")";
    if (ctx == nullptr || cmd == nullptr || reply == nullptr || cmdSize == 0 || replyMax == 0) {
        return NUVARA_RC_EPARAMS;
    }
    if (nuvcore::Log::get("").level() >= Poco::Message::PRIO_TRACE) {
        const std::string masked = nuvara::maskCommand(std::string_view(cmd, cmdSize));
        dump("nuvara_commandt: cmd=", masked.data(), masked.size(), __FILE__, __LINE__);
    } else if (nuvcore::Log::get(kLogger).passes(Poco::Message::PRIO_DEBUG)) {
        const std::string masked =
            nuvara::maskCommand(std::string_view(cmd, std::min(cmdSize, kCommandDumpBytes)));
        dump("nuvara_commandt: (truncated) cmd=", masked.data(), masked.size(), __FILE__, __LINE__);
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    int rc = ctx->connection()->sendCommand(cmd, cmdSize, reply, replyMax, timeout);
    if (rc == 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Invalid return code for nuvara_commandt. Returning NUVARA_RC_EUNDEFINED instead";
        rc = NUVARA_RC_EUNDEFINED;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_commandt(...) => " << rc;
    return rc;
}

int nuvara_reserve(nuvara_ctx* handle, unsigned short session, int wait)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->reservePrinter(session, wait, false);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_reserve(ctx=" << handle << ", session=" << session << ", wait=" << wait << ") => " << rc;
    return rc;
}

int nuvara_release(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->releasePrinter(false);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_release(ctx=" << handle << ") => " << rc;
    return rc;
}

int nuvara_reset(nuvara_ctx* handle, int timeout, bool* timedOut)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    char ranOut = 0;
    const bool back = ctx->connection()->resetPrinter(false, timeout, &ranOut);
    if (timedOut != nullptr) {
        *timedOut = ranOut != 0;
    }
    const int rc = back ? NUVARA_RC_OK
                        : (timedOut != nullptr && ranOut != 0 ? NUVARA_RC_ETIMEOUT : NUVARA_RC_EUNDEFINED);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_reset(ctx=" << handle << ", timeout=" << timeout << ") => " << rc;
    return rc;
}

int nuvara_get_error_management(nuvara_ctx* handle, nuvara_error_management_e* mode)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr || mode == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *mode = static_cast<nuvara_error_management_e>(-1);
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->getErrorManagement(mode, ctx->timeout());
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_get_error_management(ctx=" << handle
                                                << ", mode=" << static_cast<int>(*mode) << ") => " << rc;
    return rc;
}

int nuvara_set_error_management(nuvara_ctx* handle, nuvara_error_management_e mode)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->setErrorManagement(mode, ctx->timeout());
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_set_error_management(ctx=" << handle
                                                << ", mode=" << static_cast<int>(mode) << ") => " << rc;
    return rc;
}

bool nuvara_get_session_management(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr && ctx->connection() != nullptr &&
           ctx->connection()->io()->ioIsSessionManagementOn();
}

void nuvara_set_session_management(nuvara_ctx* handle, bool on)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx != nullptr && ctx->connection() != nullptr) {
        ctx->connection()->io()->ioSetSessionManagementOn(on, true);
    }
}

bool _nuvara_get_force_clear_usb_buffer(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr && ctx->connection() != nullptr &&
           ctx->connection()->io()->ioIsForceClearPrinterUsbBufferOn();
}

void _nuvara_set_force_clear_usb_buffer(nuvara_ctx* handle, bool on)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx != nullptr && ctx->connection() != nullptr) {
        ctx->connection()->io()->ioSetForceClearPrinterUsbBuffer(on);
    }
}

bool nuvara_http_get_allow_unchecked_cert(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    return ctx != nullptr && ctx->connection() != nullptr &&
           ctx->connection()->io()->ioGetAllowUncheckedCert();
}

void nuvara_http_set_allow_unchecked_cert(nuvara_ctx* handle, bool allow)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx != nullptr && ctx->connection() != nullptr) {
        ctx->connection()->io()->ioSetAllowUncheckedCert(allow);
    }
}

int nuvara_clear_mechanical_errors(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->clearPrinterErrors() ? NUVARA_RC_OK : NUVARA_RC_EUNDEFINED;
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_clear_mechanical_errors(ctx=" << handle << ") => " << rc;
    return rc;
}

int nuvara_login(nuvara_ctx* handle, const char* user, const char* password)
{
    nuvara::Context* ctx = contextOf(handle);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_login(ctx=" << handle << ", user=" << (user != nullptr ? user : "(null)")
        << ", passsword=<hidden>)";
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->login(user, password);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_login(...) => " << rc;
    return rc;
}

int nuvara_logout(nuvara_ctx* handle)
{
    nuvara::Context* ctx = contextOf(handle);
    if (ctx == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (!_nuvara_ensure_connected(ctx)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    const int rc = ctx->connection()->logout();
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "nuvara_logout(ctx=" << handle << ") => " << rc;
    return rc;
}

} // extern "C"
