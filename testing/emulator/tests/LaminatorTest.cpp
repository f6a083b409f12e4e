/*
 * Sends "Clam;<module>;<command>" lines to an emulated printer over TCP and checks the answers of
 * its lamination modules, the status flags and the state behind them. A command sent through
 * send() gives back both the reply text and the status block of the same exchange. shows() looks a
 * flag up in that wire status, while holds() looks into the printer's own state, so a test can
 * compare what the printer tells with what it keeps. Each test builds its own emulator, but within
 * a test the steps build on each other: cards, settings and fitted modules stay as the step before
 * left them.
 */
#include "RawClient.h"

#include "nuvemu/ControlChannel.h"
#include "nuvemu/Emulator.h"
#include "nuvemu/StatusFlags.h"

#include <gtest/gtest.h>

#include <utility>

using nuvemu::ControlChannel;
using nuvemu::Emulator;
using nuvemu::Printer;
using nuvemu::StatusFlags;
using rawclient::frame;

namespace {

// What one exchange gave back; the status is empty when the block could not be decoded.
struct Sent
{
    std::string text; // the reply text
    std::optional<rawclient::Status> status;
};

// One command over TCP.
Sent send(Emulator& emulator, const std::string& command)
{
    const rawclient::Answer answer = rawclient::split(rawclient::tcp(emulator.port(), frame(command)).bytes);
    return {answer.text, rawclient::decodeStatus(answer.block)};
}

// Whether a status block read off the wire shows the flag.
bool shows(const std::optional<rawclient::Status>& status, const char* flag)
{
    // A missing status counts as the flag being off.
    if (!status) {
        return false;
    }
    // The wire status is rebuilt as the printer's own status words, so that the flag table used
    // for printer state can be asked about it too. The extension words start at none and are
    // filled in below.
    nuvemu::StatusWords words{status->cfg, status->inf, status->war, status->err, {}, 0};
    // Bounded by both sides: words beyond the room in words.ex are left out. The count follows the
    // last word copied, so two extension words on the wire end with extensionCount 2.
    for (std::size_t i = 0; i < status->ex.size() && i < words.ex.size(); ++i) {
        words.ex[i] = status->ex[i];
        words.extensionCount = static_cast<int>(i + 1);
    }
    // The result of find is used directly, so the flag must be a name the table knows.
    return StatusFlags::find(flag)->isOn(words);
}

// Modules are numbered from 1 as in the commands, the state from 0: module 2 is index 1. Passing 0
// would wrap round to a huge index.
bool holds(const Printer& printer, int module)
{
    return printer.state().laminationModules[static_cast<std::size_t>(module - 1)].holdsCard;
}

// Replies of every command of the record, in order.
std::vector<std::pair<std::string, std::string>> recorded(const Printer& printer)
{
    std::vector<std::pair<std::string, std::string>> out;
    // One exchange may carry several commands, hence the inner loop: the list is flat, in the
    // order of exchanges and then of frames.
    for (const nuvemu::Exchange& exchange : printer.exchanges()) {
        for (const nuvemu::Frame& f : exchange.frames) {
            out.emplace_back(f.bytes, f.reply);
        }
    }
    return out;
}

} // namespace

// The settings are read, switched off for a test and put back from what the
// read gave ("<mode> <automatic>"); each module keeps its own.
TEST(Laminator, SettingsAreReadSetAndKeptPerModule)
{
    Emulator emulator(nuvemu::PrinterProfile::loadNamed("laminator"));
    // The profile comes with module 1 only; the second has to be fitted before it answers.
    ASSERT_TRUE(emulator.printer().fitModule(2, true));
    EXPECT_EQ(send(emulator, "Clam;1;Rslam").text, "R 1");
    EXPECT_EQ(send(emulator, "Clam;1;Pslam;R;0").text, "OK");
    EXPECT_EQ(send(emulator, "Clam;1;Rslam").text, "R 0");
    // Module 2 is written between two writes to module 1, so a setting shared by both would show
    // in the last two reads, which must differ: "RV 1" and "VF 0".
    EXPECT_EQ(send(emulator, "Clam;2;Pslam;VF;0").text, "OK");
    EXPECT_EQ(send(emulator, "Clam;1;Pslam;RV;1").text, "OK");
    EXPECT_EQ(send(emulator, "Clam;1;Rslam").text, "RV 1");
    EXPECT_EQ(send(emulator, "Clam;2;Rslam").text, "VF 0");
    // The record keeps each command without its framing. Comparing the whole list also proves that
    // the seven commands sent are all it holds.
    EXPECT_EQ(recorded(emulator.printer()),
              (std::vector<std::pair<std::string, std::string>>{{"Clam;1;Rslam", "R 1"},
                                                                {"Clam;1;Pslam;R;0", "OK"},
                                                                {"Clam;1;Rslam", "R 0"},
                                                                {"Clam;2;Pslam;VF;0", "OK"},
                                                                {"Clam;1;Pslam;RV;1", "OK"},
                                                                {"Clam;1;Rslam", "RV 1"},
                                                                {"Clam;2;Rslam", "VF 0"}}));
}

// What a module refuses leaves its settings as they were; a module that is not
// fitted refuses everything, as does a number that names no module.
TEST(Laminator, RefusedCommandsChangeNothing)
{
    struct Case
    {
        const char* command;
        const char* reply;
    };
    // In order: bad settings (unknown mode, lower case, automatic neither 0 nor 1, too few or too
    // many values), commands the module does not know, the unfitted module 2, numbers that name no
    // module, and lines without a command or a module.
    const Case cases[] = {
        {"Clam;1;Pslam;X;1", "ERR BAD PARAMETER"},
        {"Clam;1;Pslam;r;1", "ERR BAD PARAMETER"},
        {"Clam;1;Pslam;R;2", "ERR BAD PARAMETER"},
        {"Clam;1;Pslam;R", "ERR BAD PARAMETER"},
        {"Clam;1;Pslam;R;0;1", "ERR BAD PARAMETER"},
        {"Clam;1;Pslam", "ERR BAD PARAMETER"},
        {"Clam;1;Rslam;2", "ERR UNKNOWN COMMAND"},
        {"Clam;1;Rxyz", "ERR UNKNOWN COMMAND"},
        {"Clam;2;Rslam", "ERR BAD PARAMETER"},
        {"Clam;2;Pslam;R;0", "ERR BAD PARAMETER"},
        {"Clam;2;Se", "ERR BAD PARAMETER"},
        {"Clam;3;Rslam", "ERR BAD PARAMETER"},
        {"Clam;0;Rslam", "ERR BAD PARAMETER"},
        {"Clam;x;Rslam", "ERR BAD PARAMETER"},
        {"Clam;1;", "ERR BAD PARAMETER"},
        {"Clam;1", "ERR BAD PARAMETER"},
        {"Clam", "ERR BAD PARAMETER"},
    };
    Emulator emulator(nuvemu::PrinterProfile::loadNamed("laminator"));
    const nuvemu::PrinterState before = emulator.printer().state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(send(emulator, c.command).text, c.reply);
    }
    // Compared once after the loop, so a change made by any one of the refused commands would show
    // here.
    EXPECT_EQ(emulator.printer().state().laminationModules, before.laminationModules);
    EXPECT_EQ(emulator.printer().state().status, before.status);

    // A printer without lamination unit answers no module.
    Emulator plain;
    // The first three would be accepted by module 1 of the laminator profile; here it is the
    // missing unit that refuses them.
    for (const char* command : {"Clam;1;Rslam", "Clam;1;Pslam;R;0", "Clam;1;Se"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(send(plain, command).text, "ERR BAD PARAMETER");
    }
    EXPECT_EQ(plain.printer().state().laminationModules, nuvemu::PrinterState().laminationModules);
}

// A card goes from module 1 to module 2 when both are fitted, then out; the
// status shows INF_LAMI_CARD while a module holds one.
TEST(Laminator, EjectMovesTheCardAlongTheModules)
{
    Emulator emulator(nuvemu::PrinterProfile::loadNamed("laminator"));
    Printer& printer = emulator.printer();
    ASSERT_TRUE(printer.fitModule(2, true));
    EXPECT_FALSE(shows(send(emulator, "Clam;1;Se").status, "INF_LAMI_CARD")); // nothing to eject
    ASSERT_TRUE(printer.insertModuleCard(1));
    // A module has room for one card, so the second insert is refused.
    EXPECT_FALSE(printer.insertModuleCard(1));

    Sent sent = send(emulator, "Clam;1;Se");
    EXPECT_EQ(sent.text, "OK");
    // The flag stays on although module 1 is empty now: the card has only moved on to module 2,
    // and the status in the reply already tells the position after the move.
    EXPECT_TRUE(shows(sent.status, "INF_LAMI_CARD"));
    EXPECT_FALSE(holds(printer, 1));
    EXPECT_TRUE(holds(printer, 2));
    sent = send(emulator, "Clam;2;Se");
    EXPECT_EQ(sent.text, "OK");
    EXPECT_FALSE(shows(sent.status, "INF_LAMI_CARD"));
    EXPECT_FALSE(holds(printer, 2));

    // A card in module 2 blocks the one in module 1.
    ASSERT_TRUE(printer.insertModuleCard(1));
    ASSERT_TRUE(printer.insertModuleCard(2));
    // The refused eject leaves both cards where they are. Module 2 has to be emptied first; only
    // then can the card of module 1 move up.
    EXPECT_EQ(send(emulator, "Clam;1;Se").text, "ERROR CARD");
    EXPECT_TRUE(holds(printer, 1));
    EXPECT_EQ(send(emulator, "Clam;2;Se").text, "OK");
    EXPECT_EQ(send(emulator, "Clam;1;Se").text, "OK");
    EXPECT_TRUE(holds(printer, 2));

    // Without module 2 the card leaves the printer from module 1.
    ASSERT_TRUE(printer.fitModule(2, false));
    ASSERT_TRUE(printer.insertModuleCard(1));
    sent = send(emulator, "Clam;1;Se");
    EXPECT_EQ(sent.text, "OK");
    EXPECT_FALSE(shows(sent.status, "INF_LAMI_CARD"));
}

// A jammed card does not come out: the eject fails every time and the module
// still holds it.
TEST(Laminator, JammedCardFailsTheEject)
{
    Emulator emulator(nuvemu::PrinterProfile::loadNamed("laminator"));
    ASSERT_TRUE(emulator.printer().insertModuleCard(1, true));
    // The second attempt shows that the failed first one neither freed the card nor lost it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Sent sent = send(emulator, "Clam;1;Se");
        EXPECT_EQ(sent.text, "ERROR MECA");
        EXPECT_TRUE(shows(sent.status, "INF_LAMI_CARD"));
    }
    EXPECT_TRUE(holds(emulator.printer(), 1));
    // Settings still answer.
    EXPECT_EQ(send(emulator, "Clam;1;Pslam;R;1").text, "OK");
}

// The control lines are executed directly on the printer, without a socket, and their effect is
// checked both in the "flags" answer and in what the modules then reply over TCP.
TEST(Laminator, ControlChannelFitsRemovesAndLoadsModules)
{
    Emulator emulator;
    Printer& printer = emulator.printer();
    auto flags = [&] { return ControlChannel::execute(printer, "flags"); };
    auto has = [&](const std::string& name) {
        // The spaces around both strings make it a match of whole names: the last name in the list
        // is found too, and a name that is only part of a longer one is not. The flags are asked
        // for anew at each call.
        return (flags() + " ").find(" " + name + " ") != std::string::npos;
    };

    // Not fitted and already holding a card share one message; this is the first case, "module jam
    // 2" below the second.
    EXPECT_EQ(ControlChannel::execute(printer, "module card 1"),
              "error module 1 is not fitted or already holds a card");
    EXPECT_EQ(ControlChannel::execute(printer, "module fit 1"), "ok");
    EXPECT_EQ(ControlChannel::execute(printer, "module fit 2"), "ok");
    EXPECT_TRUE(has("CFG_LAMINATOR"));
    EXPECT_TRUE(has("CFG_LAMINATION_MODULE_2"));
    EXPECT_EQ(send(emulator, "Clam;2;Rslam").text, "R 1");

    EXPECT_EQ(ControlChannel::execute(printer, "module card 2"), "ok");
    EXPECT_EQ(ControlChannel::execute(printer, "module jam 2"),
              "error module 2 is not fitted or already holds a card");
    EXPECT_TRUE(has("INF_LAMI_CARD"));
    // The card goes with the module taken out.
    EXPECT_EQ(ControlChannel::execute(printer, "module remove 2"), "ok");
    EXPECT_FALSE(has("CFG_LAMINATION_MODULE_2"));
    EXPECT_FALSE(has("INF_LAMI_CARD"));
    EXPECT_EQ(send(emulator, "Clam;2;Rslam").text, "ERR BAD PARAMETER");
    EXPECT_EQ(ControlChannel::execute(printer, "module fit 2"), "ok");
    // Module 2 held a card when it was taken out; fitted again, it starts empty.
    EXPECT_FALSE(holds(printer, 2));

    EXPECT_EQ(ControlChannel::execute(printer, "module jam 1"), "ok");
    EXPECT_EQ(send(emulator, "Clam;1;Se").text, "ERROR MECA");

    // A number other than 1 or 2, an unknown or missing action, a missing number, a word too many
    // and a number that is no number all get the same usage message, unlike a valid line the
    // module cannot carry out.
    for (const char* line : {"module fit 3", "module fit 0", "module open 1", "module fit", "module 1",
                             "module fit 1 2", "module card x"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ControlChannel::execute(printer, line),
                  "error module needs fit, remove, card or jam and the module 1 or 2");
    }
}

// What a module reports of itself and its film, and the settings it keeps,
// each module its own.
TEST(Laminator, ModulesAnswerTheirReadsAndKeepTheirSettings)
{
    Emulator emulator(nuvemu::PrinterProfile::loadNamed("laminator"));
    ASSERT_TRUE(emulator.printer().fitModule(2, true));
    // The order matters, as later reads depend on earlier writes: ss1 reads 7 once it is set,
    // while ss2 still reads 10 because 21 was refused. "Rslam;1" gives the mode alone, "RV" where
    // the full answer would be "RV 1".
    const std::pair<const char*, const char*> steps[] = {
        {"Clam;1;Rok", "OK"},
        {"Clam;1;Rfv", "2.1.0"},
        {"Clam;1;Rr", "503"},
        {"Clam;1;Rrt;label", "Patch 1.0 mil"},
        {"Clam;1;Rrt;ref", "LP1001"},
        {"Clam;1;Rrt;qty", "600"},
        {"Clam;1;Rrt;progress", "25"},
        {"Clam;1;Rrt;m3", "M3-LAM"},
        {"Clam;1;Rrt;nuvsn", "LM54321"},
        {"Clam;1;Rrt;k7", "812"},
        {"Clam;1;Rrt;colour", "ERR BAD PARAMETER"},
        {"Clam;1;Rs;T1", "10"},
        {"Clam;1;Rs;T2", "10"},
        {"Clam;1;Rtr;T", "12"},
        {"Clam;1;Rco;clean;periodic_global", "4"},
        {"Clam;1;Rco;clean;rem_advised", "1500"},
        {"Clam;1;Rco;clean;advised", "2000"},
        {"Clam;1;Rco;clean;other", "ERR BAD PARAMETER"},
        {"Clam;1;Pepss;ss1;7", "OK"},
        {"Clam;1;Pepss;st2;15", "OK"},
        {"Clam;1;Pepss;slp;3", "OK"},
        {"Clam;1;Pepss;ss2;21", "ERR BAD PARAMETER"},
        {"Clam;1;Pepss;xx;1", "ERR BAD PARAMETER"},
        {"Clam;1;Repss;ss1", "7"},
        {"Clam;1;Repss;ss2", "10"},
        {"Clam;1;Repss;st1", "12"},
        {"Clam;1;Repss;st2", "15"},
        {"Clam;1;Repss;slp", "3"},
        {"Clam;2;Repss;ss1", "10"}, // module 2 keeps its own
        {"Clam;2;Pslam;RV;1", "OK"},
        {"Clam;2;Rslam;1", "RV"},
        {"Clam;1;Rslam;1", "R"},
        {"Clam;2;Ralt", "D"},
        {"Clam;2;Palt;I", "OK"},
        {"Clam;2;Ralt", "I"},
        {"Clam;2;Palt;X", "ERR BAD PARAMETER"},
        {"Clam;1;Ralt", "D"},
    };
    for (const auto& [command, reply] : steps) {
        EXPECT_EQ(send(emulator, command).text, reply) << command;
    }
    // Without a film every film read says so.
    emulator.printer().update([](nuvemu::PrinterState& s) { s.laminationModules[0].film.clear(); });
    // The same two reads gave "Patch 1.0 mil" and "600" above; index 0 in the update is module 1.
    EXPECT_EQ(send(emulator, "Clam;1;Rrt;label").text, "ERR RIB DETECTION");
    EXPECT_EQ(send(emulator, "Clam;1;Rrt;qty").text, "ERR RIB DETECTION");
}
