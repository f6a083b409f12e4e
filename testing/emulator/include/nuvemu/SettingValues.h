#pragma once

#include <string>

namespace nuvemu {

// The printer settings that only the settings commands reach, as the printer
// reports them. Each is set by its "P" command and read back by its "R" one;
// the trays, coercivity, track formats and feeder of PrinterState are shared
// with the card-path commands.
struct SettingValues
{
    std::string monochromeSpeed = "10";    // "Rsk", "Psk;<1-10>"
    std::string colorBrightness = "10";    // "Rl;y", "Pl;a;=;<1-20>" (all colour panels)
    std::string colorContrast = "10";      // "Rc;y", "Pc;a;=;<1-20>"
    std::string monochromeContrast = "10"; // "Rc;k", "Pc;k;=;<1-20>"
    std::string overlayContrast = "10";    // "Rc;o", "Pc;o;=;<1-20>"
    std::string cardPreloading = "D";      // "Reoic;k", "Peoic;k;E|D"
    std::string ribbon = "0";              // "Rr;1;1;1", "Pr;<ribbon code>;t"
    std::string printingMode = "0";        // "Rpmode", "Ppmode;0|1"
    std::string rwCard = "mblack";         // "Rrw", "Prw;<card>"
    std::string cardThickness = "0";       // "Rct", "Pct;0|1"

    bool operator==(const SettingValues&) const = default;
};

} // namespace nuvemu
