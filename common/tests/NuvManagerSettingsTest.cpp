/*
 * Checks the preferences from their key tables down to the text of the file. The table tests
 * compare names, types, defaults and groups with written-out rows; the file tests go through the
 * setters, then look at the file's text and at the getters. A value travels from a key or a free
 * name to a section and a line, and a missing line falls back to the caller's default or the
 * table's. The last tests block the folder or start further processes, to check that a lost write
 * is logged and that parallel writers keep each other's keys.
 */
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLogger.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/PreferencesFile.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Key = NuvManagerSettings::FixedGroupSettingsKey;

// Numbers 1 to 21 are the keys with a fixed group. SettingsKey spans these and the printer keys,
// so the type is asked through both enums and has to be the same for the same number.
TEST(NuvManagerSettings, KeyTableRowByRow)
{
    struct Row
    {
        int number;
        const char* name;
        const char* group;
        int type;
        QVariant defaultValue;
        // Number of the group as listed in GroupTable: 1 is the top level with its empty name, 7
        // is Tutorial. No key here belongs to 6, since the values of that group have free names.
        int groupNumber;
    };
    // A valid QVariant holding an empty string, the default of text keys. It is not the same as
    // the invalid QVariant that getDefault gives for a number without a row.
    const QVariant text{QString()};
    // Type codes: 0 bool, 1 int, 2 string.
    const Row rows[] = {
        {1, "Language", "", 2, QVariant(QString("en")), 1},
        {2, "DebugModeActivated", "", 0, QVariant(false), 1},
        {3, "LogFilePath", "", 2, text, 1},
        {4, "DisplayAdvancedMode", "", 0, QVariant(false), 1},
        {5, "DisplaySupportTools", "", 0, QVariant(false), 1},
        {6, "EnableNotification", "", 0, QVariant(true), 1},
        {7, "CommandTimeout", "", 1, QVariant(60), 1},
        {8, "logEnabled", "", 0, QVariant(false), 1},
        {9, "logLevel", "", 1, QVariant(7), 1},
        {10, "ShowWindow", "", 0, QVariant(false), 1},
        {11, "ShowPrinter", "", 2, text, 1},
        {12, "UpdateFirmware", "", 2, text, 1},
        {13, "startTuto", "Tutorial", 0, QVariant(false), 7},
        {14, "ShowPopUp", "Tutorial", 0, QVariant(false), 7},
        {15, "ClosePopUp", "Tutorial", 0, QVariant(false), 7},
        {16, "SelectedDevice", "Tutorial", 2, text, 7},
        {17, "CardType1", "LaminationSettings", 2, text, 2},
        {18, "CardType2", "LaminationSettings", 2, text, 2},
        {19, "Custom", "LaminationCustomCards", 2, text, 3},
        {20, "CheckForUpdates", "AutoUpdate", 1, QVariant(0), 4},
        {21, "ScannedImagesRepository", "ScannerOptions", 2, text, 5},
    };
    for (const Row& row : rows) {
        const Key key = Key(row.number);
        EXPECT_EQ(NuvManagerSettings::getName(key), QString(row.name)) << row.number;
        EXPECT_EQ(NuvManagerSettings::getGroupName(key), QString(row.group)) << row.number;
        EXPECT_EQ(NuvManagerSettings::getDefault(key), row.defaultValue) << row.number;
        EXPECT_EQ(NuvManagerSettings::getType(NuvManagerSettings::SettingsKey(row.number)), row.type)
            << row.number;
        EXPECT_EQ(NuvManagerSettings::getType(key), row.type) << row.number;
        EXPECT_EQ(NuvManagerSettings::getGroup(key), row.groupNumber) << row.number;
    }
    // 22 is the first printer key, so it has a name and a default but no fixed group. The answer
    // is 0, which is no group's number, and an empty group name.
    EXPECT_EQ(NuvManagerSettings::getGroup(Key(22)), 0);
    EXPECT_EQ(NuvManagerSettings::getGroupName(Key(22)), QString());
}

// Numbers 22 to 65 carry on after the fixed keys. Their section is the printer's name, which comes
// with the call, so the rows have no group. Type and default are asked through SettingsKey and
// PrinterSettingsKey, and both must agree.
TEST(NuvManagerSettings, PrinterKeyTableRowByRow)
{
    struct Row
    {
        int number;
        const char* name;
        int type;
        QVariant defaultValue;
    };
    const QVariant text{QString()};
    const Row rows[] = {
        {22, "DuplexModeD2T2", 1, QVariant(0)},
        {23, "DuplexModeRW", 1, QVariant(0)},
        {24, "Varnish_FApplicationId", 1, QVariant(1)},
        {25, "Varnish_BApplicationId", 1, QVariant(1)},
        {26, "Varnish_FInvertImage", 0, QVariant(false)},
        {27, "Varnish_BInvertImage", 0, QVariant(false)},
        {28, "Varnish_FRotate180", 0, QVariant(false)},
        {29, "Varnish_BRotate180", 0, QVariant(false)},
        {30, "Varnish_FUvEffectItem", 1, QVariant(0)},
        {31, "Varnish_BUvEffectItem", 1, QVariant(0)},
        {32, "Varnish_FImagePath", 2, text},
        {33, "Varnish_BImagePath", 2, text},
        {34, "Varnish_FAppliedUvAlgo", 1, QVariant(1)},
        {35, "Varnish_BAppliedUvAlgo", 1, QVariant(1)},
        {36, "Varnish_FTextAreas", 2, text},
        {37, "Varnish_BTextAreas", 2, text},
        {38, "Varnish_FUvSparedArea", 1, QVariant(0)},
        {39, "Varnish_BUvSparedArea", 1, QVariant(0)},
        {40, "Varnish_FUvCustomSparedAreas", 2, text},
        {41, "Varnish_BUvCustomSparedAreas", 2, text},
        {42, "Varnish_FCustomSparedAreas", 2, text},
        {43, "Varnish_BCustomSparedAreas", 2, text},
        {44, "Varnish_FAppliedUvOnBothPanels", 0, QVariant(false)},
        {45, "Varnish_BAppliedUvOnBothPanels", 0, QVariant(false)},
        {46, "Varnish_FBmpVarnishType", 1, QVariant(0)},
        {47, "Varnish_BBmpVarnishType", 1, QVariant(0)},
        {48, "Uv_FCustomImagePath", 2, text},
        {49, "Uv_BCustomImagePath", 2, text},
        {50, "Uv_FUvDesign", 1, QVariant(1)},
        {51, "Uv_BUvDesign", 1, QVariant(1)},
        {52, "Uv_FTextAreas", 2, text},
        {53, "Uv_BTextAreas", 2, text},
        {54, "Uv_FInvertImage", 0, QVariant(false)},
        {55, "Uv_BInvertImage", 0, QVariant(false)},
        {56, "Uv_FRotate180", 0, QVariant(false)},
        {57, "Uv_BRotate180", 0, QVariant(false)},
        {58, "NoTransfer_FCustomAreas", 2, text},
        {59, "NoTransfer_BCustomAreas", 2, text},
        {60, "RW_FCustomAreas", 2, text},
        {61, "RW_BCustomAreas", 2, text},
        {62, "Color_GApplyConfigOnBothPanels", 0, QVariant(false)},
        {63, "Color_FColorPreset", 1, QVariant(0)},
        {64, "Color_BColorPreset", 1, QVariant(0)},
        {65, "GraphicalTestCard", 1, QVariant(0)},
    };
    for (const Row& row : rows) {
        const auto key = NuvManagerSettings::SettingsKey(row.number);
        EXPECT_EQ(NuvManagerSettings::getName(NuvManagerSettings::PrinterSettingsKey(row.number)),
                  QString(row.name))
            << row.number;
        EXPECT_EQ(NuvManagerSettings::getType(key), row.type) << row.number;
        EXPECT_EQ(NuvManagerSettings::getDefault(key), row.defaultValue) << row.number;
        const auto printerKey = NuvManagerSettings::PrinterSettingsKey(row.number);
        EXPECT_EQ(NuvManagerSettings::getType(printerKey), row.type) << row.number;
        EXPECT_EQ(NuvManagerSettings::getDefault(printerKey), row.defaultValue) << row.number;
    }
    // Numbers without a row.
    for (const int number : {-1, 0, 66}) {
        const auto key = NuvManagerSettings::SettingsKey(number);
        EXPECT_EQ(NuvManagerSettings::getName(key), QString()) << number;
        EXPECT_FALSE(NuvManagerSettings::getDefault(key).isValid()) << number;
        // 0 is also the type code of bool, so the type cannot tell an unknown number from a bool
        // key. The invalid default above can.
        EXPECT_EQ(NuvManagerSettings::getType(key), 0) << number;
    }
}

// Group numbers start at 1 and the array at 0, so group 7 is compared with names[6], which is
// Tutorial. An empty name has two meanings: the top level for group 1 and no such group for 8.
TEST(NuvManagerSettings, GroupTable)
{
    const char* const names[] = {"",           "LaminationSettings", "LaminationCustomCards",
                                 "AutoUpdate", "ScannerOptions",     "RetransfertCustomConfigs",
                                 "Tutorial"};
    for (int group = 1; group <= 7; ++group) {
        EXPECT_EQ(NuvManagerSettings::getGroupName(NuvManagerSettings::SettingsGroup(group)),
                  QString(names[group - 1]))
            << group;
    }
    EXPECT_EQ(NuvManagerSettings::getGroupName(NuvManagerSettings::SettingsGroup(8)), QString());
}

// Plays the other program itself: it writes the file directly, past the settings class, and then
// reads through the getters.
TEST(NuvManagerSettings, ValuesFromTheSharedFile)
{
    nuvtest::TestRoot root;
    std::filesystem::create_directories(root.real("/opt/nuvara/etc"));
    const std::string path = PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING);

    // An empty file gives the table defaults.
    std::ofstream(path) << "";
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::Language), QString("en"));
    // A default given by the caller wins over the table's even when it is empty, so the same
    // missing key gives en above and an empty string here.
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::Language, ""), QString());
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::EnableNotification));
    EXPECT_FALSE(NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled));
    EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::LogLevel), 7);
    EXPECT_FALSE(NuvManagerSettings::getBoolValue(NuvManagerSettings::TutorialShowPopUp));

    // What another program wrote is seen after a forced sync.
    std::ofstream(path) << "[General]\nEnableNotification=false\nlogEnabled=true\nlogLevel=4\n"
                           "[Tutorial]\nShowPopUp=true\nClosePopUp=1\nSelectedDevice=Corvel-1\n";
    // The stream above is a temporary that closes at the end of its statement, so the whole text
    // is in the file before the sync reads it.
    NuvManagerSettings::forceSync();
    EXPECT_FALSE(NuvManagerSettings::getBoolValue(NuvManagerSettings::EnableNotification));
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::LogEnabled));
    EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::LogLevel), 4);
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::TutorialShowPopUp));
    // Stored as 1 where the key above has true; both spellings read as true.
    EXPECT_TRUE(NuvManagerSettings::getBoolValue(NuvManagerSettings::TutorialClosePopUp));
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::TutorialSelectedDevice, ""),
              QString("Corvel-1"));

    // No sync follows the setter. The file, opened separately below, must already hold the new
    // value, and the key written by the other program must still be there.
    NuvManagerSettings::setStringValue(NuvManagerSettings::Language, "de");
    std::ifstream in(path);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_NE(written.str().find("Language=de"), std::string::npos) << written.str();
    EXPECT_NE(written.str().find("SelectedDevice=Corvel-1"), std::string::npos);
}

namespace {

// A private root with its preferences file.
class NuvManagerSettingsFile : public ::testing::Test
{
protected:
    void write(const std::string& text) { file.write(text); }
    std::string text() const { return file.text(); }

    // Google Test builds a new fixture object for each test, so no test starts with the keys of
    // another. The path is handed over as a function, so it is worked out when PreferencesFile
    // calls it and not when the argument is built.
    nuvtest::PreferencesFile file{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

using S = NuvManagerSettings;

} // namespace

// Looks at the text in the file before it uses the getters, so that a mistake made in the same way
// by writing and reading cannot cancel out.
TEST_F(NuvManagerSettingsFile, FixedKeysInTheirGroups)
{
    S::setIntValue(S::CommandTimeout, 30);
    S::setBoolValue(S::DebugModeActivated, true);
    S::setStringValue(S::LaminationCustom, "3,10,10,10,10");
    const std::string written = text();
    // One search string covers the header and both keys, so it also checks that they directly
    // follow the header in this order.
    EXPECT_NE(written.find("[General]\nCommandTimeout=30\nDebugModeActivated=true\n"), std::string::npos)
        << written;
    // Qt puts quotes around a value with commas. Without them it would be read back as a list of
    // five items and not as one text.
    EXPECT_NE(written.find("[LaminationCustomCards]\nCustom=\"3,10,10,10,10\"\n"), std::string::npos)
        << written;
    EXPECT_EQ(S::getIntValue(S::CommandTimeout), 30);
    EXPECT_TRUE(S::getBoolValue(S::DebugModeActivated));
    EXPECT_EQ(S::getStringValue(S::LaminationCustom), QString("3,10,10,10,10"));
}

// The printer's name is the section, so two printers hold separate values under the same key:
// preset 3 for the first and 5 for the second.
TEST_F(NuvManagerSettingsFile, PrinterKeysInThePrinterGroup)
{
    // Never written: the table default.
    EXPECT_EQ(S::getIntValue("Printer A", S::Varnish_FApplicationId), 1);
    EXPECT_FALSE(S::getBoolValue("Printer A", S::Uv_FInvertImage));
    EXPECT_EQ(S::getStringValue("Printer A", S::RW_FCustomAreas), QString());

    S::setIntValue("Printer A", S::Color_FColorPreset, 3);
    S::setIntValue("Printer A", S::DuplexModeD2T2, 1);
    S::setBoolValue("Printer A", S::Uv_FInvertImage, true);
    S::setStringValue("Printer A", S::RW_FCustomAreas, "0,0,10,10");
    S::setIntValue("Printer B", S::Color_FColorPreset, 5);
    // Qt escapes the space in a section name as %20, so a search in the file has to use the
    // escaped form. A space inside a value is not written that way, as ShowPrinter shows further
    // down.
    EXPECT_NE(text().find("[Printer%20A]\nColor_FColorPreset=3\nDuplexModeD2T2=1\n"), std::string::npos)
        << text();
    EXPECT_EQ(S::getIntValue("Printer A", S::Color_FColorPreset), 3);
    EXPECT_TRUE(S::getBoolValue("Printer A", S::Uv_FInvertImage));
    EXPECT_EQ(S::getStringValue("Printer A", S::RW_FCustomAreas), QString("0,0,10,10"));

    // Removing one key gives its default back and leaves the others.
    S::remove("Printer A", S::Color_FColorPreset);
    EXPECT_EQ(text().find("Color_FColorPreset=3"), std::string::npos) << text();
    EXPECT_EQ(S::getIntValue("Printer A", S::Color_FColorPreset), 0);
    EXPECT_EQ(S::getIntValue("Printer A", S::DuplexModeD2T2), 1);
    // The second removal of the same key finds nothing and must do no harm; the other printer's
    // key of the same name keeps its 5.
    S::remove("Printer A", S::Color_FColorPreset);
    EXPECT_EQ(S::getIntValue("Printer B", S::Color_FColorPreset), 5);

    // Removing the printer's name drops its whole group, nothing else.
    S::setStringValue(S::Language, "de");
    S::remove("Printer A");
    EXPECT_EQ(text().find("Printer%20A"), std::string::npos) << text();
    // The stored 1 is gone with the section, so the table default 0 comes back.
    EXPECT_EQ(S::getIntValue("Printer A", S::DuplexModeD2T2), 0);
    EXPECT_EQ(S::getIntValue("Printer B", S::Color_FColorPreset), 5);
    EXPECT_EQ(S::getStringValue(S::Language), QString("de"));
}

// Puts one stored text under a bool, an int and a text key in turn. As bool an empty text, 0 and
// false in either case are false, and other texts are true, even abc. As int a text that is no
// number gives 0, so yes is true and 0 at once. As text the value comes back as stored, though
// without the quotes of the last row.
TEST_F(NuvManagerSettingsFile, ValuesThatDoNotConvert)
{
    struct Case
    {
        const char* stored;
        bool asBool;
        int asInt;
        const char* asText;
    };
    const Case cases[] = {
        {"", false, 0, ""},           {"0", false, 0, "0"},      {"false", false, 0, "false"},
        {"FALSE", false, 0, "FALSE"}, {"true", true, 0, "true"}, {"yes", true, 0, "yes"},
        {"12", true, 12, "12"},       {"-4", true, -4, "-4"},    {"abc", true, 0, "abc"},
        {"\"1,2\"", true, 0, "1,2"},
    };
    for (const Case& c : cases) {
        write(std::string("[P]\nVarnish_FInvertImage=") + c.stored + "\nVarnish_FUvEffectItem=" + c.stored +
              "\nVarnish_FImagePath=" + c.stored + "\n");
        EXPECT_EQ(S::getBoolValue("P", S::Varnish_FInvertImage), c.asBool) << c.stored;
        EXPECT_EQ(S::getIntValue("P", S::Varnish_FUvEffectItem), c.asInt) << c.stored;
        EXPECT_EQ(S::getStringValue("P", S::Varnish_FImagePath), QString(c.asText)) << c.stored;
    }
}

// The names in this group are chosen by the caller and have no row in the key tables, so the
// reader passes the default itself: a missing Thin gives the NaN handed in.
TEST_F(NuvManagerSettingsFile, FreeNamedValuesInAGroup)
{
    const auto group = S::RetransfertCustomConfigsGroup;
    EXPECT_EQ(S::getChildKeysByGroup(group), QStringList());
    EXPECT_EQ(S::getCustomStringValueByGroup(group, "Thin", "NaN"), QString("NaN"));

    EXPECT_TRUE(S::setCustomStringValueByGroup(group, "Thin", "5,5,170"));
    EXPECT_TRUE(S::setCustomStringValueByGroup(group, "Thick", "2,2,180"));
    EXPECT_EQ(S::getCustomStringValueByGroup(group, "Thin", "NaN"), QString("5,5,170"));
    // Thin was stored first, so the list is sorted by name and does not follow the order of
    // writing.
    EXPECT_EQ(S::getChildKeysByGroup(group), QStringList({"Thick", "Thin"}));
    EXPECT_NE(text().find("[RetransfertCustomConfigs]\nThick=\"2,2,180\"\n"), std::string::npos) << text();

    // Replacing, then removing; a missing key changes nothing.
    EXPECT_TRUE(S::setCustomStringValueByGroup(group, "Thin", "6,6,160"));
    EXPECT_EQ(S::getCustomStringValueByGroup(group, "Thin", "NaN"), QString("6,6,160"));
    S::removeCustomByGroup(group, "Thin");
    const std::string before = text();
    S::removeCustomByGroup(group, "Thin");
    // Compares the whole file, so a removal that finds nothing may not even change the layout.
    EXPECT_EQ(text(), before);
    EXPECT_EQ(S::getChildKeysByGroup(group), QStringList({"Thick"}));

    // Written by hand without quotes the value is a list to Qt: joined again.
    write("[LaminationCustomCards]\nCustom=3,10,10,10,10\nMine=2, 20\n[LaminationCustomCards/Sub]\nx=1\n"
          "[General]\nTop=1\n");
    EXPECT_EQ(S::getCustomStringValueByGroup(S::LaminationCustomCardsGroup, "Custom", ""),
              QString("3,10,10,10,10"));
    EXPECT_EQ(S::getStringValue(S::LaminationCustom), QString("3,10,10,10,10"));
    // The space after the comma is gone. Qt trims the items of an unquoted list, and joining puts
    // a bare comma between them, so 2, 20 comes back as 2,20.
    EXPECT_EQ(S::getCustomStringValueByGroup(S::LaminationCustomCardsGroup, "Mine", ""), QString("2,20"));
    // Direct keys only; the top level never lists its keys.
    EXPECT_EQ(S::getChildKeysByGroup(S::LaminationCustomCardsGroup), QStringList({"Custom", "Mine"}));
    // Top=1 is in the file, so the empty list is a rule for the top level and not the lack of a
    // key.
    EXPECT_EQ(S::getChildKeysByGroup(S::TopLevelGroup), QStringList());
}

// A slash separates groups in a QSettings key, and Qt's INI files write that separator as a
// backslash, so a name with either one could reach into another section: P/Color_FColorPreset
// would address the stored 4. Setters and removers must leave the file as it is for these names
// and for the empty one, and getters must answer as if the key were missing.
TEST_F(NuvManagerSettingsFile, RefusedNamesChangeNothing)
{
    const std::string kept = "[General]\nLanguage=de\n\n[LaminationCustomCards]\nCustom=\"1,2,3,4,5\"\n\n"
                             "[P]\nColor_FColorPreset=4\n";
    for (const char* name : {"", "/", "\\", "P/Color_FColorPreset", "LaminationCustomCards/Custom",
                             "LaminationCustomCards\\Custom", "a/b", "a\\b"}) {
        // Starts from the same text for each name, so that a change made for one name cannot hide
        // or cause a failure for the next.
        write(kept);
        EXPECT_FALSE(S::setCustomStringValueByGroup(S::LaminationCustomCardsGroup, name, "9,9,9,9,9"))
            << name;
        S::removeCustomByGroup(S::LaminationCustomCardsGroup, name);
        S::setIntValue(name, S::Color_FColorPreset, 7);
        S::setBoolValue(name, S::Uv_FInvertImage, true);
        S::setStringValue(name, S::RW_FCustomAreas, "x");
        S::remove(name, S::Color_FColorPreset);
        // The empty name matters most here: QSettings::remove with an empty key drops every key of
        // the current group.
        S::remove(name);
        EXPECT_EQ(text(), kept) << name;
        EXPECT_EQ(S::getCustomStringValueByGroup(S::LaminationCustomCardsGroup, name, "fallback"),
                  QString("fallback"))
            << name;
        EXPECT_EQ(S::getIntValue(name, S::Color_FColorPreset), 0) << name;
        // The table default of this key is 1, which shows that a refused name yields the table's
        // value and not merely a zero.
        EXPECT_EQ(S::getIntValue(name, S::Varnish_FApplicationId), 1) << name;
    }
}

// Follows keys of several groups into their sections: ShowPrinter, of group 1, goes to [General],
// and StartTuto, of group 7, to [Tutorial]. The name in the file comes from the table and can
// differ from the enumerator, as startTuto does.
TEST_F(NuvManagerSettingsFile, RequestKeysInTheirSections)
{
    // Never written: the table default, or the default given.
    EXPECT_EQ(S::getStringValue(S::Language), QString("en"));
    EXPECT_EQ(S::getStringValue(S::Language, "none"), QString("none"));
    EXPECT_TRUE(S::getBoolValue(S::EnableNotification));
    EXPECT_EQ(S::getIntValue(S::CommandTimeout), 60);
    // The caller's 5 wins over the table's 60 for a key that was never written.
    EXPECT_EQ(S::getIntValue(S::CommandTimeout, 5), 5);
    EXPECT_EQ(S::getIntValue(S::LogLevel), 7);
    EXPECT_FALSE(S::getBoolValue(S::ShowWindow));
    EXPECT_EQ(S::getStringValue(S::ShowPrinter), QString());

    S::setBoolValue(S::StartTuto, true);
    S::setBoolValue(S::ShowWindow, true);
    S::setStringValue(S::ShowPrinter, "Printer A");
    S::setStringValue(S::UpdateFirmware, "Printer A;printerFirmware");
    S::setStringValue(S::LaminationCardType2, "PVC");
    S::setStringValue(S::ScannedImagesRepository, "/home/op/scans");
    S::setIntValue(S::CheckForUpdates, 1);
    const std::string written = text();
    // ShowWindow was set before ShowPrinter but stands after it, so these keys are sorted by name.
    // The semicolon brings the quotes, because without them it would start a comment in an INI
    // file.
    EXPECT_NE(written.find("[General]\nShowPrinter=Printer A\nShowWindow=true\n"
                           "UpdateFirmware=\"Printer A;printerFirmware\"\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("[Tutorial]\nstartTuto=true\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[LaminationSettings]\nCardType2=PVC\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[ScannerOptions]\nScannedImagesRepository=/home/op/scans\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("[AutoUpdate]\nCheckForUpdates=1\n"), std::string::npos) << written;
    EXPECT_EQ(S::getStringValue(S::UpdateFirmware), QString("Printer A;printerFirmware"));

    // The main window's poll: read, then remove.
    EXPECT_TRUE(S::exists(S::ShowWindow));
    EXPECT_TRUE(S::exists(S::StartTuto));
    S::remove(S::ShowWindow);
    S::remove(S::StartTuto);
    EXPECT_FALSE(S::exists(S::ShowWindow));
    EXPECT_FALSE(S::exists(S::StartTuto));
    EXPECT_EQ(text().find("ShowWindow"), std::string::npos) << text();
    EXPECT_EQ(text().find("startTuto"), std::string::npos) << text();
    EXPECT_TRUE(S::exists(S::ShowPrinter));
}

// With a single name, exists looks at the top level, just as existsByGroup does with an empty
// group. AutoUpdate/CheckForUpdates is therefore not found, although the key is stored and both
// its enumerator and the pair of group and name find it.
TEST_F(NuvManagerSettingsFile, PresenceOfKeysAndPaths)
{
    S::setIntValue(S::CheckForUpdates, 1);
    S::setIntValue("Printer A", S::DuplexModeD2T2, 1);
    S::setBoolValue("TopKey", true);
    // A path is never a top-level key; a group is not a key.
    EXPECT_FALSE(S::exists("AutoUpdate/CheckForUpdates"));
    EXPECT_TRUE(S::exists(S::CheckForUpdates));
    EXPECT_TRUE(S::existsByGroup("AutoUpdate", "CheckForUpdates"));
    EXPECT_FALSE(S::exists("Printer A"));
    EXPECT_FALSE(S::exists("AutoUpdate"));
    EXPECT_TRUE(S::exists("TopKey"));
    EXPECT_TRUE(S::existsByGroup("", "TopKey"));
    // Case counts: TopKey is stored, topkey is another name.
    EXPECT_FALSE(S::exists("topkey"));
    EXPECT_TRUE(S::exists("Printer A", S::DuplexModeD2T2));
    EXPECT_FALSE(S::exists("Printer A", S::DuplexModeRW));
    EXPECT_FALSE(S::exists("Printer B", S::DuplexModeD2T2));
    EXPECT_FALSE(S::existsByGroup("NoGroup", "CheckForUpdates"));

    // The printer's name at the top level drops its whole group.
    S::setStringValue("Printer A", S::RW_FCustomAreas, "1x1x2x2");
    // A name alone can mean a top-level key or a printer's section. Here it is the section, which
    // goes with both of its keys, while TopKey stays.
    S::remove("Printer A");
    EXPECT_FALSE(S::exists("Printer A", S::DuplexModeD2T2));
    EXPECT_EQ(text().find("DuplexModeD2T2"), std::string::npos) << text();
    EXPECT_TRUE(S::exists("TopKey"));
}

// One string before the value is a top-level name, two are a group and a name. The ByGroup
// functions and the short overloads reach the same line in the file, as the two reads of
// StartTutoCmdLine show.
TEST_F(NuvManagerSettingsFile, FreeNamedKeysAtTheTopAndInGroups)
{
    S::setIntValue("Counter", 4);
    // The equals sign inside the value has to survive the round trip, since the file uses the same
    // sign between key and value.
    S::setStringValue("Name", "x=y");
    S::setBoolValueByGroup("ColorPresets", "StartTutoCmdLine", true);
    S::setIntValue("CheckUpdate", "timeForNextCheck", 120);
    S::setStringValue("PrnViewer", "LastUsedFolder", "/home/op");
    EXPECT_EQ(S::getIntValue("Counter", 0), 4);
    EXPECT_EQ(S::getStringValue("Name", ""), QString("x=y"));
    EXPECT_TRUE(S::getBoolValueByGroup("ColorPresets", "StartTutoCmdLine", false));
    EXPECT_TRUE(S::getBoolValue("ColorPresets", "StartTutoCmdLine", false));
    EXPECT_EQ(S::getIntValueByGroup("CheckUpdate", "timeForNextCheck", 0), 120);
    EXPECT_EQ(S::getStringValueByGroup("PrnViewer", "LastUsedFolder", ""), QString("/home/op"));
    EXPECT_EQ(S::getStringValue("PrnViewer", "Missing", "dflt"), QString("dflt"));
    EXPECT_EQ(S::getIntValue("Missing", -3), -3);
    EXPECT_NE(text().find("[ColorPresets]\nStartTutoCmdLine=true\n"), std::string::npos) << text();
    EXPECT_EQ(S::getChildKeysByGroup("CheckUpdate"), QStringList({"timeForNextCheck"}));
    // Group names are case-sensitive too, and an unknown group gives an empty list, not an error.
    EXPECT_EQ(S::getChildKeysByGroup("checkupdate"), QStringList());

    S::removeByGroup("ColorPresets", "StartTutoCmdLine");
    EXPECT_FALSE(S::existsByGroup("ColorPresets", "StartTutoCmdLine"));

    // Written by hand without quotes: a list to Qt. In a group its items are
    // joined again; at the top level a list of several items is no text.
    write("[General]\nOne=solo\nMany=1,2,3\n[Lists]\nNumbers=1, 2, 3\nSub/Deep=9\n");
    EXPECT_EQ(S::getStringValueByGroup("Lists", "Numbers", ""), QString("1,2,3"));
    EXPECT_EQ(S::getStringValue("One", "dflt"), QString("solo"));
    // The default is not used, because the key exists; it stands in for a missing key only. The
    // list of three items does not convert to a text, which leaves an empty string.
    EXPECT_EQ(S::getStringValue("Many", "dflt"), QString());
    EXPECT_EQ(S::getChildKeysByGroup("Lists"), QStringList({"Numbers"}));

    // Refused names reach nothing in the file.
    const std::string before = text();
    for (const char* name : {"", "a/b", "a\\b"}) {
        S::setIntValue(name, 1);
        S::setIntValueByGroup("Lists", name, 1);
        // An empty group is allowed and means the top level, so x/y takes its place when the name
        // is empty. Otherwise k would be written to [General] and the comparison after the loop
        // would fail.
        S::setIntValueByGroup(name[0] != '\0' ? name : "x/y", "k", 1);
        S::removeByGroup("Lists", name);
        S::remove(name);
        EXPECT_FALSE(S::exists(name)) << name;
        EXPECT_EQ(S::getIntValueByGroup("Lists", name, 7), 7) << name;
    }
    EXPECT_EQ(text(), before);
}

// Counting starts at the table default and not at zero: CommandTimeout goes from 60 to 61 and then
// 62, CheckForUpdates from 0 to 1. The result is stored in the key's own section.
TEST_F(NuvManagerSettingsFile, IncrementCounterFromTheDefault)
{
    S::incrementCounter(S::CommandTimeout);
    EXPECT_EQ(S::getIntValue(S::CommandTimeout), 61);
    S::incrementCounter(S::CommandTimeout);
    EXPECT_EQ(S::getIntValue(S::CommandTimeout), 62);
    S::incrementCounter(S::CheckForUpdates);
    EXPECT_EQ(S::getIntValue(S::CheckForUpdates), 1);
    EXPECT_NE(text().find("[AutoUpdate]\nCheckForUpdates=1\n"), std::string::npos) << text();
}

// Two programs that write different keys at the same moment both keep
// theirs: each child process writes its own keys many times over.
TEST_F(NuvManagerSettingsFile, TwoProcessesKeepBothKeys)
{
    write("[General]\nLanguage=de\n");
    std::vector<pid_t> children;
    for (const char* key : {"FromFirst", "FromSecond"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 1; i <= 40; ++i) {
                S::setIntValueByGroup("Race", key, i);
            }
            // Ends the child without running destructors or exit handlers. If it left the loop in
            // the normal way, it would go on with the parent's test and run the fixture's cleanup
            // while the other processes still work.
            _exit(0);
        }
        // Both children are started before either is waited for, so that their writes can overlap.
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The children changed the file outside this process, so it is read again before the values
    // are compared.
    S::forceSync();
    // The last value of each child is 40. If one had written back an old copy of the file over the
    // other's change, the other key would be missing and read as 0, or hold a lower number.
    EXPECT_EQ(S::getIntValueByGroup("Race", "FromFirst", 0), 40) << text();
    EXPECT_EQ(S::getIntValueByGroup("Race", "FromSecond", 0), 40) << text();
    EXPECT_EQ(S::getStringValue(S::Language), QString("de"));
}

// A write that cannot reach the file (its folder cannot be made) is lost,
// reported to nobody but logged as a warning; reads give the defaults.
TEST(NuvManagerSettings, FailedWriteIsLogged)
{
    nuvtest::TestRoot root;
    // A plain file where the preferences' folder should be.
    std::filesystem::create_directories(root.real("/opt/nuvara"));
    // A folder cannot be made where a plain file stands. This stops root as well, which taking
    // away write permission would not do.
    std::ofstream(root.real("/opt/nuvara/etc")) << "";
    nuvtest::TempDir logs("nuvsetlog");
    // The logger's name outlasts this test, so the old one is kept and put back at the end.
    const std::string previous = ProgramLogger::name();
    ProgramLogger::setName("NuvManager");
    {
        // The pattern gives source, one-letter priority and text, so a line begins with NuvManager
        // W. The lowest priority is let through, so that no message is missed. The block around
        // the capture ends it before the logger's name is restored.
        nuvtest::LogCapture capture(logs.path() + "/log", Poco::Message::PRIO_TRACE, "%s %q %t",
                                    Poco::Message::PRIO_TRACE);
        NuvManagerSettings::setIntValue(NuvManagerSettings::CommandTimeout, 30);
        NuvManagerSettings::setBoolValueByGroup("ColorPresets", "StartTutoCmdLine", true);
        // The lost 30 does not live on in memory: the read goes back to the table's 60.
        EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::CommandTimeout), 60);
        const std::string path = PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING);
        // Expects one line per lost change, in the order of the calls. A top-level key appears by
        // its name alone, a key in a group as group/name. Comparing the full list also shows that
        // the read in between logged nothing.
        EXPECT_EQ(
            capture.lines(),
            std::vector<std::string>(
                {"NuvManager W Preferences file " + path +
                     " could not be written (access error): the change of CommandTimeout is lost",
                 "NuvManager W Preferences file " + path +
                     " could not be written (access error): the change of ColorPresets/StartTutoCmdLine "
                     "is lost"}));
        // Reading and syncing log nothing.
        capture.clear();
        NuvManagerSettings::forceSync();
        EXPECT_FALSE(NuvManagerSettings::exists(NuvManagerSettings::CommandTimeout));
        EXPECT_TRUE(capture.lines().empty()) << capture.text();
    }
    ProgramLogger::setName(previous);
}

namespace {

// One writer process of the in-place tests: the preferences writer as a
// member of the suite's group (nobody, with only that group) or as root.
struct Writer
{
    // True makes the child give up root before the writer program starts; false leaves it running
    // as root.
    bool member;
    const char* how; // "store" or "app"
    // First part of the writer's keys, which are expected as a-1=1, a-2=2 and so on. Two writers
    // in one case need different names, or their keys could not be told apart.
    const char* name;
};

// Forks, drops the rights if asked to, and replaces the child with the separate writer program.
// The parent gets the child's process id, or -1 if the fork failed, which the caller has to check.
// The child does not return from here: either execl takes over or _exit ends it.
pid_t startWriter(const Writer& writer, gid_t group, int count)
{
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    if (writer.member) {
        const gid_t groups[] = {group};
        // The order matters: groups first and user last, because a process that is no longer root
        // may not change its groups. The setres calls replace real, effective and saved ids
        // together, so the writer cannot go back to root. Exit code 3 reports a failed step, so
        // that a member's writer does not run with root's rights instead.
        if (setgroups(1, groups) != 0 || setresgid(65534, 65534, 65534) != 0 ||
            setresuid(65534, 65534, 65534) != 0) {
            _exit(3);
        }
    }
    const std::string number = std::to_string(count);
    // execl takes a variable number of arguments and finds their end by a null pointer, which is
    // why it is cast to a pointer type. It returns only on failure, so the exit with code 4 means
    // that the program could not be started.
    execl(NUVCOMMON_PREFERENCES_WRITER, NUVCOMMON_PREFERENCES_WRITER, writer.how, number.c_str(), writer.name,
          static_cast<char*>(nullptr));
    _exit(4);
}

} // namespace

// The installed file: root's folder, the file root:_nuvara 0664. Members of
// the group write it in place, where they may not make a lock or temporary
// file; two writers at once, members or root (whose Qt may replace the file),
// keep every key of both, the file its owner, group and mode, and the folder
// holds nothing else afterwards.
TEST(NuvManagerSettingsInPlace, ParallelWritersKeepEveryKeyAndTheFilesRights)
{
    // Changing the user, the groups and the file's owner takes root.
    if (geteuid() != 0) {
        NUVTEST_SKIP_UNLESS_CI("needs root, to run the writers as a member of the suite's group");
    }
    const struct group* suite = getgrnam("_nuvara");
    if (suite == nullptr) {
        NUVTEST_SKIP_UNLESS_CI("no group _nuvara (scripts/install-deps as root)");
    }
    // Copied at once, because a later group lookup may overwrite the record that getgrnam points
    // to.
    const gid_t gid = suite->gr_gid;
    constexpr int kCount = 25;
    const struct
    {
        const char* what;
        Writer first;
        Writer second;
    } cases[] = {
        {"two members through the store", {true, "store", "a"}, {true, "store", "b"}},
        {"a member's store and another's program-wide object", {true, "store", "a"}, {true, "app", "b"}},
        {"root and a member", {false, "store", "a"}, {true, "app", "b"}},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to failures in this round; the checks below do not say which
        // pair of writers ran.
        SCOPED_TRACE(c.what);
        nuvtest::TestRoot root;
        // The writers (nobody) pass through the temporary folders.
        ASSERT_EQ(chmod(root.base().c_str(), 0755), 0);
        const std::string folder = root.real("/opt/nuvara/etc");
        std::filesystem::create_directories(folder);
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        const std::string path = folder + "/settings.ini";
        std::ofstream(path) << "[General]\nLanguage=de\n";
        ASSERT_EQ(chown(path.c_str(), 0, gid), 0);
        // Set by hand, because the umask limits the mode of a new file: with 022 it would be 0644,
        // and a member of the group could not write to it.
        ASSERT_EQ(chmod(path.c_str(), 0664), 0);

        // Both processes are started before the first wait, so that their 25 writes each can
        // overlap.
        const pid_t writers[] = {startWriter(c.first, gid, kCount), startWriter(c.second, gid, kCount)};
        for (const pid_t pid : writers) {
            ASSERT_GT(pid, 0);
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            // Prints the raw wait status and not the exit code: 3 from startWriter appears as 768
            // and 4 as 1024.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }

        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> missing;
        for (const char* name : {c.first.name, c.second.name}) {
            for (int i = 1; i <= kCount; ++i) {
                // For the name a and 7 this is a-7=7 with its line end, which keeps a longer value
                // from matching.
                const std::string line =
                    std::string(name) + "-" + std::to_string(i) + "=" + std::to_string(i) + "\n";
                if (text.str().find(line) == std::string::npos) {
                    // Lost keys are gathered without their line end, so that one failure lists
                    // them together beside the file's text.
                    missing.push_back(line.substr(0, line.size() - 1));
                }
            }
        }
        EXPECT_EQ(missing, std::vector<std::string>()) << text.str();
        EXPECT_NE(text.str().find("Language=de\n"), std::string::npos) << text.str();
        struct stat info = {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        // A file put in place of the old one would by default belong to the user and group of the
        // process that made it, so these checks also show that owner, group and mode were carried
        // over.
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_gid, gid);
        // The mask cuts off the file type, which st_mode holds in its upper bits, and leaves the
        // permission bits together with the set-id and sticky bits.
        EXPECT_EQ(info.st_mode & 07777, 0664u);
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            entries.push_back(entry.path().filename().string());
        }
        // A lock or temporary file left behind by either writer would show up as a second entry.
        EXPECT_EQ(entries, std::vector<std::string>({"settings.ini"}));
    }
}
