/*
 * Turns a text of "key = value" lines into a PrinterProfile. A profile is found by name or path,
 * read whole and handed to parse(), which walks the lines in order and passes each pair to
 * apply(). That function writes into the profile or its PrinterState through small converters that
 * throw LineError on a bad value, and parse() turns this into a ProfileError with source and line.
 * Later lines act on what earlier ones left, so the order of lines matters. The first bad line
 * ends the parse, and no partly filled profile gets out.
 */
#include "nuvemu/PrinterProfile.h"

#include "nuvemu/ProfileError.h"
#include "nuvemu/StatusFlags.h"

#include "TextUtil.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#ifndef NUVEMU_PROFILE_DIR
#define NUVEMU_PROFILE_DIR ""
#endif

namespace nuvemu {

namespace {

constexpr std::uint64_t kMaxWord = 0xFFFFFFFFu;
constexpr std::uint64_t kMaxInt = std::numeric_limits<int>::max();

// Thrown by the key handlers; parse() adds the source and the line.
struct LineError
{
    // The struct is no std::exception, so a handler for that type misses it; code that calls the
    // converters from elsewhere than parse() has to catch LineError by name.
    std::string message;
};

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::uint32_t word(std::string_view key, std::string_view value)
{
    const auto n = text::number(value, kMaxWord);
    if (!n) {
        throw LineError{quoted(key) + " needs a 32-bit number (0x hexadecimal or decimal), got " +
                        quoted(value)};
    }
    return static_cast<std::uint32_t>(*n);
}

// Callers keep max at or below kMaxInt, otherwise the cast to int at the end could change the
// value.
int integer(std::string_view key, std::string_view value, std::uint64_t max)
{
    const auto n = text::decimal(value, max);
    if (!n) {
        throw LineError{quoted(key) + " needs a decimal number from 0 to " + std::to_string(max) + ", got " +
                        quoted(value)};
    }
    return static_cast<int>(*n);
}

// The words are compared exactly, so "True" or "ON" is an error and does not quietly count as
// false.
bool boolean(std::string_view key, std::string_view value)
{
    if (value == "true" || value == "1" || value == "yes" || value == "on") {
        return true;
    }
    if (value == "false" || value == "0" || value == "no" || value == "off") {
        return false;
    }
    throw LineError{quoted(key) + " needs true or false, got " + quoted(value)};
}

// The command is empty for the bare "fault" key and filled for "fault.<command>". The reason given
// by Fault::parse() becomes the error message.
FaultRule faultRule(std::string_view value, std::string command)
{
    std::string error;
    const auto fault = Fault::parse(value, &error);
    if (!fault) {
        throw LineError{error};
    }
    return FaultRule{*fault, std::move(command), -1};
}

// The options the service asks a printer for, and the configuration flag
// from which the device library reads each.
struct Option
{
    const char* name;
    const char* flag;
};
// A new row also needs its name in the error text of setOptions(), which lists them by hand. The
// flag must be one that StatusFlags::find() knows, because its result is used there without a
// check.
constexpr Option kOptions[] = {
    {"OptionLCD", "CFG_LCD"},
    {"OptionMag", "CFG_MAGNETIC"},
    {"OptionFlip", "CFG_FLIP"},
    {"OptionLaminator1", "CFG_LAMINATOR"},
};

// "options = <names>": the printer has exactly the named ones of kOptions.
void setOptions(StatusWords& words, std::string_view value)
{
    // All names are checked before a flag is touched, so an unknown name leaves the words as they
    // were. With "options = OptionMag", CFG_MAGNETIC goes on and the other three flags go off; a
    // name given twice makes no difference.
    const std::vector<std::string_view> names = text::words(value);
    for (const std::string_view name : names) {
        if (std::none_of(std::begin(kOptions), std::end(kOptions),
                         [&](const Option& o) { return name == o.name; })) {
            throw LineError{"\"options\" knows OptionLCD, OptionMag, OptionFlip and OptionLaminator1, got " +
                            quoted(name)};
        }
    }
    for (const Option& o : kOptions) {
        const bool on = std::find(names.begin(), names.end(), std::string_view(o.name)) != names.end();
        StatusFlags::find(o.flag)->set(words, on);
    }
}

// Plain keys overwrite, so the last of two equal lines wins, while "reply.", "condition" and the
// fault keys append and keep their lines in order. Texts are copied into the profile because the
// views belong to the caller's content.
void apply(PrinterProfile& profile, std::string_view key, std::string_view value)
{
    PrinterState& s = profile.state;
    constexpr std::string_view kReply = "reply.";
    constexpr std::string_view kFault = "fault.";

    if (key == "name") {
        profile.name = std::string(value);
    } else if (key == "type_name") {
        s.typeName = std::string(value);
    } else if (key == "type_id") {
        s.typeId = integer(key, value, kMaxInt);
    } else if (key == "oem_code") {
        s.oemCode = integer(key, value, kMaxInt);
    } else if (key == "firmware_version") {
        s.firmwareVersion = std::string(value);
    } else if (key == "serial_number") {
        s.serialNumber = std::string(value);
    } else if (key == "print_head_kit") {
        s.printHeadKit = std::string(value);
    } else if (key == "zone") {
        s.zone = std::string(value);
    } else if (key == "cfg") {
        // Replaces the whole word. Flags that an earlier "options" or "raise" line set in it are
        // lost, so those lines belong after the ones for whole words.
        s.status.cfg = word(key, value);
    } else if (key == "inf") {
        s.status.inf = word(key, value);
    } else if (key == "war") {
        s.status.war = word(key, value);
    } else if (key == "err") {
        s.status.err = word(key, value);
    } else if (key.size() == 3 && key.substr(0, 2) == "ex" && key[2] >= '1' && key[2] <= '4') {
        // The digit is tested before it serves as an index: "ex3" writes ex[2], while "ex5" falls
        // through to the unknown key error.
        s.status.ex[static_cast<std::size_t>(key[2] - '1')] = word(key, value);
    } else if (key == "extensions") {
        s.status.extensionCount = integer(key, value, 4);
    } else if (key == "session") {
        // The limit of 65535 keeps the narrowing to 16 bits from changing the number.
        s.session =
            static_cast<std::uint16_t>(integer(key, value, std::numeric_limits<std::uint16_t>::max()));
    } else if (key == "session_timeout") {
        s.sessionTimeoutSeconds = integer(key, value, kMaxInt);
    } else if (key == "error_management") {
        const int mode = integer(key, value, kMaxInt);
        if (mode != 0 && mode != 2 && mode != 38) {
            throw LineError{"\"error_management\" must be 0, 2 or 38, got " + quoted(value)};
        }
        s.errorManagement = mode;
    } else if (key == "status_enabled") {
        s.statusEnabled = boolean(key, value);
    } else if (key == "family") {
        if (value != PrinterProfile::kTextFamily && value != PrinterProfile::kMontaroFamily) {
            throw LineError{"\"family\" must be text or montaro, got " + quoted(value)};
        }
        profile.family = std::string(value);
    } else if (key.substr(0, kReply.size()) == kReply) {
        const std::string_view command = key.substr(kReply.size());
        if (command.empty()) {
            throw LineError{"\"reply.\" needs a command after the dot"};
        }
        profile.replies.emplace_back(std::string(command), std::string(value));
    } else if (key == "feeder_cards") {
        s.job.feederCards = integer(key, value, kMaxInt);
    } else if (key == "hopper_cards") {
        s.job.hopperCards = integer(key, value, kMaxInt);
    } else if (key == "ribbon_low_at") {
        s.job.ribbonLowAt = integer(key, value, kMaxInt);
    } else if (key == "ribbon_count") {
        text::setCounter(s.ribbonInfo, "count", integer(key, value, kMaxInt));
    } else if (key == "condition") {
        std::string error;
        const auto condition = Condition::parse(value, &error);
        if (!condition) {
            throw LineError{error};
        }
        s.job.conditions.push_back(*condition);
    } else if (key == "options") {
        setOptions(s.status, value);
    } else if (key == "raise") {
        const auto flag = StatusFlags::find(value);
        if (!flag) {
            throw LineError{"\"raise\" needs a status flag name, got " + quoted(value)};
        }
        // The value is looked up as one name, so raising several flags takes several lines.
        flag->set(s.status, true);
    } else if (key == "fault") {
        profile.faults.push_back(faultRule(value, {}));
    } else if (key.substr(0, kFault.size()) == kFault) {
        const std::string_view command = key.substr(kFault.size());
        if (command.empty()) {
            throw LineError{"\"fault.\" needs a command after the dot"};
        }
        profile.faults.push_back(faultRule(value, std::string(command)));
    } else {
        throw LineError{"unknown key " + quoted(key)};
    }
}

} // namespace

// Blank lines and lines that start with "#" set nothing but still count, so the number in an error
// matches the file.
PrinterProfile PrinterProfile::parse(std::string_view content, const std::string& source)
{
    PrinterProfile profile;
    int number = 0;
    std::size_t start = 0;
    // The test is <= so that the end of the content closes a last line without a newline. For "a"
    // the first pass has start 0 and end 1, and the next start, 2, stops the loop; empty content
    // makes one pass over an empty line.
    while (start <= content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) {
            end = content.size();
        }
        const std::string_view line = text::trim(content.substr(start, end - start));
        ++number;
        start = end + 1;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The first "=" divides the line, so a value may hold more of them: "name = a=b" gives the
        // key "name" and the value "a=b". A "#" further along the line is part of the value.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            throw ProfileError(source, number, "expected \"key = value\", got " + quoted(line));
        }
        const std::string_view key = text::trim(line.substr(0, eq));
        const std::string_view value = text::trim(line.substr(eq + 1));
        if (key.empty()) {
            throw ProfileError(source, number, "missing key before \"=\"");
        }
        try {
            apply(profile, key, value);
        } catch (const LineError& e) {
            throw ProfileError(source, number, e.message);
        }
    }
    return profile;
}

PrinterProfile PrinterProfile::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ProfileError(path, 0, std::string("cannot read the profile: ") + std::strerror(errno));
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        throw ProfileError(path, 0, "cannot read the profile");
    }
    return parse(content.str(), path);
}

PrinterProfile PrinterProfile::loadNamed(const std::string& name)
{
    return load(pathOf(name));
}

std::string PrinterProfile::profileDir()
{
    // Read at each call, so a changed environment counts for the next profile loaded by name. A
    // variable that is set but empty is treated as unset.
    const char* env = std::getenv("NUVEMU_PROFILE_DIR");
    if (env && *env) {
        return env;
    }
    return NUVEMU_PROFILE_DIR;
}

// With the directory "/tmp/p" the name "a" becomes "/tmp/p/a.conf".
std::string PrinterProfile::pathOf(const std::string& name)
{
    return profileDir() + "/" + name + ".conf";
}

} // namespace nuvemu
