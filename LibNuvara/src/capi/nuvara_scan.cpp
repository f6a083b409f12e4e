#include "capi/Context.h"
#include "capi/nuvara_p.h"

#include "print/PelidorScanSession.h"
#include <nuvara/com/io/CommandMask.h>
#include <nuvara/print/ScanSession.h>

#include <nuvcore/Log.h>

namespace {

constexpr const char* kLogger = "LibNuvara";

nuvara::ScanSession* sessionOf(nuvara_ctx* handle)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    return _nuvara_ensure_scan_session(ctx) ? ctx->scanSession() : nullptr;
}

int logged(const char* name, nuvara_ctx* handle, int rc)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << name << "(ctx=" << handle << ") => " << rc;
    return rc;
}

} // namespace

extern "C" {

int nuvara_scan_set_library_path(const char* path)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_scan_set_library_path(path=" << (path != nullptr ? path : "(null)") << ")";
    return path != nullptr && nuvara::PelidorScanSession::setLibraryPath(path) ? 0 : -1;
}

const char* nuvara_scan_get_library_path(void)
{
    return nuvara::PelidorScanSession::libraryPath().c_str();
}

int nuvara_scan_init(nuvara_ctx* handle)
{
    auto* ctx = static_cast<nuvara::Context*>(handle);
    const int rc = _nuvara_ensure_connected(ctx) && ctx->renewScanSession() != nullptr ? 0 : -1;
    return logged("nuvara_scan_init", handle, rc);
}

int nuvara_scan_get_option(nuvara_ctx* handle, nuvara_scan_opt_e option, int* value)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_scan_get_option(ctx=" << handle << ", option=" << static_cast<int>(option) << ")";
    nuvara::ScanSession* session = sessionOf(handle);
    if (session == nullptr || value == nullptr || !session->hasOption(option)) {
        return 0;
    }
    *value = session->option(option);
    return 1;
}

int nuvara_scan_set_option(nuvara_ctx* handle, nuvara_scan_opt_e option, int value)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_scan_set_option(ctx=" << handle << ", option=" << static_cast<int>(option)
        << ", value=" << value << ")";
    nuvara::ScanSession* session = sessionOf(handle);
    return session != nullptr && session->setOption(option, value) ? 0 : -1;
}

int nuvara_scan_command(nuvara_ctx* handle, const char* cmd, size_t cmdSize, char* reply, size_t replyMax)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "nuvara_scan_command(ctx=" << handle << ", cmd_size=" << cmdSize << ", reply_max=" << replyMax
        << ")";
    if (cmd != nullptr) {
        const std::string shown = nuvara::maskCommand(std::string_view(cmd, cmdSize));
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .dump("cmd=", shown.data(), shown.size());
    }
    nuvara::ScanSession* session = sessionOf(handle);
    if (session == nullptr || cmd == nullptr) {
        return -1;
    }
    const int rc = session->sendCommand(cmd, cmdSize, reply, replyMax);
    if (rc >= 0 && reply != nullptr) {
        const std::string shown = nuvara::maskReply(std::string_view(cmd, cmdSize),
                                                    std::string_view(reply, static_cast<std::size_t>(rc)));
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .dump("nuvara_scan_command() => reply=", shown.data(), shown.size());
    }
    return rc;
}

int nuvara_scan_acquire(nuvara_ctx* handle)
{
    nuvara::ScanSession* session = sessionOf(handle);
    return logged("nuvara_scan_acquire", handle, session != nullptr && session->acquireImage() ? 0 : -1);
}

int nuvara_scan_get_image(nuvara_ctx* handle, nuvara_scan_image_e image, char* buffer, size_t* size)
{
    nuvara::ScanSession* session = sessionOf(handle);
    return logged("nuvara_scan_get_image", handle,
                  session != nullptr && session->image(image, buffer, size) ? 0 : -1);
}

int nuvara_scan_save_image(nuvara_ctx* handle, nuvara_scan_image_e image, const char* path)
{
    nuvara::ScanSession* session = sessionOf(handle);
    return logged("nuvara_scan_save_image", handle,
                  session != nullptr && path != nullptr && session->saveImage(image, path) ? 0 : -1);
}

int nuvara_scan_firmware_update(nuvara_ctx* handle, const char* path)
{
    nuvara::ScanSession* session = sessionOf(handle);
    return logged("nuvara_scan_firmware_update", handle,
                  session != nullptr && path != nullptr && session->firmwareUpdate(path) ? 0 : -1);
}

} // extern "C"
