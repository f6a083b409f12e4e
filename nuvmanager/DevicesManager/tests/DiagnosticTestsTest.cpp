// The diagnostic tests each printer handler offers and the commands each
// test sends; a laminator test sent through the real request.
#include "CommandRequestFixture.h"
#include "DeviceHandlerFixture.h"
#include "LaminationConfig.h"

#include <gtest/gtest.h>

#include <QSet>

#include <string>
#include <vector>

namespace {

using devicehandlertest::handlerOf;
using T = DeviceHandler;
using Tests = QList<DeviceHandler::TestsType>;
using Commands = QHash<DeviceHandler::TestsType, QStringList>;

// These two lists open the expected lists of every handler below except Kiosk and TavikEssential.
// QList compares element by element, so their order counts as well as their content, and extra
// tests are always appended after them.
const Tests kDefaultMotors = {T::CardTransportMotor, T::UpAndDownMotor};
const Tests kDefaultSensors = {T::AllSensors, T::CardTransportSensors};

// Pins the exact motor and sensor lists of each handler class, order included. A test added,
// dropped or moved in a handler fails here until its row is changed too.
TEST(DiagnosticTests, ListsOfEveryHandler)
{
    // Seven motors with the two defaults. The four handlers that use this list are the same four
    // named in "flip" in the command map test, so a change to one belongs in the other.
    const Tests flipMotors =
        kDefaultMotors + Tests{T::RotationRibbonMotor, T::FlipOverMotor, T::FlipOverRollersMotor, T::FanMotor,
                               T::CardsFeederMotor};
    const Tests flipSensors =
        kDefaultSensors + Tests{T::CardsFeederSensors, T::CoverSensors,         T::UpAndDownSensors,
                                T::FullHopperSensors,  T::LowCardFeederSensors, T::RotationRibbonSensors,
                                T::ColorSensors,       T::FlipOverSensors};
    // The flip list without its two flip-over motors: five in all, shared by four handlers. Holma
    // and JrvoAccess also lack the cards feeder motor, so their rows spell out their motors.
    const Tests basicMotors =
        kDefaultMotors + Tests{T::RotationRibbonMotor, T::FanMotor, T::CardsFeederMotor};
    const Tests basicSensors =
        kDefaultSensors + Tests{T::CardsFeederSensors, T::CoverSensors, T::UpAndDownSensors,
                                T::RotationRibbonSensors, T::ColorSensors};
    // Appended last, because the handlers that have these two list them after all their other
    // sensors.
    const Tests encoders = {T::MagHeadPositionSensors, T::ContactPositionSensors};
    const struct
    {
        const char* handler;
        Tests motors;
        Tests sensors;
    } cases[] = {
        {"DeviceHandler", kDefaultMotors, kDefaultSensors},
        {"D2T2", kDefaultMotors, kDefaultSensors},
        {"RT", kDefaultMotors, kDefaultSensors},
        {"Rukla", flipMotors, flipSensors},
        {"JrvoDuplex", flipMotors, flipSensors},
        {"Corvel2", flipMotors, flipSensors + encoders},
        {"QTX300", flipMotors, flipSensors + encoders},
        {"JrvoFlex", basicMotors, basicSensors},
        {"Talmo2Classic", basicMotors, basicSensors},
        {"QTX200", basicMotors, basicSensors},
        {"Talmo2Expert", basicMotors, basicSensors + encoders},
        {"Holma", kDefaultMotors + Tests{T::RotationRibbonMotor, T::FanMotor}, basicSensors},
        {"JrvoAccess", kDefaultMotors + Tests{T::RotationRibbonMotor, T::FanMotor},
         kDefaultSensors +
             Tests{T::CardsFeederSensors, T::CoverSensors, T::UpAndDownSensors, T::RotationRibbonSensors}},
        {"Brisca",
         kDefaultMotors + Tests{T::ManualFeederMotor, T::FlipOverMotor, T::PrintHeadFanMotor,
                                T::MediumFanMotor, T::HeatRollerMotor, T::CardsFeederMotor},
         kDefaultSensors + Tests{T::LowCardFeederSensors, T::RejectBoxSensors, T::ClearFilmTransportSensors}},
        // No test at all, not even the defaults.
        {"Kiosk", {}, {}},
        {"TavikEssential", {}, {}},
    };
    for (const auto& c : cases) {
        // A fresh handler for each row, owned here, so both lists come from the same object and
        // nothing carries over to the next row.
        const std::unique_ptr<DeviceHandler> handler = handlerOf(c.handler);
        EXPECT_EQ(handler->getSupportedMotorsTests(), c.motors) << c.handler;
        EXPECT_EQ(handler->getSupportedSensorsTests(), c.sensors) << c.handler;
    }
}

// A direct-to-card test sends the same commands on every model that has
// it; the defaults are in every map that is not empty.
TEST(DiagnosticTests, CommandMapsOfEveryHandler)
{
    // Commands of a test are an ordered list: the up and down motor must give "Mh;-" before
    // "Mh;+", and the reverse order would not compare equal. AllSensors has no entry although it
    // is a default sensor test.
    const Commands defaults = {{T::CardTransportMotor, {"Mc;+;2000"}},
                               {T::UpAndDownMotor, {"Mh;-", "Mh;+"}},
                               {T::CardTransportSensors, {"Sa;p"}}};
    // Each of these groups names the handlers whose map holds a given test. "feeder" is this one
    // without Holma and JrvoAccess.
    const std::vector<const char*> all = {"Rukla",    "Holma",   "JrvoAccess",    "JrvoDuplex",
                                          "JrvoFlex", "Corvel2", "Talmo2Classic", "Talmo2Expert",
                                          "QTX200",   "QTX300"};
    const std::vector<const char*> feeder = {"Rukla",         "JrvoDuplex",   "JrvoFlex", "Corvel2",
                                             "Talmo2Classic", "Talmo2Expert", "QTX200",   "QTX300"};
    const std::vector<const char*> flip = {"Rukla", "JrvoDuplex", "Corvel2", "QTX300"};
    const std::vector<const char*> encoders = {"Corvel2", "QTX300", "Talmo2Expert"};
    // One row per test, with the handlers that have it. The expected map of a handler is built by
    // picking the rows that name it, so a command shared by several models is written once.
    const struct
    {
        T::TestsType test;
        QStringList commands;
        std::vector<const char*> handlers;
    } directToCard[] = {
        {T::RotationRibbonMotor, {"Mr;+", "Mr;!"}, all},
        {T::FanMotor, {"Mfan;+", "Mfan;!"}, all},
        {T::CardsFeederSensors, {"Sa;f"}, all},
        {T::CoverSensors, {"Sa;o"}, all},
        {T::UpAndDownSensors, {"Sa;d"}, all},
        {T::RotationRibbonSensors, {"Sa;r"}, all},
        {T::ColorSensors, {"Sa;c"}, all},
        {T::CardsFeederMotor, {"Mf;-", "Mf;!"}, feeder},
        {T::FlipOverMotor, {"Mfr;+;2000"}, flip},
        {T::FlipOverRollersMotor, {"Mfc;+;2000"}, flip},
        {T::FullHopperSensors, {"Sa;A"}, flip},
        {T::LowCardFeederSensors, {"Sa;n"}, flip},
        {T::FlipOverSensors, {"Sa;flip"}, flip},
        {T::MagHeadPositionSensors, {"Sa;h"}, encoders},
        {T::ContactPositionSensors, {"Sa;H"}, encoders},
    };
    // Sizes written by hand, as a check on the table above. Corvel2 has the 3 defaults, 7 rows of
    // "all", 1 of "feeder", 5 of "flip" and 2 of "encoders", which makes 18; Holma has only 3 + 7
    // = 10.
    const struct
    {
        const char* handler;
        int size;
    } sizes[] = {{"Rukla", 16},        {"JrvoDuplex", 16}, {"Corvel2", 18},       {"QTX300", 18},
                 {"Talmo2Expert", 13}, {"JrvoFlex", 11},   {"Talmo2Classic", 11}, {"QTX200", 11},
                 {"Holma", 10},        {"JrvoAccess", 10}};
    for (const auto& s : sizes) {
        Commands expected = defaults;
        for (const auto& entry : directToCard) {
            for (const char* owner : entry.handlers) {
                // Compared as std::string, since comparing two const char pointers would compare
                // addresses and not the names.
                if (std::string(owner) == s.handler) {
                    expected.insert(entry.test, entry.commands);
                }
            }
        }
        const Commands map = handlerOf(s.handler)->getTestsCommandsMap();
        EXPECT_EQ(map.size(), s.size) << s.handler;
        // Equality of the whole hash also catches an extra test or a changed command, which the
        // size alone would miss.
        EXPECT_EQ(map, expected) << s.handler;
    }
    // Jarvo Access keeps the colour sensor entry it does not offer.
    EXPECT_EQ(handlerOf("JrvoAccess")->getTestsCommandsMap().value(T::ColorSensors), QStringList{"Sa;c"});

    // Brisca is kept out of the shared table because the same test can have other commands here:
    // its flip-over motor takes "Mfr;b" and "Mfr;i" instead of "Mfr;+;2000", and its low card
    // feeder sensor "Sa;f" instead of "Sa;n".
    Commands brisca = defaults;
    brisca.insert({
        {T::ManualFeederMotor, {"Mmf;+;250"}},
        {T::FlipOverMotor, {"Mfr;b", "Mfr;i"}},
        {T::PrintHeadFanMotor, {"Mfan;+;p", "Mfan;!;p"}},
        {T::MediumFanMotor, {"Mfan;+;m", "Mfan;!;m"}},
        {T::HeatRollerMotor, {"Mhr;-", "Mhr;+"}},
        {T::RejectBoxSensors, {"Sa;rb"}},
        {T::ClearFilmTransportSensors, {"Sa;c"}},
        {T::LowCardFeederSensors, {"Sa;f"}},
        {T::CardsFeederMotor, {"Mf;-", "Mf;!"}},
    });
    // Inserting replaces an entry whose key exists, so 3 defaults + 9 entries = 12 shows that none
    // of the nine overwrote a default.
    EXPECT_EQ(brisca.size(), 12);
    EXPECT_EQ(handlerOf("Brisca")->getTestsCommandsMap(), brisca);

    for (const char* name : {"DeviceHandler", "D2T2", "RT"}) {
        EXPECT_EQ(handlerOf(name)->getTestsCommandsMap(), defaults) << name;
    }
    for (const char* name : {"Kiosk", "TavikEssential"}) {
        EXPECT_TRUE(handlerOf(name)->getTestsCommandsMap().isEmpty()) << name;
    }
}

// Every offered test but AllSensors has commands; AllSensors has none of its
// own and each call hands out a copy the caller may change.
TEST(DiagnosticTests, EveryOfferedTestHasCommands)
{
    for (const char* name : devicehandlertest::kClasses) {
        const std::unique_ptr<DeviceHandler> handler = handlerOf(name);
        Commands map = handler->getTestsCommandsMap();
        for (const T::TestsType test :
             handler->getSupportedMotorsTests() + handler->getSupportedSensorsTests()) {
            if (test != T::AllSensors) {
                // value() gives an empty list for a missing key, so a test without an entry and
                // one with an empty entry both fail.
                EXPECT_FALSE(map.value(test).isEmpty()) << name << " " << test;
            }
        }
        EXPECT_FALSE(map.contains(T::AllSensors)) << name;
        const Tests listed = handler->getSupportedMotorsTests() + handler->getSupportedSensorsTests();
        // A set drops duplicates, so equal sizes mean that no test is listed twice, neither within
        // one list nor in both.
        EXPECT_EQ(QSet<T::TestsType>(listed.begin(), listed.end()).size(), listed.size()) << name;
        // Empties the local map, then asks the same handler again: the second answer must still be
        // full, except for the two handlers that have no tests.
        map.clear();
        EXPECT_EQ(handler->getTestsCommandsMap().isEmpty(),
                  std::string(name) == "Kiosk" || std::string(name) == "TavikEssential")
            << name;
    }
}

using devicetest::Outcome;

class LaminatorDiagnosticTest : public devicetest::CommandRequestTest
{
};

// The laminator's fan test on module 2 goes out behind "Clam;2;" and passes
// only on the reply "OK".
TEST_F(LaminatorDiagnosticTest, BottomFanOfModuleTwo)
{
    ASSERT_TRUE(printer().fitModule(1, true));
    ASSERT_TRUE(printer().fitModule(2, true));
    const struct
    {
        // The reply must match "OK" exactly: lower case, a longer reply that starts with OK and an
        // empty one all fail.
        const char* reply;
        bool passed;
    } cases[] = {{"OK", true}, {"KO", false}, {"ok", false}, {"OK;1", false}, {"", false}};
    for (const auto& c : cases) {
        // The reply is set for the full command, with the module prefix that the request puts
        // before the command from the map.
        printer().setReply("Clam;2;Mfan;b;+;3000", c.reply);
        // New for each reply, so the _commandSent of one case cannot show up in the next. It is
        // declared before the request, which holds its address, and so outlives it.
        SendCmdMechanicalTestsLami tests;
        tests._module = 2;
        tests._commands = LaminationConfig::getLamiTestsCommandsMap().value(DeviceHandler::BottomFanMotor);
        SendCmdMechanicalTestsLamiRequest request(&tests);
        EXPECT_EQ(run(&request), c.passed ? Outcome::Done : Outcome::Failed) << c.reply;
        // Exactly one command goes out whatever the reply: a failed test is not sent a second
        // time.
        EXPECT_EQ(sent(), (std::vector<std::string>{"Clam;2;Mfan;b;+;3000"})) << c.reply;
        // Despite its name, the flag follows the reply: after "KO" the command has gone out, yet
        // it stays false.
        EXPECT_EQ(tests._commandSent, c.passed) << c.reply;
        // The check on sent() expects a single command in each pass, so those of this pass must
        // not remain for the next.
        printer().resetCommands();
    }
}

} // namespace
