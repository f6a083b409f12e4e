#pragma once

#include <nuvara/c/nuvara.h>

#include <string>

// nuvcom: one printer, one action per run (status, a command, a print file,
// a NUL byte, a firmware or slave-module update). Printers are always opened
// in the direct mode, never through the service. Every action answers the
// program's exit code; messages go to standard error, results to standard
// output.
class NuvCom
{
public:
    // Exit codes.
    static constexpr int kOk = 0;
    static constexpr int kPrinterFailed = 3; // not opened, or an operation on it failed
    static constexpr int kUsage = 5;         // usage shown, no printer (none selected, no such queue,
                                             // CUPS not reachable), or a file problem
    static constexpr int kSpoolerBusy = 8;   // the printer's CUPS queue still had active jobs

    static constexpr int kDefaultTimeoutMs = 30000;

    // Action numbers.
    enum Action
    {
        NONE = 0,
        FIRMWARE_UPDATE = 1,
        FIRMWARE_SLAVE_UPDATE = 2,
        SEND_FILE = 3,
        READ_STATUS = 4,
        READ_STATUS_PRETTY = 5,
        SEND_NUL = 6,
        SEND_COMMAND = 7,
    };

    void setPrinterName(const std::string& name) { _printerName = name; }
    void setHost(const std::string& host) { _host = host; }
    void setTimeout(int timeoutMs) { _timeout = timeoutMs; }
    void setOutputFile(const std::string& path) { _outputFile = path; }
    void setSessionManagement(bool on) { _sessionManagement = on; }
    void setStatusByRequest(bool on) { _statusByRequest = on; }
    // Every action shares the one argument: the last one given wins.
    void setAction(int action) { _action = action; }
    void setActionArgument(const std::string& argument) { _actionArgument = argument; }
    int action() const { return _action; }

    // Runs the chosen action; kUsage when none is chosen.
    int exec();

    int firmwareUpdate();
    int firmwareSlaveUpdate();
    int sendFile();
    int readStatus();
    int sendNul();
    int sendCommand();

private:
    // 0 with *context open, or the exit code (3, 5 or 8) with *context null.
    int _open(void** context, bool waitForSpooler);
    // Picks a detected printer (an online USB one first) when neither a name
    // nor a host was given; false when there is still no printer name.
    bool _ensurePrinterName();
    // Active jobs left in the printer's CUPS queue after waiting up to
    // timeoutMs: 0 when empty or without CUPS, -1 for a timeout below 1 or
    // as soon as a request fails (no such queue, no scheduler).
    long _waitSpoolerEmpty(long timeoutMs, long intervalMs);
    // One request for the active jobs of the printer's queue: their count,
    // or -1 when it failed (cupsLastError says why). Needs the CUPS library.
    int _activeJobs() const;
    // "No such printer" or "CUPS is not reachable" after a failed request,
    // by cupsLastError; kUsage.
    int _queueUnavailable() const;
    void _showStatusBuffer(nuvara_status_s* status);
    void _showStatusPretty(nuvara_status_s* status);

    std::string _printerName;
    std::string _host;
    int _timeout = kDefaultTimeoutMs;
    std::string _outputFile;
    bool _sessionManagement = false;
    bool _statusByRequest = false;
    std::string _actionArgument;
    int _action = NONE;
};
