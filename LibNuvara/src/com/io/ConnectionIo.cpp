#include <nuvara/com/io/ConnectionIo.h>

#include "utils/RandomUtils.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <chrono>
#include <thread>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

ConnectionIo::ConnectionIo(const std::string& uri) : _uri(uri) {}

ConnectionIo::~ConnectionIo() = default;

std::shared_ptr<void> ConnectionIo::holdExchange()
{
    return nullptr;
}

const std::string& ConnectionIo::uri() const
{
    return _uri;
}

Brand::Name ConnectionIo::brand()
{
    return Device::findBrand(model()).name();
}

nuvara_link_e ConnectionIo::linkType() const
{
    return NUVARA_LINK_NONE;
}

bool ConnectionIo::isSrvIo() const
{
    return false;
}

NuvSrvConnectionIo* ConnectionIo::asSrvIo()
{
    return nullptr;
}

bool ConnectionIo::isHttpIo() const
{
    return false;
}

NuvHttpConnectionIo* ConnectionIo::asHttpIo()
{
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
        << "Couldn't get httpIo: ConnectionIo is not of type NuvHttpConnectionIo";
    return nullptr;
}

int ConnectionIo::ioReservePrinter(unsigned short sessionId, int timeoutMs, bool force)
{
    const Timeout timeout(timeoutMs);
    const unsigned short id = sessionId == 0 ? RandomUtils::randomSid() : sessionId;
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "ioReservePrinter: trying to reserve session " << id;

    int rc = NUVARA_RC_EUNDEFINED;
    if (timeoutMs <= 0) {
        rc = ioInternalReservePrinter(id, force, force);
    } else {
        // A later attempt accepts that the printer already shows the id: an
        // earlier one may have obtained it without seeing the confirmation.
        bool retry = force;
        for (;;) {
            rc = ioInternalReservePrinter(id, force, retry);
            retry = true;
            if (rc == NUVARA_RC_PRINTER_EBUSY && sessionId != kPrintJobSession) {
                break;
            }
            if (timeout.remainingMs() <= 0 || rc != NUVARA_RC_SESSION_EBUSY) {
                break;
            }
            nuvcore::Clock::sleepFor(std::chrono::milliseconds(RandomUtils::randomRange(150, 300)));
        }
    }

    if (rc > 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "ioReservePrinter: session " << id << " reserved in " << timeout.elapsedMs() << "ms";
    } else {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "ioReservePrinter: failed to reserve session " << id
                                                    << " in " << timeout.elapsedMs() << "ms, rc=" << rc;
    }
    return rc;
}

bool ConnectionIo::ioServiceQueueJobsOwned() const
{
    return _serviceQueueJobsOwned;
}

void ConnectionIo::ioSetServiceQueueJobsOwned(bool owned)
{
    _serviceQueueJobsOwned = owned;
}

int ConnectionIo::ioSessionTimeout() const
{
    return _sessionTimeout;
}

void ConnectionIo::ioSetSessionTimeout(int seconds)
{
    _sessionTimeout = seconds <= 0 ? kDefaultSessionTimeoutSeconds : seconds;
}

bool ConnectionIo::ioIsSessionManagementOn() const
{
    return _sessionManagementOn;
}

void ConnectionIo::ioSetSessionManagementOn(bool on, bool /*forgetSession*/)
{
    _sessionManagementOn = on;
}

bool ConnectionIo::ioIsForceClearPrinterUsbBufferOn() const
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "ioIsForceClearPrinterUsbBufferOn: "
        << "Couldn't get printer usb buffer clear behavior: ConnectionIo is not of type NuvUsbConnectionIo";
    return false;
}

void ConnectionIo::ioSetForceClearPrinterUsbBuffer(bool /*on*/)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "ioSetForceClearPrinterUsbBuffer: "
        << "Couldn't set printer usb buffer clear behavior: ConnectionIo is not of type NuvUsbConnectionIo";
}

void ConnectionIo::ioSetAllowUncheckedCert(bool /*allow*/)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "ioSetAllowUncheckedCert: "
        << "Couldn't set unchecked cert mode: ConnectionIo is not of type NuvHttpConnectionIo";
}

bool ConnectionIo::ioGetAllowUncheckedCert() const
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "ioGetAllowUncheckedCert: "
        << "Couldn't get unchecked cert mode: ConnectionIo is not of type NuvHttpConnectionIo";
    return false;
}

} // namespace nuvara
