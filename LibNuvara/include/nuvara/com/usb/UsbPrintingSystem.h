#pragma once

#include <memory>
#include <string>

namespace nuvara {

// What the USB transport asks the printing system about a USB printer: which
// queue prints to a device URI, and whether that queue is printing now (the
// printing system then holds the printer, and the transport keeps off it).
// These answers come from CUPS (CupsUtils); tests derive a double.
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
};

} // namespace nuvara
