/*
 * Checks named sets of two speeds and a temperature that are kept in a settings file and mirrored
 * in a static collection. Each fixture test writes the file and loads it before checking, since
 * the collection outlives the test. Ids are given on loading, from 1 in name order, so saving or
 * deleting can renumber the sets, while an update changes the values in place. The spy counts the
 * signals that loads, saves and deletes send.
 */
#include "RetransfertConfig.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/PreferencesFile.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

// Found by argument lookup, so it must be beside the type.
static std::ostream& operator<<(std::ostream& out, const retransfertCardType_s& set)
{
    // The same order as in the Set initialisers below: id, front speed, back speed, temperature.
    return out << "{" << set.id << ", " << set.frontSpeed << ", " << set.backSpeed << ", " << set.temperature
               << "}";
}

namespace {

using Set = retransfertCardType_s;

// The file stands at the manager's own settings path. The spy is new for each test, so its count
// starts at 0.
class RetransfertConfigStore : public ::testing::Test
{
protected:
    void write(const std::string& text) { file.write(text); }
    std::string text() const { return file.text(); }

    nuvtest::PreferencesFile file{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    QSignalSpy reloads{&RetransfertConfig::_retransfertConfigsWatcher,
                       &RetransfertConfigWatcher::retransfertConfigUpdated};
};

TEST_F(RetransfertConfigStore, IdsInListedOrderAndLookups)
{
    // The quotes keep the commas inside one string; QSettings would read an unquoted value with
    // commas as a list.
    write("[RetransfertCustomConfigs]\nThin=\"5,6,170\"\nBold=\"2,2,180\"\nOdd=7\nSame=\"2,2,180\"\n");
    RetransfertConfig::loadConfigs();
    EXPECT_EQ(reloads.count(), 1);
    EXPECT_EQ(RetransfertConfig::_retransfertConfigs.size(), 4);
    // Qt lists the keys by name.
    EXPECT_EQ(RetransfertConfig::getConfig("Bold"), (Set{1, 2, 2, 180}));
    EXPECT_EQ(RetransfertConfig::getConfig("Odd"), (Set{2, 7, 0, 0}));
    EXPECT_EQ(RetransfertConfig::getConfig("Same"), (Set{3, 2, 2, 180}));
    EXPECT_EQ(RetransfertConfig::getConfig("Thin"), (Set{4, 5, 6, 170}));
    // Names are matched with their case and without the group. A missing set is -1 in all four
    // fields.
    for (const char* missing : {"thin", "", "Nope", "RetransfertCustomConfigs/Thin"}) {
        EXPECT_EQ(RetransfertConfig::getConfig(missing), (Set{-1, -1, -1, -1})) << missing;
    }

    struct Case
    {
        Set values;
        int id;
    };
    // Returns the id of the set with these speeds and temperature, or 0 for none, which no set has
    // because ids start at 1.
    const Case cases[] = {
        {{0, 5, 6, 170}, 4},
        // The first of two equal sets; the id given is not looked at.
        {{4, 2, 2, 180}, 1},
        {{-1, 7, 0, 0}, 2},
        {{1, 5, 6, 171}, 0},
        {{1, -1, -1, -1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RetransfertConfig::compareConfig(c.values), c.id) << c.values;
    }
}

TEST_F(RetransfertConfigStore, SaveUpdateDelete)
{
    write("");
    RetransfertConfig::loadConfigs();
    EXPECT_TRUE(RetransfertConfig::_retransfertConfigs.isEmpty());

    ASSERT_TRUE(RetransfertConfig::saveCustomConfig("Thin", 5, 6, 170));
    ASSERT_TRUE(RetransfertConfig::saveCustomConfig("Bold", 2, 2, 180));
    // One signal from the load and one from each save.
    EXPECT_EQ(reloads.count(), 3);
    EXPECT_NE(text().find("[RetransfertCustomConfigs]\nBold=\"2,2,180\"\nThin=\"5,6,170\"\n"),
              std::string::npos)
        << text();
    // Thin was saved first, but Bold sorts before it and takes id 1.
    EXPECT_EQ(RetransfertConfig::getConfig("Thin"), (Set{2, 5, 6, 170}));

    // An update keeps the id and sends no signal.
    ASSERT_TRUE(RetransfertConfig::updateCustomConfig("Thin", 8, 9, 150));
    EXPECT_EQ(reloads.count(), 3);
    EXPECT_NE(text().find("Thin=\"8,9,150\""), std::string::npos) << text();
    EXPECT_EQ(RetransfertConfig::getConfig("Thin"), (Set{2, 8, 9, 150}));
    // Updating an unknown name succeeds and writes the file, but the set cannot be looked up until
    // the next reload. Deleting Bold brings that reload, and Later then gets id 1.
    ASSERT_TRUE(RetransfertConfig::updateCustomConfig("Later", 1, 1, 1));
    EXPECT_EQ(RetransfertConfig::getConfig("Later"), (Set{-1, -1, -1, -1}));

    RetransfertConfig::deleteCustomConfig("Bold");
    EXPECT_EQ(reloads.count(), 4);
    EXPECT_EQ(RetransfertConfig::getConfig("Later"), (Set{1, 1, 1, 1}));
    EXPECT_EQ(RetransfertConfig::getConfig("Thin"), (Set{2, 8, 9, 150}));
    EXPECT_EQ(RetransfertConfig::getConfig("Bold"), (Set{-1, -1, -1, -1}));
    // Deleting a name that is already gone still reloads and signals, and leaves the two other
    // sets.
    RetransfertConfig::deleteCustomConfig("Bold");
    EXPECT_EQ(reloads.count(), 5);
    EXPECT_EQ(RetransfertConfig::_retransfertConfigs.size(), 2);
}

TEST_F(RetransfertConfigStore, NamesThatWouldMakeSubGroupsAreRefused)
{
    write("[RetransfertCustomConfigs]\nThin=\"5,6,170\"\n");
    RetransfertConfig::loadConfigs();
    // Drops the signal of the load, so that the refusals below must leave the count at 0.
    reloads.clear();
    const std::string kept = text();
    // QSettings takes a slash in a key as a group separator, so such a name would not stay a plain
    // key of the group. Refused names leave the file's text exactly as it was.
    for (const char* name : {"", "a/b", "a\\b", "Thin/x", "\\Thin"}) {
        EXPECT_FALSE(RetransfertConfig::saveCustomConfig(name, 1, 1, 1)) << name;
        EXPECT_FALSE(RetransfertConfig::updateCustomConfig(name, 1, 1, 1)) << name;
        EXPECT_EQ(text(), kept) << name;
    }
    EXPECT_EQ(reloads.count(), 0);
    // A name that includes the group must not reach the set Thin.
    RetransfertConfig::deleteCustomConfig("RetransfertCustomConfigs/Thin");
    EXPECT_EQ(text(), kept);
    EXPECT_EQ(RetransfertConfig::getConfig("Thin"), (Set{1, 5, 6, 170}));
}

TEST(RetransfertStoredText, Numbers)
{
    struct Case
    {
        const char* text;
        Set expected;
    };
    // Each field is read on its own and becomes 0 when missing or not a number, and a fourth is
    // ignored. 9999999999 is too large for a 32-bit int and gives 0, while the two fields after it
    // keep their 1. The id is the one passed in.
    const Case cases[] = {
        {"5,6,170", {3, 5, 6, 170}},
        {"5", {3, 5, 0, 0}},
        {"", {3, 0, 0, 0}},
        {"NaN", {3, 0, 0, 0}},
        {"1,2,3,4", {3, 1, 2, 3}},
        {"a,-2,", {3, 0, -2, 0}},
        {"9999999999,1,1", {3, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(retransfertconfig::fromStoredText(c.text, 3), c.expected) << c.text;
    }
}

} // namespace
