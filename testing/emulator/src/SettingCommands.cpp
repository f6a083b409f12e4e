#include "nuvemu/SettingCommands.h"

#include "nuvemu/CommandTable.h"

#include "TextUtil.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace nuvemu {

namespace {

constexpr std::uint64_t kMaxLevel = 20;
constexpr std::uint64_t kMaxSpeed = 10;
constexpr std::uint64_t kMaxRibbonCode = 9999;
constexpr std::size_t kTrackCount = 3;

using Field = std::string SettingValues::*;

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

CommandHandler read(Field field)
{
    return [field](const std::string&, PrinterState& state) { return state.settings.*field; };
}

// "<command>;...;<value>" with exactly `fields` fields and a value from 1 to `max`.
CommandHandler writeLevel(Field field, std::size_t fields, std::uint64_t max)
{
    return [field, fields, max](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> parts = text::split(command, ';');
        if (parts.size() != fields) {
            return bad();
        }
        const auto level = text::decimal(parts.back(), max);
        if (!level || *level < 1) {
            return bad();
        }
        state.settings.*field = std::string(parts.back());
        return ok();
    };
}

// "<command>;...;<value>" with exactly `fields` fields and one of the values.
CommandHandler writeChoice(Field field, std::size_t fields, std::vector<std::string> allowed)
{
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

// A tray letter alone, as the settings read it ("Rcim;1;1;1" and so on).
CommandHandler readTray(char PrinterState::*tray)
{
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
    if (!track || *track < 1 || parts[2] != "1") {
        return bad();
    }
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
}

} // namespace nuvemu
