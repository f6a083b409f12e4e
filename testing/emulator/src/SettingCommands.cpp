/*
 * Fills a CommandTable with handlers that read and change the printer's settings. A handler gets
 * the whole command text and the PrinterState; readers answer from the state, while most writers
 * split the command at ";", check the number of fields and the value, and only then store it. A
 * refused command therefore leaves the state as it was. Small factories build the common handlers
 * from a pointer to a member, so a read and its matching write share one field and a value reads
 * back as it was stored.
 */
#include "nuvemu/SettingCommands.h"

#include "nuvemu/CommandTable.h"
#include "nuvemu/StatusFlags.h"

#include "TextUtil.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvemu {

namespace {

constexpr std::uint64_t kMaxLevel = 20;
constexpr std::uint64_t kMaxSpeed = 10;
constexpr std::uint64_t kMaxRibbonCode = 9999;
// Bounds the index into trackFormats in readTrackFormat(), so it must not exceed the size of that
// array.
constexpr std::size_t kTrackCount = 3;
constexpr std::uint64_t kMaxCount = 999999;
constexpr std::uint64_t kMaxSeconds = 86400;
constexpr std::uint64_t kMaxCardType = 0xFFFFFFFFu;
constexpr std::uint64_t kMaxOffset = 9999;
// The connection state "Cwifi;RP2" reports once the printer joined its network.
constexpr int kWifiConnected = 4;
// The network name "Rwifi;WSI0" reads while none is set.
constexpr std::string_view kNoWifiNetwork = "NONE";

using Field = std::string SettingValues::*;

// ok() and bad() both return std::string, which gives the lambdas below one return type across
// their several return statements.
std::string ok()
{
    return CommandTable::kOk;
}

std::string bad()
{
    return CommandTable::kBadParameter;
}

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// The handler ignores the command text, so it does not check for extra fields. It holds only the
// member pointer and reads the state it is given at each call.
CommandHandler read(Field field)
{
    return [field](const std::string&, PrinterState& state) { return state.settings.*field; };
}

// "<command>;...;<value>" with exactly `fields` fields and a value from 1 to `max`.
CommandHandler writeLevel(Field field, std::size_t fields, std::uint64_t max)
{
    // The count includes the command's own fields: "Pl;a;=;12" has 4, and 12 lies within 1 to 20,
    // so "12" is stored. "Psk;11" has the right 2 fields but exceeds the limit of 10 and is
    // refused.
    return [field, fields, max](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        if (parts.size() != fields) {
            return bad();
        }
        const auto level = text::decimal(parts.back(), max);
        // A zero passes text::decimal(), which checks only the upper limit, so the lower one needs
        // its own test. The empty result must be ruled out first, before it is dereferenced.
        if (!level || *level < 1) {
            return bad();
        }
        // Stores the text as sent and not the parsed number. The copy is needed because the parts
        // are views into the command.
        state.settings.*field = std::string(parts.back());
        return ok();
    };
}

// "<command>;...;<value>" with exactly `fields` fields and one of the values.
CommandHandler writeChoice(Field field, std::size_t fields, std::vector<std::string> allowed)
{
    // The handler keeps its own copy of the list, so the caller's may go away. Matching is exact:
    // "Ppmode;1" is stored, "Ppmode;2" is refused.
    return [field, fields, allowed](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        if (parts.size() != fields ||
            std::find(allowed.begin(), allowed.end(), parts.back()) == allowed.end()) {
            return bad();
        }
        state.settings.*field = std::string(parts.back());
        return ok();
    };
}

// "<command>;...;<value>" with exactly `fields` fields and a decimal value
// up to `max`.
CommandHandler writeNumber(Field field, std::size_t fields, std::uint64_t max)
{
    return [field, fields, max](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        // The test asks whether a number was found, not what it is, so 0 is accepted here, unlike
        // in writeLevel().
        if (parts.size() != fields || !text::decimal(parts.back(), max)) {
            return bad();
        }
        state.settings.*field = std::string(parts.back());
        return ok();
    };
}

// As writeNumber, the value possibly negative.
CommandHandler writeOffset(Field field, std::size_t fields)
{
    return [field, fields](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        if (parts.size() != fields) {
            return bad();
        }
        // The sign is taken off this view only, and parts.back() keeps it for storing: "Px;=;-120"
        // checks 120 against 9999 and stores "-120".
        std::string_view value = parts.back();
        // The empty test comes first because front() on an empty view is undefined; "Px;=;" would
        // reach it.
        if (!value.empty() && value.front() == '-') {
            value.remove_prefix(1);
        }
        if (!text::decimal(value, kMaxOffset)) {
            return bad();
        }
        state.settings.*field = std::string(parts.back());
        return ok();
    };
}

// "<command>;<letter>": the letter picks the value the printer keeps.
CommandHandler writeMapped(Field field, std::vector<std::pair<std::string, std::string>> choices)
{
    // The stored value can differ from the letter sent: "Pce;D" stores "0", which "Rce" then
    // answers. Case matters, so "Popt;e" stores "E" while "Popt;E" is refused.
    return [field, choices](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        for (const auto& [letter, value] : choices) {
            if (parts.size() == 2 && parts[1] == letter) {
                state.settings.*field = value;
                return ok();
            }
        }
        return bad();
    };
}

// "<prefix><text>": everything after the prefix, separators included; empty
// only when `mayBeEmpty`.
CommandHandler writeText(Field field, std::string prefix, bool mayBeEmpty)
{
    // The command is not split, since the text may contain ";" itself: with the prefix "Pehn;",
    // "Pehn;ab;c" stores "ab;c". A command shorter than the prefix compares unequal and is
    // refused, so substr() below starts within the text.
    return [field, prefix, mayBeEmpty](const std::string& command, PrinterState& state) {
        if (command.compare(0, prefix.size(), prefix) != 0 ||
            (!mayBeEmpty && command.size() == prefix.size())) {
            return bad();
        }
        state.settings.*field = command.substr(prefix.size());
        return ok();
    };
}

// Dotted IPv4 address.
bool isAddress(std::string_view text)
{
    const std::vector<std::string_view> parts = text::split(text, '.');
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
               return part.size() <= 3 && text::decimal(part, 255).has_value();
           });
}

// "<command>;<address>" into a network field of the printer.
CommandHandler writeAddress(std::string PrinterState::*field)
{
    // Takes a member of PrinterState, not of SettingValues, so it cannot be used with a Field.
    return [field](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        if (parts.size() != 2 || !isAddress(parts[1])) {
            return bad();
        }
        state.*field = std::string(parts[1]);
        return ok();
    };
}

// "Pip;dhcp" or "Pip;<address>" (a static address).
std::string writeIp(const std::string& command, PrinterState& state)
{
    // This form is tested first because "dhcp" is no address and would be refused below. The
    // stored address stays as it was.
    if (command == "Pip;dhcp") {
        state.settings.dhcp = true;
        return ok();
    }
    // Builds the common address handler and runs it at once. The DHCP flag is cleared only after
    // it accepts the address, so a bad address changes neither value.
    const std::string answer = writeAddress(&PrinterState::ipAddress)(command, state);
    if (answer == CommandTable::kOk) {
        state.settings.dhcp = false;
    }
    return answer;
}

// "Rsdc": "ENABLE (E) : <seconds> s" while the printer goes to sleep on its
// own, "DISABLE (D)" otherwise.
std::string readSleep(const std::string&, PrinterState& state)
{
    // Any value other than "E" reads as disabled. After "Psdc;e;600" the answer is "ENABLE (E) :
    // 600 s".
    return state.autoShutdown == "E" ? "ENABLE (E) : " + state.autoShutdownSeconds + " s" : "DISABLE (D)";
}

// "Psdc;e;<seconds>".
std::string enableSleep(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> parts = text::split(command, ';');
    // The third field is touched only when there are three; a wrong count gives the same empty
    // result as a bad number, so one test below refuses both. Zero seconds is refused too.
    const auto seconds = parts.size() == 3 ? text::decimal(parts[2], kMaxSeconds) : std::nullopt;
    if (!seconds || *seconds == 0) {
        return bad();
    }
    state.autoShutdown = "E";
    state.autoShutdownSeconds = std::string(parts[2]);
    return ok();
}

// "Rcard;all": the card type table, its header first.
std::string readCardTable(const std::string&, PrinterState& state)
{
    std::string table = "TYPE     ID  SS1 SS2 ST  ACT";
    for (const std::string_view line : text::split(state.settings.cardProfiles, '\n')) {
        const std::vector<std::string_view> columns = text::words(line);
        // Blank lines and rows without exactly five columns are left out of the answer, without an
        // error.
        if (columns.size() != 5) {
            continue;
        }
        table += "\r\n";
        for (const std::string_view column : columns) {
            table += std::string(column) + " ";
        }
        // The sixth column, ACT, is worked out and not stored: it is 1 on the row whose ID equals
        // the current card type. The two are compared as text. With the card type "7", the row "A
        // 7 1 2 3" becomes "A 7 1 2 3 1".
        table += columns[1] == state.settings.cardType ? "1" : "0";
    }
    return table;
}

// "Rwifi;<key>": one of the settings that can be read back, or "all" of them.
std::string wifiSetting(const std::string& command, PrinterState& state)
{
    constexpr std::string_view prefix = "Rwifi;";
    // Refuses "Rwifi" and "Rwifi;", and keeps the substr() below from starting past the end.
    if (command.size() <= prefix.size()) {
        return bad();
    }
    const std::string_view key = std::string_view(command).substr(prefix.size());
    const SettingValues& s = state.settings;
    // A module without a network answers a name of its own for it, never
    // an empty text.
    const std::string ssid = s.wifiSsid.empty() ? std::string(kNoWifiNetwork) : s.wifiSsid;
    // The table holds pointers, so ssid has to be a named local that outlives the loop. Keys that
    // are not listed, such as WKY0 or EPSW, can be written but are answered here as a bad
    // parameter.
    const std::pair<std::string_view, const std::string*> readable[] = {
        {"WLCH", &s.wifiChannel}, {"MDE", &s.wifiMode}, {"WSI0", &ssid}, {"WST0", &s.wifiSecurity}};
    std::string all;
    for (const auto& [name, value] : readable) {
        if (key == name) {
            return *value;
        }
        all += (all.empty() ? "" : "\r\n") + std::string(name) + "=" + *value;
    }
    // Reached when no single name matched. By then the loop has gathered every entry as
    // "name=value" lines, so "all" answers with them and an unknown key is refused.
    return key == "all" ? all : bad();
}

// A tray letter alone, as the settings read it ("Rcim;1;1;1" and so on).
CommandHandler readTray(char PrinterState::*tray)
{
    // The tray is a single char, so the answer is built as a string of length one.
    return [tray](const std::string&, PrinterState& state) { return std::string(1, state.*tray); };
}

// "Pr;<ribbon code>;t": the code is a number, or -1 for no ribbon.
std::string writeRibbon(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> parts = text::split(command, ';');
    if (parts.size() != 3 || parts[2] != "t") {
        return bad();
    }
    const std::string_view code = parts[1];
    // "-1" is compared as text because the number check covers only 0 to 9999. "Pr;12;t" stores
    // "12", and "Pr;-1;t" stores "-1".
    if (code != "-1" && !text::decimal(code, kMaxRibbonCode)) {
        return bad();
    }
    state.settings.ribbon = std::string(code);
    return ok();
}

// "Rmt;<track>;1": the track's format number.
std::string readTrackFormat(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> parts = text::split(command, ';');
    const auto track = parts.size() == 3 ? text::decimal(parts[1], kTrackCount) : std::nullopt;
    // Track 0 must be refused before the subtraction below, which would wrap around in an unsigned
    // type.
    if (!track || *track < 1 || parts[2] != "1") {
        return bad();
    }
    // Tracks count from 1 and the array from 0, so "Rmt;2;1" answers trackFormats[1].
    return std::to_string(state.trackFormats[*track - 1]);
}

// "Pkc;m;<feeder>": automatic, alternate or one of the four feeders.
std::string writeFeeder(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> parts = text::split(command, ';');
    if (parts.size() != 3 || !isOneOf(parts[2], {"0", "a", "1", "2", "3", "4"})) {
        return bad();
    }
    state.feeder = std::string(parts[2]);
    return ok();
}

} // namespace

// The text given to set() is the start of the command, and the field counts given to the writers
// include it: "Pl;a;=" makes three fields and the value the fourth. The handlers keep no printer's
// state of their own, so they work on whichever PrinterState is passed in.
void addSettingCommands(CommandTable& table)
{
    table.set("Rsk", read(&SettingValues::monochromeSpeed));
    table.set("Psk", writeLevel(&SettingValues::monochromeSpeed, 2, kMaxSpeed));
    table.set("Rl;y", read(&SettingValues::colorBrightness));
    table.set("Pl;a;=", writeLevel(&SettingValues::colorBrightness, 4, kMaxLevel));
    table.set("Rc;y", read(&SettingValues::colorContrast));
    table.set("Pc;a;=", writeLevel(&SettingValues::colorContrast, 4, kMaxLevel));
    table.set("Rc;k", read(&SettingValues::monochromeContrast));
    table.set("Pc;k;=", writeLevel(&SettingValues::monochromeContrast, 4, kMaxLevel));
    table.set("Rc;o", read(&SettingValues::overlayContrast));
    table.set("Pc;o;=", writeLevel(&SettingValues::overlayContrast, 4, kMaxLevel));
    table.set("Reoic;k", read(&SettingValues::cardPreloading));
    table.set("Peoic;k", writeChoice(&SettingValues::cardPreloading, 3, {"E", "D"}));
    table.set("Rr;1;1;1", read(&SettingValues::ribbon));
    table.set("Pr", writeRibbon);
    table.set("Rpmode", read(&SettingValues::printingMode));
    table.set("Ppmode", writeChoice(&SettingValues::printingMode, 2, {"0", "1"}));
    table.set("Rrw", read(&SettingValues::rwCard));
    table.set("Prw", writeChoice(&SettingValues::rwCard, 2,
                                 {"mblack", "rw mblack", "mblue", "rw mblue", "custom", "rw custom"}));
    table.set("Rct", read(&SettingValues::cardThickness));
    table.set("Pct", writeChoice(&SettingValues::cardThickness, 2, {"0", "1"}));
    table.set("Rcim;1;1;1", readTray(&PrinterState::inputTray));
    table.set("Rcem;1", readTray(&PrinterState::ejectTray));
    table.set("Rcrm;1", readTray(&PrinterState::rejectTray));
    table.set("Rmt", readTrackFormat);
    table.set("Rkc;m", [](const std::string&, PrinterState& state) { return state.feeder; });
    table.set("Pkc;m", writeFeeder);

    table.set("Ropt", read(&SettingValues::speedMode));
    table.set("Popt", writeMapped(&SettingValues::speedMode, {{"e", "E"}, {"d", "D"}}));
    table.set("Rfrm", read(&SettingValues::speedModeFrm));
    table.set("Pfrm", writeChoice(&SettingValues::speedModeFrm, 2, {"each", "once"}));
    table.set("Rcsc;w", read(&SettingValues::cleanWarning));
    table.set("Pcsc;w", writeNumber(&SettingValues::cleanWarning, 3, kMaxCount));
    table.set("Rrm;s", read(&SettingValues::ribbonSync));
    table.set("Prm;s", writeChoice(&SettingValues::ribbonSync, 3, {"0", "1"}));
    table.set("Rdmm;M", read(&SettingValues::debowing));
    table.set("Pdmm", writeChoice(&SettingValues::debowing, 2, {"F", "E"}));
    table.set("Rce", read(&SettingValues::cardOutputSide));
    table.set("Pce", writeMapped(&SettingValues::cardOutputSide, {{"R", "R"}, {"V", "V"}, {"D", "0"}}));
    table.set("Rsdc", readSleep);
    // Only the switch changes; the seconds stay stored, though "Rsdc" does not show them while
    // sleep is off.
    table.set("Psdc;d", [](const std::string&, PrinterState& state) {
        state.autoShutdown = "D";
        return ok();
    });
    table.set("Psdc;e", enableSleep);
    table.set("Rx", read(&SettingValues::printStartX));
    table.set("Px;=", writeOffset(&SettingValues::printStartX, 3));
    table.set("Ry", read(&SettingValues::printStartY));
    table.set("Py;=", writeOffset(&SettingValues::printStartY, 3));
    table.set("Ros", read(&SettingValues::smartOffset));
    // The unit is added on reading only. After "Pnl;=;500" the field holds "500" and the answer is
    // "500 lines".
    table.set("Rnl",
              [](const std::string&, PrinterState& state) { return state.settings.printedLines + " lines"; });
    table.set("Pnl;=", writeNumber(&SettingValues::printedLines, 3, kMaxCount));
    table.set("Rnw", read(&SettingValues::printedWidth));
    table.set("Pnw;=", writeNumber(&SettingValues::printedWidth, 3, kMaxCount));

    table.set("Rttwm", read(&SettingValues::preHeatStopSeconds));
    table.set("Pttwm", writeNumber(&SettingValues::preHeatStopSeconds, 2, kMaxSeconds));
    table.set("Rcard;t", read(&SettingValues::cardType));
    table.set("Pcard;t", writeNumber(&SettingValues::cardType, 3, kMaxCardType));
    table.set("Rcard;all", readCardTable);
    const std::pair<const char*, Field> transfer[] = {{"ss1", &SettingValues::transferFrontSpeed},
                                                      {"ss2", &SettingValues::transferBackSpeed},
                                                      {"st", &SettingValues::transferTemperature}};
    // Each row gives a read and a write on the same field, such as "Repss;ss1" and "Pepss;ss1;40",
    // the latter with 3 fields. The handlers copy the member pointer, so the local array need not
    // outlive this call.
    for (const auto& [name, field] : transfer) {
        table.set(std::string("Repss;") + name, read(field));
        table.set(std::string("Pepss;") + name, writeNumber(field, 3, kMaxCount));
    }

    // This answer and the one for "Rip;2" come from the same flag, which writeIp() sets, and
    // differ only in wording.
    table.set("Rip;mode", [](const std::string&, PrinterState& state) {
        return std::string(state.settings.dhcp ? "Mode Auto" : "Mode Manual");
    });
    table.set("Rip;2", [](const std::string&, PrinterState& state) {
        return std::string(state.settings.dhcp ? "Auto" : "Manual");
    });
    table.set("Pip", writeIp);
    table.set("Penm", writeAddress(&PrinterState::subnetMask));
    table.set("Pegw", writeAddress(&PrinterState::gateway));
    table.set("Pmip", writeAddress(&PrinterState::mip));
    table.set("Rews", read(&SettingValues::wins));
    // Makes the same checks as writeAddress(), which cannot serve here because wins is a member of
    // SettingValues.
    table.set("Pews", [](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        if (parts.size() != 2 || !isAddress(parts[1])) {
            return bad();
        }
        state.settings.wins = std::string(parts[1]);
        return ok();
    });
    table.set("Rehn", read(&SettingValues::hostName));
    table.set("Pehn", writeText(&SettingValues::hostName, "Pehn;", false));
    table.set("Rtp;w", [](const std::string&, PrinterState& state) {
        // The flag is looked up once, at the first call, and kept; its state is still read afresh
        // each time. The lookup is dereferenced without a check, so StatusFlags must know this
        // name.
        static const StatusFlag wifi = *StatusFlags::find("CFG_WIFI");
        return std::string(wifi.isOn(state.status) ? "1" : "0");
    });
    table.set("Rwifi", wifiSetting);
    const std::pair<const char*, Field> wifi[] = {
        {"WLCH", &SettingValues::wifiChannel},
        {"MDE", &SettingValues::wifiMode},
        {"WST0", &SettingValues::wifiSecurity},
    };
    for (const auto& [key, field] : wifi) {
        table.set(std::string("Pwifi;") + key, writeNumber(field, 3, kMaxCount));
    }
    const std::pair<const char*, Field> wifiTexts[] = {
        {"WSI0", &SettingValues::wifiSsid},       {"WKY0", &SettingValues::wifiKey},
        {"WPP0", &SettingValues::wifiPassphrase}, {"EUSN", &SettingValues::wifiLogin},
        {"EPSW", &SettingValues::wifiPassword},
    };
    for (const auto& [key, field] : wifiTexts) {
        // writeText() needs the prefix with its last ";", while the table key goes without it:
        // "Pwifi;WSI0;" is registered as "Pwifi;WSI0". Empty text is allowed, so "Pwifi;WSI0;"
        // clears the network name.
        const std::string prefix = std::string("Pwifi;") + key + ";";
        table.set(prefix.substr(0, prefix.size() - 1), writeText(field, prefix, true));
    }
    table.set("Cwifi;RP20", read(&SettingValues::wifiNetworks));
    table.set("Cwifi;RP2", [](const std::string&, PrinterState& state) {
        const SettingValues& s = state.settings;
        // Unlike "Rwifi;WSI0", this gives an unset name as empty text and not as NONE. With the
        // name "lab", security "2" and a joined network the answer is "lab,2,4".
        return s.wifiSsid + "," + s.wifiSecurity + "," + std::to_string(s.wifiState);
    });
    table.set("Snetw", [](const std::string&, PrinterState& state) {
        // Writing a network name does not touch the connection state; it is worked out here. After
        // the name is changed or cleared, "Cwifi;RP2" keeps reporting the old state until the next
        // "Snetw".
        state.settings.wifiState = state.settings.wifiSsid.empty() ? 0 : kWifiConnected;
        return ok();
    });
}

} // namespace nuvemu
