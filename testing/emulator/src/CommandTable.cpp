#include "nuvemu/CommandTable.h"

#include "nuvemu/StatusBlock.h"

#include "TextUtil.h"

#include <limits>
#include <vector>

namespace nuvemu {

namespace {

constexpr std::uint64_t kMaxSessionSeconds = std::numeric_limits<int>::max();

CommandHandler constant(const char* reply)
{
    return [reply](const std::string&, PrinterState&) { return std::string(reply); };
}

CommandHandler textOf(std::string PrinterState::*field)
{
    return [field](const std::string&, PrinterState& state) { return state.*field; };
}

CommandHandler decimalOf(int PrinterState::*field)
{
    return [field](const std::string&, PrinterState& state) { return std::to_string(state.*field); };
}

// "Psid;<id>;<seconds>": a non-zero id reserves the printer for that id, 0
// gives it back. The printer cannot tell its clients apart, so a release is
// taken from anyone and only a reservation for another id is refused.
std::string reserve(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> fields = text::split(command, ';');
    if (fields.size() != 3) {
        return CommandTable::kBadParameter;
    }
    const auto id = text::decimal(fields[1], std::numeric_limits<std::uint16_t>::max());
    const auto seconds = text::decimal(fields[2], kMaxSessionSeconds);
    if (!id || !seconds) {
        return CommandTable::kBadParameter;
    }
    if (*id == 0) {
        state.session = 0;
        state.sessionTimeoutSeconds = 0;
        return CommandTable::kOk;
    }
    if (state.session != 0 && state.session != *id) {
        return CommandTable::kSessionBusy;
    }
    state.session = static_cast<std::uint16_t>(*id);
    state.sessionTimeoutSeconds = static_cast<int>(*seconds);
    return CommandTable::kOk;
}

// "Pps;1" appends status blocks from now on, "Pps;0" (print streams send
// "Pps;0;n") stops them.
std::string statusMode(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> fields = text::split(command, ';');
    if (fields.size() < 2 || (fields[1] != "0" && fields[1] != "1")) {
        return CommandTable::kBadParameter;
    }
    state.statusEnabled = fields[1] == "1";
    return CommandTable::kOk;
}

// "Pem;<mode>": only 0 (printer) and 2 (software) can be set.
std::string setErrorManagement(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> fields = text::split(command, ';');
    if (fields.size() != 2 || (fields[1] != "0" && fields[1] != "2")) {
        return CommandTable::kBadParameter;
    }
    state.errorManagement = fields[1] == "0" ? 0 : 2;
    return CommandTable::kOk;
}

} // namespace

CommandTable::CommandTable()
{
    reset();
}

void CommandTable::reset()
{
    entries_.clear();
    entries_["Rok"] = constant(kOk);
    entries_["Rtp"] = textOf(&PrinterState::typeName);
    entries_["Rtp;d"] = decimalOf(&PrinterState::typeId);
    entries_["Roem"] = decimalOf(&PrinterState::oemCode);
    entries_["Rfv"] = textOf(&PrinterState::firmwareVersion);
    entries_["Rsn"] = textOf(&PrinterState::serialNumber);
    entries_["Rkn"] = textOf(&PrinterState::printHeadKit);
    entries_["Rzp"] = textOf(&PrinterState::zone);
    entries_["Rpst"] = [](const std::string&, PrinterState& state) {
        return StatusBlock::hexText(state.status);
    };
    entries_["Pps"] = statusMode;
    entries_["Psid"] = reserve;
    entries_["Rem"] = decimalOf(&PrinterState::errorManagement);
    entries_["Pem"] = setErrorManagement;
    entries_["Rrt;all"] = textOf(&PrinterState::ribbonInfo);
    entries_["Rrt;progress"] = textOf(&PrinterState::ribbonProgress);
    entries_["Rct;all"] = textOf(&PrinterState::filmInfo);
    entries_["Rr;a"] = textOf(&PrinterState::kivraRibbon);
    entries_["Rip"] = textOf(&PrinterState::ipAddress);
    entries_["Renm"] = textOf(&PrinterState::subnetMask);
    entries_["Regw"] = textOf(&PrinterState::gateway);
    entries_["Rmip"] = textOf(&PrinterState::mip);
    entries_["Rmac"] = textOf(&PrinterState::macAddress);
    // "Srs" restarts the printer (counted only).
    entries_["Srs"] = [](const std::string&, PrinterState& state) {
        ++state.resets;
        return std::string(kOk);
    };
}

void CommandTable::set(const std::string& pattern, CommandHandler handler)
{
    entries_[pattern] = std::move(handler);
}

void CommandTable::setReply(const std::string& pattern, const std::string& reply)
{
    entries_[pattern] = [reply](const std::string&, PrinterState&) { return reply; };
}

void CommandTable::remove(const std::string& pattern)
{
    entries_.erase(pattern);
}

const CommandHandler* CommandTable::find(std::string_view command) const
{
    std::string_view key = command;
    for (;;) {
        const auto it = entries_.find(key);
        if (it != entries_.end()) {
            return &it->second;
        }
        const std::size_t cut = key.rfind(';');
        if (cut == std::string_view::npos) {
            return nullptr;
        }
        key = key.substr(0, cut);
    }
}

bool CommandTable::matches(std::string_view command, std::string_view pattern)
{
    if (command.size() < pattern.size() || command.compare(0, pattern.size(), pattern) != 0) {
        return false;
    }
    return command.size() == pattern.size() || command[pattern.size()] == ';';
}

} // namespace nuvemu
