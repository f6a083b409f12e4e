// The version line and the usage text.

#include "SettingsTool.h"

namespace nuvsettings {

namespace {

// The usage text after its first line; "%s" stands for the program name.
const char* const kUsage[] = {
    "",
    "  Device:",
    "    --printer,-p NAME       The printer to request.",
    "    --driver,-drv NAME      Will request first printer found with driver NAME.",
    "",
    "  Connectors:",
    "    --devices-def,-dd CONNECTORS",
    "      The stores to read and write, several joined by ';'",
    "      (CONF;SOLO); by default DRIVER is used:",
    "        > PRINTER: The printer itself (also PRN).",
    "        > CUPS   : The options of the printer's CUPS queue.",
    "        > CONF   : The printer's configuration files.",
    "        > SOLO   : One file per setting beside them.",
    "        > DRIVER : CUPS, CONF and SOLO.",
    "",
    "  Options:",
    "    --list-key,-lk          List available settings for printer.",
    "    --list,-l               List available settings and value for printer.",
    "",
    "    --get,-g SETTING        Get the SETTING value.",
    "    --set,-s SETTING=VALUE  Set the SETTING to VALUE.",
    "    --set-value-from-bitmap,-sbmp SETTING=FILENAME",
    "    --set-value-from-binary,-sbin SETTING=FILENAME",
    "    --reset,-rst            Reset to default settings.",
    "",
    "    --import,-i FILENAME            Import from FILENAME.",
    "    --export,-e FILENAME            Export to FILENAME.",
    "",
    "    --version,-v            Displays program version.",
    "    --help,-h               Displays this help.",
    "",
    "  Examples:",
    "    > Get the value of 'Orientation' key:",
    "      %s -p 'Nuvara Corvel' -g Orientation",
    "",
    "    > Set the value of 'Orientation' key:",
    "      %s -p 'Nuvara Corvel' -s Orientation=PORTRAIT",
    "",
    "    > Get all values:",
    "      %s -p 'Nuvara Corvel' -dd DRIVER -l",
    "",
    "    > Get all values from the printer:",
    "      %s -p 'Nuvara Corvel' -dd PRINTER -l",
    "",
    "    > Export all settings:",
    "      %s -p 'Nuvara Corvel' -e backup.xml",
    "",
    "    > Import settings:",
    "      %s -p 'Nuvara Corvel' -i backup-2021-06-15.xml",
};

// Replaces the first "%s" only and returns a line without one unchanged. The text is joined rather
// than used as a format, so a '%' in the program name is printed as it is. "Usage: %s DEVICE" with
// "nuvsettings" becomes "Usage: nuvsettings DEVICE".
std::string withProgram(const std::string& line, const char* program)
{
    const std::size_t at = line.find("%s");
    return at == std::string::npos ? line : line.substr(0, at) + program + line.substr(at + 2);
}

} // namespace

void printLine(std::FILE* stream, const std::string& text)
{
    // Writes up to the first zero byte, so text after an embedded zero would not appear. The
    // stream is not flushed here, which is why runMain flushes its unfinished progress line
    // itself.
    std::fputs(text.c_str(), stream);
    std::fputs("\r\n", stream);
}

void printLine(const std::string& text)
{
    printLine(stdout, text);
}

void printVersion()
{
    // The last part is fixed at 0: a library version of "1.2" would print as "VERSION: 1.2.0".
    printLine(std::string("VERSION: ") + NuvSettings_GetVersion() + "." + std::to_string(0));
}

// Writes the version, the usage line and then the table, all to stdout. The table starts with an
// empty text, which gives the blank line after the usage line.
void printUsage(const char* program)
{
    // Used when the caller passes null, since joining a null pointer to a string is undefined.
    const char* name = program != nullptr ? program : "nuvsettings";
    printVersion();
    printLine(withProgram("Usage: %s DEVICE [CONNECTORS] OPTIONS", name));
    for (const char* line : kUsage) {
        // Every line goes through the replacement, but only the examples contain "%s".
        printLine(withProgram(line, name));
    }
}

} // namespace nuvsettings
