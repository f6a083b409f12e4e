#include "NuvCom.h"

#include "StatusFlagNames.h"

#include <nuvara/c/file.h>
#include <nuvara/com/NuvFirmware.h>
#include <nuvara/com/cups/CupsLib.h>
#include <nuvara/utils/FileUtils.h>

#include <nuvcore/Clock.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

bool isUri(const std::string& name)
{
    for (const char* scheme : {"usb://", "socket://", "secure://", "http://", "https://"}) {
        if (name.rfind(scheme, 0) == 0) {
            return true;
        }
    }
    return false;
}

// "(nuvara_xxx() => -7 / NUVARA_RC_ETIMEOUT)" as the error lines print it.
void communicationError(const char* function, int rc)
{
    std::fprintf(stderr, "Error: Communication error (%s() => %d / %s).\n", function, rc,
                 nuvara_get_error_name(rc));
}

// True, after a message that names the file, when a firmware or print file
// could not be read (missing, a folder, no right to read it) or holds nothing.
bool fileProblem(const char* kind, const char* kindCapital, const std::string& path, bool read,
                 std::size_t size)
{
    if (!read) {
        std::fprintf(stderr, "Error: Can't open %s file (%s).\n", kind, path.c_str());
        return true;
    }
    if (size == 0) {
        std::fprintf(stderr, "Error: %s file is empty (%s).\n", kindCapital, path.c_str());
        return true;
    }
    return false;
}

// Closes the context on every path out of an action.
class OpenContext
{
public:
    OpenContext() = default;
    ~OpenContext() { nuvara_close(_context); }
    OpenContext(const OpenContext&) = delete;
    OpenContext& operator=(const OpenContext&) = delete;

    void** out() { return &_context; }
    nuvara_ctx* get() const { return _context; }

private:
    void* _context = nullptr;
};

} // namespace

int NuvCom::exec()
{
    const std::map<int, int (NuvCom::*)()> actions = {
        {FIRMWARE_UPDATE, &NuvCom::firmwareUpdate},
        {FIRMWARE_SLAVE_UPDATE, &NuvCom::firmwareSlaveUpdate},
        {SEND_FILE, &NuvCom::sendFile},
        {READ_STATUS, &NuvCom::readStatus},
        {READ_STATUS_PRETTY, &NuvCom::readStatus},
        {SEND_NUL, &NuvCom::sendNul},
        {SEND_COMMAND, &NuvCom::sendCommand},
    };
    const auto action = actions.find(_action);
    if (action == actions.end()) {
        return kUsage;
    }
    return (this->*action->second)();
}

int NuvCom::firmwareUpdate()
{
    if (!_outputFile.empty()) {
        // The download sequence goes to a file: no printer is involved.
        const nuvara::NuvFirmware firmware(_actionArgument);
        const std::vector<unsigned char>& command = firmware.dfCommand();
        if (command.empty()) {
            std::fprintf(stderr, "Error: Output file generation failed.\n");
            return kUsage;
        }
        if (nuvara_file_write(_outputFile.c_str(), reinterpret_cast<const char*>(command.data()),
                              command.size()) < 0) {
            std::fprintf(stderr, "Error: Can't write to file %s.\n", _outputFile.c_str());
            return kUsage;
        }
        return kOk;
    }

    // File problems come before the printer: nothing is sent for them.
    std::vector<char> data;
    const bool read = nuvara::FileUtils::readFile(_actionArgument, &data);
    if (fileProblem("firmware", "Firmware", _actionArgument, read, data.size())) {
        return kUsage;
    }
    OpenContext context;
    if (const int rc = _open(context.out(), true); rc != 0) {
        return rc;
    }
    const int rc = nuvara_firmware_update(context.get(), _actionArgument.c_str());
    if (rc < 0) {
        communicationError("nuvara_firmware_update", rc);
        return kPrinterFailed;
    }
    return kOk;
}

int NuvCom::firmwareSlaveUpdate()
{
    const char slave = _actionArgument[0];
    const std::string file = _actionArgument.substr(1);
    std::vector<char> data;
    const bool read = nuvara::FileUtils::readFile(file, &data);
    if (fileProblem("firmware", "Firmware", file, read, data.size())) {
        return kUsage;
    }
    // "Dfs;<size>;<slave>;" then the file's bytes, sent as one command.
    std::string command = "Dfs;" + std::to_string(data.size()) + ";" + slave + ";";
    command.append(data.begin(), data.end());

    OpenContext context;
    if (const int rc = _open(context.out(), true); rc != 0) {
        return rc;
    }
    char reply[8] = {};
    const int rc =
        nuvara_commandt(context.get(), command.data(), command.size(), reply, sizeof reply, _timeout);
    if (rc <= 0) {
        communicationError("nuvara_commandt", rc);
        return kPrinterFailed;
    }
    return kOk;
}

int NuvCom::sendFile()
{
    char* bytes = nullptr;
    std::size_t size = 0;
    const bool read = nuvara_file_read(_actionArgument.c_str(), &bytes, &size) == 0;
    const std::unique_ptr<char, void (*)(char*)> data(bytes, &nuvara_file_free);
    if (fileProblem("print", "Print", _actionArgument, read, size)) {
        return kUsage;
    }
    OpenContext context;
    if (const int rc = _open(context.out(), true); rc != 0) {
        return rc;
    }
    const int rc = nuvara_writet(context.get(), data.get(), size, _timeout);
    if (rc <= 0) {
        communicationError("nuvara_writet", rc);
        return kPrinterFailed;
    }
    return kOk;
}

int NuvCom::readStatus()
{
    OpenContext context;
    if (const int rc = _open(context.out(), false); rc != 0) {
        return rc;
    }
    nuvara_status_s status{};
    const int rc = _statusByRequest ? nuvara_status_send_request(context.get(), &status)
                                    : nuvara_status(context.get(), &status);
    if (rc != 0) {
        std::fprintf(stderr, "Error: Communication error (nuvara_status() => %s).\n",
                     nuvara_get_error_name(rc));
        if (rc == NUVARA_RC_PRINTER_NOSTATUS) {
            std::fprintf(stderr, "Reading the status from this printer is not available.\n"
                                 "To obtain status information, you may use the `-rpst` option.\n");
        }
        return kPrinterFailed;
    }
    if (_action == READ_STATUS) {
        _showStatusBuffer(&status);
    } else {
        _showStatusPretty(&status);
    }
    return kOk;
}

int NuvCom::sendNul()
{
    OpenContext context;
    if (const int rc = _open(context.out(), true); rc != 0) {
        return rc;
    }
    const char nul = '\0';
    const int rc = nuvara_write(context.get(), &nul, 1);
    if (rc < 0) {
        communicationError("nuvara_write", rc);
        return kPrinterFailed;
    }
    return kOk;
}

int NuvCom::sendCommand()
{
    OpenContext context;
    if (const int rc = _open(context.out(), true); rc != 0) {
        return rc;
    }
    char reply[1024] = {};
    const int rc = nuvara_commandt(context.get(), _actionArgument.data(), _actionArgument.size(), reply,
                                   sizeof reply, _timeout);
    if (rc > 0) {
        std::fwrite(reply, 1, static_cast<std::size_t>(rc), stdout);
        std::fputc('\n', stdout);
        return kOk;
    }
    if (rc == NUVARA_RC_ETIMEOUT) {
        std::fprintf(stderr, "Error: Timeout error.\n");
    } else {
        communicationError("nuvara_commandt", rc);
    }
    return kPrinterFailed;
}

int NuvCom::_open(void** context, bool waitForSpooler)
{
    *context = nullptr;
    if (!_ensurePrinterName()) {
        std::fprintf(stderr, "Error: No printer selected.\n");
        return kUsage;
    }
    const bool uri = isUri(_printerName);
    if (!_host.empty()) {
        // A network printer by address: neither the name nor its queue counts.
        const std::string address = "socket://" + _host + "?type=nuvara";
        *context = nuvara_open_with_mode(address.c_str(), NUVARA_OPEN_MODE_DIRECT);
    } else {
        const bool queue = !uri && nuvara::CupsLib::get().isAvailable();
        if (queue && waitForSpooler) {
            const long jobs = _waitSpoolerEmpty(1000, 250);
            if (jobs < 0) {
                return _queueUnavailable();
            }
            if (jobs > 0) {
                std::fprintf(stderr, "Error: Printer is busy (running jobs).\n");
                return kSpoolerBusy;
            }
        }
        *context = nuvara_open_with_mode(_printerName.c_str(), NUVARA_OPEN_MODE_DIRECT);
        // A name that did not open: a queue that does not exist, or no CUPS
        // to ask, is not a printer that failed.
        if (*context == nullptr && queue && !waitForSpooler && _activeJobs() < 0) {
            return _queueUnavailable();
        }
    }
    if (*context == nullptr) {
        std::fprintf(stderr, "Error: Communication error (nuvara_open() failed).\n");
        return kPrinterFailed;
    }
    nuvara_set_session_management(*context, _sessionManagement);
    return kOk;
}

bool NuvCom::_ensurePrinterName()
{
    if (!_printerName.empty() || !_host.empty()) {
        return true;
    }
    nuvara_device_s* devices = nullptr;
    const int count = nuvara_get_devices(&devices, 0);
    if (count > 0 && devices != nullptr) {
        _printerName = devices[0].name;
        for (int i = 0; i < count; ++i) {
            if (devices[i].isOnline && devices[i].link == NUVARA_LINK_USB) {
                _printerName = devices[i].name;
                break;
            }
        }
        std::fprintf(stderr, "Selected printer is \"%s\".\n", _printerName.c_str());
    }
    nuvara_free_devices(devices);
    return !_printerName.empty();
}

int NuvCom::_activeJobs() const
{
    const nuvara::CupsLib& cups = nuvara::CupsLib::get();
    if (cups.cupsGetJobs2 == nullptr || cups.cupsFreeJobs == nullptr) {
        return 0;
    }
    cups_job_t* list = nullptr;
    const int jobs =
        cups.cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, _printerName.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
    if (list != nullptr) {
        cups.cupsFreeJobs(jobs > 0 ? jobs : 0, list);
    }
    return jobs;
}

int NuvCom::_queueUnavailable() const
{
    const nuvara::CupsLib& cups = nuvara::CupsLib::get();
    if (cups.cupsLastError != nullptr && cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        std::fprintf(stderr, "Error: No such printer (%s).\n", _printerName.c_str());
    } else {
        std::fprintf(stderr, "Error: CUPS is not reachable.\n");
    }
    return kUsage;
}

long NuvCom::_waitSpoolerEmpty(long timeoutMs, long intervalMs)
{
    const nuvara::CupsLib& cups = nuvara::CupsLib::get();
    if (!cups.isAvailable() || cups.cupsGetJobs2 == nullptr || cups.cupsFreeJobs == nullptr) {
        return 0;
    }
    if (timeoutMs < 1) {
        return -1;
    }
    // Only an answer of exactly 0 jobs ends the wait, and a poll that finds
    // none still pauses. A request that fails ends it at once with -1: the
    // queue does not exist or the scheduler did not answer, which waiting
    // does not change (cupsLastError tells which).
    long elapsed = 0;
    int jobs = 0;
    do {
        jobs = _activeJobs();
        if (jobs < 0) {
            return -1;
        }
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(intervalMs));
        if (jobs == 0) {
            return 0;
        }
        elapsed += intervalMs;
    } while (elapsed < timeoutMs);
    return jobs;
}

void NuvCom::_showStatusBuffer(nuvara_status_s* status)
{
    char digits[128];
    int length =
        std::snprintf(digits, sizeof digits, "000010%08X%08X%08X%08X02%04X", status->cfg, status->inf,
                      status->war, status->err, static_cast<unsigned>(status->sid & 0xFFFFu));
    for (const std::uint32_t word : {status->ex1, status->ex2, status->ex3, status->ex4}) {
        length +=
            std::snprintf(digits + length, sizeof digits - static_cast<std::size_t>(length), "04%08X", word);
    }
    // Pairs of digits, one blank between two pairs.
    std::string pairs;
    for (int i = 0; i < length; i += 2) {
        if (i > 0) {
            pairs += ' ';
        }
        pairs.append(digits + i, 2);
    }
    std::printf("%s\n", pairs.c_str());
}

void NuvCom::_showStatusPretty(nuvara_status_s* status)
{
    char text[128] = {};
    nuvara_status_to_string(status, text, sizeof text);
    std::printf("Flags: %s\n", text);
    std::printf("Active flags:\n");
    for (int flag = 0; flag < nuvcom::kStatusFlagCount; ++flag) {
        if (nuvara_status_is_on(status, static_cast<nuvara_flag_e>(flag))) {
            std::printf("  %s\n", nuvcom::statusFlagName(flag));
        }
    }
}
