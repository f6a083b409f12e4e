/*
 * Answers questions about queues by fetching records through the holders and copying what it
 * needs, since the records are freed when the holder leaves scope. The queries build on each
 * other: hasRunningJob uses getState, and jobKeepsOff combines hasRunningJob with
 * printsThroughService, so one call can ask the server twice.
 */
#include "com/cups/CupsUtils.h"

#include "com/cups/CupsDestHolder.h"
#include "com/cups/CupsDestsHolder.h"

#include <cstdlib>

namespace nuvara {

std::string CupsUtils::option(const CupsLib& cups, const cups_dest_s* dest, const char* name)
{
    if (dest == nullptr || cups.cupsGetOption == nullptr) {
        return {};
    }
    const char* value = cups.cupsGetOption(name, dest->num_options, dest->options);
    return value != nullptr ? std::string(value) : std::string();
}

std::string CupsUtils::printerUri(const std::string& deviceUri)
{
    const std::string prefix = kServiceBackendPrefix;
    return deviceUri.rfind(prefix, 0) == 0 ? deviceUri.substr(prefix.size()) : deviceUri;
}

std::string CupsUtils::findName(const std::string& uri, const CupsLib& cups)
{
    if (cups.cupsGetOption == nullptr) {
        return {};
    }
    CupsDestsHolder holder(cups);
    for (int i = 0; i < holder.getSize(); ++i) {
        const cups_dest_s& dest = holder.getDests()[i];
        const char* deviceUri = cups.cupsGetOption("device-uri", dest.num_options, dest.options);
        // A matching destination without a name ends the search too, with an empty result.
        if (deviceUri != nullptr && uri == printerUri(deviceUri)) {
            return dest.name != nullptr ? std::string(dest.name) : std::string();
        }
    }
    return {};
}

bool CupsUtils::getState(const std::string& name, int* state, const CupsLib& cups)
{
    if (cups.cupsGetOption == nullptr) {
        return false;
    }
    CupsDestHolder holder(name, cups);
    const cups_dest_s* dest = holder.getDest();
    if (dest == nullptr) {
        return false;
    }
    int value = 0;
    const char* printerState = cups.cupsGetOption("printer-state", dest->num_options, dest->options);
    if (printerState != nullptr) {
        value = std::atoi(printerState);
        // Idle returns before the reasons are read, so an idle queue is not turned into kOffline.
        if (value == kIdle) {
            if (state != nullptr) {
                *state = value;
            }
            return true;
        }
    }
    // A printer-state of "4" with this reason becomes -1, and hasRunningJob then answers false.
    if (option(cups, dest, "printer-state-reasons").find("offline-report") != std::string::npos) {
        value = kOffline;
    }
    if (state != nullptr) {
        *state = value;
    }
    // Without a printer-state the result is false although *state has been written, with 0 or
    // kOffline.
    return printerState != nullptr;
}

bool CupsUtils::hasRunningJob(const std::string& name, const CupsLib& cups)
{
    int state = 0;
    return getState(name, &state, cups) && state == kProcessing;
}

bool CupsUtils::printsThroughService(const std::string& name, const CupsLib& cups)
{
    if (cups.cupsGetOption == nullptr) {
        return false;
    }
    CupsDestHolder holder(name, cups);
    // A queue that does not exist gives a null record, which option turns into an empty text, so
    // the answer is false.
    return option(cups, holder.getDest(), "device-uri").rfind(kServiceBackendPrefix, 0) == 0;
}

bool CupsUtils::jobKeepsOff(const std::string& name, bool serviceWork, const CupsLib& cups)
{
    // The lambdas put the queries off, so a queue without a running job costs one request.
    return jobKeepsOff(
        serviceWork, [&] { return hasRunningJob(name, cups); },
        [&] { return printsThroughService(name, cups); });
}

} // namespace nuvara
