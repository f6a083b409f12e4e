/*
 * Maps command texts to handlers that read or change a PrinterState and return the reply text. The
 * small factories build handlers around a pointer to a PrinterState member, while commands with
 * rules of their own get a named function or a lambda. CommandTable::reset() fills the table with
 * both, then lets the settings and laminator commands add theirs. find() looks a command up by its
 * full text and then by ever shorter prefixes, so a handler receives parameters that are not part
 * of its pattern and has to check them itself. Handlers share nothing but the state passed to
 * them.
 */
#include "nuvemu/CommandTable.h"

#include "JobModel.h"

#include "nuvemu/LaminatorCommands.h"
#include "nuvemu/SettingCommands.h"
#include "nuvemu/StatusBlock.h"
#include "nuvemu/StatusFlags.h"

#include "TextUtil.h"

#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace nuvemu {

namespace {

// The timeout is kept in an int, so this limit is what makes the narrowing cast in reserve()
// lossless.
constexpr std::uint64_t kMaxSessionSeconds = std::numeric_limits<int>::max();

// Status bits the cleaning and indenting commands change.
constexpr std::uint32_t kInfCleaningMandatory = 0x00040000u;
constexpr std::uint32_t kInfCleaningAdvised = 0x00020000u;
constexpr std::uint32_t kInfCleanLastOutOfWarranty = 0x00004000u;
constexpr std::uint32_t kInfCleaningAdvanced = 0x00000800u;
constexpr std::uint32_t kInfCleaningRequired = 0x00000100u;
// The ex array counts from zero: this EX1 bit is applied to ex[0], and the EX3 bit below to ex[2].
constexpr std::uint32_t kEx1CleanReminder = 0x00010000u;
constexpr std::uint32_t kEx3CardIndenting = 0x00000010u;
constexpr std::uint32_t kInfClaim = 0x80000000u;
constexpr std::uint32_t kInfPcsvcLocked = 0x00400000u;
constexpr std::uint64_t kPrintJobSession = 2;

// Captures the pointer and not the text, so `reply` must outlive the table, as string literals and
// kOk do. For text built at run time use CommandTable::setReply(), which keeps its own copy.
CommandHandler constant(const char* reply)
{
    return [reply](const std::string&, PrinterState&) { return std::string(reply); };
}

// The member pointer is applied when the command runs, not when the table is built, so the reply
// shows the value that an earlier command or a test has just put into the state.
CommandHandler textOf(std::string PrinterState::*field)
{
    return [field](const std::string&, PrinterState& state) { return state.*field; };
}

// The counterpart of textOf() for int fields; the number goes out in plain decimal without
// padding.
CommandHandler decimalOf(int PrinterState::*field)
{
    return [field](const std::string&, PrinterState& state) { return std::to_string(state.*field); };
}

// A command that puts one fixed value into a setting.
CommandHandler assign(std::string PrinterState::*field, const char* value)
{
    // As in constant(), only the pointer to `value` is captured. The command text is ignored, so
    // whatever follows the pattern has no effect on what is stored.
    return [field, value](const std::string&, PrinterState& state) {
        state.*field = value;
        return std::string(CommandTable::kOk);
    };
}

// "Psid;<id>;<seconds>": a non-zero id reserves the printer for that id, 0
// gives it back. The printer cannot tell its clients apart, so a release is
// taken from anyone and only a reservation for another id is refused.
std::string reserve(const std::string& command, PrinterState& state)
{
    // The fields are views into `command`, so they are valid only during this call; whatever is
    // kept in the state has to be converted or copied.
    const std::vector<std::string_view> fields = text::split(command, ';');
    if (fields.size() != 3) {
        return CommandTable::kBadParameter;
    }
    // The 16-bit limit matches the width of the session in the status block and keeps the cast
    // below from cutting the id.
    const auto id = text::decimal(fields[1], std::numeric_limits<std::uint16_t>::max());
    const auto seconds = text::decimal(fields[2], kMaxSessionSeconds);
    if (!id || !seconds) {
        return CommandTable::kBadParameter;
    }
    // Comes after both numbers are parsed, so a release needs its seconds field as well:
    // "Psid;0;0" releases, "Psid;0" is a bad parameter.
    if (*id == 0) {
        state.session = 0;
        state.sessionTimeoutSeconds = 0;
        return CommandTable::kOk;
    }
    // Session 2 is a print job's, whose reservation is forced: it takes the
    // printer over from whoever holds it.
    if (state.session != 0 && state.session != *id && *id != kPrintJobSession) {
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
    // A lower bound and not an exact count, because the print-stream form "Pps;0;n" has three
    // fields.
    if (fields.size() < 2 || (fields[1] != "0" && fields[1] != "1")) {
        return CommandTable::kBadParameter;
    }
    state.statusEnabled = fields[1] == "1";
    return CommandTable::kOk;
}

// "Pem;<mode>": only 0 (printer) and 2 (software) can be set.
std::string setErrorManagement(const std::string& command, PrinterState& state)
{
    // A refused mode leaves the earlier one in place: "Pem;1" answers a bad parameter and "Rem"
    // still reports the old value.
    const std::vector<std::string_view> fields = text::split(command, ';');
    if (fields.size() != 2 || (fields[1] != "0" && fields[1] != "2")) {
        return CommandTable::kBadParameter;
    }
    state.errorManagement = fields[1] == "0" ? 0 : 2;
    return CommandTable::kOk;
}

// "<command>;<letter>" stores the letter of a tray.
CommandHandler setTray(char PrinterState::*field)
{
    return [field](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> fields = text::split(command, ';');
        // The length test also guards the index below: "Pcim;" yields an empty field, which has no
        // first character to read.
        if (fields.size() != 2 || fields[1].size() != 1) {
            return std::string(CommandTable::kBadParameter);
        }
        state.*field = fields[1][0];
        return std::string(CommandTable::kOk);
    };
}

// Answers the letter in parentheses, "(F)" for F. The std::string around the first literal is
// needed: adding a char to a bare literal would move a pointer instead of joining text.
CommandHandler trayOf(char PrinterState::*field)
{
    return
        [field](const std::string&, PrinterState& state) { return std::string("(") + (state.*field) + ")"; };
}

// One handler serves all the card moves and tells them apart by comparing the command text, so a
// move with a special effect needs a branch here as well as its entry in reset().
CommandHandler cardMove()
{
    return [](const std::string& command, PrinterState& state) {
        // Looked up once, at the first move. The result is dereferenced directly, so this name has
        // to stay known to StatusFlags.
        static const StatusFlag inFlip = *StatusFlags::find("INF_CARD_FLIP");
        // An eject takes the card into a laminator in line, which may hold it.
        if ((command == "Se" || command == "Sie") && !laminator::receiveCard(state)) {
            return std::string("ERROR CARD");
        }
        state.lastCardMove = command;
        // "Sfr" takes the card into the flip module; every other move out of it.
        inFlip.set(state.status, command == "Sfr");
        // Only "Siind" leaves the card at the indenting position.
        if (command == "Siind") {
            state.status.ex[2] |= kEx3CardIndenting;
        } else {
            state.status.ex[2] &= ~kEx3CardIndenting;
        }
        return std::string(CommandTable::kOk);
    };
}

// The track number of "<command>;<track>...", 0 to 2, or -1.
int trackIndex(std::string_view field)
{
    // The device counts tracks from 1 and the arrays from 0: "1" gives 0 and "3" gives 2. "0", "4"
    // and text that is no number all give -1, which callers must test before indexing.
    const auto track = text::decimal(field, 3);
    return track && *track >= 1 ? static_cast<int>(*track) - 1 : -1;
}

// The letter is stored as sent, and "Rmc;1" reads the same character back.
std::string setCoercivity(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> fields = text::split(command, ';');
    if (fields.size() != 2 || (fields[1] != "a" && fields[1] != "h" && fields[1] != "l")) {
        return CommandTable::kBadParameter;
    }
    state.coercivity = fields[1][0];
    return CommandTable::kOk;
}

std::string setTrackFormat(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> fields = text::split(command, ';');
    // The field count is tested before fields[1] and fields[2] are touched, since a shorter
    // command has no such elements. "Pmt;2;5" sets trackFormats[1] to 5; a format above 7 is
    // refused.
    const int index = fields.size() == 3 ? trackIndex(fields[1]) : -1;
    const auto format = fields.size() == 3 ? text::decimal(fields[2], 7) : std::nullopt;
    if (index < 0 || !format) {
        return CommandTable::kBadParameter;
    }
    state.trackFormats[index] = static_cast<int>(*format);
    return CommandTable::kOk;
}

// "Dm;<track>;<text>": the text is everything after the second separator.
std::string writeTrack(const std::string& command, PrinterState& state)
{
    // Searches for the two separators rather than splitting, because the track text may hold
    // semicolons itself. In "Dm;2;AB;C" they are found at 2 and 4, the track field is "2" and the
    // text "AB;C".
    const std::size_t first = command.find(';');
    const std::size_t second = first == std::string::npos ? first : command.find(';', first + 1);
    // A missing separator ends in -1 here, so the substr() arithmetic is reached only when both
    // positions are valid.
    const int index = second == std::string::npos
                          ? -1
                          : trackIndex(std::string_view(command).substr(first + 1, second - first - 1));
    if (index < 0) {
        return CommandTable::kBadParameter;
    }
    state.tracks[index] = command.substr(second + 1);
    // encodeTrack() takes the track number counted from 1, hence the step back from the array
    // index. The text is stored first, and the stored copy is what gets passed on.
    JobModel::encodeTrack(state, index + 1, state.tracks[index]);
    return CommandTable::kOk;
}

std::string readTrack(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> fields = text::split(command, ';');
    const int index = fields.size() == 2 ? trackIndex(fields[1]) : -1;
    if (index < 0) {
        return CommandTable::kBadParameter;
    }
    // A blank track is reported by a reply of its own, so a client can tell it from a wrong track
    // number, which gets the bad-parameter reply.
    return state.tracks[index].empty() ? std::string("ERROR BLANK TRACK") : state.tracks[index];
}

// "<command>;...;<value>": stores the last field.
CommandHandler storeLast(std::string PrinterState::*field)
{
    return [field](const std::string& command, PrinterState& state) {
        // Searching from the end lets one handler serve patterns of different depth: "Pst;600" and
        // "Pkc;M;<value>" both store what follows the last separator. An empty value such as
        // "Pst;" is refused and the old one kept.
        const std::size_t cut = command.rfind(';');
        if (cut == std::string::npos || cut + 1 == command.size()) {
            return std::string(CommandTable::kBadParameter);
        }
        state.*field = command.substr(cut + 1);
        return std::string(CommandTable::kOk);
    };
}

// `lines` names a string field that holds many keyed counters; the handler extracts the one under
// `key` at each call, so the reply follows changes made by cleaning().
CommandHandler counterOf(std::string PrinterState::*lines, const char* key)
{
    return [lines, key](const std::string&, PrinterState& state) { return text::counter(state.*lines, key); };
}

// "Scp;<sequence>": the printer runs the cleaning and counts it.
std::string cleaning(const std::string& command, PrinterState& state)
{
    // Without a separator find() gives npos, and npos + 1 wraps to 0: the sequence is then the
    // whole "Scp", which matches nothing below and is refused.
    const std::string_view sequence = std::string_view(command).substr(command.find(';') + 1);
    const bool full = sequence == "a";
    const bool withCard =
        sequence == "T card" || sequence == "t card" || sequence == "Adhesive card" || sequence == "a card";
    // "l", "L" and "feeder" are accepted too, but they skip the counter block: they are recorded
    // and counted in `cleanings` without resetting the cleaning counters or flags.
    if (!full && !withCard && sequence != "l" && sequence != "L" && sequence != "feeder") {
        return CommandTable::kBadParameter;
    }
    if (full || withCard) {
        std::string& clean = state.cleanCounters;
        // A full cleaning and one with a card are counted under separate keys, and each raises
        // only its own.
        const char* count = full ? "advanced_global" : "periodic_global";
        text::setCounter(clean, count, text::counterValue(clean, count) + 1);
        // Read once and used twice, so both counters are set from the same interval. With
        // inserted_head 1200 and advised 500, last_periodic becomes 1700 and rem_advised 500.
        const long long advised = text::counterValue(clean, "advised");
        text::setCounter(clean, "last_periodic",
                         text::counterValue(state.cardCounters, "inserted_head") + advised);
        text::setCounter(clean, "rem_advised", advised);
        // The bits are combined first and cleared in one step, leaving the rest of INF alone. The
        // advanced bit is included only for sequence "a"; a cleaning with a card leaves it set.
        state.status.inf &= ~(kInfCleaningMandatory | kInfCleaningAdvised | kInfCleanLastOutOfWarranty |
                              kInfCleaningRequired | (full ? kInfCleaningAdvanced : 0u));
        state.status.ex[0] &= ~kEx1CleanReminder;
    }
    state.lastCleaning = command;
    ++state.cleanings;
    return CommandTable::kOk;
}

// "Rco;<group>": the whole summary; "Rco;<group>;<key>" one counter of it.
CommandHandler countersOf(std::string PrinterState::*lines)
{
    return [lines](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> fields = text::split(command, ';');
        // Two fields are the bare group, "Rco;clean", which find() also reaches for
        // "Rco;clean;<key>" by dropping the key.
        if (fields.size() < 3) {
            return state.*lines;
        }
        const std::string value = text::counter(state.*lines, fields[2]);
        // An empty text means that the group has no counter of that name, so it becomes a bad
        // parameter instead of an empty reply. Extra fields after the key are refused as well.
        return fields.size() == 3 && !value.empty() ? value : std::string(CommandTable::kBadParameter);
    };
}

CommandHandler counted(int PrinterState::*count)
{
    return [count](const std::string&, PrinterState& state) {
        // The parentheses make the increment act on the field that `count` selects. Parameters are
        // not looked at, so each command that reaches the handler adds one.
        ++(state.*count);
        return std::string(CommandTable::kOk);
    };
}

// "Sp;e;1" erases a rewritable card, "Sp;k" makes a holographic pass.
std::string specialPrint(const std::string& command, PrinterState& state)
{
    // Compares the whole command, since the table holds just "Sp" for both forms: "Sp;e" alone or
    // "Sp;e;2" is refused and counts nothing.
    if (command == "Sp;e;1") {
        ++state.erasedCards;
    } else if (command == "Sp;k") {
        ++state.holographicPasses;
    } else {
        return CommandTable::kBadParameter;
    }
    return CommandTable::kOk;
}

// "Psmgr;<mode>": 2 puts the printer under a supervising service (INF PC
// service locked), 0 lets it go; 1 leaves the flag as it is.
std::string setSupervision(const std::string& command, PrinterState& state)
{
    const std::vector<std::string_view> fields = text::split(command, ';');
    const auto mode = fields.size() == 2 ? text::decimal(fields[1], 2) : std::nullopt;
    if (!mode) {
        return CommandTable::kBadParameter;
    }
    // The mode is stored for all three values, so "Rsmgr" reports 1 after "Psmgr;1" although the
    // INF flag keeps the state that the mode before it left.
    state.supervisionMode = static_cast<int>(*mode);
    if (*mode == 2) {
        state.status.inf |= kInfPcsvcLocked;
    } else if (*mode == 0) {
        state.status.inf &= ~kInfPcsvcLocked;
    }
    return CommandTable::kOk;
}

// "Phn;<number>": the print head number, at most 8 characters.
std::string setHeadNumber(const std::string& command, PrinterState& state)
{
    const std::size_t cut = command.find(';');
    // For "Phn;12345678" the size is 12 and the cut 3, so 12 - 3 - 1 = 8 characters are accepted;
    // one more is refused. The empty test comes first and rejects "Phn;".
    if (cut == std::string::npos || cut + 1 == command.size() || command.size() - cut - 1 > 8) {
        return CommandTable::kBadParameter;
    }
    state.printHeadNumber = command.substr(cut + 1);
    return CommandTable::kOk;
}

// "<command>;=;<n>": a decimal setting of the erasing pass.
CommandHandler eraseSetting(std::string PrinterState::*field)
{
    return [field](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> fields = text::split(command, ';');
        // "Pc;e;=;40" splits into four fields with the number last. Values above 999 are refused
        // and the earlier setting stays.
        if (fields.size() != 4 || !text::decimal(fields[3], 999)) {
            return std::string(CommandTable::kBadParameter);
        }
        // Copied into a string of its own because the field is only a view of the command text.
        state.*field = std::string(fields[3]);
        return std::string(CommandTable::kOk);
    };
}

// "Pindent;<text>[;<offset>][;<spacing>]" keeps the job for "Sindent".
std::string setIndent(const std::string& command, PrinterState& state)
{
    const std::size_t cut = command.find(';');
    if (cut == std::string::npos) {
        return CommandTable::kBadParameter;
    }
    // Kept unparsed, offset and spacing included: "Pindent;AB;10" stores "AB;10". A new job
    // replaces one that has not run yet, and an empty one leaves "Sindent" with nothing to do.
    state.indentJob = command.substr(cut + 1);
    return CommandTable::kOk;
}

// Uses the stored job up: it moves to the record of indented jobs and is cleared, so a second
// "Sindent" is refused until another "Pindent" arrives.
std::string runIndent(const std::string&, PrinterState& state)
{
    if (state.indentJob.empty()) {
        return CommandTable::kBadParameter;
    }
    state.indented.push_back(state.indentJob);
    state.indentJob.clear();
    return CommandTable::kOk;
}

} // namespace

CommandTable::CommandTable()
{
    reset();
}

// Returns the table to its built-in commands. Clearing first drops what set() and setReply()
// added, and refilling brings back what remove() took out. Pointers obtained from find() before
// the call must not be used afterwards.
void CommandTable::reset()
{
    entries_.clear();
    entries_["Rok"] = constant(kOk);
    entries_["Rtp"] = textOf(&PrinterState::typeName);
    // A longer pattern wins over its prefix: "Rtp;d" answers the numeric id, while "Rtp" followed
    // by any other parameter falls back to the name.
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
    entries_["Pcim"] = setTray(&PrinterState::inputTray);
    entries_["Pcem"] = setTray(&PrinterState::ejectTray);
    entries_["Pcrm"] = setTray(&PrinterState::rejectTray);
    entries_["Rcim"] = trayOf(&PrinterState::inputTray);
    entries_["Rcem"] = trayOf(&PrinterState::ejectTray);
    entries_["Rcrm"] = trayOf(&PrinterState::rejectTray);
    for (const char* move :
         {"Si", "Sib", "Sie", "Se", "Sce", "Ser", "Sis", "Sic", "Siscan", "Siind", "Sfr"}) {
        entries_[move] = cardMove();
    }
    entries_["Ptr;e"] = constant(kOk);
    // "Pcla;1" in a print stream's header claims the printer for the job,
    // "Pcla;0" in its tail gives it back (INF claim).
    entries_["Pcla"] = [](const std::string& command, PrinterState& state) {
        const std::vector<std::string_view> fields = text::split(command, ';');
        if (fields.size() != 2 || (fields[1] != "0" && fields[1] != "1")) {
            return std::string(kBadParameter);
        }
        state.status.inf =
            fields[1] == "1" ? (state.status.inf | kInfClaim) : (state.status.inf & ~kInfClaim);
        return std::string(kOk);
    };
    // The settings and markers of a print stream, taken as they come.
    for (const char* setting : {"Psync", "Ppws", "Ppmode", "Pr", "Prw", "Pwres", "Psk", "Piqla", "Peoic",
                                "Mr", "Sr", "Sret", "Pc", "Pl", "Ps", "Pneab", "Wcb", "Wcm", "Winh"}) {
        // These entries take any parameters, but a longer pattern is still found first:
        // "Ps;o;=;40" reaches the erase speed handler below and not this acknowledgement.
        entries_[setting] = constant(kOk);
    }
    entries_["Psmgr"] = setSupervision;
    entries_["Rsmgr"] = decimalOf(&PrinterState::supervisionMode);
    // The supervising service's identity and the buzzer pattern of a
    // released printer.
    for (const char* supervision : {"Ppcid", "Mc"}) {
        entries_[supervision] = constant(kOk);
    }
    // The acknowledgement of a ribbon change ends its flag.
    entries_["Prca"] = [](const std::string&, PrinterState& state) {
        JobModel::setFlag(state, StatusFlags::kRibbonChanged, false);
        return std::string(kOk);
    };
    entries_["Rmc;1"] = [](const std::string&, PrinterState& state) {
        // The count form of the constructor turns the single character into a string of length
        // one.
        return std::string(1, state.coercivity);
    };
    entries_["Pmc"] = setCoercivity;
    entries_["Pmt"] = setTrackFormat;
    entries_["Ss"] = constant(kOk);
    entries_["Smr"] = constant(kOk);
    entries_["Smw"] = constant(kOk);
    entries_["Dm"] = writeTrack;
    entries_["Rmb"] = readTrack;
    entries_["Pbc;A"] = storeLast(&PrinterState::bezelBehavior);
    entries_["Rbc;A"] = textOf(&PrinterState::bezelBehavior);
    entries_["Pbc;D"] = storeLast(&PrinterState::bezelDelay);
    entries_["Rbc;D"] = textOf(&PrinterState::bezelDelay);
    entries_["Pleb"] = storeLast(&PrinterState::bezelOffset);
    entries_["Rleb"] = textOf(&PrinterState::bezelOffset);
    entries_["Pkc;M"] = storeLast(&PrinterState::feeder);
    entries_["Rkc;M"] = textOf(&PrinterState::feeder);
    entries_["Lipi"] = constant(kOk);
    entries_["Psdc;D"] = assign(&PrinterState::autoShutdown, "D");
    // Switches the mode on and leaves the seconds to storeLast(), whose reply is returned:
    // "Psdc;E;600" stores "E" and "600", read back by "Rsdc;1" and "Rsdc;2".
    entries_["Psdc;E"] = [](const std::string& command, PrinterState& state) {
        state.autoShutdown = "E";
        return storeLast(&PrinterState::autoShutdownSeconds)(command, state);
    };
    entries_["Psdc;Force"] = constant(kOk);
    entries_["Rsdc;1"] = textOf(&PrinterState::autoShutdown);
    entries_["Rsdc;2"] = textOf(&PrinterState::autoShutdownSeconds);
    entries_["Pst"] = storeLast(&PrinterState::standbySeconds);
    entries_["Rst"] = textOf(&PrinterState::standbySeconds);
    entries_["Sv"] = [](const std::string&, PrinterState& state) {
        ++state.flips;
        return std::string(kOk);
    };
    // A lock or Lisquel field: read without a value, set with one.
    const auto setting = [](std::string PrinterState::*field, std::size_t valueAt) {
        // `valueAt` is the number of fields in the reading form. "Clock;enable" has two and
        // answers the field; "Clock;enable;1" has three and stores "1". Both captures are by value
        // because the handlers outlive this call of reset().
        return [field, valueAt](const std::string& command, PrinterState& state) {
            const std::vector<std::string_view> fields = text::split(command, ';');
            if (fields.size() == valueAt) {
                return state.*field;
            }
            state.*field = std::string(fields.back());
            return std::string(kOk);
        };
    };
    entries_["Clock;UnlockTime"] = setting(&PrinterState::unlockTime, 2);
    entries_["Clock;enable"] = setting(&PrinterState::lockEnabled, 2);
    entries_["Clock;Unlock"] = [](const std::string& command, PrinterState& state) {
        // The number tells whether to unlock: "Clock;Unlock;0" locks, and any other command that
        // reaches this entry unlocks. "Clock;UnlockTime" does not come here, since prefixes end
        // only at a separator.
        state.locked = command == "Clock;Unlock;0";
        return std::string(kOk);
    };
    entries_["Plisq;E"] = assign(&PrinterState::lisquelMode, "E");
    entries_["Plisq;D"] = assign(&PrinterState::lisquelMode, "D");
    entries_["Plisq;P"] = storeLast(&PrinterState::lisquelPasses);
    entries_["Rlisq;M"] = textOf(&PrinterState::lisquelMode);
    entries_["Rlisq;P"] = textOf(&PrinterState::lisquelPasses);
    // "Scs" clears the errors the printer reports.
    // A card held in the printer by an error is dropped with it. A job the
    // printer holds whole goes on with its next card; a job whose stream has
    // not reached its end is given up there: the rest of it will not come,
    // so what follows are commands again.
    entries_["Scs"] = [](const std::string&, PrinterState& state) {
        state.status.err = 0;
        JobModel::dropHeldCard(state);
        // A reference to the state's own job, so the test below sees what dropHeldCard() has left
        // of it. A pending stream that already contains "<END>" is complete and is kept.
        const JobState& job = state.job;
        if (job.following && job.pending.find("<END>") == std::string::npos) {
            JobModel::abandonFollowedStream(state);
        }
        return std::string(kOk);
    };
    // "Sls" retries: the latched errors are cleared and a card held by one
    // is printed and delivered; a card waiting to be fed goes on.
    entries_["Sls"] = [](const std::string&, PrinterState& state) {
        // Runs before the error word is cleared, so the delivery still sees the latched errors;
        // "Scs" works in the other order.
        JobModel::deliverHeldCard(state);
        state.status.err = 0;
        return std::string(kOk);
    };
    // The mechanical error, read ("Rec") and reset ("Pec;0").
    entries_["Rec"] = textOf(&PrinterState::mechanicalError);
    entries_["Pec;0"] = [](const std::string&, PrinterState& state) {
        // A refused reset changes neither the stored error text nor the ERR bit, so "Rec" goes on
        // reporting the error.
        if (state.errorResetRefused) {
            return std::string("ERROR CDE");
        }
        state.mechanicalError = "0";
        // Clears this one bit and leaves other latched errors set, whereas "Scs" zeroes the whole
        // word.
        state.status.err &= ~0x01000000u; // ERR_MECHANICAL
        return std::string(kOk);
    };
    entries_["Rco;clean"] = countersOf(&PrinterState::cleanCounters);
    entries_["Rco;card"] = countersOf(&PrinterState::cardCounters);
    // Short names such as "cl" and "c" do not collide with "clean" and "card", because find()
    // compares whole keys and shortens them only at separators.
    entries_["Rco;cl"] = counterOf(&PrinterState::cleanCounters, "periodic_head");
    entries_["Rco;gcl"] = counterOf(&PrinterState::cleanCounters, "periodic_global");
    entries_["Rco;c"] = counterOf(&PrinterState::cardCounters, "inserted_head");
    entries_["Rco;n"] = counterOf(&PrinterState::cleanCounters, "periodic_global");
    entries_["Rco;clp"] = counterOf(&PrinterState::cleanCounters, "rem_advised");
    entries_["Rco;s"] = [](const std::string&, PrinterState& state) {
        // Two counters in one reply, separated by a space: advised 500 and mandatory 700 give "500
        // 700".
        return text::counter(state.cleanCounters, "advised") + " " +
               text::counter(state.cleanCounters, "mandatory");
    };
    entries_["Rco;r"] = counterOf(&PrinterState::cleanCounters, "last_periodic");
    entries_["Rco;cnac"] = counterOf(&PrinterState::cleanCounters, "advanced_global");
    entries_["Scp"] = cleaning;
    entries_["Plpm;A"] = assign(&PrinterState::parallelMode, "A");
    entries_["Plpm;S"] = assign(&PrinterState::parallelMode, "S");
    entries_["Rlpm"] = textOf(&PrinterState::parallelMode);
    entries_["Rindent;Offset"] = textOf(&PrinterState::indentOffset);
    entries_["Rindent;Spacing"] = textOf(&PrinterState::indentSpacing);
    entries_["Pindent"] = setIndent;
    entries_["Sindent"] = runIndent;
    // Maintenance, tests and the support report.
    entries_["Srh"] = counted(&PrinterState::restores);
    entries_["St"] = counted(&PrinterState::technicalTestCards);
    entries_["Samss;P;h"] = counted(&PrinterState::magneticAdjustments);
    entries_["Clcd;Tcal"] = counted(&PrinterState::lcdCalibrations);
    entries_["Sp"] = specialPrint;
    entries_["Pc;e;="] = eraseSetting(&PrinterState::eraseTemperature);
    entries_["Ps;o;="] = eraseSetting(&PrinterState::eraseSpeed);
    entries_["Pkn"] = storeLast(&PrinterState::printHeadKit);
    entries_["Phn"] = setHeadNumber;
    entries_["Rse;v"] = textOf(&PrinterState::supplyVoltage);
    entries_["Rse;vph"] = textOf(&PrinterState::supplyVoltageRetransfer);
    entries_["Rifv"] = textOf(&PrinterState::internalFirmwareVersion);
    entries_["Get;pos_retransfer_100thmm"] = textOf(&PrinterState::retransferPosition);
    entries_["Rstc;1"] = textOf(&PrinterState::printedLineCounts);
    entries_["Rstc;2"] = textOf(&PrinterState::insertedCards);
    entries_["Rpws"] = textOf(&PrinterState::firstPrintDate);
    entries_["Rca;uid"] = textOf(&PrinterState::cryptoSerial);
    entries_["Rcpu"] = textOf(&PrinterState::cpuSerial);
    entries_["Rihm;uid"] = textOf(&PrinterState::panelSerial);
    entries_["Cihm;3V3"] = textOf(&PrinterState::panelAssociation);
    entries_["Rmoo;m"] = textOf(&PrinterState::monochromeOnly);
    entries_["Rftype"] = textOf(&PrinterState::feederType);
    entries_["Rconf"] = textOf(&PrinterState::configuration);
    entries_["Rspm"] = textOf(&PrinterState::projectMode);
    entries_["Crt;s"] = textOf(&PrinterState::ribbonStatus);
    entries_["Rzp;d"] = decimalOf(&PrinterState::zoneNumber);
    // Called after the entries above, so a pattern that these functions set again replaces the one
    // given here. Moving the calls up would reverse that.
    addSettingCommands(*this);
    addLaminatorCommands(*this);
}

// Adds the pattern or replaces its handler. The pattern leaves out variable parameters, which
// find() strips from the command; the handler still has to validate them.
void CommandTable::set(const std::string& pattern, CommandHandler handler)
{
    entries_[pattern] = std::move(handler);
}

void CommandTable::setReply(const std::string& pattern, const std::string& reply)
{
    // Captures a copy of the reply, so the caller's string may end before the table does.
    entries_[pattern] = [reply](const std::string&, PrinterState&) { return reply; };
}

void CommandTable::remove(const std::string& pattern)
{
    // An unknown pattern is ignored. Removing a long pattern does not necessarily make its command
    // unknown: without "Rtp;d", that command is answered by the "Rtp" entry.
    entries_.erase(pattern);
}

// Returns copies of the keys, so the caller may set or remove entries while going through the
// list.
std::vector<std::string> CommandTable::patterns() const
{
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const auto& entry : entries_) {
        all.push_back(entry.first);
    }
    return all;
}

// Finds the entry with the longest matching pattern. For "Dm;2;AB;C" it tries the full text, then
// "Dm;2;AB", "Dm;2" and "Dm", which hits. The result is null when even the part before the first
// separator is unknown. The pointer leads into the table and ends with its entry. Handlers parse
// the parameters themselves, so they need the full command, not the shortened key.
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
        // Drops the last field together with its separator. The key gets shorter in every round,
        // so the loop ends.
        key = key.substr(0, cut);
    }
}

// Applies the prefix rule of find() to a single pattern: "Rco;clean" matches "Rco" but not
// "Rco;c", because a pattern has to end where a field ends.
bool CommandTable::matches(std::string_view command, std::string_view pattern)
{
    if (command.size() < pattern.size() || command.compare(0, pattern.size(), pattern) != 0) {
        return false;
    }
    // Equal lengths are tested first; only a longer command has a character at the index
    // pattern.size() to compare.
    return command.size() == pattern.size() || command[pattern.size()] == ';';
}

} // namespace nuvemu
