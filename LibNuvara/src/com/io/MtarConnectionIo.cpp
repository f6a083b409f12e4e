#include <nuvara/com/io/MtarConnectionIo.h>

#include "com/usb/MtarUsbConnectionIo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/io/MtarIpConnectionIo.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

std::unique_ptr<MtarConnectionIo> MtarConnectionIo::build(const std::string& uri)
{
    if (startsWith(uri, "socket://")) {
        return std::make_unique<MtarIpConnectionIo>(uri);
    }
    if (startsWith(uri, "usb://")) {
        return std::make_unique<MtarUsbConnectionIo>(uri);
    }
    return nullptr;
}

MtarConnectionIo::MtarConnectionIo(const std::string& uri) : ConnectionIo(uri) {}

MtarConnectionIo::~MtarConnectionIo() = default;

nuvara_mark_e MtarConnectionIo::mark()
{
    return NUVARA_MARK_NUVARA;
}

nuvara_model_e MtarConnectionIo::model()
{
    return NUVARA_MODEL_MONTARO;
}

int MtarConnectionIo::ioSendCommand(const char*, char*, std::size_t, int)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
        << "can't use the short form of sendCommand() with Montaro printers";
    return NUVARA_RC_EUNDEFINED;
}

int MtarConnectionIo::ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                                    int timeoutMs)
{
    if (reply == nullptr || replyMax == 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "sendCommand: bad arguments, rep=NULL or repMaxSize <= 0";
        return NUVARA_RC_EUNDEFINED;
    }
    const std::shared_ptr<void> exchange = holdExchange();
    const int written = ioWrite(cmd, cmdLen, timeoutMs);
    if (written < 0 || static_cast<std::size_t>(written) != cmdLen) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "sendCommand: write error, cmdSize=" << cmdLen << " n=" << written;
        return NUVARA_RC_EUNDEFINED;
    }
    const int read = ioRead(reply, replyMax, timeoutMs);
    if (read < 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "sendCommand: read error, n=" << read;
        return NUVARA_RC_EUNDEFINED;
    }
    return read;
}

int MtarConnectionIo::ioReleasePrinter(bool)
{
    return NUVARA_RC_OK;
}

std::pair<bool, bool> MtarConnectionIo::ioSupportedFeatures()
{
    return {false, true};
}

int MtarConnectionIo::ioInternalReservePrinter(unsigned short, bool, bool)
{
    return NUVARA_RC_OK;
}

} // namespace nuvara
