#pragma once

#include <nuvara/com/cups/CupsLib.h>

#include <string>

namespace nuvara {

// Queries about the CUPS queues of the default server. Each call asks the
// server afresh and blocks for its answer; none keeps state, so any thread
// may call them. Without the CUPS library they find nothing.
class CupsUtils
{
public:
    // printer-state values (IPP), plus kOffline for a queue whose reasons
    // report its printer offline.
    static constexpr int kIdle = 3;
    static constexpr int kProcessing = 4;
    static constexpr int kStopped = 5;
    static constexpr int kOffline = -1;

    // The name of the first destination, in cupsGetDests order, whose
    // device-uri (its printerUri) equals `uri` byte for byte; empty when none.
    static std::string findName(const std::string& uri, const CupsLib& cups = CupsLib::get());

    // The queue's state into *state: its printer-state (0 when absent), then
    // kOffline when that is not kIdle and printer-state-reasons contain
    // "offline-report". True when the queue exists and reports a
    // printer-state; false (and *state untouched) when it does not exist.
    static bool getState(const std::string& name, int* state, const CupsLib& cups = CupsLib::get());

    // True when getState succeeds with kProcessing.
    static bool hasRunningJob(const std::string& name, const CupsLib& cups = CupsLib::get());

    // True when the queue exists and hands its jobs to the service's back
    // end: its device-uri begins with kServiceBackendPrefix.
    static bool printsThroughService(const std::string& name, const CupsLib& cups = CupsLib::get());

    // Whether a job that CUPS runs on the queue keeps a caller off its
    // printer: a job that CUPS is sending to the printer owns it until it
    // ends. The service's own work (`serviceWork`) alone gets past a job of
    // a queue that hands its jobs to the service's back end, for that job
    // waits for this very work. `running` and `throughService` answer
    // hasRunningJob and printsThroughService for the queue; the second is
    // asked only when its answer matters.
    template <typename Running, typename ThroughService>
    static bool jobKeepsOff(bool serviceWork, Running&& running, ThroughService&& throughService)
    {
        return running() && !(serviceWork && throughService());
    }
    // The same, for a queue of the default server.
    static bool jobKeepsOff(const std::string& name, bool serviceWork, const CupsLib& cups = CupsLib::get());

    // The option's value in the destination, or an empty text when absent.
    static std::string option(const CupsLib& cups, const cups_dest_s* dest, const char* name);

    // The URI of the printer behind a queue's device-uri: a queue printing
    // through the service's back end has "nuvsrv:/" in front of it.
    static std::string printerUri(const std::string& deviceUri);
    static constexpr const char* kServiceBackendPrefix = "nuvsrv:/";
};

} // namespace nuvara
