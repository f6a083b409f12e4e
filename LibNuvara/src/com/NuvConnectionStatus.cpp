#include <nuvara/com/NuvConnection.h>

#include "Utils.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvHwStatus.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
// "Rpst" waits for the printer's own time, whatever the caller asked.
constexpr int kStatusRequestMs = 30000;
constexpr int kStateReadMs = 30000;

} // namespace

int NuvConnection::getStatus(HardwareStatus* status, StatusMode mode, int timeoutMs)
{
    NuvConnectionIo* channel = nuvIo();
    const bool readMode = mode != STATUS_MODE_REQUEST && channel->ioIsReadStatusEnabled();
    int rc = 0;
    switch (mode) {
    case STATUS_MODE_READ:
        if (!readMode) {
            return NUVARA_RC_PRINTER_NOSTATUS;
        }
        if (!channel->ioIsStatusUpToDate()) {
            rc = channel->ioReadStatus(timeoutMs);
        }
        break;
    case STATUS_MODE_REQUEST:
        rc = channel->ioSendStatusRequest(kStatusRequestMs);
        break;
    case STATUS_MODE_FRESH:
        rc = readMode ? channel->ioReadStatus(timeoutMs) : channel->ioSendStatusRequest(kStatusRequestMs);
        break;
    case STATUS_MODE_CACHED:
    default:
        if (!channel->ioIsStatusUpToDate()) {
            rc = readMode ? channel->ioReadStatus(timeoutMs) : channel->ioSendStatusRequest(kStatusRequestMs);
        }
        break;
    }
    if (rc > 0) {
        rc = NUVARA_RC_OK;
    }
    if (rc == NUVARA_RC_OK && status != nullptr && status->type() == NUVARA_TYPE_NUVARA) {
        auto* target = dynamic_cast<NuvHwStatus*>(status);
        if (target != nullptr) {
            channel->ioCopyCachedStatus(target);
        }
    }
    return rc;
}

int NuvConnection::statusEnable()
{
    return nuvIo()->ioStatusEnable();
}

HardwareStatus* NuvConnection::allocStatusPtr()
{
    return new NuvHwStatus();
}

bool NuvConnection::isReadStatusEnabled() const
{
    return nuvIo()->ioIsReadStatusEnabled();
}

int NuvConnection::getState(MajorState* major, MinorState* minor)
{
    const int rc = nuvIo()->ioReadState(major, minor, kStateReadMs);
    if (major != nullptr && minor != nullptr && (*major != _major || *minor != _minor)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "Current printer state: " << Utils::majorToString(*major) << ":"
            << Utils::minorToString(*minor);
        _major = *major;
        _minor = *minor;
    }
    return rc;
}

} // namespace nuvara
