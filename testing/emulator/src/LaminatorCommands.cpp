/*
 * Answers the "Clam" command, which wraps a command for one of two lamination modules, and keeps
 * each module's card in step with the printer's status flags. The tunnel function picks the
 * module, handles the card and lamination commands itself and leaves the other reads and settings
 * to moduleCommand. A module takes part only while its fitted flag is on in PrinterState::status.
 * The laminator functions change the same state from outside the protocol: a module has to be
 * fitted before a card can be put in it, and a later "Se" moves that card on.
 */
#include "nuvemu/LaminatorCommands.h"

#include "nuvemu/CommandTable.h"
#include "nuvemu/StatusFlags.h"
#include "nuvemu/TextProtocol.h"

#include "TextUtil.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvemu {

namespace {

constexpr std::size_t kModuleCount = 2;
// The card-movement replies of a card that cannot leave the module: stuck in
// it, or blocked by the card already in the next module.
constexpr const char* kMechanicalError = "ERROR MECA";
constexpr const char* kCardError = "ERROR CARD";
// The mode texts "Pslam" takes, compared whole: "RV" passes, "FV" is refused.
constexpr std::string_view kModes[] = {"R", "V", "RV", "VR", "RF", "VF", "ER", "EV", "E", "FE"};

// Both flags are looked up once, at the first call, and the result is dereferenced unchecked, so
// both names must stay known to StatusFlags. Each number other than 1 yields the second module's
// flag, so callers check the range first.
const StatusFlag& fittedFlag(int module)
{
    static const StatusFlag first = *StatusFlags::find("CFG_LAMINATOR");
    static const StatusFlag second = *StatusFlags::find("CFG_LAMINATION_MODULE_2");
    return module == 1 ? first : second;
}

bool isModuleNumber(int module)
{
    return module >= 1 && module <= static_cast<int>(kModuleCount);
}

// Modules are numbered from 1 but stored from 0. There is no range check here: a number that has
// not passed isModuleNumber or isFitted would index outside the array.
LaminationModule& moduleOf(PrinterState& state, int module)
{
    return state.laminationModules[static_cast<std::size_t>(module - 1)];
}

// Recomputes the one card flag from both modules, so taking a card out of module 1 leaves it on
// while module 2 still holds one. Code that changes holdsCard or a fitted flag has to call this
// afterwards, or the status goes stale.
void showCards(PrinterState& state)
{
    static const StatusFlag cardFlag = *StatusFlags::find("INF_LAMI_CARD");
    bool held = false;
    for (int module = 1; module <= static_cast<int>(kModuleCount); ++module) {
        held = held || (laminator::isFitted(state, module) && moduleOf(state, module).holdsCard);
    }
    cardFlag.set(state.status, held);
}

// "Pslam;<mode>;<automatic>".
std::string setSettings(std::string_view command, LaminationModule& module)
{
    // All three fields are checked before either is stored, so a refused command leaves the module
    // as it was. "Pslam;RV;1" stores mode "RV" and automatic "1"; "Pslam;RV;2" stores nothing.
    const std::vector<std::string_view> fields = text::split(command, ';');
    if (fields.size() != 3 ||
        std::find(std::begin(kModes), std::end(kModes), fields[1]) == std::end(kModes) ||
        (fields[2] != "0" && fields[2] != "1")) {
        return CommandTable::kBadParameter;
    }
    module.mode = std::string(fields[1]);
    module.automatic = std::string(fields[2]);
    return CommandTable::kOk;
}

// "Se": an empty module has nothing to eject and answers "OK" as well.
std::string eject(PrinterState& state, int number)
{
    LaminationModule& module = moduleOf(state, number);
    if (!module.holdsCard) {
        return CommandTable::kOk;
    }
    // A jammed card stays where it is, so repeating the command gives the same error until the
    // module's fitted state changes.
    if (module.jammed) {
        return kMechanicalError;
    }
    // The card path runs from module 1 through module 2 when both are fitted.
    if (number == 1 && laminator::isFitted(state, 2)) {
        // The next module is checked before anything moves. With cards in both modules, ejecting 1
        // answers the card error; ejecting 2 first empties it, and then the card of 1 moves into 2
        // and needs a second eject there.
        LaminationModule& next = moduleOf(state, 2);
        if (next.holdsCard) {
            return kCardError;
        }
        next.holdsCard = true;
    }
    module.holdsCard = false;
    showCards(state);
    return CommandTable::kOk;
}

constexpr std::uint64_t kMaxLevel = 20;
constexpr const char* kNoFilm = "ERR RIB DETECTION";

// Maps a key of "Repss" and "Pepss" to the module's own string, so the read and the write share
// one table. The pointer is into the module; null means an unknown key, which both callers turn
// into a bad parameter.
std::string* settingOf(LaminationModule& module, std::string_view key)
{
    const std::pair<std::string_view, std::string LaminationModule::*> settings[] = {
        {"ss1", &LaminationModule::speedFront},       {"ss2", &LaminationModule::speedBack},
        {"st1", &LaminationModule::temperatureFront}, {"st2", &LaminationModule::temperatureBack},
        {"slp", &LaminationModule::position},
    };
    for (const auto& [name, field] : settings) {
        if (name == key) {
            return &(module.*field);
        }
    }
    return nullptr;
}

// The module's reads and settings other than the card and lamination
// commands; nothing when the module does not know the command.
std::optional<std::string> moduleCommand(std::string_view inner, LaminationModule& module)
{
    const std::vector<std::string_view> fields = text::split(inner, ';');
    if (inner == "Rok") {
        return CommandTable::kOk;
    }
    // The reads that answer one field as it stands.
    const std::pair<std::string_view, std::string LaminationModule::*> reads[] = {
        {"Rfv", &LaminationModule::firmwareVersion},    {"Rr", &LaminationModule::filmType},
        {"Rslam;1", &LaminationModule::mode},           {"Rs;T1", &LaminationModule::defaultSpeedFront},
        {"Rs;T2", &LaminationModule::defaultSpeedBack}, {"Rtr;T", &LaminationModule::defaultTemperature},
        {"Ralt", &LaminationModule::applyFirstPatch},
    };
    // These match the entire command, parameter included: "Rslam;1" gives the mode alone, while a
    // bare "Rslam" is answered in tunnel with mode and automatic setting together.
    for (const auto& [name, field] : reads) {
        if (inner == name) {
            return module.*field;
        }
    }
    // A known word with the wrong number of fields fails this test and ends as an unknown command;
    // only a wrong value is a bad parameter. "Palt" alone is unknown, "Palt;X" is a bad parameter.
    if (fields.size() == 2 && fields[0] == "Palt") {
        if (fields[1] != "D" && fields[1] != "I") {
            return CommandTable::kBadParameter;
        }
        module.applyFirstPatch = std::string(fields[1]);
        return CommandTable::kOk;
    }
    if (fields.size() == 2 && fields[0] == "Rrt") {
        // The missing film is reported before the field is looked at, so even an unknown counter
        // name gets the film error here.
        if (module.film.empty()) {
            return kNoFilm;
        }
        const std::string value = text::counter(module.film, fields[1]);
        return value.empty() ? std::string(CommandTable::kBadParameter) : value;
    }
    if (fields.size() == 3 && fields[0] == "Rco" && fields[1] == "clean") {
        const std::string value = text::counter(module.cleanCounters, fields[2]);
        return value.empty() ? std::string(CommandTable::kBadParameter) : value;
    }
    if (fields.size() == 2 && fields[0] == "Repss") {
        const std::string* setting = settingOf(module, fields[1]);
        return setting ? *setting : std::string(CommandTable::kBadParameter);
    }
    if (fields.size() == 3 && fields[0] == "Pepss") {
        std::string* setting = settingOf(module, fields[1]);
        if (!setting || !text::decimal(fields[2], kMaxLevel)) {
            return CommandTable::kBadParameter;
        }
        *setting = std::string(fields[2]);
        return CommandTable::kOk;
    }
    return std::nullopt;
}

// "Clam;<module>;<command>".
std::string tunnel(const std::string& command, PrinterState& state)
{
    // Only the first two semicolons separate; later ones belong to the inner command. In
    // "Clam;2;Pslam;RV;1" they are at 4 and 6, which gives module "2" and inner command
    // "Pslam;RV;1". A missing second semicolon or an empty inner command is a bad parameter.
    const std::size_t first = command.find(';');
    const std::size_t second = first == std::string::npos ? first : command.find(';', first + 1);
    if (second == std::string::npos || second + 1 == command.size()) {
        return CommandTable::kBadParameter;
    }
    const auto number = text::decimal(std::string_view(command).substr(first + 1, second - first - 1), 9);
    // An unreadable number becomes 0, which isFitted rejects, so it gets the same answer as a
    // module that is not fitted.
    const int module = number ? static_cast<int>(*number) : 0;
    if (!laminator::isFitted(state, module)) {
        return CommandTable::kBadParameter;
    }
    const std::string_view inner = std::string_view(command).substr(second + 1);
    if (inner == "Rslam") {
        return moduleOf(state, module).mode + " " + moduleOf(state, module).automatic;
    }
    if (CommandTable::matches(inner, "Pslam")) {
        return setSettings(inner, moduleOf(state, module));
    }
    if (inner == "Se") {
        return eject(state, module);
    }
    if (const std::optional<std::string> answer = moduleCommand(inner, moduleOf(state, module))) {
        return *answer;
    }
    return TextProtocol::kUnknownCommand;
}

} // namespace

void addLaminatorCommands(CommandTable& table)
{
    table.set("Clam", tunnel);
}

namespace laminator {

bool isFitted(const PrinterState& state, int module)
{
    // The range test must come first, since fittedFlag would treat an invalid number as module 2.
    return isModuleNumber(module) && fittedFlag(module).isOn(state.status);
}

bool fit(PrinterState& state, int module, bool fitted)
{
    if (!isModuleNumber(module)) {
        return false;
    }
    // Only a real change of the fitted state discards the card and its jam; fitting a module that
    // is already fitted keeps them.
    if (isFitted(state, module) != fitted) {
        moduleOf(state, module).holdsCard = false;
        moduleOf(state, module).jammed = false;
    }
    fittedFlag(module).set(state.status, fitted);
    // Has to follow the change of the fitted flag, because showCards counts only cards in fitted
    // modules.
    showCards(state);
    return true;
}

bool insertCard(PrinterState& state, int module, bool jammed)
{
    if (!isFitted(state, module) || moduleOf(state, module).holdsCard) {
        return false;
    }
    moduleOf(state, module).holdsCard = true;
    moduleOf(state, module).jammed = jammed;
    showCards(state);
    return true;
}

// Returns true without storing a card when module 1 is not fitted or runs automatically. Otherwise
// the card stays in module 1 until it is ejected, and the result is false if one is already there.
bool receiveCard(PrinterState& state)
{
    if (!isFitted(state, 1) || moduleOf(state, 1).automatic == "1") {
        return true;
    }
    return insertCard(state, 1);
}

} // namespace laminator

} // namespace nuvemu
