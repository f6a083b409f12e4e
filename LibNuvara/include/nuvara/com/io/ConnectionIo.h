#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/com/Brand.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace nuvara {

class NuvSrvConnectionIo;
class NuvHttpConnectionIo;

// The byte channel under one printer connection: its identity, opening and
// closing, raw reads and writes, one command with its reply, and the printer
// reservation with its retry loop.
//
// A channel is used by one thread at a time and takes no lock of its own.
// Results of the io operations are NUVARA_RC_* codes (0 or negative) or byte
// counts; time-outs are milliseconds, 0 meaning 30000 ms.
class ConnectionIo
{
public:
    // What a reservation asks the printer for when nobody set another value.
    static constexpr int kDefaultSessionTimeoutSeconds = 45;
    // The session id of print-job reservations; a CUPS job on the queue does
    // not stop them.
    static constexpr unsigned short kPrintJobSession = 2;

    explicit ConnectionIo(const std::string& uri);
    virtual ~ConnectionIo();

    ConnectionIo(const ConnectionIo&) = delete;
    ConnectionIo& operator=(const ConnectionIo&) = delete;

    // The URI the channel was built from; empty for a channel built from a
    // device record.
    virtual const std::string& uri() const;
    virtual std::string name() const = 0;
    virtual nuvara_mark_e mark() = 0;
    virtual nuvara_model_e model() = 0;
    // The brand of model().
    virtual Brand::Name brand();
    virtual nuvara_link_e linkType() const;
    virtual bool isSrvIo() const;
    virtual NuvSrvConnectionIo* asSrvIo();
    virtual bool isHttpIo() const;
    // Always null: there is no HTTP channel (the warning says so).
    virtual NuvHttpConnectionIo* asHttpIo();

    virtual bool ioOpen() = 0;
    virtual bool ioIsOpen() const = 0;
    virtual void ioClose() = 0;

    virtual int ioRead(char* buf, std::size_t max, int timeoutMs) = 0;
    virtual int ioWrite(const char* buf, std::size_t n, int timeoutMs) = 0;
    virtual int ioSendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs) = 0;
    virtual int ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                              int timeoutMs) = 0;

    // Reserves the printer, retrying while another session holds it: a
    // session id of 0 asks for a random id (11 to 65535); a time-out of 0 or
    // less makes exactly one attempt. Sleeps 150 to 300 ms between attempts
    // and gives up at once when a CUPS job runs (NUVARA_RC_PRINTER_EBUSY,
    // except for the print-job id 2). Answers the reserved id (positive) or
    // the last attempt's code.
    virtual int ioReservePrinter(unsigned short sessionId, int timeoutMs, bool force);
    virtual int ioReleasePrinter(bool force) = 0;

    // Seconds; a value of 0 or less stores the default of 45.
    virtual int ioSessionTimeout() const;
    virtual void ioSetSessionTimeout(int seconds);
    virtual bool ioIsSessionManagementOn() const;
    virtual void ioSetSessionManagementOn(bool on, bool forgetSession);

    // Whether the jobs that CUPS runs on a queue printing through the
    // service's back end (device URI "nuvsrv:/" and the printer's URI) are
    // the caller's own: the service's work for the very jobs it is handed,
    // which that back end waits for. Off by default: such a job, as any job
    // CUPS runs on the printer's queue, makes every reservation but the print
    // job's busy (NUVARA_RC_PRINTER_EBUSY), and keeps a USB channel's
    // transfers off the printer (CupsUtils::jobKeepsOff holds the rule).
    virtual bool ioServiceQueueJobsOwned() const;
    virtual void ioSetServiceQueueJobsOwned(bool owned);

    // Only the USB channel clears the printer's USB buffer; elsewhere these
    // change nothing and the getter answers false.
    virtual bool ioIsForceClearPrinterUsbBufferOn() const;
    virtual void ioSetForceClearPrinterUsbBuffer(bool on);
    // No channel accepts unchecked certificates; these change nothing.
    virtual void ioSetAllowUncheckedCert(bool allow);
    virtual bool ioGetAllowUncheckedCert() const;

    // The pair of features the print sessions ask about; every direct channel
    // answers (false, true).
    virtual std::pair<bool, bool> ioSupportedFeatures() = 0;

    // One reservation attempt; `retry` accepts that the printer already shows
    // the id. Answers the id or a negative code.
    virtual int ioInternalReservePrinter(unsigned short sessionId, bool force, bool retry) = 0;

    // Keeps the printer to this channel for an exchange of several transfers
    // (a command and its reply, a request header and its data) until the
    // returned hold goes. Nothing to hold by default: only a transport whose
    // channels to one printer share one pair of endpoints (USB) holds it.
    virtual std::shared_ptr<void> holdExchange();

protected:
    std::string _uri;
    int _sessionTimeout = kDefaultSessionTimeoutSeconds;
    bool _forceClearPrinterUsbBuffer = false;
    bool _sessionManagementOn = true;
    bool _serviceQueueJobsOwned = false;
};

} // namespace nuvara
