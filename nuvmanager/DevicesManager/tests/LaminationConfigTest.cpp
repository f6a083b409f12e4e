/*
 * Checks how lamination settings are stored in a preferences file, held in a shared list and
 * looked up by card, film and name, then the commands of the laminator's motor tests. The fixture
 * writes raw settings text, the tests call static functions of the configuration class, and
 * results are read from the file's text, the list and a count of reload signals. The list is
 * static and outlives a test, so each fixture test writes its own text and then loads or saves
 * before it reads the list. The last three tests use no file.
 */
#include "LaminationConfig.h"
#include "StoredNumbers.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/PreferencesFile.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

// Found by argument lookup, so it must be beside the type.
static std::ostream& operator<<(std::ostream& out, const laminationCardType_s& set)
{
    // The fields are printed in the order of the aggregate's initialisers, so a failure message
    // can be compared directly with the expected braces. A standard stream has no operator for
    // QString, hence the conversion of the name.
    return out << "{" << set.mode << ", " << set.name.toStdString() << ", " << set.ribbonType << ", "
               << set.card << ", " << set.frontSpeed << ", " << set.frontTemperature << ", " << set.backSpeed
               << ", " << set.backTemperature << "}";
}

namespace {

using Set = laminationCardType_s;
using Film = LaminationRibbonTypeSettingInfos::ALL_VALUES;
using Mode = LaminationModeSettingInfos::ALL_VALUES;

// Gives each test a settings file to fill and a spy on the reload signal. Both are members, so
// googletest's new fixture object per test also brings a new signal count.
class LaminationConfigStore : public ::testing::Test
{
protected:
    void write(const std::string& text) { file.write(text); }
    std::string text() const { return file.text(); }

    // The path is handed over as a callable, so the path manager is asked when the helper calls it
    // and not where the member is declared.
    nuvtest::PreferencesFile file{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    // The watcher is a static object shared by all tests. A spy records from its construction on,
    // so signals of earlier tests are not in its count.
    QSignalSpy reloads{&LaminationConfig::_laminationConfigWatcher,
                       &LaminationConfigWatcher::laminationConfigUpdate};
};

TEST_F(LaminationConfigStore, EmptyFileGetsTheCustomSet)
{
    write("");
    LaminationConfig::loadConfigs();
    EXPECT_EQ(reloads.count(), 1);
    // The quotes belong to the expected text: QSettings quotes a string that holds commas, since a
    // bare comma separated value would be read back as a list.
    EXPECT_NE(text().find("[LaminationCustomCards]\nCustom=\"3,10,10,10,10\""), std::string::npos) << text();
    const QList<Set>& sets = LaminationConfig::_laminationConfigs;
    // 3 cards x 10 modes x 11 films make 330 built-in sets, and the "Custom" set written by the
    // load is number 331.
    ASSERT_EQ(sets.size(), 331);
    EXPECT_EQ(sets.last(), (Set{3, "Custom", 510, 3, 10, 10, 10, 10}));

    // Built-in: cards 0, 2, 1; in each, modes 0 to 9 and films 500 to 510.
    int index = 0;
    // The order of the list is checked as well as its content, because a lookup answers with the
    // first match. Each card fills 110 places: card 1, mode 0, film 505 stands at 220 + 0 + 5 =
    // 225.
    for (const int card : {0, 2, 1}) {
        const int speed = card == 1 ? 3 : 10;
        const int temperature = card == 1 ? 13 : 10;
        for (int mode = 0; mode <= 9; ++mode) {
            for (int film = 500; film <= 510; ++film) {
                EXPECT_EQ(sets[index], (Set{mode, "NaN", film, card, speed, temperature, speed, temperature}))
                    << index;
                ++index;
            }
        }
    }

    // An empty stored "Custom" is written anew too.
    write("[LaminationCustomCards]\nCustom=\n");
    LaminationConfig::loadConfigs();
    EXPECT_EQ(LaminationConfig::_laminationConfigs.last(), (Set{3, "Custom", 510, 3, 10, 10, 10, 10}));
    EXPECT_NE(text().find("Custom=\"3,10,10,10,10\""), std::string::npos) << text();
}

TEST_F(LaminationConfigStore, Lookups)
{
    // "Custom" gets card 3 and the others follow from 4 in name order, so "Mine" is 4 and "NaN" is
    // 5. "Mine" stores two numbers, mode 2 and front speed 20, and its other three values read as
    // 0.
    write("[LaminationCustomCards]\nCustom=\"4,5,6,7,8\"\nMine=\"2,20\"\nNaN=\"9,9,9,9,9\"\n");
    LaminationConfig::loadConfigs();
    struct Case
    {
        int card;
        int film;
        const char* name;
        Set expected;
    };
    const Set first{0, "NaN", 500, 0, 10, 10, 10, 10};
    // For cards 0 to 2 the card and film decide and the name is ignored; mode 0 is answered
    // because it comes first in each card's block. A lookup that matches nothing falls back to the
    // first built-in set. User sets carry film 510 whatever film was asked for.
    const Case cases[] = {
        {1, 505, "x", {0, "NaN", 505, 1, 3, 13, 3, 13}},
        {2, 510, "Mine", {0, "NaN", 510, 2, 10, 10, 10, 10}},
        {0, 500, "", first},
        // Built-in cards have no film beyond 510.
        {1, 511, "x", first},
        {3, 500, "Custom", {4, "Custom", 510, 3, 5, 6, 7, 8}},
        // From card 3 on only the name counts.
        {9, 501, "Mine", {2, "Mine", 510, 4, 20, 0, 0, 0}},
        {7, 510, "nobody", first},
        {4, 510, "mine", first},
        // A user set named "NaN" is shadowed by the built-in ones.
        {5, 510, "NaN", first},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LaminationConfig::getConfig(c.card, Film(c.film), c.name), c.expected)
            << c.card << " " << c.film << " " << c.name;
    }

    // With an empty list there is no first set to fall back on, yet the answer must have the same
    // values as that set.
    LaminationConfig::_laminationConfigs.clear();
    EXPECT_EQ(LaminationConfig::getConfig(1, Film(505), "x"), first);
}

TEST_F(LaminationConfigStore, UserSetsAreNumberedByPosition)
{
    write("");
    // No load comes before this save: the save itself reloads the list and signals once, so two
    // saves give a count of 2. The reload also creates "Custom", which makes 330 + 3 = 333 sets.
    ASSERT_TRUE(LaminationConfig::saveCustomConfig(Mode(2), "Beta", 1, 2, 3, 4));
    ASSERT_TRUE(LaminationConfig::saveCustomConfig(Mode(5), "Alpha", 5, 6, 7, 8));
    EXPECT_EQ(reloads.count(), 2);
    EXPECT_NE(text().find("Alpha=\"5,5,6,7,8\""), std::string::npos);
    EXPECT_EQ(LaminationConfig::_laminationConfigs.size(), 333);
    // "Alpha" was saved second but sorts before "Beta", so it takes card 4 and "Beta" moves to 5.
    // A card number of a user set therefore holds just until the next save or delete.
    EXPECT_EQ(LaminationConfig::getConfig(4, Film(500), "Alpha"), (Set{5, "Alpha", 510, 4, 5, 6, 7, 8}));
    EXPECT_EQ(LaminationConfig::getConfig(4, Film(500), "Beta"), (Set{2, "Beta", 510, 5, 1, 2, 3, 4}));

    LaminationConfig::deleteCustomConfig("Alpha");
    EXPECT_EQ(reloads.count(), 3);
    // The 4 passed in merely selects the lookup by name. The 4 that is compared comes from the set
    // found: "Beta" has moved down from 5.
    EXPECT_EQ(LaminationConfig::getConfig(4, Film(500), "Beta").card, 4);
    EXPECT_EQ(LaminationConfig::_laminationConfigs.size(), 332);

    // Deleting what is not stored still reloads.
    LaminationConfig::deleteCustomConfig("Alpha");
    EXPECT_EQ(reloads.count(), 4);
    EXPECT_EQ(LaminationConfig::_laminationConfigs.size(), 332);
}

TEST_F(LaminationConfigStore, UpdateWritesAndPatchesWithoutASignal)
{
    write("[LaminationCustomCards]\nCustom=\"3,10,10,10,10\"\nMine=\"1,1,1,1,1\"\nNaN=\"1,1,1,1,1\"\n");
    LaminationConfig::loadConfigs();
    // Drops the signal sent by the load above, so that the count of 0 below speaks of the update
    // alone.
    reloads.clear();

    ASSERT_TRUE(LaminationConfig::updateCustomConfig(Mode(6), "Mine", 11, 12, 13, 14));
    EXPECT_EQ(reloads.count(), 0);
    EXPECT_NE(text().find("Mine=\"6,11,12,13,14\""), std::string::npos) << text();
    // The set is changed in place and keeps card 4 and film 510; the mode and the four numbers are
    // replaced.
    EXPECT_EQ(LaminationConfig::getConfig(4, Film(500), "Mine"), (Set{6, "Mine", 510, 4, 11, 12, 13, 14}));

    // A name not loaded is written and shows at the next load.
    ASSERT_TRUE(LaminationConfig::updateCustomConfig(Mode(1), "Later", 2, 2, 2, 2));
    // Still 330 built-in sets plus "Custom", "Mine" and "NaN": an update adds nothing to the list.
    // After the load "Later" sorts before "Mine" and takes over card 4.
    EXPECT_EQ(LaminationConfig::_laminationConfigs.size(), 333);
    LaminationConfig::loadConfigs();
    EXPECT_EQ(LaminationConfig::getConfig(4, Film(500), "Later"), (Set{1, "Later", 510, 4, 2, 2, 2, 2}));

    // "NaN" patches the first built-in set in memory until the next load.
    ASSERT_TRUE(LaminationConfig::updateCustomConfig(Mode(8), "NaN", 7, 7, 7, 7));
    // The update looks for the first set of that name, and every built-in set is named "NaN", so
    // index 0 is hit before the user's own set. Card 0 and film 500 stay as they were.
    EXPECT_EQ(LaminationConfig::_laminationConfigs.first(), (Set{8, "NaN", 500, 0, 7, 7, 7, 7}));
    LaminationConfig::loadConfigs();
    EXPECT_EQ(LaminationConfig::_laminationConfigs.first(), (Set{0, "NaN", 500, 0, 10, 10, 10, 10}));
}

TEST_F(LaminationConfigStore, NamesThatWouldMakeSubGroupsAreRefused)
{
    write("[LaminationCustomCards]\nCustom=\"3,10,10,10,10\"\n");
    LaminationConfig::loadConfigs();
    reloads.clear();
    const std::string kept = text();
    // QSettings takes both kinds of slash as group separators, so such a name would not end up as
    // a plain key of the section. The file is compared after both calls, which shows that a
    // refusal writes nothing.
    for (const char* name : {"", "a/b", "a\\b", "/Custom", "Custom\\"}) {
        EXPECT_FALSE(LaminationConfig::saveCustomConfig(Mode(1), name, 1, 1, 1, 1)) << name;
        EXPECT_FALSE(LaminationConfig::updateCustomConfig(Mode(1), name, 1, 1, 1, 1)) << name;
        EXPECT_EQ(text(), kept) << name;
    }
    EXPECT_EQ(reloads.count(), 0);
    EXPECT_EQ(LaminationConfig::_laminationConfigs.size(), 331);
    // A delete with the group in front of the name must not reach the stored "Custom" entry.
    LaminationConfig::deleteCustomConfig("LaminationCustomCards/Custom");
    EXPECT_EQ(text(), kept);
}

TEST(LaminationStoredText, Numbers)
{
    struct Case
    {
        const char* text;
        Set expected;
    };
    // An entry that is no decimal int counts as 0 and keeps its place: "x,5,y,7" gives mode 0,
    // then 5, 0, 7 and a filled up 0. Entries after the fifth are dropped. 2147483648 is one above
    // the int range and becomes 0, while -2147483648 still fits; it is spelled as a subtraction
    // because its positive literal is no int.
    const Case cases[] = {
        {"2,20", {2, "n", 510, 4, 20, 0, 0, 0}},
        {"3,10,10,10,10", {3, "n", 510, 4, 10, 10, 10, 10}},
        {"1,2,3,4,5,6,7", {1, "n", 510, 4, 2, 3, 4, 5}},
        {"", {0, "n", 510, 4, 0, 0, 0, 0}},
        {"NaN", {0, "n", 510, 4, 0, 0, 0, 0}},
        {",,,,", {0, "n", 510, 4, 0, 0, 0, 0}},
        {"x,5,y,7", {0, "n", 510, 4, 5, 0, 7, 0}},
        {"-1,-20,0,0,9", {-1, "n", 510, 4, -20, 0, 0, 9}},
        {"2147483647,2147483648,-2147483648,-2147483649,1",
         {2147483647, "n", 510, 4, 0, -2147483647 - 1, 0, 1}},
        {"0x10,1e2,+7, 8 ,0010", {0, "n", 510, 4, 0, 7, 8, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(laminationconfig::fromStoredText(c.text, "n", 4), c.expected) << c.text;
    }
    // A second argument of 0 or 6 gives an empty list for this text, neither a shortened nor a
    // padded one.
    EXPECT_EQ(storednumbers::parse(u"1,2", 0), QList<int>());
    EXPECT_EQ(storednumbers::parse(u"1,2", 6), QList<int>());
    EXPECT_EQ(storednumbers::format({3, -10, 0}), QString("3,-10,0"));
}

TEST(LaminatorTests, ListsAndCommands)
{
    using T = DeviceTests;
    EXPECT_EQ(LaminationConfig::getLamiSupportedMotorsTests(),
              (QList<T::TestsType>{T::CardTransportMotor, T::HeatRollerMotor, T::RibbonPullMotor,
                                   T::RibbonBrakeMotor, T::FlipOverMotor, T::FlipOverRollersMotor,
                                   T::HeaterFanMotor, T::TopFanMotor, T::BottomFanMotor}));
    EXPECT_TRUE(LaminationConfig::getLamiSupportedSensorsTests().isEmpty());

    const QHash<T::TestsType, QStringList> commands = LaminationConfig::getLamiTestsCommandsMap();
    const QHash<T::TestsType, QStringList> expected = {
        {T::BottomFanMotor, {"Mfan;b;+;3000"}}, {T::CardTransportMotor, {"Mc;+;2000"}},
        {T::FlipOverMotor, {"Mfr;B", "Mfr;I"}}, {T::FlipOverRollersMotor, {"Mfc;+;1000;80"}},
        {T::HeaterFanMotor, {"Mfan;h;+;3000"}}, {T::HeatRollerMotor, {"Mh;-", "Mh;+"}},
        {T::RibbonBrakeMotor, {"Mrrp;+;2000"}}, {T::RibbonPullMotor, {"Mrrb;+;2000"}},
        {T::TopFanMotor, {"Mfan;t;+;3000"}},
    };
    // The equal size together with the entry by entry comparison shows that the map holds these
    // nine tests and no others. Where a test has two commands, their order is compared too.
    EXPECT_EQ(commands.size(), 9);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        EXPECT_EQ(commands.value(it.key()), it.value()) << it.key();
    }
    // Every listed test has commands.
    for (const T::TestsType test : LaminationConfig::getLamiSupportedMotorsTests()) {
        EXPECT_FALSE(commands.value(test).isEmpty()) << test;
    }
    EXPECT_TRUE(commands.value(T::AllSensors).isEmpty());
}

TEST(LaminatorTests, TestNumbers)
{
    using T = DeviceTests;
    // Each enumerator stands at the index that must be its number: AllSensors is 16 and
    // CardTransportRunTest 42. Inserting a value in the middle of the enum shifts the later ones
    // and fails here.
    const T::TestsType tests[] = {
        T::BottomFanMotor,
        T::CardTransportMotor,
        T::CardsFeederMotor,
        T::FlipOverMotor,
        T::FlipOverRollersMotor,
        T::FanMotor,
        T::PrintHeadFanMotor,
        T::HeatRollerMotor,
        T::HeaterFanMotor,
        T::ManualFeederMotor,
        T::MediumFanMotor,
        T::RibbonBrakeMotor,
        T::RotationRibbonMotor,
        T::RibbonPullMotor,
        T::TopFanMotor,
        T::UpAndDownMotor,
        T::AllSensors,
        T::BlackMarkSensors,
        T::HeatRollerSensors,
        T::CardExitSensors,
        T::CardsFeederSensors,
        T::CardFlipExitSensors,
        T::CardTransportSensors,
        T::ClearFilmTransportSensors,
        T::ColorSensors,
        T::ContactPositionSensors,
        T::CoverSensors,
        T::FeederOpenSensors,
        T::FeederPositionSensors,
        T::FlipOverSensors,
        T::FullHopperSensors,
        T::KeySensors,
        T::LamCoverSensors,
        T::LowCardFeederSensors,
        T::MagHeadPositionSensors,
        T::ManualFeederSensors,
        T::RejectBoxSensors,
        T::RibbonBrakeSensors,
        T::RibbonPullSensors,
        T::RotationRibbonSensors,
        T::SynchCardSensors,
        T::UpAndDownSensors,
        T::CardTransportRunTest,
    };
    // An assertion that ends the test, because the loop below would read past the array if it were
    // shorter.
    ASSERT_EQ(std::size(tests), 43u);
    for (int value = 0; value < 43; ++value) {
        EXPECT_EQ(int(tests[value]), value);
    }
}

} // namespace
