// The commands of the manager's settings pages, wizards and support report:
// each sets or reads the printer's state, over a real connection.
#include "RawClient.h"

#include "nuvemu/ControlChannel.h"
#include "nuvemu/Emulator.h"
#include "nuvemu/StatusFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nuvemu::Emulator;
using rawclient::frame;

namespace {

struct Step
{
    const char* command;
    const char* reply;
};

std::string send(Emulator& emulator, const std::string& command)
{
    return rawclient::split(rawclient::tcp(emulator.port(), frame(command)).bytes).text;
}

// Sends the steps in order, one exchange each, and checks every reply.
void run(Emulator& emulator, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        EXPECT_EQ(send(emulator, step.command), step.reply) << step.command;
    }
}

} // namespace

TEST(ManagerCommands, DeviceOperationSettingsAreKept)
{
    Emulator emulator;
    run(emulator, {
                      {"Rsdc", "DISABLE (D)"},
                      {"Psdc;e;600", "OK"},
                      {"Rsdc", "ENABLE (E) : 600 s"},
                      {"Rsdc;2", "600"}, // the same setting as the older commands read it
                      {"Psdc;e;0", "ERR BAD PARAMETER"},
                      {"Psdc;e;x", "ERR BAD PARAMETER"},
                      {"Psdc;d", "OK"},
                      {"Rsdc", "DISABLE (D)"},
                      {"Ropt", "D"},
                      {"Popt;e", "OK"},
                      {"Ropt", "E"},
                      {"Popt;E", "ERR BAD PARAMETER"},
                      {"Rfrm", "each"},
                      {"Pfrm;once", "OK"},
                      {"Rfrm", "once"},
                      {"Pfrm;twice", "ERR BAD PARAMETER"},
                      {"Rcsc;w", "300"},
                      {"Pcsc;w;250", "OK"},
                      {"Rcsc;w", "250"},
                      {"Pcsc;w;-1", "ERR BAD PARAMETER"},
                      {"Rrm;s", "1"},
                      {"Prm;s;0", "OK"},
                      {"Rrm;s", "0"},
                      {"Prm;s;2", "ERR BAD PARAMETER"},
                      {"Rdmm;M", "E"},
                      {"Pdmm;F", "OK"},
                      {"Rdmm;M", "F"},
                      {"Pdmm;X", "ERR BAD PARAMETER"},
                      {"Rce", "0"},
                      {"Pce;V", "OK"},
                      {"Rce", "V"},
                      {"Pce;D", "OK"},
                      {"Rce", "0"},
                      {"Pce;X", "ERR BAD PARAMETER"},
                      {"Pst;900", "OK"},
                      {"Rst", "900"},
                      {"Plisq;E", "OK"},
                      {"Rlisq;M", "E"},
                      {"Px;=;-12", "OK"},
                      {"Py;=;30", "OK"},
                      {"Rx", "-12"},
                      {"Ry", "30"},
                      {"Px;=;abc", "ERR BAD PARAMETER"},
                      {"Ros", "0"},
                      {"Rnl", "648 lines"},
                      {"Pnl;=;600", "OK"},
                      {"Pnw;=;1000", "OK"},
                      {"Rnl", "600 lines"},
                      {"Rnw", "1000"},
                  });
}

TEST(ManagerCommands, RetransferSettingsAndCardTypes)
{
    Emulator emulator;
    run(emulator, {
                      {"Rttwm", "180"},
                      {"Pttwm;240", "OK"},
                      {"Rttwm", "240"},
                      {"Repss;ss1", "8"},
                      {"Pepss;ss1;7", "OK"},
                      {"Pepss;ss2;6", "OK"},
                      {"Pepss;st;180", "OK"},
                      {"Repss;ss1", "7"},
                      {"Repss;ss2", "6"},
                      {"Repss;st", "180"},
                      {"Pepss;st;hot", "ERR BAD PARAMETER"},
                      {"Rcard;t", "10"},
                      {"Rcard;all", "TYPE     ID  SS1 SS2 ST  ACT\r\nPVC 10 8 8 175 1\r\nPET 20 6 6 185 0\r\n"
                                    "PC 30 5 5 190 0"},
                      {"Pcard;t;20", "OK"},
                      {"Rcard;t", "20"},
                      {"Rcard;all", "TYPE     ID  SS1 SS2 ST  ACT\r\nPVC 10 8 8 175 0\r\nPET 20 6 6 185 1\r\n"
                                    "PC 30 5 5 190 0"},
                  });
}

TEST(ManagerCommands, NetworkSettingsAreKept)
{
    Emulator emulator;
    run(emulator, {
                      {"Rip;mode", "Mode Auto"},
                      {"Rip;2", "Auto"},
                      {"Pip;10.0.0.7", "OK"},
                      {"Rip", "10.0.0.7"},
                      {"Rip;mode", "Mode Manual"},
                      {"Rip;2", "Manual"},
                      {"Pip;dhcp", "OK"},
                      {"Rip;mode", "Mode Auto"},
                      {"Pip;10.0.0", "ERR BAD PARAMETER"},
                      {"Pip;10.0.0.256", "ERR BAD PARAMETER"},
                      {"Penm;255.255.0.0", "OK"},
                      {"Pegw;10.0.0.1", "OK"},
                      {"Pews;10.0.0.2", "OK"},
                      {"Pmip;239.1.2.3", "OK"},
                      {"Renm", "255.255.0.0"},
                      {"Regw", "10.0.0.1"},
                      {"Rews", "10.0.0.2"},
                      {"Rmip", "239.1.2.3"},
                      {"Pegw;gateway", "ERR BAD PARAMETER"},
                      {"Rehn", "corvel-lab"},
                      {"Pehn;desk-printer", "OK"},
                      {"Rehn", "desk-printer"},
                      {"Pehn;", "ERR BAD PARAMETER"},
                      {"Rmac;2", "00:1A:2B:3C:4D:5E"},
                  });
}

TEST(ManagerCommands, WifiIsConfiguredAndJoinsItsNetwork)
{
    Emulator emulator;
    run(emulator, {
                      {"Rtp;w", "0"},
                      {"Cwifi;RP20", "corvel-lab,3,-48,6\r\nguest,0,-71,11"},
                      {"Pwifi;WLCH;6", "OK"},
                      {"Pwifi;MDE;1", "OK"},
                      {"Pwifi;WSI0;corvel-lab", "OK"},
                      {"Pwifi;WST0;3", "OK"},
                      {"Pwifi;WPP0;pass;word", "OK"}, // the passphrase is all that follows
                      {"Pwifi;WLCH;six", "ERR BAD PARAMETER"},
                      {"Rwifi;WLCH", "6"},
                      {"Rwifi;MDE", "1"},
                      {"Rwifi;WSI0", "corvel-lab"},
                      {"Rwifi;WST0", "3"},
                      {"Rwifi;all", "WLCH=6\r\nMDE=1\r\nWSI0=corvel-lab\r\nWST0=3"},
                      {"Rwifi;WPP0", "ERR BAD PARAMETER"}, // secrets are never read back
                      {"Rwifi", "ERR BAD PARAMETER"},
                      {"Cwifi;RP2", "corvel-lab,3,0"},
                      {"Snetw", "OK"},
                      {"Cwifi;RP2", "corvel-lab,3,4"},
                      // Reset: the security type and every secret emptied.
                      {"Pwifi;WST0;0", "OK"},
                      {"Pwifi;WKY0;", "OK"},
                      {"Pwifi;WPP0;", "OK"},
                      {"Pwifi;EUSN;", "OK"},
                      {"Pwifi;EPSW;", "OK"},
                  });
    const nuvemu::SettingValues settings = emulator.printer().state().settings;
    EXPECT_EQ(settings.wifiPassphrase, "");
    EXPECT_EQ(settings.wifiSecurity, "0");
    emulator.printer().raiseFlag("CFG_WIFI");
    EXPECT_EQ(send(emulator, "Rtp;w"), "1");
    EXPECT_EQ(send(emulator, "Pwifi;EPSW;a;b"), "OK");
    EXPECT_EQ(emulator.printer().state().settings.wifiPassword, "a;b");
}

TEST(ManagerCommands, MaintenanceAndTestCommandsAreCarriedOut)
{
    Emulator emulator;
    run(emulator, {
                      {"St", "OK"},
                      {"Samss;P;h", "OK"},
                      {"Clcd;Tcal", "OK"},
                      {"Srh", "OK"},
                      {"Scp;L", "OK"},
                      {"Prw;mblue", "OK"},
                      {"Pc;e;=;14", "OK"},
                      {"Ps;o;=;6", "OK"},
                      {"Ps;o;=;fast", "ERR BAD PARAMETER"},
                      {"Sp;e;1", "OK"},
                      {"Sp;e;1", "OK"},
                      {"Sp;k", "OK"},
                      {"Sp;x", "ERR BAD PARAMETER"},
                      {"Rsmgr", "0"},
                      {"Psmgr;1", "OK"},
                      {"Rsmgr", "1"},
                      {"Psmgr;7", "ERR BAD PARAMETER"},
                      {"Pkn;KH-000123456", "OK"},
                      {"Phn;00123456", "OK"},
                      {"Rkn", "KH-000123456"},
                      {"Phn;000123456", "ERR BAD PARAMETER"}, // longer than the printer keeps
                      {"Rse;v", "24.1"},
                      {"Rse;vph", "23.8"},
                      {"Rifv", "5.1.14.2071"},
                  });
    const nuvemu::PrinterState state = emulator.printer().state();
    EXPECT_EQ(state.technicalTestCards, 1);
    EXPECT_EQ(state.magneticAdjustments, 1);
    EXPECT_EQ(state.lcdCalibrations, 1);
    EXPECT_EQ(state.restores, 1);
    EXPECT_EQ(state.lastCleaning, "Scp;L");
    EXPECT_EQ(state.settings.rwCard, "mblue");
    EXPECT_EQ(state.eraseTemperature, "14");
    EXPECT_EQ(state.eraseSpeed, "6");
    EXPECT_EQ(state.erasedCards, 2);
    EXPECT_EQ(state.holographicPasses, 1);
    EXPECT_EQ(state.printHeadNumber, "00123456");

    // Mode 2 locks the printer for the service; putting mode 1 back leaves
    // the lock as it is, only mode 0 lifts it.
    const auto locked = [&emulator] {
        return nuvemu::StatusFlags::find("INF_PCSVC_LOCKED")->isOn(emulator.printer().state().status);
    };
    EXPECT_EQ(send(emulator, "Psmgr;2"), "OK");
    EXPECT_TRUE(locked());
    EXPECT_EQ(send(emulator, "Psmgr;1"), "OK");
    EXPECT_TRUE(locked());
    EXPECT_EQ(send(emulator, "Psmgr;0"), "OK");
    EXPECT_FALSE(locked());
}

// "Sfr" takes the card into the flip module, the next move out of it; an
// eject hands the card to a laminator in line, which keeps it while its
// automatic lamination is off.
TEST(ManagerCommands, CardsGoThroughTheFlipModuleAndIntoTheLaminator)
{
    Emulator emulator(nuvemu::PrinterProfile::loadNamed("laminator"));
    nuvemu::Printer& printer = emulator.printer();
    const auto inFlip = [&printer] {
        return nuvemu::StatusFlags::find("INF_CARD_FLIP")->isOn(printer.state().status);
    };
    EXPECT_EQ(send(emulator, "Sfr"), "OK");
    EXPECT_TRUE(inFlip());
    EXPECT_EQ(send(emulator, "Se"), "OK");
    EXPECT_FALSE(inFlip());
    EXPECT_FALSE(printer.state().laminationModules[0].holdsCard); // laminated and let out

    run(emulator, {
                      {"Clam;1;Pslam;R;0", "OK"},
                      {"Sie", "OK"},
                      {"Sie", "ERROR CARD"}, // the module still holds the first card
                      {"Clam;1;Se", "OK"},
                      {"Sie", "OK"},
                  });
    EXPECT_TRUE(printer.state().laminationModules[0].holdsCard);
}

TEST(ManagerCommands, SupportReportReadsAnswerFromTheState)
{
    Emulator emulator;
    run(emulator, {
                      {"Get;pos_retransfer_100thmm", "1250"},
                      {"Rstc;1", "648 / 1016"},
                      {"Rstc;2", "123456"},
                      {"Rpws", "1700000000"},
                      {"Rco;card;inserted_head", "123456"},
                      {"Rco;card;inserted_global", "234567"},
                      {"Rco;card;unknown", "ERR BAD PARAMETER"},
                      {"Rco;clean;periodic_head", "7"},
                      {"Rco;clean;periodic_global", "12"},
                      {"Rco;clean;max_head", "2000"},
                      {"Rco;clean;max_global", "9000"},
                      {"Rco;cl", "7"},
                      {"Rco;gcl", "12"},
                      {"Rca;uid", "CC0012AB"},
                      {"Rzp;d", "1"},
                      {"Rcpu", "CPU-00042"},
                      {"Rmoo;m", "0"},
                      {"Rftype", "1"},
                      {"Rconf", "STD"},
                      {"Rspm", "0"},
                      {"Rihm;uid", "IHM-7781"},
                      {"Cihm;3V3", "OK"},
                      {"Crt;s", "OK"},
                  });
    // A cleaning counts where the report reads it.
    EXPECT_EQ(send(emulator, "Scp;a card"), "OK");
    EXPECT_EQ(send(emulator, "Rco;clean;periodic_global"), "13");
}

// A test steers the printer from outside while the code under test runs:
// replies of its own, faults on one command, flags.
TEST(ManagerCommands, ControlChannelScriptsRepliesAndFaultsPerCommand)
{
    Emulator emulator;
    nuvemu::Printer& printer = emulator.printer();
    const auto control = [&printer](const char* line) {
        return nuvemu::ControlChannel::execute(printer, line);
    };

    EXPECT_EQ(control("reply Cwifi;RP20 home,3,-40,1\\r\\nlab,4,-60,6"), "ok");
    EXPECT_EQ(control("reply Pwifi;WKY0 ERR"), "ok");
    EXPECT_EQ(control("reply Rsdc ENABLE (E) : 600 s"), "ok");
    EXPECT_EQ(send(emulator, "Cwifi;RP20"), "home,3,-40,1\r\nlab,4,-60,6");
    EXPECT_EQ(send(emulator, "Pwifi;WKY0;"), "ERR");
    EXPECT_EQ(send(emulator, "Rsdc"), "ENABLE (E) : 600 s");
    EXPECT_EQ(control("reply reset"), "ok");
    EXPECT_EQ(send(emulator, "Rsdc"), "DISABLE (D)");

    // A fault on one command: the exchanges without it are answered.
    EXPECT_EQ(control("fault on Rehn cut-reply 0"), "ok");
    EXPECT_EQ(send(emulator, "Rip"), "192.168.1.50");
    EXPECT_EQ(send(emulator, "Rehn"), "");
    EXPECT_EQ(send(emulator, "Rehn"), "corvel-lab"); // once only
    EXPECT_EQ(control("fault always on Cwifi;RP2 cut-reply 0"), "ok");
    EXPECT_EQ(send(emulator, "Cwifi;RP2"), "");
    EXPECT_EQ(send(emulator, "Cwifi;RP2"), "");
    EXPECT_EQ(send(emulator, "Rwifi;WLCH"), "0");
    EXPECT_EQ(control("fault clear"), "ok");
    EXPECT_EQ(send(emulator, "Cwifi;RP2"), ",0,0");
    EXPECT_EQ(control("fault on Rehn nonsense").rfind("error", 0), 0u);
    EXPECT_EQ(control("reply Rsdc").rfind("error", 0), 0u); // no reply given
}
