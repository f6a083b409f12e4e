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

    // Device operation.
    std::string speedMode = "D";       // "Ropt", "Popt;e|d" (answers "E" or "D")
    std::string speedModeFrm = "each"; // "Rfrm", "Pfrm;each|once"
    std::string cleanWarning = "300";  // "Rcsc;w", "Pcsc;w;<cards>"
    std::string ribbonSync = "1";      // "Rrm;s", "Prm;s;0|1"
    std::string debowing = "E";        // "Rdmm;M", "Pdmm;F|E" (F on, E off)
    std::string cardOutputSide = "0";  // "Rce" answers "R", "V" or "0"; "Pce;R|V|D" (D: "0")
    std::string printStartX = "0";     // "Rx", "Px;=;<offset>"
    std::string printStartY = "0";     // "Ry", "Py;=;<offset>"
    std::string smartOffset = "0";     // "Ros"
    std::string printedLines = "648";  // "Rnl" answers "<lines> lines", "Pnl;=;<lines>"
    std::string printedWidth = "1016"; // "Rnw", "Pnw;=;<width>"

    // Retransfer: the pre-heat stop delay in seconds, the active card type,
    // the transfer speeds and temperature ("Rttwm", "Rcard;t", "Repss;ss1",
    // "Repss;ss2", "Repss;st" and their "P" forms).
    std::string preHeatStopSeconds = "180";
    std::string cardType = "10";
    std::string transferFrontSpeed = "8";
    std::string transferBackSpeed = "8";
    std::string transferTemperature = "175";
    // The card types of the retransfer printer, one "<type> <id> <ss1> <ss2>
    // <st>" line each; "Rcard;all" answers them as a table whose ACT column
    // marks the type whose id is `cardType`.
    std::string cardProfiles = "PVC 10 8 8 175\nPET 20 6 6 185\nPC 30 5 5 190";

    // Network. "Rip;mode" answers "Mode Auto" or "Mode Manual", "Rip;2"
    // "Auto" or "Manual"; "Pip;dhcp" turns the automatic addressing on,
    // "Pip;<address>" sets a static address (PrinterState::ipAddress).
    bool dhcp = true;
    std::string hostName = "corvel-lab"; // "Rehn", "Pehn;<name>"
    std::string wins = "0.0.0.0";        // "Rews", "Pews;<address>"

    // Wi-Fi, each "Pwifi;<key>;<value>" ("Rwifi;<key>" reads the first four
    // back, "Rwifi;all" all four as "<key>=<value>" lines): channel WLCH,
    // mode MDE, network name WSI0 (empty: no network set, read back as
    // "NONE"), security type WST0, and the secrets that
    // are never read back (key WKY0, passphrase WPP0, enterprise login EUSN
    // and password EPSW). "Cwifi;RP20" answers the networks in reach (one
    // per line, lines joined by CR LF), "Cwifi;RP2" the connection as
    // "<network name>,<security type>,<state>"; "Snetw" restarts the
    // network: the state becomes 4 (connected) with a network name, 0 without.
    std::string wifiChannel = "0";
    std::string wifiMode = "0";
    std::string wifiSsid;
    std::string wifiSecurity = "0";
    std::string wifiKey;
    std::string wifiPassphrase;
    std::string wifiLogin;
    std::string wifiPassword;
    std::string wifiNetworks = "corvel-lab,3,-48,6\r\nguest,0,-71,11";
    int wifiState = 0;

    bool operator==(const SettingValues&) const = default;
};

} // namespace nuvemu
