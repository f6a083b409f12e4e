// The laminator bookkeeping of the card transport and mechanical tests,
// against the emulated printer.
#include "LaminatorRoutines.h"
#include "InfosClasses.h"

#include <nuvemu/Emulator.h>
#include <nuvemu/Fault.h>
#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

TEST(LaminatorRoutines, SavedSettingsSplitIntoTwoValues)
{
    // The text is cut at single spaces and the first two pieces must both be non-empty. "R  0" has
    // an empty piece between its two spaces and fails, while the third piece of "V 12 extra" is
    // ignored. After a failure both outputs are empty.
    const struct
    {
        const char* saved;
        bool ok;
        const char* first;
        const char* second;
    } cases[] = {
        {"R 0", true, "R", "0"}, {"V 12 extra", true, "V", "12"}, {"R", false, "", ""},
        {"", false, "", ""},     {" 0", false, "", ""},           {"R ", false, "", ""},
        {"R  0", false, "", ""}, {"RV 3", true, "RV", "3"},
    };
    for (const auto& c : cases) {
        QString first;
        QString second;
        EXPECT_EQ(laminator::splitSavedSettings(QString::fromLatin1(c.saved), &first, &second), c.ok)
            << c.saved;
        EXPECT_EQ(first, QLatin1String(c.first)) << c.saved;
        EXPECT_EQ(second, QLatin1String(c.second)) << c.saved;
    }
}

// Runs the laminator routines against an emulated printer. A test opens a profile, calls a routine
// with the shared context, and then compares the commands the emulator recorded and the state of
// its modules.
class LaminatorRoutinesOnPrinter : public ::testing::Test
{
protected:
    void open(const char* profile)
    {
        // A test may open several times, so the earlier connection is closed first, while the
        // emulator it talks to still exists. The assignment to emu below destroys that emulator.
        if (context._nuvaraContext != nullptr) {
            nuvara_close(context._nuvaraContext);
            context._nuvaraContext = nullptr;
        }
        emu = std::make_unique<nuvemu::Emulator>(nuvemu::PrinterProfile::loadNamed(profile));
        context._nuvaraContext = nuvara_open((emu->uri() + "?type=nuvara").c_str());
        ASSERT_NE(context._nuvaraContext, nullptr);
    }
    // Runs before the members are destroyed, so the connection is closed while its emulator is
    // still alive.
    void TearDown() override { nuvara_close(context._nuvaraContext); }

    std::vector<std::string> laminatorCommands() const
    {
        std::vector<std::string> found;
        for (const std::string& command : emu->printer().commands()) {
            // Finding the prefix at position 0 is a starts-with test. Other traffic, such as the
            // status reads, is left out, so the tests can compare whole command lists exactly.
            if (command.rfind("Clam", 0) == 0) {
                found.push_back(command);
            }
        }
        return found;
    }

    // Both modules fitted, their settings set apart.
    void openWithTwoModules()
    {
        open("laminator");
        ASSERT_TRUE(emu->printer().fitModule(2, true));
        // The two modes differ, so settings mixed up between the modules would show. Both start
        // with automatic "1", so switching it off is visible as a change to "0".
        emu->printer().update([](nuvemu::PrinterState& s) {
            s.laminationModules[0].mode = "RV";
            s.laminationModules[0].automatic = "1";
            s.laminationModules[1].mode = "VF";
            s.laminationModules[1].automatic = "1";
        });
        // Clears what was recorded up to here, so the lists compared later hold just what the
        // routine under test sent.
        emu->printer().clearRecord();
    }

    std::string moduleSettings(int module) const
    {
        // Modules are numbered from 1, as in the commands, but stored from index 0. The result has
        // the form of the saved texts, mode and automatic flag with a space between, as in "RV 1".
        const nuvemu::LaminationModule m = emu->printer().state().laminationModules.at(module - 1);
        return m.mode + " " + m.automatic;
    }

    std::unique_ptr<nuvemu::Emulator> emu;
    DeviceContext context;
};

TEST_F(LaminatorRoutinesOnPrinter, SaveKeepsEachModulesSettingsAndSwitchesAutomaticLaminationOff)
{
    open("laminator");
    emu->printer().clearRecord();
    SendCmdCardsTransportationTest transport;
    ASSERT_TRUE(transport.saveLamiSettings(context));
    // The settings are read before they are overwritten, so the saved text has the module's own
    // "1" although the module ends at "R 0".
    EXPECT_EQ(transport._lam1Settings, "R 1");
    // An empty text stands for a module with nothing saved, and a restore later sends that module
    // nothing.
    EXPECT_EQ(transport._lam2Settings, "");
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;1;Rslam", "Clam;1;Pslam;R;0"}));
    EXPECT_EQ(moduleSettings(1), "R 0");

    openWithTwoModules();
    SendCmdMechanicalTests mechanical;
    ASSERT_TRUE(mechanical.saveLamiSettings(context));
    EXPECT_EQ(mechanical._lam1Settings, "RV 1");
    EXPECT_EQ(mechanical._lam2Settings, "VF 1");
    // Module 1 is read and switched before module 2 is touched. Both get mode R with automatic 0,
    // whatever mode they had, so the saved text is the one place that still knows "RV" and "VF".
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;1;Rslam", "Clam;1;Pslam;R;0",
                                                             "Clam;2;Rslam", "Clam;2;Pslam;R;0"}));
    EXPECT_EQ(moduleSettings(1), "R 0");
    EXPECT_EQ(moduleSettings(2), "R 0");
}

// The save stops at the first command that fails: nothing after it is sent.
TEST_F(LaminatorRoutinesOnPrinter, SaveStopsAtTheFirstFailure)
{
    // One case for each of the four commands of a save with two modules. The expected list ends
    // with the failing command itself, which was sent but not answered as needed.
    const struct
    {
        const char* command;
        bool silent; // no answer at all, else "ERR"
        std::vector<std::string> sent;
    } cases[] = {
        {"Clam;1;Rslam", true, {"Clam;1;Rslam"}},
        {"Clam;1;Pslam;R;0", false, {"Clam;1;Rslam", "Clam;1;Pslam;R;0"}},
        {"Clam;2;Rslam", true, {"Clam;1;Rslam", "Clam;1;Pslam;R;0", "Clam;2;Rslam"}},
        {"Clam;2;Pslam;R;0", false, {"Clam;1;Rslam", "Clam;1;Pslam;R;0", "Clam;2;Rslam", "Clam;2;Pslam;R;0"}},
    };
    for (const auto& c : cases) {
        // Opens a new emulator for each case, so the fault or reply set for one case does not
        // reach the next.
        openWithTwoModules();
        if (c.silent) {
            // Cutting the reply to zero bytes leaves the read without an answer; the other branch
            // lets the printer answer, but with an error. Both must count as a failure.
            emu->printer().faultOn(c.command, nuvemu::Fault::cutReply(0));
        } else {
            emu->printer().setReply(c.command, "ERR");
        }
        SendCmdCardsTransportationTest transport;
        EXPECT_FALSE(transport.saveLamiSettings(context)) << c.command;
        EXPECT_EQ(laminatorCommands(), c.sent) << c.command;
    }
}

TEST_F(LaminatorRoutinesOnPrinter, RestorePutsTheSavedValuesBack)
{
    openWithTwoModules();
    SendCmdCardsTransportationTest transport;
    // The texts are set by hand, so the restore is tested without a save before it. They differ
    // from the modules' starting values "RV 1" and "VF 1", so the new state can come from the
    // restore alone.
    transport._lam1Settings = QStringLiteral("ER 0");
    transport._lam2Settings = QStringLiteral("FE 1");
    EXPECT_TRUE(transport.restoreLamiSettings(context));
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;1;Pslam;ER;0", "Clam;2;Pslam;FE;1"}));
    EXPECT_EQ(moduleSettings(1), "ER 0");
    EXPECT_EQ(moduleSettings(2), "FE 1");

    // A module whose saved text is empty gets nothing; the other is restored.
    emu->printer().clearRecord();
    // A new object starts with both saved texts empty, and module 2 alone is given one. Module 1
    // must keep the "ER 0" that the first restore gave it.
    SendCmdMechanicalTests mechanical;
    mechanical._lam2Settings = QStringLiteral("V 0");
    EXPECT_TRUE(mechanical.restoreLamiSettings(context));
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;2;Pslam;V;0"}));
    EXPECT_EQ(moduleSettings(1), "ER 0");
    EXPECT_EQ(moduleSettings(2), "V 0");
}

// The transport test's restore tries both modules and answers false when
// either refused; the mechanical tests' restore ends at a failed module 1.
TEST_F(LaminatorRoutinesOnPrinter, RestoreFailsWhenEitherModuleRefuses)
{
    // The cases pair the two classes with a refusal by each module. The classes differ in the
    // third case: after module 1 refuses, the mechanical restore sends nothing to module 2, while
    // the transport restore in the first case goes on.
    const struct
    {
        bool mechanical;
        const char* refused;
        std::vector<std::string> sent;
    } cases[] = {
        {false, "Clam;1;Pslam;ER;0", {"Clam;1;Pslam;ER;0", "Clam;2;Pslam;FE;1"}},
        {false, "Clam;2;Pslam;FE;1", {"Clam;1;Pslam;ER;0", "Clam;2;Pslam;FE;1"}},
        {true, "Clam;1;Pslam;ER;0", {"Clam;1;Pslam;ER;0"}},
        {true, "Clam;2;Pslam;FE;1", {"Clam;1;Pslam;ER;0", "Clam;2;Pslam;FE;1"}},
    };
    for (const auto& c : cases) {
        openWithTwoModules();
        emu->printer().setReply(c.refused, "ERR BAD PARAMETER");
        const QString first = QStringLiteral("ER 0");
        const QString second = QStringLiteral("FE 1");
        // Starts as true, so the check below passes through the routine's own answer and not
        // through the initial value.
        bool restored = true;
        if (c.mechanical) {
            SendCmdMechanicalTests mechanical;
            mechanical._lam1Settings = first;
            mechanical._lam2Settings = second;
            restored = mechanical.restoreLamiSettings(context);
        } else {
            SendCmdCardsTransportationTest transport;
            transport._lam1Settings = first;
            transport._lam2Settings = second;
            restored = transport.restoreLamiSettings(context);
        }
        EXPECT_FALSE(restored) << c.refused;
        EXPECT_EQ(laminatorCommands(), c.sent) << c.refused;
    }
}

// Module 1 hands its card to module 2, which the status read again after
// module 1 shows holding it, so module 2 ejects it in turn.
TEST_F(LaminatorRoutinesOnPrinter, EjectTakesTheCardThroughBothModules)
{
    openWithTwoModules();
    ASSERT_TRUE(emu->printer().insertModuleCard(1));
    SendCmdCardsTransportationTest transport;
    EXPECT_TRUE(transport.ejectLami(context));
    // The second eject depends on the fresh status: when the routine starts, module 2 is empty,
    // and a decision made on that first status would end the list after module 1.
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;1;Se", "Clam;2;Se"}));
    const nuvemu::PrinterState state = emu->printer().state();
    EXPECT_FALSE(state.laminationModules[0].holdsCard);
    EXPECT_FALSE(state.laminationModules[1].holdsCard);
}

TEST_F(LaminatorRoutinesOnPrinter, AJammedModule1FailsTheEjectEvenWhenModule2CouldEject)
{
    openWithTwoModules();
    // The second argument makes the card a stuck one that an eject does not bring out.
    ASSERT_TRUE(emu->printer().insertModuleCard(1, true));
    ASSERT_TRUE(emu->printer().insertModuleCard(2));
    SendCmdCardsTransportationTest transport;
    EXPECT_FALSE(transport.ejectLami(context));
    // The routine stops at module 1's failure, so no eject goes to module 2 although it holds a
    // card that could leave.
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;1;Se"}));
    EXPECT_TRUE(emu->printer().state().laminationModules[0].holdsCard);
}

// Before putting a module's settings back the mechanical tests' restore
// ejects the card it holds; module 2 then ejects the card module 1 handed on.
TEST_F(LaminatorRoutinesOnPrinter, MechanicalRestoreEjectsAHeldCardFirst)
{
    openWithTwoModules();
    ASSERT_TRUE(emu->printer().insertModuleCard(1));
    SendCmdMechanicalTests mechanical;
    mechanical._lam1Settings = QStringLiteral("RV 1");
    mechanical._lam2Settings = QStringLiteral("VF 0");
    EXPECT_TRUE(mechanical.restoreLamiSettings(context));
    // The work goes module by module, eject before settings. Module 1 is finished first because
    // its eject is what puts the card into module 2. In the restore test without cards the same
    // routine sends no eject.
    EXPECT_EQ(laminatorCommands(),
              (std::vector<std::string>{"Clam;1;Se", "Clam;1;Pslam;RV;1", "Clam;2;Se", "Clam;2;Pslam;VF;0"}));
    EXPECT_FALSE(emu->printer().state().laminationModules[1].holdsCard);
    EXPECT_EQ(moduleSettings(2), "VF 0");

    // A card stuck in module 1: its settings are put back all the same, the
    // restore fails and module 2 is left alone.
    openWithTwoModules();
    ASSERT_TRUE(emu->printer().insertModuleCard(1, true));
    // The object still has its saved texts from the first restore, so it can be used again on the
    // newly opened printer.
    EXPECT_FALSE(mechanical.restoreLamiSettings(context));
    EXPECT_EQ(laminatorCommands(), (std::vector<std::string>{"Clam;1;Se", "Clam;1;Pslam;RV;1"}));
    EXPECT_EQ(moduleSettings(1), "RV 1");
    // The saved text for module 2 was "VF 0", so the "1" still there shows that its settings were
    // not written.
    EXPECT_EQ(moduleSettings(2), "VF 1");
}

TEST_F(LaminatorRoutinesOnPrinter, WithoutAModuleNothingIsSent)
{
    open("default");
    SendCmdCardsTransportationTest transport;
    transport._lam1Settings = QStringLiteral("R 0");
    transport._lam2Settings = QStringLiteral("V 1");
    EXPECT_TRUE(transport.saveLamiSettings(context));
    // Without a module the save succeeds and leaves the text from before as it was. The restore
    // then has a text but no module to send it to, and that counts as success too.
    EXPECT_EQ(transport._lam1Settings, "R 0");
    EXPECT_TRUE(transport.ejectLami(context));
    EXPECT_TRUE(transport.restoreLamiSettings(context));

    SendCmdMechanicalTests mechanical;
    mechanical._lam1Settings = QStringLiteral("R 0");
    EXPECT_TRUE(mechanical.saveLamiSettings(context));
    EXPECT_TRUE(mechanical.restoreLamiSettings(context));

    EXPECT_TRUE(laminatorCommands().empty());
    // The status was read all the same.
    EXPECT_FALSE(emu->printer().exchanges().empty());
}

TEST_F(LaminatorRoutinesOnPrinter, AFailedStatusReadAnswersFalseAndSendsNothing)
{
    open("laminator");
    // Every exchange now fails, beginning with the status read that each routine starts with. The
    // answer is false, unlike on a printer that reports no module, where the routines answer true.
    emu->printer().faultAlways(nuvemu::Fault::reset());
    SendCmdCardsTransportationTest transport;
    transport._lam1Settings = QStringLiteral("R 0");
    EXPECT_FALSE(transport.saveLamiSettings(context));
    EXPECT_FALSE(transport.ejectLami(context));
    EXPECT_FALSE(transport.restoreLamiSettings(context));
    SendCmdMechanicalTests mechanical;
    mechanical._lam1Settings = QStringLiteral("R 0");
    EXPECT_FALSE(mechanical.saveLamiSettings(context));
    EXPECT_FALSE(mechanical.restoreLamiSettings(context));
    // Takes the faults away again before TearDown closes the connection.
    emu->printer().clearFaults();
    EXPECT_TRUE(laminatorCommands().empty());
}

TEST_F(LaminatorRoutinesOnPrinter, NothingToRestoreForAnEmptySavedText)
{
    open("laminator");
    SendCmdCardsTransportationTest transport;
    // Nothing was saved in this object, so there is nothing to do and the restore answers true,
    // although the printer does have a module.
    EXPECT_TRUE(transport.restoreLamiSettings(context));
    SendCmdMechanicalTests mechanical;
    EXPECT_TRUE(mechanical.restoreLamiSettings(context));
    EXPECT_TRUE(laminatorCommands().empty());
}

// A saved text that holds no two values cannot make a restore command: the
// module gets nothing, the line is logged and the restore answers false.
TEST_F(LaminatorRoutinesOnPrinter, ASavedTextWithoutTwoValuesRestoresNothing)
{
    open("laminator");
    // Declared before the capture, so it is destroyed after it and the folder exists as long as
    // the log file is in use.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // In a Poco pattern %q is the first letter of the priority and %t the message text, which is
    // why the line expected below starts with "E" for an error.
    const nuvtest::LogCapture capture(folder.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                      "%q %t", Poco::Message::PRIO_TRACE);
    SendCmdCardsTransportationTest transport;
    transport._lam1Settings = QStringLiteral("R");
    EXPECT_FALSE(transport.restoreLamiSettings(context));
    SendCmdMechanicalTests mechanical;
    // A single word such as "ERR" has no second value, so it is turned down in the same way as
    // "R".
    mechanical._lam1Settings = QStringLiteral("ERR");
    EXPECT_FALSE(mechanical.restoreLamiSettings(context));
    EXPECT_TRUE(laminatorCommands().empty());
    EXPECT_TRUE(capture.logged(
        "E [Laminator] Saved settings of module 1 are not two values: \"R\", nothing restored"))
        << capture.text();
    EXPECT_TRUE(capture.loggedContaining("\"ERR\", nothing restored"));
}

} // namespace
