// nuvcom: the printer communication tool.

#include "NuvCom.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* kVersion = "9.6.0.10906";

int usage(const char* program)
{
    std::fprintf(stderr, "NuvCom - Nuvara Printer Communication Tool\n");
    std::fprintf(stderr, "Version : %s\n", kVersion);
    std::fprintf(stderr, "Usage : %s [DEVICE] [OPTIONS] [ACTION]\n", program);
    std::fprintf(stderr, "\n");
    std::fprintf(stderr, "  DEVICE:\n");
    std::fprintf(stderr, "    -p PRINTER      Printer name.\n");
    std::fprintf(stderr, "    -i HOST         Printer IP or hostname.\n");
    std::fprintf(stderr, "  OPTIONS:\n");
    std::fprintf(stderr, "    -t TIMEOUT      Timeout (%dms by default).\n", NuvCom::kDefaultTimeoutMs);
    std::fprintf(stderr, "    -o FILE         Put firmware update sequence to file instead of\n");
    std::fprintf(stderr, "                    updating the printer.\n");
    std::fprintf(stderr, "    -s              Enable session management.\n");
    std::fprintf(stderr, "    -rpst           Used with the status action,\n");
    std::fprintf(stderr, "                    Sends a command to the printer instead of just reading\n");
    std::fprintf(stderr, "                    Must not be used while other operations are in progress\n");
    std::fprintf(stderr, "  ACTION:\n");
    std::fprintf(stderr, "    -f FILE         Firmware file to update selected printer.\n");
    std::fprintf(stderr, "    -b PRNFILE      Send printer file to selected printer.\n");
    std::fprintf(stderr, "    -dXFILE         Slave update\n");
    std::fprintf(stderr, "    -status         Show printer status.\n");
    std::fprintf(stderr, "    -status-pretty  Show printer status.\n");
    std::fprintf(stderr, "    -sendblk        Send NUL character to printer.\n");
    std::fprintf(stderr, "    CMD             A printer command.\n");
    std::fprintf(stderr, "  Examples:\n");
    std::fprintf(stderr, "    Update printer firmware:\n");
    std::fprintf(stderr, "      $ nuvcom -f FIRMWARE_FILE\n");
    std::fprintf(stderr, "    Show printer status:\n");
    std::fprintf(stderr, "      $ nuvcom -status-pretty\n");
    std::fprintf(stderr, "      $ nuvcom -status\n");
    std::fprintf(stderr, "      $ nuvcom -rpst -status-pretty\n");
    std::fprintf(stderr, "    Send command to printer:\n");
    std::fprintf(stderr, "      $ nuvcom -p \"Nuvara Corvel 2\" Rok\n");
    std::fprintf(stderr, "    Send command to the first NUVARA printer found:\n");
    std::fprintf(stderr, "      $ nuvcom Rok\n");
    std::fprintf(stderr, "    Send command file (PRN) to printer:\n");
    std::fprintf(stderr, "      $ nuvcom -b myfile.prn\n");
    std::fprintf(stderr, "    Send command file (PRN) with timeout:\n");
    std::fprintf(stderr, "      $ nuvcom -t 120000 -b myfile.prn\n");
    return NuvCom::kUsage;
}

// A decimal number read from the start of the text (leading blanks and a
// sign allowed, reading stops at the first non-digit); nothing when the text
// begins with no number or the number does not fit an int.
std::optional<int> leadingDecimal(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Applies one value option (-p, -i, -t, -o, -f, -b); false when the value
// cannot be taken.
bool applyValue(NuvCom& com, char option, const std::string& value)
{
    switch (option) {
    case 'p':
        com.setPrinterName(value);
        return true;
    case 'i':
        com.setHost(value);
        return true;
    case 't':
        if (const std::optional<int> timeout = leadingDecimal(value)) {
            com.setTimeout(*timeout);
            return true;
        }
        return false;
    case 'o':
        com.setOutputFile(value);
        return true;
    case 'f':
        com.setAction(NuvCom::FIRMWARE_UPDATE);
        com.setActionArgument(value);
        return true;
    case 'b':
        com.setAction(NuvCom::SEND_FILE);
        com.setActionArgument(value);
        return true;
    default:
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return usage(argv[0]);
    }
    NuvCom com;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.size() < 2 || argument[0] != '-') {
            com.setAction(NuvCom::SEND_COMMAND);
            com.setActionArgument(argument);
            continue;
        }
        // Value options go by their second character alone, in either case:
        // "-pName" and "-p Name" alike.
        const char option = static_cast<char>(std::tolower(static_cast<unsigned char>(argument[1])));
        if (std::strchr("pitofb", option) != nullptr) {
            std::string value;
            if (argument.size() > 2) {
                value = argument.substr(2);
            } else if (i + 1 < argc) {
                value = argv[++i];
            }
            if (value.empty() || !applyValue(com, option, value)) {
                return usage(argv[0]);
            }
            continue;
        }
        if (argument == "-status") {
            com.setAction(NuvCom::READ_STATUS);
        } else if (argument.rfind("-d", 0) == 0 || argument.rfind("-D", 0) == 0) {
            // "-dXFILE": slave X from FILE; "-d" and "-dX" name no file and are ignored.
            if (argument.size() >= 4) {
                com.setAction(NuvCom::FIRMWARE_SLAVE_UPDATE);
                com.setActionArgument(argument.substr(2));
            }
        } else if (argument == "-status-pretty") {
            com.setAction(NuvCom::READ_STATUS_PRETTY);
        } else if (argument == "-sendblk") {
            com.setAction(NuvCom::SEND_NUL);
        } else if (argument == "-s" || argument == "-S") {
            com.setSessionManagement(true);
        } else if (argument == "-rpst") {
            com.setStatusByRequest(true);
        } else {
            return usage(argv[0]);
        }
    }
    if (com.action() == NuvCom::NONE) {
        return usage(argv[0]);
    }
    return com.exec();
}
