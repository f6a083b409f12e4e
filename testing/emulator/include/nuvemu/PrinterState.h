#pragma once

#include "nuvemu/JobState.h"
#include "nuvemu/LaminationModule.h"
#include "nuvemu/MontaroState.h"
#include "nuvemu/SettingValues.h"
#include "nuvemu/StatusWords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nuvemu {

// Everything the emulated printer knows about itself and that tests set or
// read. The defaults are the ones of the "default" profile: an idle Corvel 2
// on Ethernet with flip and magnetic encoder, four extension words in use.
struct PrinterState
{
    std::string typeName = "Corvel 2";      // "Rtp"
    int typeId = 35;                        // "Rtp;d"
    int oemCode = 0;                        // "Roem"
    std::string firmwareVersion = "5.1.14"; // "Rfv"
    std::string serialNumber = "K2A00123";  // "Rsn"
    std::string printHeadKit = "KH-4521";   // "Rkn"
    std::string zone = "EU";                // "Rzp"

    // Ribbon and film summaries as "key: value" lines ("Rrt;all", "Rct;all"),
    // the ribbon progress ("Rrt;progress") and the ribbon name a Kivra
    // printer gives ("Rr;a"). The ribbon's "type" is its catalogue type, the
    // one "Rr;1;1;1" answers (0, YMCKO). Printing takes from their "count"
    // and updates "progress" (the share left, in percent of "qty"); a summary
    // without a "count" line is never used up.
    std::string ribbonInfo = "type: 0\nqty: 500\ncount: 321\nprogress: 64\nzone: EU\nref: R5F008\n"
                             "k7: 4711\ndate: 1700000000\nlabel: YMCKO\nnuvsn: RB12345\nm3: M3-9";
    std::string filmInfo = "type: 40\nqty: 1000\ncount: 800\nprogress: 80\nlabel: Retransfer film";
    std::string ribbonProgress = "64";
    std::string kivraRibbon = "ymcko";

    // Cleaning counters ("Rco;clean") and card counters ("Rco;card") as
    // "key: value" lines. Older firmware answers the single counters from the
    // same values: "Rco;c" inserted_head, "Rco;n" periodic_global, "Rco;clp"
    // rem_advised, "Rco;s;1" "<advised> <mandatory>", "Rco;r" last_periodic,
    // "Rco;cnac" advanced_global (the "old-firmware" profile refuses the two
    // summaries). A cleaning sequence ("Scp;<sequence>") counts in them: a
    // full one ("Scp;a") in advanced_global, the others with a cleaning card
    // in periodic_global ("Scp;L" cleans the laminator and counts in
    // neither); either sets last_periodic to inserted_head +
    // advised and rem_advised to advised, and clears the cleaning-due flags
    // of INF and EX1 (see CommandTable). lastCleaning is the last sequence
    // text ("Scp;T card", "Scp;l", ...), cleanings how many were run.
    // Every card printed (delivered or spoiled, not one dropped or held
    // unprinted) counts one in inserted_head and inserted_global.
    std::string cleanCounters = "advised: 1000\nmandatory: 5000\nrem_advised: 750\nlast_periodic: 124706\n"
                                "periodic_global: 12\nadvanced_global: 3\nperiodic_head: 7\nmax_head: 2000\n"
                                "max_global: 9000";
    std::string cardCounters = "inserted_head: 123456\ninserted_global: 234567";
    std::string lastCleaning;
    int cleanings = 0;

    // Network interface ("Rip", "Renm", "Regw", "Rmip", "Rmac").
    std::string ipAddress = "192.168.1.50";
    std::string subnetMask = "255.255.255.0";
    std::string gateway = "192.168.1.1";
    std::string mip = "0";
    std::string macAddress = "00:1A:2B:3C:4D:5E";

    // Resets the printer has been asked for ("Srs").
    int resets = 0;

    // Maintenance and test commands, counted: factory settings restored
    // ("Srh"), technical test cards printed ("St"), magnetic encoder
    // adjustments ("Samss;P;h"), LCD calibrations ("Clcd;Tcal"), rewritable
    // cards erased ("Sp;e;1", at `eraseTemperature` and `eraseSpeed`, set with
    // "Pc;e;=;<n>" and "Ps;o;=;<n>") and holographic passes ("Sp;k").
    int restores = 0;
    int technicalTestCards = 0;
    int magneticAdjustments = 0;
    int lcdCalibrations = 0;
    int erasedCards = 0;
    int holographicPasses = 0;
    std::string eraseTemperature = "10";
    std::string eraseSpeed = "10";

    // Supervision mode ("Rsmgr", "Psmgr;<n>") and the print head number
    // ("Phn;<at most 8 characters>"; "Pkn;<kit>" sets printHeadKit).
    int supervisionMode = 0;
    std::string printHeadNumber = "KH-4521";

    // What the support report reads, answered as stored: supply voltage
    // ("Rse;v", "Rse;vph"), internal firmware version ("Rifv"), retransfer
    // unit position in 1/100 mm ("Get;pos_retransfer_100thmm"), printed
    // lines and inserted cards of a printer without extended counters
    // ("Rstc;1", "Rstc;2"), first print date in seconds since 1970
    // ("Rpws"), crypto component, CPU and panel serial numbers ("Rca;uid",
    // "Rcpu", "Rihm;uid"), the panel's association ("Cihm;3V3"),
    // monochrome-only, feeder type, configuration, project mode and ribbon
    // status ("Rmoo;m", "Rftype", "Rconf", "Rspm", "Crt;s"). "Rzp;d" answers
    // the zone number.
    std::string supplyVoltage = "24.1";
    std::string supplyVoltageRetransfer = "23.8";
    std::string internalFirmwareVersion = "5.1.14.2071";
    std::string retransferPosition = "1250";
    std::string printedLineCounts = "648 / 1016";
    std::string insertedCards = "123456";
    std::string firstPrintDate = "1700000000";
    std::string cryptoSerial = "CC0012AB";
    std::string cpuSerial = "CPU-00042";
    std::string panelSerial = "IHM-7781";
    std::string panelAssociation = "OK";
    std::string monochromeOnly = "0";
    std::string feederType = "1";
    std::string configuration = "STD";
    std::string projectMode = "0";
    std::string ribbonStatus = "OK";
    int zoneNumber = 1;

    // CFG: extension 1 in use, Ethernet, flip, magnetic, extended resolution;
    // INF: the raw-data synchronisation flag a job's checkpoints wait for.
    StatusWords status{0x08520400u, 0x00000004u, 0, 0, {0x80000000u, 0x80000000u, 0x80000000u, 0}, 4};

    // The session that holds the printer (0: free) and its time-out in
    // seconds; 0 means the session never expires. The printer drops a session
    // once its time-out passes without an exchange that carries a command or
    // data (status-only reads do not keep a session alive).
    std::uint16_t session = 0;
    int sessionTimeoutSeconds = 0;

    // Error management as "Rem" reports it: 0 the printer handles its errors,
    // 2 the software does; 38 can be reported but not set with "Pem".
    int errorManagement = 0;

    // The printer appends a status block to its replies ("Pps;1" / "Pps;0").
    bool statusEnabled = true;

    // Card path: the tray letters set with "Pcim", "Pcem" and "Pcrm" and
    // read back with "Rcim", "Rcem" and "Rcrm" (as "(<letter>)"), and the
    // last card movement command ("Si", "Se", "Sce", ...).
    char inputTray = 'F';
    char ejectTray = 'D';
    char rejectTray = 'R';
    std::string lastCardMove;

    // Magnetic encoder: coercivity letter ("Rmc;1", "Pmc"), the formats of
    // tracks 1 to 3 ("Pmt;<track>;<format>") and the tracks on the card,
    // written with "Dm;<track>;<text>" and read with "Rmb;<track>" (an empty
    // track reads "ERROR BLANK TRACK").
    char coercivity = 'a';
    int trackFormats[3] = {1, 2, 3};
    std::string tracks[3];

    // Settings, each set by its "P" command and read back by its "R" one:
    // bezel behaviour letter and delay ("Pbc;A", "Pbc;D"), bezel offset
    // ("Pleb"), feeder code ("Pkc;M", "Lipi" accepted), automatic shutdown
    // ("Psdc;D" or "Psdc;E;<seconds>"; "Rsdc;1" answers "D" or "E") and
    // standby seconds ("Pst"); "Sv" flips the card.
    std::string bezelBehavior = "R";
    std::string bezelDelay = "10";
    std::string bezelOffset = "30";
    std::string feeder = "1";
    std::string autoShutdown = "D";
    std::string autoShutdownSeconds = "600";
    std::string standbySeconds = "600";
    int flips = 0;

    // Lock ("Clock;UnlockTime[;<s>]", "Clock;enable[;0|1]", "Clock;Unlock"
    // unlocks, "Clock;Unlock;0" locks) and Lisquel printing ("Plisq;E|D",
    // "Plisq;P;<n>", "Rlisq;M" answers "E" or "D", "Rlisq;P").
    std::string unlockTime = "60";
    std::string lockEnabled = "0";
    bool locked = false;
    std::string lisquelMode = "D";
    std::string lisquelPasses = "10";

    // Parallel mode letter ("Plpm;A" or "Plpm;S", read back by "Rlpm").
    std::string parallelMode = "S";

    // Indenting: the printer's offset and spacing ("Rindent;Offset",
    // "Rindent;Spacing"), the job set with "Pindent;<text>[;...]" (the
    // fields after "Pindent;" as received) and the jobs "Sindent" ran, in
    // order. "Siind" moves the card to the indenting position and raises
    // the card-indenting flag of EX3; "Sindent" without a job is refused.
    std::string indentOffset = "12";
    std::string indentSpacing = "3";
    std::string indentJob;
    std::vector<std::string> indented;

    // The mechanical error "Rec" reads, and whether "Pec;0" (reset it) is
    // refused with "ERROR CDE" instead of "OK".
    std::string mechanicalError = "0";
    bool errorResetRefused = false;
    // The lamination modules 1 and 2 (index 0 and 1), reached through
    // "Clam;<module>;..." (LaminatorCommands).
    std::array<LaminationModule, 2> laminationModules;

    // Records and reservation of a Montaro printer (binary request family).
    MontaroState montaro;

    // Cards, print counters, the card ledger and the scheduled conditions.
    JobState job;

    // The settings only the settings commands reach.
    SettingValues settings;

    bool operator==(const PrinterState&) const = default;
};

} // namespace nuvemu
