#pragma once

#include <memory>
#include <string>

namespace nuvara {

// What the USB transport asks the printing system about a USB printer: which
// queue prints to a device URI, whether that queue is printing now (the
// printing system then holds the printer, and the transport keeps off it),
// and whether it hands its jobs to the service's back end (then the service's
// own work is let through: that job waits for it). These answers come from
// CUPS (CupsUtils); tests derive a double.
//
// Each call asks afresh and blocks for the answer; any thread may call.
class UsbPrintingSystem
{
public:
    virtual ~UsbPrintingSystem();

    // The process-wide instance over CUPS, never destroyed.
    static std::shared_ptr<UsbPrintingSystem> system();

    // The queue whose device-uri is `uri` byte for byte; empty when none.
    virtual std::string findName(const std::string& uri) const;
    // True when the queue exists and is processing a job.
    virtual bool hasRunningJob(const std::string& name) const;
    // True when the queue exists and hands its jobs to the service's back
    // end (its device-uri is the printer's URI behind "nuvsrv:/").
    virtual bool printsThroughService(const std::string& name) const;

    // Whether a job of the queue keeps the caller off the printer now: the
    // rule of the text channel's reservation (CupsUtils::jobKeepsOff) over
    // the two answers above; `serviceWork` tells that the caller does the
    // service's own work.
    bool jobKeepsOff(const std::string& name, bool serviceWork) const;
};

} // namespace nuvara
