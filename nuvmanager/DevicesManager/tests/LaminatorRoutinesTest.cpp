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

class LaminatorRoutinesOnPrinter : public ::testing::Test
{
protected:
    void open(const char* profile)
    {
        emu = std::make_unique<nuvemu::Emulator>(nuvemu::PrinterProfile::loadNamed(profile));
        context._nuvaraContext = nuvara_open((emu->uri() + "?type=nuvara").c_str());
        ASSERT_NE(context._nuvaraContext, nullptr);
    }
    void TearDown() override { nuvara_close(context._nuvaraContext); }

    std::vector<std::string> laminatorCommands() const
    {
        std::vector<std::string> found;
        for (const std::string& command : emu->printer().commands()) {
            if (command.rfind("Clam", 0) == 0) {
                found.push_back(command);
            }
        }
        return found;
    }

    std::unique_ptr<nuvemu::Emulator> emu;
    DeviceContext context;
};

TEST_F(LaminatorRoutinesOnPrinter, WithoutAModuleNothingIsSent)
{
    open("default");
    SendCmdCardsTransportationTest transport;
    transport._lam1Settings = QStringLiteral("R 0");
    transport._lam2Settings = QStringLiteral("V 1");
    EXPECT_TRUE(transport.saveLamiSettings(context));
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
    emu->printer().clearFaults();
    EXPECT_TRUE(laminatorCommands().empty());
}

TEST_F(LaminatorRoutinesOnPrinter, NothingToRestoreForAnEmptySavedText)
{
    open("laminator");
    SendCmdCardsTransportationTest transport;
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
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const nuvtest::LogCapture capture(folder.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                      "%q %t", Poco::Message::PRIO_TRACE);
    SendCmdCardsTransportationTest transport;
    transport._lam1Settings = QStringLiteral("R");
    EXPECT_FALSE(transport.restoreLamiSettings(context));
    SendCmdMechanicalTests mechanical;
    mechanical._lam1Settings = QStringLiteral("ERR");
    EXPECT_FALSE(mechanical.restoreLamiSettings(context));
    EXPECT_TRUE(laminatorCommands().empty());
    EXPECT_TRUE(capture.logged(
        "E [Laminator] Saved settings of module 1 are not two values: \"R\", nothing restored"))
        << capture.text();
    EXPECT_TRUE(capture.loggedContaining("\"ERR\", nothing restored"));
}

} // namespace
