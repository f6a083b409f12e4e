// The operations of the action table.

#include "SettingsTool.h"

#include <map>

namespace nuvsettings {

namespace {

// Length of the pointer array that rangeOf hands to the library, passed along as the limit.
constexpr int kMaxRangeValues = 100;
constexpr std::size_t kDefaultShown = 24;
constexpr std::size_t kNameColumns = 24;

// Connector bits in the order the definitions list them.
const std::pair<int, const char*> kConnectorNames[] = {
    {1, "COMPOSITE"}, {2, "PRINTER"}, {4, "DRIVER"},  {8, "PRN"},     {16, "DRV"},
    {32, "DRVP"},     {64, "DEV"},    {128, "DEVG"},  {256, "REG"},   {512, "REG2"},
    {1024, "PC1"},    {2048, "CUPS"}, {4096, "CONF"}, {8192, "SOLO"}, {16384, "HTTP"},
};

// Joins the names of the set bits with commas, in table order: 5 is 1 + 4 and gives
// "COMPOSITE,DRIVER". Bits without a table entry add nothing, and 0 gives an empty text.
std::string connectorNames(int mask)
{
    std::string text;
    for (const auto& [bit, name] : kConnectorNames) {
        if ((mask & bit) != 0) {
            text += text.empty() ? "" : ",";
            text += name;
        }
    }
    return text;
}

const char* typeName(nuvsettings_type_e type)
{
    switch (type) {
    case NUVSETTINGS_TYPE_BLOB:
        return "BLOB";
    case NUVSETTINGS_TYPE_LIST:
        return "LIST";
    case NUVSETTINGS_TYPE_INT:
        return "INT";
    case NUVSETTINGS_TYPE_TEXT:
        return "TEXT";
    default:
        return "UNKNOWN";
    }
}

// Only lists and integers have a range to show. For the other types, and when the library reports
// no integer range, the text stays empty.
std::string rangeOf(nuvsettings_ctx* settings, nuvsettings_key_e key, nuvsettings_type_e type)
{
    std::string text;
    if (type == NUVSETTINGS_TYPE_LIST) {
        const char* values[kMaxRangeValues] = {};
        // The result is used as the index of the last value, not as a count: 2 joins values[0] to
        // values[2], and a negative result leaves the text empty.
        const int last = NuvSettings_GetValueRange(settings, key, values, kMaxRangeValues);
        for (int i = 0; i <= last; ++i) {
            text += i == 0 ? "" : ",";
            text += values[i] != nullptr ? values[i] : "";
        }
    } else if (type == NUVSETTINGS_TYPE_INT) {
        int minimum = 0;
        int maximum = 0;
        if (NuvSettings_GetIntValueRange(settings, key, &minimum, &maximum)) {
            text = std::to_string(minimum) + "," + std::to_string(maximum);
        }
    }
    return text;
}

// Prints one line for a key, whether it came from a name on the command line or from the
// collection. A null name is shown as empty text.
void printKeyValue(Action& action, nuvsettings_key_e key)
{
    const char* name = NuvSettings_KeyToString(key);
    const std::string shown = name != nullptr ? name : "";
    if (!NuvSettings_ContainsKey(action.settings, key)) {
        printLine(shown + ": 'NOT FOUND'");
        return;
    }
    const char* value = nullptr;
    NuvSettings_GetValue(action.settings, key, &value);
    // A null value and an empty one both print as "<null>", so the output does not tell them
    // apart.
    printLine(shown + " = " + (value != nullptr && *value != '\0' ? value : "<null>"));
}

// The name before the first '=' and what follows it; false without '='.
bool splitAssignment(const std::string& argument, std::string* name, std::string* value)
{
    // Only the first '=' splits, so "A=b=c" gives the name "A" and the value "b=c", and a value
    // may itself contain '='. With nothing before the sign the name is empty and the split still
    // succeeds.
    const std::size_t at = argument.find('=');
    if (at == std::string::npos) {
        printLine("Set failed ('" + argument + "') - Syntax error (setting skipped)");
        return false;
    }
    *name = argument.substr(0, at);
    *value = argument.substr(at + 1);
    return true;
}

// " (detail)" or nothing.
std::string inBrackets(const std::string& detail)
{
    return detail.empty() ? std::string() : " (" + detail + ")";
}

// What a store of the printer is called in a message.
std::string storeName(nuvsettings_connector_e store)
{
    switch (store) {
    case NUVSETTINGS_CONNECTOR_PRN:
        return "the printer";
    case NUVSETTINGS_CONNECTOR_CUPS:
        return "the CUPS queue";
    case NUVSETTINGS_CONNECTOR_CONF:
        return "the printer's configuration files";
    case NUVSETTINGS_CONNECTOR_SOLO:
        return "the setting's own file";
    default: {
        const char* name = NuvSettings_ConnectorToString(store);
        // A store the library has no name for is shown by its number.
        return std::string("the store ") + (name != nullptr ? name : std::to_string(static_cast<int>(store)));
    }
    }
}

// Why a store did not take a value, for the line under "Set failed".
std::string writeErrorText(nuvsettings_write_error_e error, nuvsettings_connector_e store,
                           const std::string& detail)
{
    // CUPS failures get a sentence of their own for each known error. Codes not listed leave the
    // inner switch and end in the general sentence below, which also serves every other store.
    if (store == NUVSETTINGS_CONNECTOR_CUPS) {
        switch (error) {
        case NUVSETTINGS_WRITE_EDENIED:
            return "CUPS refused the change" + inBrackets(detail) +
                   ": changing a queue's options needs a CUPS administrator or root.";
        case NUVSETTINGS_WRITE_EUNREACHABLE:
            return "CUPS could not be reached" + inBrackets(detail) + ": the queue was not changed.";
        case NUVSETTINGS_WRITE_EREFUSED:
            return "CUPS refused the change" + inBrackets(detail) + ".";
        case NUVSETTINGS_WRITE_EBUSY:
            return "The CUPS queue is printing: its options can be changed once its jobs are done.";
        case NUVSETTINGS_WRITE_ENOTFOUND:
            return "CUPS has no queue for the printer" + inBrackets(detail) + ".";
        case NUVSETTINGS_WRITE_ENOOPTION:
            return "The CUPS queue's PPD has no option for the setting.";
        case NUVSETTINGS_WRITE_EVALUE:
            return "The value is no choice the CUPS queue's PPD can hold.";
        default:
            break;
        }
    }
    // With an empty detail and the PRN store this reads "The change could not be written to the
    // printer."
    return "The change could not be written to " + storeName(store) + (detail.empty() ? "" : ": " + detail) +
           ".";
}

} // namespace

// Prints the keys in command line order, repeats included. A name that is not in the collection
// prints 'NOT FOUND' and still counts as success.
bool getValues(Action& action)
{
    for (const std::string& name : action.keysToGet) {
        printKeyValue(action, NuvSettings_KeyFromString(name.c_str()));
    }
    return true;
}

// Works in two stages: first all assignments, from text and from files, are gathered into one map,
// then the map is written key by key. A failure marks the run as failed but does not stop the
// remaining settings.
bool setValues(Action& action)
{
    bool result = true;
    // Holds one value per name, so a later assignment of the same name replaces the earlier one.
    // Writing follows the order of the names, not that of the command line.
    std::map<std::string, std::string> values;
    std::string name;
    std::string text;
    for (const std::string& argument : action.assignments) {
        // splitAssignment has already printed the reason when it returns false. The argument is
        // skipped and result stays as it was.
        if (splitAssignment(argument, &name, &text)) {
            values[name] = text;
        }
    }
    // A file that cannot be used is an error of its own: its setting is
    // left out, the others go on and the run fails.
    using Reader = bool (*)(const std::string&, std::string*, std::string*);
    // Pairs each list with the function that turns its files into values. These lists are gone
    // through after the plain assignments, binary before bitmap, so for one name a bitmap wins
    // over a binary file and either wins over text, wherever they stood on the command line.
    const std::pair<const std::vector<std::string>*, Reader> fileKinds[] = {
        {&action.binaryAssignments, binaryValue},
        {&action.bitmapAssignments, bitmapValue},
    };
    for (const auto& [arguments, read] : fileKinds) {
        for (const std::string& argument : *arguments) {
            std::string path;
            if (!splitAssignment(argument, &name, &path)) {
                continue;
            }
            std::string value;
            std::string why;
            if (!read(path, &value, &why)) {
                printLine("Set failed ('" + argument + "') - " + why + " (setting skipped)");
                result = false;
                continue;
            }
            values[name] = value;
        }
    }

    NuvSettings_Pull(action.settings);
    for (const auto& [key, value] : values) {
        const nuvsettings_key_e setting = NuvSettings_KeyFromString(key.c_str());
        // The abort in the message concerns this key alone: the loop goes on with the next name,
        // and result is left unchanged.
        if (!NuvSettings_ContainsKey(action.settings, setting)) {
            printLine("key '" + key + "' NOT FOUND (set abort)");
            continue;
        }
        if (!NuvSettings_SetValue(action.settings, setting, value.c_str())) {
            printLine("key '" + key + "' Set failed ");
            // A store that failed says why; a value the setting refuses has
            // no more to say.
            nuvsettings_connector_e store = NUVSETTINGS_CONNECTOR_UNKNOWN;
            const char* detail = nullptr;
            // Asked straight after the failed NuvSettings_SetValue, before the next key is
            // written, so that the answer belongs to this key.
            const nuvsettings_write_error_e error =
                NuvSettings_GetLastWriteError(action.settings, &store, &detail);
            if (error != NUVSETTINGS_WRITE_OK) {
                printLine("       " + writeErrorText(error, store, detail != nullptr ? detail : ""));
            }
            result = false;
        }
    }
    return result;
}

// A failed pull does not end the listing: whatever the collection holds is still printed, but the
// false result makes the run return the exit code of the action.
bool enumerateValues(Action& action)
{
    const bool pulled = NuvSettings_Pull(action.settings);
    if (!pulled) {
        printLine("Pull failed");
    }
    const int size = NuvSettings_GetCollectionSize(action.settings);
    for (int i = 0; i < size; ++i) {
        const nuvsettings_key_e key = NuvSettings_GetKey(action.settings, i);
        // Keys that cannot be read are left out without a line.
        if (NuvSettings_IsReadable(action.settings, key)) {
            printKeyValue(action, key);
        }
    }
    return pulled;
}

// Describes the settings rather than their current values, so it needs no pull. Unlike
// enumerateValues it lists keys that are not readable as well.
bool enumerateKeys(Action& action)
{
    const int size = NuvSettings_GetCollectionSize(action.settings);
    for (int i = 0; i < size; ++i) {
        const nuvsettings_key_e key = NuvSettings_GetKey(action.settings, i);
        const char* name = NuvSettings_KeyToString(key);
        const nuvsettings_type_e type = NuvSettings_GetValueType(action.settings, key);
        const char* fallback = NuvSettings_GetDefaultValue(action.settings, key);
        std::string shownDefault = fallback != nullptr ? fallback : "";
        // A default of 30 characters shows its first 24 and "...", while one of exactly 24 is
        // shown whole.
        if (shownDefault.size() > kDefaultShown) {
            shownDefault = shownDefault.substr(0, kDefaultShown) + "...";
        }
        // "%-24s connectors:%s type:%s default:%s range:%s", without a
        // limit on the length of the range.
        std::string line = name != nullptr ? name : "";
        // "Orientation" has 11 characters and gets 13 spaces. A longer name is not cut; it just
        // pushes the rest of its line to the right.
        if (line.size() < kNameColumns) {
            line.append(kNameColumns - line.size(), ' ');
        }
        line += " connectors:" + connectorNames(NuvSettings_GetConnectors(action.settings, key));
        line += std::string(" type:") + typeName(type);
        line += " default:" + shownDefault;
        line += " range:" + rangeOf(action.settings, key, type);
        printLine(line);
    }
    return true;
}

// Pulls the present settings first, so that the file is imported on top of them, then pushes the
// result. It prints nothing itself; runAction reports the failure.
bool importSettings(Action& action)
{
    if (!NuvSettings_Pull(action.settings)) {
        return false;
    }
    // The && keeps a failed import from being pushed to the stores.
    return NuvSettings_ImportFile(action.settings, action.file.c_str()) && NuvSettings_Push(action.settings);
}

// Unlike the import, a failed pull brings only a notice here. The run can still succeed, since the
// result depends on the file being written.
bool exportSettings(Action& action)
{
    if (!NuvSettings_Pull(action.settings)) {
        printLine("Pull failed, some settings may not be present, exporting anyway");
    }
    if (!NuvSettings_ExportFile(action.settings, action.file.c_str())) {
        printLine("ExportFile failed");
        return false;
    }
    return true;
}

// The reset and the push are separate steps, and only the push decides the result.
bool resetSettings(Action& action)
{
    NuvSettings_ResetToDefault(action.settings);
    return NuvSettings_Push(action.settings);
}

} // namespace nuvsettings
