#include "capi/nuvara_p.h"

#include "capi/Context.h"
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/io/NuvConnectionIo.h>
#include <nuvara/print/PrintSession.h>
#include <nuvara/print/ScanSession.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include <nuvcore/Log.h>
#include <nuvprn/nuvprn.h>

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

int _nuvara_log_priority(nuvara_log_e level)
{
    switch (static_cast<unsigned>(level)) {
    case NUVARA_LOG_TRACE:
        return Poco::Message::PRIO_TRACE;
    case NUVARA_LOG_DEBUG:
        return Poco::Message::PRIO_DEBUG;
    case NUVARA_LOG_INFO:
        return Poco::Message::PRIO_INFORMATION;
    case NUVARA_LOG_WARNING:
        return Poco::Message::PRIO_WARNING;
    default:
        return Poco::Message::PRIO_ERROR;
    }
}

void _nuvara_log(nuvara_log_e level, const char* file, unsigned line, const char* message)
{
    nuvcore::LogMessage(kLogger, static_cast<Poco::Message::Priority>(_nuvara_log_priority(level)), file,
                        static_cast<int>(line))
            .log()
        << message;
}

bool _nuvara_is_connected(nuvara::Context* ctx)
{
    return ctx != nullptr && ctx->connection() != nullptr && ctx->connection()->isOpen();
}

bool _nuvara_maybe_connected(nuvara::Context* ctx)
{
    if (ctx == nullptr) {
        return false;
    }
    _nuvara_ensure_connected(ctx);
    return true;
}

bool _nuvara_ensure_connected(nuvara::Context* ctx)
{
    if (ctx == nullptr || ctx->connection() == nullptr) {
        return false;
    }
    return ctx->connection()->isOpen() || ctx->connection()->open();
}

bool _nuvara_ensure_scan_session(nuvara::Context* ctx)
{
    if (!_nuvara_ensure_connected(ctx)) {
        return false;
    }
    return ctx->scanSession() != nullptr || ctx->renewScanSession() != nullptr;
}

bool _nuvara_ensure_print_session(nuvara::Context* ctx)
{
    if (ctx == nullptr) {
        return false;
    }
    _nuvara_ensure_connected(ctx);
    return ctx->printSession() != nullptr || ctx->renewPrintSession() != nullptr;
}

void _nuvara_print_sync_setting(nuvara::Context* ctx, nuvsettings_key_e key)
{
    if (!_nuvara_ensure_connected(ctx) || ctx->printSession() == nullptr) {
        return;
    }
    nuvara::PrintSession* session = ctx->printSession();
    session->invalidate();
    // settings() starts the print settings from the model when they never were.
    session->settings().sync(key);
}

void _nuvara_log_journalctl_levels(void)
{
    nuvcore::Log::get("").setPriorityNames("1 fatal,2 crit,3 err,4 warn,5 notice,6 info,7 debug,7 trace");
}

void _nuvara_log_set_pattern(const char* pattern)
{
    if (pattern != nullptr) {
        nuvcore::Log::get("").setPattern(pattern);
    }
}

int _nuvara_ribbon_by_gpd_code(const char* code)
{
    if (code == nullptr) {
        return -1;
    }
    return static_cast<int>(nuvara::Ribbons::getByGpdCode(code).type);
}

int _nuvara_rw_card_by_name(const char* name)
{
    nuvara::GRwCard card = nuvara::GRwCard::MBLACK;
    if (name != nullptr) {
        nuvara::AllSettings::fromString(name, &card);
    }
    return static_cast<int>(card);
}

void _nuvara_disable_nuvprn_logs(void)
{
    nuvprn_log_set_enabled(0);
}

namespace {

nuvara::NuvConnectionIo* rawIo(nuvara_ctx* handle)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    if (!_nuvara_ensure_connected(ctx) || ctx->nuvConnection() == nullptr) {
        return nullptr;
    }
    return ctx->nuvConnection()->nuvIo();
}

} // namespace

int _nuvara_internal_read(nuvara_ctx* ctx, char* buffer, size_t size, int timeoutMs)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "_nuvara_internal_read(ctx=" << ctx << ", buf=" << static_cast<const void*>(buffer)
        << ", buf_size=" << size << ", timeout=" << timeoutMs << ")";
    nuvara::NuvConnectionIo* io = rawIo(ctx);
    return io != nullptr ? io->ioInternalRead(buffer, size, timeoutMs) : NUVARA_RC_EUNDEFINED;
}

int _nuvara_internal_write(nuvara_ctx* ctx, const char* data, size_t size, int timeoutMs)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "_nuvara_internal_write(ctx=" << ctx << ", data=" << static_cast<const void*>(data)
        << ", size=" << size << ", timeout=" << timeoutMs << ")";
    nuvara::NuvConnectionIo* io = rawIo(ctx);
    return io != nullptr ? io->ioInternalWrite(data, size, timeoutMs) : NUVARA_RC_EUNDEFINED;
}

int _nuvara_statuscpy(nuvara_ctx* handle, nuvara_status_s* status)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "_nuvara_statuscpy(ctx=" << handle << ", status=" << static_cast<const void*>(status) << ")";
    auto* ctx = static_cast<nuvara::Context*>(handle);
    if (ctx == nullptr || ctx->nuvConnection() == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    nuvara::NuvHwStatus copy;
    const int rc = ctx->nuvConnection()->nuvIo()->ioCopyCachedStatus(&copy);
    copy.copyTo(status);
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "_nuvara_statuscpy(...) -> " << rc;
    return rc;
}
