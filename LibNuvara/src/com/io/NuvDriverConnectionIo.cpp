#include "com/io/NuvDriverConnectionIo.h"

#include "com/io/NuvSrvConnectionIo.h"
#include "com/usb/NuvUsbConnectionIo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

NuvDriverConnectionIo::NuvDriverConnectionIo(const Device& device, nuvara_open_mode_e mode)
    : NuvConnectionIo(std::string()), _device(device)
{
    bool supervised = false;
    if (mode == NUVARA_OPEN_MODE_AUTOMATIC) {
        if (!_device.isKvd2()) {
            NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
                << "model does not support SUPERVISED mode, using DIRECT mode";
        } else if (!_device.isSupervised()) {
            NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
                << "printer not managed by the supervision service, using DIRECT mode";
        } else {
            // The client only answers whether the service runs now; it is
            // gone before the route is built.
            const bool running = NuvService(_device).isRunning();
            if (running) {
                NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION) << "using SUPERVISED mode";
                supervised = true;
            } else {
                NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
                    << "supervision service not running, using DIRECT mode";
            }
        }
    } else if (mode == NUVARA_OPEN_MODE_SUPERVISED) {
        supervised = true;
    }

    if (supervised) {
        buildSupervisedRoute();
    } else {
        buildDirectRoute();
    }

    if (_io && _device.model() != NUVARA_MODEL_INVALIDMODEL && _device.mark() != NUVARA_MARK_INVALIDMARK) {
        // Known from the record: the inner channel never asks the printer.
        _io->ioSetMarkModel(_device.mark(), _device.model());
    }
    if (_device.isAttributeOn(device::KIVRA)) {
        ioSetIsKivra(true);
    }
}

NuvDriverConnectionIo::~NuvDriverConnectionIo() = default;

void NuvDriverConnectionIo::buildSupervisedRoute()
{
    _io = std::make_unique<NuvSrvConnectionIo>(_device);
}

void NuvDriverConnectionIo::buildDirectRoute()
{
    switch (_device.link()) {
    case NUVARA_LINK_USB: {
        auto usb = std::make_unique<NuvUsbConnectionIo>(_device.uri());
        usb->ioInitService(_device);
        _io = std::move(usb);
        break;
    }
    case NUVARA_LINK_NETWORK:
        _io = std::make_unique<NuvIpConnectionIo>(_device.uri());
        break;
    default:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "new NuvDriverConnectionIo(" << _device.name() << "): device not supported";
        break;
    }
}

// --- Identity: from the device record ----------------------------------------

const std::string& NuvDriverConnectionIo::uri() const
{
    return _io ? _io->uri() : _uri;
}

std::string NuvDriverConnectionIo::name() const
{
    return _device.name();
}

nuvara_mark_e NuvDriverConnectionIo::mark()
{
    return _device.mark();
}

nuvara_model_e NuvDriverConnectionIo::model()
{
    return _device.model();
}

nuvara_link_e NuvDriverConnectionIo::linkType() const
{
    return _device.link();
}

bool NuvDriverConnectionIo::isSrvIo() const
{
    return _io && _io->isSrvIo();
}

NuvSrvConnectionIo* NuvDriverConnectionIo::asSrvIo()
{
    return _io ? _io->asSrvIo() : nullptr;
}

// --- Forwarded to the inner channel ------------------------------------------

bool NuvDriverConnectionIo::ioOpen()
{
    return _io && _io->ioOpen();
}

bool NuvDriverConnectionIo::ioIsOpen() const
{
    return _io && _io->ioIsOpen();
}

void NuvDriverConnectionIo::ioClose()
{
    if (_io) {
        _io->ioClose();
    }
}

int NuvDriverConnectionIo::ioRead(char* buf, std::size_t max, int timeoutMs)
{
    return _io ? _io->ioRead(buf, max, timeoutMs) : -1;
}

int NuvDriverConnectionIo::ioWrite(const char* buf, std::size_t n, int timeoutMs)
{
    return _io ? _io->ioWrite(buf, n, timeoutMs) : -1;
}

int NuvDriverConnectionIo::ioSendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs)
{
    return _io ? _io->ioSendCommand(cmd, reply, replyMax, timeoutMs) : -1;
}

int NuvDriverConnectionIo::ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply,
                                         std::size_t replyMax, int timeoutMs)
{
    return _io ? _io->ioSendCommand(cmd, cmdLen, reply, replyMax, timeoutMs) : -1;
}

int NuvDriverConnectionIo::ioBlockingWrite(const char* buf, std::size_t n, int timeoutMs)
{
    return _io ? _io->ioBlockingWrite(buf, n, timeoutMs) : -1;
}

int NuvDriverConnectionIo::ioReservePrinter(unsigned short sessionId, int timeoutMs, bool force)
{
    return _io ? _io->ioReservePrinter(sessionId, timeoutMs, force) : -1;
}

int NuvDriverConnectionIo::ioReleasePrinter(bool force)
{
    return _io ? _io->ioReleasePrinter(force) : -1;
}

int NuvDriverConnectionIo::ioSessionTimeout() const
{
    return _io ? _io->ioSessionTimeout() : kDefaultSessionTimeoutSeconds;
}

void NuvDriverConnectionIo::ioSetSessionTimeout(int seconds)
{
    if (_io) {
        _io->ioSetSessionTimeout(seconds);
    }
}

bool NuvDriverConnectionIo::ioIsSessionManagementOn() const
{
    return _io && _io->ioIsSessionManagementOn();
}

void NuvDriverConnectionIo::ioSetSessionManagementOn(bool on, bool /*forgetSession*/)
{
    if (_io) {
        _io->ioSetSessionManagementOn(on, false);
    }
}

bool NuvDriverConnectionIo::ioServiceQueueJobsOwned() const
{
    return _io && _io->ioServiceQueueJobsOwned();
}

void NuvDriverConnectionIo::ioSetServiceQueueJobsOwned(bool owned)
{
    if (_io) {
        _io->ioSetServiceQueueJobsOwned(owned);
    }
}

std::pair<bool, bool> NuvDriverConnectionIo::ioSupportedFeatures()
{
    return _io ? _io->ioSupportedFeatures() : std::pair<bool, bool>(false, false);
}

int NuvDriverConnectionIo::ioWriteExt(const char* buf, std::size_t n, bool sendNullByte,
                                      bool allowNullByteFailure, int timeoutMs)
{
    return _io ? _io->ioWriteExt(buf, n, sendNullByte, allowNullByteFailure, timeoutMs) : -1;
}

bool NuvDriverConnectionIo::ioIsStatusUpToDate() const
{
    return _io && _io->ioIsStatusUpToDate();
}

const NuvHwStatus& NuvDriverConnectionIo::ioGetCachedStatus() const
{
    // Without an inner channel: this channel's own cache, which nothing fills.
    return _io ? _io->ioGetCachedStatus() : NuvConnectionIo::ioGetCachedStatus();
}

int NuvDriverConnectionIo::ioCopyCachedStatus(NuvHwStatus* out)
{
    return _io ? _io->ioCopyCachedStatus(out) : NuvConnectionIo::ioCopyCachedStatus(out);
}

const std::int64_t& NuvDriverConnectionIo::ioStatusUpdatedAt() const
{
    return _io ? _io->ioStatusUpdatedAt() : NuvConnectionIo::ioStatusUpdatedAt();
}

int NuvDriverConnectionIo::ioSetStatus(const char* data, long long size)
{
    return _io ? _io->ioSetStatus(data, size) : -1;
}

bool NuvDriverConnectionIo::ioSetStatusHex(const char* hex, const char* session, int rc)
{
    return _io && _io->ioSetStatusHex(hex, session, rc);
}

int NuvDriverConnectionIo::ioReadStatus(int timeoutMs)
{
    return _io ? _io->ioReadStatus(timeoutMs) : NUVARA_RC_PRINTER_ENOCOM;
}

bool NuvDriverConnectionIo::ioIsReadStatusEnabled() const
{
    return _io && _io->ioIsReadStatusEnabled();
}

void NuvDriverConnectionIo::ioSetReadStatusEnabled(bool enabled)
{
    if (_io) {
        _io->ioSetReadStatusEnabled(enabled);
    }
}

int NuvDriverConnectionIo::ioReadState(MajorState* major, MinorState* minor, int timeoutMs)
{
    return _io ? _io->ioReadState(major, minor, timeoutMs) : -1;
}

bool NuvDriverConnectionIo::ioIsReserved() const
{
    return _io && _io->ioIsReserved();
}

unsigned short NuvDriverConnectionIo::ioCurrentSession() const
{
    return _io ? _io->ioCurrentSession() : 0;
}

bool NuvDriverConnectionIo::ioIsKivra() const
{
    return _io && _io->ioIsKivra();
}

void NuvDriverConnectionIo::ioSetIsKivra(bool kivra)
{
    if (_io) {
        _io->ioSetIsKivra(kivra);
    }
}

bool NuvDriverConnectionIo::ioIsUsb() const
{
    return _io && _io->ioIsUsb();
}

int NuvDriverConnectionIo::ioGetSynchroMode()
{
    return _io ? _io->ioGetSynchroMode() : 0;
}

int NuvDriverConnectionIo::ioInternalRead(char* buf, std::size_t max, int timeoutMs)
{
    return _io ? _io->ioInternalRead(buf, max, timeoutMs) : -1;
}

int NuvDriverConnectionIo::ioInternalWrite(const char* buf, std::size_t n, int timeoutMs)
{
    return _io ? _io->ioInternalWrite(buf, n, timeoutMs) : -1;
}

} // namespace nuvara
