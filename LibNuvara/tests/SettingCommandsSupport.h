#pragma once

// The settings commands a printer received, without the reservation,
// error-management and status traffic the printer store sends around them.

#include "ConnectionTestSupport.h"

#include <string>
#include <vector>

namespace settingstest {

inline std::vector<std::string> settingCommands(nuvemu::Printer& printer)
{
    std::vector<std::string> out;
    for (const std::string& c : conntest::printerCommands(printer.commands())) {
        if (c != "Rpst" && c.rfind("Rem", 0) != 0 && c.rfind("Pem", 0) != 0) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace settingstest
