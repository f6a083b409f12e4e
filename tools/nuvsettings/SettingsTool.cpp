// Command line, the run of one printer and the driver mode.

#include "SettingsTool.h"

#include <nuvara/com/Device.h>
#include <nuvara/com/DeviceFinder.h>

#include <algorithm>
#include <cstring>

namespace nuvsettings {

namespace {

constexpr unsigned short kReserveSession = 0;
constexpr int kReserveWaitMs = 5000;
// Differs from the exit codes in actionTable, which run from 3 to 9, so a script can tell a driver
// name without printers from a failed operation.
constexpr int kNoMatchingPrinter = 1;

// On this platform the arguments are taken as given.
char** _getArgs(char** argv, int* /*argc*/)
{
    return argv;
}

// Compares the whole argument, case included: "-P" or "--printer=NAME" matches nothing.
bool is(const char* arg, const char* longForm, const char* shortForm)
{
    return std::strcmp(arg, longForm) == 0 || std::strcmp(arg, shortForm) == 0;
}

// The action falls back to the usage when it lacks what it needs.
int validated(const Action& action)
{
    // The target holds a printer name or, in driver mode, a driver name, so this one test covers
    // both.
    const bool noTarget = action.target.empty();
    switch (action.action) {
    case ACTION_GET:
        return noTarget || action.keysToGet.empty() ? ACTION_NONE : ACTION_GET;
    case ACTION_SET: {
        const bool none = action.assignments.empty() && action.binaryAssignments.empty() &&
                          action.bitmapAssignments.empty();
        return noTarget || none ? ACTION_NONE : ACTION_SET;
    }
    case ACTION_LIST_VALUES:
    case ACTION_LIST_KEYS:
    case ACTION_RESET:
        return noTarget ? ACTION_NONE : action.action;
    case ACTION_IMPORT:
    case ACTION_EXPORT:
        return noTarget || action.file.empty() ? ACTION_NONE : action.action;
    default:
        // Usage, help and version need neither target nor value and pass unchanged.
        return action.action;
    }
}

// Releases what one run took, whatever happened in it.
struct RunResources
{
    // Keeps a reference, not a copy, so the Action must outlive this object and the destructor
    // sees whatever runAction has stored in it by then.
    explicit RunResources(Action& action) : action(action) {}
    ~RunResources()
    {
        // The settings go before the context they were created with; the printer is then released
        // before it is closed.
        NuvSettings_Delete(action.settings);
        action.settings = nullptr;
        if (action.context != nullptr) {
            nuvara_release(action.context);
            nuvara_close(action.context);
            // In driver mode the same Action serves the next printer, so no pointer to the closed
            // one may stay in it.
            action.context = nullptr;
        }
    }
    // A copy would release and close the same handles a second time.
    RunResources(const RunResources&) = delete;
    RunResources& operator=(const RunResources&) = delete;

    Action& action;
};

} // namespace

// Built on the first call and shared from then on. The last number of each entry is the exit
// status for a failure of that action. ACTION_NONE and ACTION_HELP have no entry, which is how
// runAction comes to print the usage.
const std::map<int, ActionEntry>& actionTable()
{
    static const std::map<int, ActionEntry> table = {
        {ACTION_GET, {"GetValues", getValues, 3}},
        {ACTION_SET, {"SetValues", setValues, 4}},
        {ACTION_LIST_VALUES, {"EnumerateValues", enumerateValues, 5}},
        {ACTION_LIST_KEYS, {"EnumerateKeys", enumerateKeys, 6}},
        {ACTION_IMPORT, {"ImportSettings", importSettings, 7}},
        {ACTION_EXPORT, {"ExportSettings", exportSettings, 8}},
        {ACTION_RESET, {"ResetSettings", resetSettings, 9}},
    };
    return table;
}

int connectorsFromList(const std::string& list)
{
    std::string kept;
    bool dropping = false;
    // For "CONF,x;SOLO" this keeps "CONF;SOLO". A ';' ends the dropping before the character is
    // looked at, so the separator itself is kept, while the ',' is dropped with the text after it.
    for (const char c : list) {
        if (c == ';') {
            dropping = false;
        } else if (c == ',') {
            dropping = true;
        }
        if (!dropping) {
            kept += c;
        }
    }
    int mask = 0;
    std::size_t start = 0;
    // With "CONF;SOLO" the parts are 0 to 4 and 5 to 9, then start becomes 10 and the loop ends.
    // The min turns "no more ';'" into the end of the text. Because of the <=, an empty list or a
    // trailing ';' still looks up one empty part.
    while (start <= kept.size()) {
        const std::size_t end = std::min(kept.find(';', start), kept.size());
        mask |= NuvSettings_ConnectorFromString(kept.substr(start, end - start).c_str());
        start = end + 1;
    }
    return mask;
}

// Goes through the arguments once from left to right. The last action option decides the action,
// while keys and assignments pile up. Arguments that match no option are ignored.
Action parseArguments(int argc, char** argv)
{
    char** args = _getArgs(argv, &argc);
    Action action;
    if (argc > 0 && args[0] != nullptr) {
        action.program = args[0];
    }
    for (int i = 1; i < argc; ++i) {
        const char* arg = args[i];
        // An option with a value takes the next argument, whatever it is.
        const char* value = i + 1 < argc ? args[i + 1] : nullptr;
        // Stores the next argument and steps over it, so that the loop does not read it as an
        // option. With "-p -g Orientation" the target becomes "-g", the remaining word matches
        // nothing, and the run ends in the usage. As the last argument, an option stores nothing.
        const auto take = [&](auto&& store) {
            if (value != nullptr) {
                store(std::string(value));
                ++i;
            }
        };
        if (is(arg, "--printer", "-p")) {
            take([&](const std::string& v) { action.target = v; });
            // Both target options write the same field, so the later one on the command line
            // decides the name as well as the mode.
            action.driverMode = false;
        } else if (is(arg, "--driver", "-drv")) {
            take([&](const std::string& v) { action.target = v; });
            action.driverMode = true;
        } else if (is(arg, "--devices-def", "-dd")) {
            take([&](const std::string& v) { action.connectors = connectorsFromList(v); });
        } else if (is(arg, "--get", "-g")) {
            // The action is set even if no value follows; the key list then stays empty and
            // validated turns the action into ACTION_NONE.
            action.action = ACTION_GET;
            take([&](const std::string& v) { action.keysToGet.push_back(v); });
        } else if (is(arg, "--set", "-s")) {
            action.action = ACTION_SET;
            take([&](const std::string& v) { action.assignments.push_back(v); });
        } else if (is(arg, "--set-value-from-binary", "-sbin")) {
            action.action = ACTION_SET;
            take([&](const std::string& v) { action.binaryAssignments.push_back(v); });
        } else if (is(arg, "--set-value-from-bitmap", "-sbmp")) {
            action.action = ACTION_SET;
            take([&](const std::string& v) { action.bitmapAssignments.push_back(v); });
        } else if (is(arg, "--list", "-l") || std::strcmp(arg, "-") == 0) {
            // "-l", which the usage shows, and the single dash of older scripts.
            action.action = ACTION_LIST_VALUES;
        } else if (is(arg, "--list-key", "-lk")) {
            action.action = ACTION_LIST_KEYS;
        } else if (is(arg, "--import", "-i")) {
            action.action = ACTION_IMPORT;
            take([&](const std::string& v) { action.file = v; });
        } else if (is(arg, "--export", "-e")) {
            action.action = ACTION_EXPORT;
            take([&](const std::string& v) { action.file = v; });
        } else if (is(arg, "--reset", "-rst")) {
            action.action = ACTION_RESET;
        } else if (is(arg, "--version", "-v")) {
            // Version and help count only while no action is chosen, and a later action option
            // replaces them: "-v -l" lists the values.
            if (action.action == ACTION_NONE) {
                action.action = ACTION_VERSION;
            }
        } else if (is(arg, "--help", "-h")) {
            if (action.action == ACTION_NONE) {
                action.action = ACTION_HELP;
            }
        }
    }
    action.action = validated(action);
    return action;
}

int runAction(Action& action)
{
    if (action.action == ACTION_VERSION) {
        printVersion();
        return 0;
    }
    // Only actions that work on a printer are in the table. Anything else prints the usage and
    // ends with 0, even when the arguments were incomplete.
    const auto entry = actionTable().find(action.action);
    if (entry == actionTable().end()) {
        printUsage(action.program);
        return 0;
    }
    // One status per action, whatever went wrong: a get returns 3 for a printer that is offline as
    // well as for a failed operation.
    const int failure = entry->second.exitCode;
    // Stands before anything is opened, so that each return below goes through its destructor.
    RunResources resources(action);
    action.settings = nullptr;
    action.context = nullptr;

    // A connection is opened only when the mask names PRINTER or PRN. In all other cases,
    // including a mask of 0, the context stays null and the settings are created without one.
    if ((action.connectors & (NUVSETTINGS_CONNECTOR_PRINTER | NUVSETTINGS_CONNECTOR_PRN)) != 0) {
        action.context = nuvara_open_with_mode(action.printer.c_str(), NUVARA_OPEN_MODE_AUTOMATIC);
        if (action.context == nullptr) {
            printLine("Error: Unable to connect to printer.");
            return failure;
        }
        const int reserved = nuvara_reserve(action.context, kReserveSession, kReserveWaitMs);
        // Only a result above zero counts as reserved. Zero, like a negative result other than the
        // busy code, is reported as offline.
        if (reserved <= 0) {
            if (reserved == NUVARA_RC_SESSION_EBUSY) {
                printLine("Error: Printer already in use.");
                printLine("       Please try again later.");
            } else {
                printLine("Error: Printer offline.");
            }
            return failure;
        }
    }

    action.settings = NuvSettings_Create(action.printer.c_str(), action.context);
    if (action.settings == nullptr) {
        printLine("Error: Settings context creation failed.");
        printLine("       Please check printer name and try again.");
        return failure;
    }
    // A mask of 0 means that no store was given or none was recognized; the readers and writers
    // then stay as NuvSettings_Create left them.
    if (action.connectors != 0) {
        NuvSettings_SelectReaders(action.settings, action.connectors);
        NuvSettings_SelectWriters(action.settings, action.connectors);
    }
    if (!entry->second.operation(action)) {
        printLine(entry->second.name + " failed");
        return failure;
    }
    return 0;
}

int runMain(Action& action)
{
    if (!action.driverMode) {
        action.printer = action.target;
        return runAction(action);
    }
    int status = 0;
    bool matched = false;
    // Each detected printer whose driver name equals the target exactly gets a complete run of its
    // own, with its own connection and settings.
    for (const nuvara::Device& device : nuvara::DeviceFinder::findAll()) {
        if (device.driverName() != action.target) {
            continue;
        }
        matched = true;
        // Progress goes to stderr, apart from the results the operation prints to stdout.
        std::fprintf(stderr, "Processing Printer: %s...", device.name().c_str());
        std::fflush(stderr);
        action.printer = device.name();
        const int code = runAction(action);
        printLine(stderr, "done");
        if (code != 0) {
            char warning[512];
            // A very long printer name is cut, as snprintf writes at most 511 characters and the
            // closing zero.
            std::snprintf(warning, sizeof warning, "Warning - %s - operation failed (code = %d)",
                          device.name().c_str(), code);
            printLine(warning);
            // The first failure decides the exit status and the remaining printers are still
            // processed. If the second of three fails with 4, the third runs as well and the
            // result is 4.
            if (status == 0) {
                status = code;
            }
        }
    }
    return matched ? status : kNoMatchingPrinter;
}

} // namespace nuvsettings
