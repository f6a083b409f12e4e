#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>
#include <cups/raster.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace driver::bundle {
class Bundle;
}

enum LogType
{
    LOG_DEBUG_T = 0,
    LOG_INFO_T = 1,
    LOG_WARNING_T = 2,
    LOG_ERROR_T = 3,
    LOG_PAGE_T = 4
};
enum LogTag
{
    TAG_MONITOR = 0,
    TAG_RASTER = 1
};

// Reads the switch of `tag` from "/etc/printers/driver.conf" (under NUVARA_ROOT).
// No file, an unknown key or a value that is not all digits: false.
bool getLogConfig(LogTag tag);
// The same rule on the file's text.
bool parseLogConfig(std::string_view text, LogTag tag);

// The filter's own log: lines go to standard error with the prefixes CUPS
// reads there, only when driver.conf switches the tag on.
class NuvLog
{
public:
    static void init(std::string path, LogTag tag);
    static void print(LogType type, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A failed job: writes "ERROR: ", `context` (when given) and the text of
    // the process's first error line to standard error, whatever the log
    // switch, so that CUPS shows why the job failed, and returns once the
    // scheduler has read it. Once per process; nothing when no error line
    // was printed.
    static void reportFailure(const char* context = nullptr);
    static void printOptions(cups_option_t* options, int count);
    static void printPPDFile(const ppd_file_t* ppd);
    static void printPageHeader(const cups_page_header2_t* header);
    // Appends the bundle to "/var/spool/cups/tmp/lmBundle.bdl" when that file exists.
    static void saveBundleFile(driver::bundle::Bundle* bundle);

    static const std::map<int, std::string> logTypeMap;
    static const std::map<int, std::string> logTagMap;

    static LogTag tag;
    static std::string path;
    static bool use_stdout;
    static bool log_enabled;
    static std::mutex mutex;
    // The text of the first error line (kept log on or off), and whether it was reported.
    static std::string failureReason;
    static bool failureReported;
};
