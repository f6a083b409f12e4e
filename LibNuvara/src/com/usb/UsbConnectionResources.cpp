// The resource-store fallback of a USB connection inside the service: while
// the printing system prints on the printer, the party that feeds it takes
// parked data from "<queue>-Internal-Prn" and leaves the printer's status in
// "<queue>-Internal-Status" (instance: the queue).

#include "com/usb/UsbConnection.h"

#include "com/io/StepTime.h"
#include "com/usb/UsbConnectionPrivate.h"
#include "com/usb/UsbTiming.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvResource.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <climits>
#include <thread>

namespace nuvara {

namespace {

constexpr const char* kPrintDataSuffix = "-Internal-Prn";
constexpr const char* kStatusSuffix = "-Internal-Status";
// Parked data that nobody took must not reach the printer later: its removal
// gets this long even when the caller's time is over.
constexpr int kMinDeleteMs = 1000;

} // namespace

int UsbConnection::readFromResources(char* buffer, std::size_t size, int timeoutMs)
{
    if (!d->service || buffer == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    NuvResource resource(*d->service, d->printer);
    const unsigned int room = static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX));
    const int stored =
        resource.read(d->printer + kStatusSuffix, reinterpret_cast<unsigned char*>(buffer), room, timeoutMs);
    if (stored < 0) {
        return NUVARA_RC_EUNDEFINED;
    }
    // A status larger than the buffer is cut to it; what is reported never
    // goes past what was copied.
    return std::min(stored, static_cast<int>(room));
}

int UsbConnection::writeToResources(const char* data, std::size_t size, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    if (!d->service) {
        return NUVARA_RC_EUNDEFINED;
    }
    if (size > NuvResource::kMaxCreateLength || size > static_cast<std::size_t>(INT_MAX)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "writeToResources: " << size << " bytes do not fit in one resource";
        return NUVARA_RC_EUNDEFINED;
    }
    const std::string id = d->printer + kPrintDataSuffix;
    NuvResource resource(*d->service, d->printer);
    if (!resource.create(id, reinterpret_cast<const unsigned char*>(data), static_cast<unsigned int>(size),
                         stepTime(timeout))) {
        return NUVARA_RC_EUNDEFINED;
    }
    while (d->busy) {
        if (timeout.remainingMs() <= 0) {
            break;
        }
        // Only the service's own answer that the data is gone means it was
        // taken; a request that failed says nothing, and the data stays
        // parked until the deadline.
        if (resource.existence(id, stepTime(timeout)) == 0) {
            return static_cast<int>(size);
        }
        d->busy = d->printing->jobKeepsOff(d->printer, d->serviceWork);
        if (!d->busy) {
            break;
        }
        nuvcore::Clock::sleepFor(kUsbPollDelay);
    }
    deleteResource(std::max(*timeout, kMinDeleteMs));
    return d->busy ? NUVARA_RC_ETIMEOUT : NUVARA_RC_EUNDEFINED;
}

int UsbConnection::deleteResource(int timeoutMs)
{
    if (!d->service) {
        return 0;
    }
    NuvResource resource(*d->service, d->printer);
    return resource.remove(d->printer + kPrintDataSuffix, timeoutMs > 0 ? timeoutMs : 1)
               ? 0
               : NUVARA_RC_EUNDEFINED;
}

} // namespace nuvara
