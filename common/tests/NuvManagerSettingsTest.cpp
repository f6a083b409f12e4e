#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using Key = NuvManagerSettings::FixedGroupSettingsKey;

TEST(NuvManagerSettings, KeyTableRowByRow)
{
    struct Row
    {
        int number;
        const char* name;
        const char* group;
        QVariant defaultValue;
    };
    const Row rows[] = {
        {1, "Language", "", QVariant(QString("en"))},
        {6, "EnableNotification", "", QVariant(true)},
        {8, "logEnabled", "", QVariant(false)},
        {9, "logLevel", "", QVariant(7)},
        {14, "ShowPopUp", "Tutorial", QVariant(false)},
        {15, "ClosePopUp", "Tutorial", QVariant(false)},
        {16, "SelectedDevice", "Tutorial", QVariant(QString())},
    };
    for (const Row& row : rows) {
        const Key key = Key(row.number);
        EXPECT_EQ(NuvManagerSettings::getName(key), QString(row.name)) << row.number;
        EXPECT_EQ(NuvManagerSettings::getGroupName(key), QString(row.group)) << row.number;
        EXPECT_EQ(NuvManagerSettings::getDefault(key), row.defaultValue) << row.number;
    }
}

TEST(NuvManagerSettings, ValuesFromTheSharedFile)
{
    nuvtest::TestRoot root;
    std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
    const std::string path = PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING);

    // An empty file gives the table defaults.
    std::ofstream(path) << "";
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::Language), QString("en"));
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::Language, ""), QString());
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::EnableNotification));
    EXPECT_FALSE(NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled));
    EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::LogLevel), 7);
    EXPECT_FALSE(NuvManagerSettings::getBoolValue(NuvManagerSettings::TutorialShowPopUp));

    // What another program wrote is seen after a forced sync.
    std::ofstream(path) << "[General]\nEnableNotification=false\nlogEnabled=true\nlogLevel=4\n"
                           "[Tutorial]\nShowPopUp=true\nClosePopUp=1\nSelectedDevice=Corvel-1\n";
    NuvManagerSettings::forceSync();
    EXPECT_FALSE(NuvManagerSettings::getBoolValue(NuvManagerSettings::EnableNotification));
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled));
    EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::LogLevel), 4);
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::TutorialShowPopUp));
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::TutorialClosePopUp));
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::TutorialSelectedDevice, ""),
              QString("Corvel-1"));

    NuvManagerSettings::setStringValue(NuvManagerSettings::Language, "de");
    std::ifstream in(path);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_NE(written.str().find("Language=de"), std::string::npos) << written.str();
    EXPECT_NE(written.str().find("SelectedDevice=Corvel-1"), std::string::npos);
}
