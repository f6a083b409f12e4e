#include "slice/resource/PrintQueues.h"

#include <nuvara/com/cups/CupsLib.h>

namespace slice::resource {

QueueState cupsQueueState(const std::string& name)
{
    const nuvara::CupsLib& cups = nuvara::CupsLib::get();
    if (name.empty() || cups.cupsGetNamedDest == nullptr || cups.cupsFreeDests == nullptr ||
        cups.cupsLastError == nullptr)
        return QueueState::Unknown;
    cups_dest_t* dest = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (dest != nullptr) {
        cups.cupsFreeDests(1, dest);
        return QueueState::Present;
    }
    // Only a server that answered "not found" says the queue is gone; any
    // other failure (no server yet at boot, a time-out) says nothing.
    return cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? QueueState::Absent : QueueState::Unknown;
}

} // namespace slice::resource
