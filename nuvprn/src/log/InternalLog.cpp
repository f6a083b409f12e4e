/*
 * Writes formatted log lines to stderr, filtered by level and by an on/off switch. The switch is
 * set by enable() or disable(), or else read from a configuration file by the first print() that
 * passes the level filter. All settings sit in one shared state behind a mutex, which print()
 * holds while deciding but not while formatting and writing.
 */
#include <nuvprn/log/InternalLog.h>

#include <nuvcore/StringUtils.h>
#include <nuvcore/SystemPaths.h>

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <mutex>
#include <string>

namespace nuvprn::log {

namespace {

struct LogState
{
    std::mutex mutex;
    bool enabled = false;
    bool firstCall = true;
    bool console = false;
    LogType level = DEBUG;
};

LogState& state()
{
    // Built on first use, so logging also works from constructors of static objects.
    static LogState shared;
    return shared;
}

// Indexed by LogType, so the order must follow its values.
constexpr const wchar_t* kPrefixes[] = {L"TRACE:   ", L"DEBUG:   ", L"INFO:    ", L"WARNING: ", L"ERROR:   "};

// The whole file, or an empty text when it cannot be read or is too large.
std::string readConfigFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    std::string text;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        // Also rejects the -1 that ftell returns on failure.
        if (length > 0 && length <= InternalLog::kMaxConfigFileSize && std::fseek(file, 0, SEEK_SET) == 0) {
            text.resize(static_cast<std::size_t>(length));
            // Shrinks the text to the bytes really read.
            text.resize(std::fread(text.data(), 1, text.size(), file));
        }
    }
    std::fclose(file);
    return text;
}

// True when `text` holds decimal digits only; `value` gets them, or 0
// when they do not fit a signed 32-bit number.
bool readDecimal(const std::string& text, int& value)
{
    long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        // Stops growing once past INT_MAX, so a long digit string cannot overflow, yet its
        // remaining characters are still checked. "99999999999" gives true and 0, as does an empty
        // text.
        if (number <= INT_MAX) {
            number = number * 10 + (c - '0');
        }
    }
    value = number <= INT_MAX ? static_cast<int>(number) : 0;
    return true;
}

} // namespace

void InternalLog::enable()
{
    std::lock_guard lock(state().mutex);
    state().enabled = true;
    // Keeps a later print() from replacing this choice with the configured one.
    state().firstCall = false;
}

void InternalLog::disable()
{
    std::lock_guard lock(state().mutex);
    state().enabled = false;
    state().firstCall = false;
}

void InternalLog::console(bool console)
{
    std::lock_guard lock(state().mutex);
    state().console = console;
}

void InternalLog::setLogLevel(LogType level)
{
    std::lock_guard lock(state().mutex);
    state().level = level;
}

const wchar_t* InternalLog::prefix(LogType level)
{
    if (level < TRACE || level > ERROR) {
        return nullptr;
    }
    return kPrefixes[level];
}

void InternalLog::print(LogType level, const wchar_t* format, ...)
{
    const wchar_t* levelPrefix = prefix(level);
    {
        std::lock_guard lock(state().mutex);
        // Tested before the first-call step, so a filtered message does not trigger reading the
        // file.
        if (levelPrefix == nullptr || level < state().level) {
            return;
        }
        if (state().firstCall) {
            // Runs with the mutex held, which is not recursive: nothing called from here may log.
            state().enabled = getDebugValue(DEBUG_PCS_KEY_NAME) != 0;
            state().firstCall = false;
        }
        if (format == nullptr || !state().enabled) {
            return;
        }
    }
    std::wstring lineFormat = levelPrefix;
    lineFormat += L"[NUVPRN] ";
    lineFormat += format;
    lineFormat += L"\r\n";

    wchar_t line[kLineBufferSize];
    line[0] = L'\0';
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vswprintf(line, kLineBufferSize, lineFormat.c_str(), arguments);
    va_end(arguments);
    line[kLineBufferSize - 1] = L'\0';
    // vswprintf reports a line that does not fit as a negative value, not as the needed length.
    if (written < 0) {
        // Cut (or not encodable): keep what was formatted and end the line.
        std::size_t end = std::wcslen(line);
        // Leaves room for CR, LF and the terminator.
        if (end > kLineBufferSize - 3) {
            end = kLineBufferSize - 3;
        }
        line[end] = L'\r';
        line[end + 1] = L'\n';
        line[end + 2] = L'\0';
    }
    const std::string text = nuvcore::StringUtils::toString(line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// Takes the last positive value given for the key; 0 means none. Blanks are dropped first, so "K =
// 1" reads as "K=1". For key K, the lines K=1, K=0, K=3 give 3, as zero leaves the earlier result
// alone.
int InternalLog::getDebugValue(const char* key)
{
    if (key == nullptr) {
        return 0;
    }
    const std::string text = readConfigFile(nuvcore::SystemPaths::resolve(DEBUG_REG_KEY));
    int result = 0;
    for (const std::string& rawLine : nuvcore::StringUtils::split(text, '\n')) {
        std::string line;
        for (char c : rawLine) {
            if (!std::isspace(static_cast<unsigned char>(c))) {
                line += c;
            }
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=');
        // A line without '=' or with another key ends the reading; what was found before it still
        // counts.
        if (equals == std::string::npos || line.compare(0, equals, key) != 0) {
            break;
        }
        int value = 0;
        if (!readDecimal(line.substr(equals + 1), value)) {
            break;
        }
        if (value > 0) {
            result = value;
        }
    }
    return result;
}

} // namespace nuvprn::log
