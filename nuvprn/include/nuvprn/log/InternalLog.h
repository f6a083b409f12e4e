#pragma once

#include <nuvprn/log/LogType.h>

#include <cstddef>

namespace nuvprn::log {

// The print-data processor's own diagnostics: wide-character lines on the
// standard error stream, each "<level prefix>[NUVPRN] <text>\r\n". Off until
// enable() runs, or until the first printed line finds a positive "KVDDRVK"
// in "/etc/printers/driver.conf" (read once per process). The state is
// process-wide and guarded, so jobs on several threads may print at once;
// each line is formatted in the caller's own buffer and written in one piece.
class InternalLog
{
public:
    static constexpr const char* DEBUG_PCS_KEY_NAME = "KVDDRVK";
    static constexpr const char* DEBUG_REG_KEY = "/etc/printers/driver.conf";
    static constexpr const char* logOutputDir = "/etc/printers/logs/";
    static constexpr char systemPathSeparator = '/';
    // Wide characters of one formatted line; a longer line is cut, and still
    // ends with "\r\n".
    static constexpr std::size_t kLineBufferSize = 2024;
    // A driver configuration file larger than this is not read (key value 0).
    static constexpr long kMaxConfigFileSize = 64 * 1024;

    // Switch the log on or off for good: the configuration file is no longer
    // consulted.
    static void enable();
    static void disable();
    // Recorded only: lines go to the standard error stream in every case.
    static void console(bool console);
    // The minimum level printed (DEBUG at start).
    static void setLogLevel(LogType level);
    // Prints one line when `level` is known and at least the minimum level and
    // the log is on; `format` is a wide printf format. Never fails.
    static void print(LogType level, const wchar_t* format, ...);
    // The last positive decimal value given to `key` by the leading lines of
    // the driver configuration file that name it, or 0 (no file, a file over
    // kMaxConfigFileSize, another key first, a value that is not a number).
    static int getDebugValue(const char* key);
    // The level's 9-character line prefix ("DEBUG:   "), or null for an
    // unknown level.
    static const wchar_t* prefix(LogType level);
};

// The form in which the processor's lines show an address ("%lx").
inline unsigned long logPtr(const void* pointer)
{
    return reinterpret_cast<unsigned long>(pointer);
}

} // namespace nuvprn::log
