// The six enumerated settings that convert through the manager's own tables.
#include "InfosClasses.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using Table = std::map<int, QString>;

// The tables as the printers and the pages know them.
const Table kRibbonTypes = {
    {-1, "UNKNOWN"},          {0, "RC_YMCKO"},      {1, "RM_KO"},
    {3, "RC_YMCKOS"},         {4, "RC_YMCKOK"},     {5, "RC_YMCKOS13"},
    {9, "RC_YMCKOKS13"},      {10, "RC_YMCKOKOS"},  {12, "RM_SOKO"},
    {13, "RC_YMCKOO"},        {16, "RM_SO"},        {91, "RM_HOLO"},
    {100, "RM_KBLACK"},       {101, "RM_KBLUE"},    {102, "RM_KGREEN"},
    {103, "RM_KRED"},         {105, "RM_KWHITE"},   {106, "RM_KMETALGOLD"},
    {107, "RM_KMETALSILVER"}, {108, "RM_KSCRATCH"}, {112, "RM_KWAX"},
    {114, "RM_KSIGNATURE"},   {115, "RM_KPREMIUM"}, {116, "RM_KRMS"},
    {1000, "RC_YMCK"},        {1001, "RC_YMCKK"},   {1002, "RC_YMCFK"},
    {1003, "RC_YMCKH"},       {1004, "RC_YMCKI"},   {1005, "RC_YMCKKI"},
    {1050, "RC_YMCKS"},       {1051, "RC_YMCKKS"},  {1100, "RM_KBLACK_R"},
    {2000, "RT_CLEAR"},
};
const Table kRibbonModes = {{0, "0"}, {1, "1"}};
const Table kFilmTypes = {{500, "500"}, {501, "501"}, {502, "502"}, {503, "503"}, {504, "504"}, {505, "505"},
                          {506, "506"}, {507, "507"}, {508, "508"}, {509, "509"}, {510, "510"}, {511, "511"},
                          {512, "512"}, {513, "513"}, {514, "514"}, {515, "515"}};
const Table kLaminationModes = {{0, "R"},  {1, "V"},  {2, "RV"}, {3, "VR"}, {4, "RF"},
                                {5, "VF"}, {6, "ER"}, {7, "EV"}, {8, "E"},  {9, "FE"}};

struct Setting
{
    const char* name;
    std::unique_ptr<EnumSettingInfos> (*make)();
    const QMap<int, QString>& table;
    const Table& expected;
};

template <typename T>
std::unique_ptr<EnumSettingInfos> make()
{
    return std::make_unique<T>();
}

std::vector<Setting> settings()
{
    return {
        {"GRibbonTypeSettingInfos", &make<GRibbonTypeSettingInfos>, GRibbonTypeSettingInfos::_keyToString,
         kRibbonTypes},
        {"UIRibbonModeSettingInfos", &make<UIRibbonModeSettingInfos>, UIRibbonModeSettingInfos::_keyToString,
         kRibbonModes},
        {"LaminationRibbonType1SettingInfos", &make<LaminationRibbonType1SettingInfos>,
         LaminationRibbonType1SettingInfos::_keyToString, kFilmTypes},
        {"LaminationRibbonType2SettingInfos", &make<LaminationRibbonType2SettingInfos>,
         LaminationRibbonType2SettingInfos::_keyToString, kFilmTypes},
        {"LaminationMode1SettingInfos", &make<LaminationMode1SettingInfos>,
         LaminationMode1SettingInfos::_keyToString, kLaminationModes},
        {"LaminationMode2SettingInfos", &make<LaminationMode2SettingInfos>,
         LaminationMode2SettingInfos::_keyToString, kLaminationModes},
    };
}

int numberOf(EnumSettingInfos& infos, const QString& text)
{
    infos.setEnumValueFromString(text);
    return infos._enumValue;
}

QString textOf(EnumSettingInfos& infos, int number)
{
    infos._enumDefaultValue = number;
    return infos.getStringEnumDefaultValue();
}

TEST(KeyTableEnumSettings, EveryTableHoldsTheDesignsEntries)
{
    for (const Setting& setting : settings()) {
        SCOPED_TRACE(setting.name);
        EXPECT_EQ(setting.table.size(), static_cast<qsizetype>(setting.expected.size()));
        const std::unique_ptr<EnumSettingInfos> infos = setting.make();
        for (const auto& [number, text] : setting.expected) {
            EXPECT_EQ(setting.table.value(number), text) << number;
            EXPECT_EQ(textOf(*infos, number), text) << number;
            // "UNKNOWN" is the text of -1, which still names no ribbon.
            EXPECT_EQ(numberOf(*infos, text), number == -1 ? -1 : number) << text.toStdString();
        }
    }
}

TEST(KeyTableEnumSettings, TextsAndNumbersWithoutAnEntry)
{
    const struct
    {
        const char* setting;
        const char* text;
        int number;
    } toNumber[] = {
        {"GRibbonTypeSettingInfos", "UNKNOWN", -1},
        {"GRibbonTypeSettingInfos", "rc_ymcko", -1},
        {"GRibbonTypeSettingInfos", "", -1},
        {"GRibbonTypeSettingInfos", "RC_YMCKO ", -1},
        {"UIRibbonModeSettingInfos", "1", 1},
        {"UIRibbonModeSettingInfos", "01", -1},
        {"UIRibbonModeSettingInfos", "2", -1},
        {"LaminationRibbonType1SettingInfos", "515", 515},
        {"LaminationRibbonType1SettingInfos", "499", -1},
        {"LaminationRibbonType1SettingInfos", "516", -1},
        {"LaminationRibbonType1SettingInfos", "0500", -1},
        {"LaminationRibbonType1SettingInfos", " 500", -1},
        {"LaminationMode1SettingInfos", "RV", 2},
        {"LaminationMode1SettingInfos", "rv", -1},
        {"LaminationMode1SettingInfos", "r", -1},
        {"LaminationMode1SettingInfos", "E", 8},
        {"LaminationMode1SettingInfos", "FE", 9},
    };
    const struct
    {
        const char* setting;
        int number;
        const char* text;
    } toText[] = {
        {"GRibbonTypeSettingInfos", -1, "UNKNOWN"},
        {"GRibbonTypeSettingInfos", 2, ""},
        {"UIRibbonModeSettingInfos", 2, ""},
        {"UIRibbonModeSettingInfos", -1, ""},
        {"LaminationRibbonType1SettingInfos", 500, "500"},
        {"LaminationRibbonType1SettingInfos", 516, ""},
        {"LaminationRibbonType1SettingInfos", -1, ""},
        {"LaminationMode1SettingInfos", 2, "RV"},
        {"LaminationMode1SettingInfos", -1, ""},
        {"LaminationMode1SettingInfos", 10, ""},
    };
    // The second laminator's settings answer as the first one's.
    const auto alike = [](const char* name) {
        std::vector<std::string> names{name};
        const std::string text(name);
        if (const auto at = text.find('1'); at != std::string::npos && text.rfind("Lamination", 0) == 0) {
            names.push_back(std::string(text).replace(at, 1, "2"));
        }
        return names;
    };
    const std::vector<Setting> all = settings();
    const auto find = [&all](const std::string& name) {
        for (const Setting& setting : all) {
            if (name == setting.name) {
                return setting.make();
            }
        }
        return std::unique_ptr<EnumSettingInfos>();
    };
    for (const auto& c : toNumber) {
        for (const std::string& name : alike(c.setting)) {
            const std::unique_ptr<EnumSettingInfos> infos = find(name);
            ASSERT_NE(infos, nullptr) << name;
            EXPECT_EQ(numberOf(*infos, QString::fromLatin1(c.text)), c.number)
                << name << " \"" << c.text << "\"";
            infos->setEnumDefaultValueFromString(QString::fromLatin1(c.text));
            EXPECT_EQ(infos->_enumDefaultValue, c.number) << name;
        }
    }
    for (const auto& c : toText) {
        for (const std::string& name : alike(c.setting)) {
            const std::unique_ptr<EnumSettingInfos> infos = find(name);
            infos->_enumValue = c.number;
            EXPECT_EQ(infos->getStringEnumValue(), c.text) << name << " " << c.number;
            EXPECT_EQ(textOf(*infos, c.number), c.text) << name << " " << c.number;
        }
    }
    EXPECT_EQ(GRibbonTypeSettingInfos::_keyToString.size(), 34);
    EXPECT_EQ(LaminationRibbonType2SettingInfos::_keyToString.size(), 16);
}

TEST(KeyTableEnumSettings, StartStateAndTheLaminationModeDefault)
{
    for (const Setting& setting : settings()) {
        SCOPED_TRACE(setting.name);
        const std::unique_ptr<EnumSettingInfos> infos = setting.make();
        EXPECT_EQ(infos->_value, "Not initialized");
        EXPECT_FALSE(infos->_valueKnown);
        EXPECT_FALSE(infos->_defaultKnown);
        EXPECT_EQ(infos->_enumValue, -1);
        const bool mode = QByteArray(setting.name).startsWith("LaminationMode");
        EXPECT_EQ(infos->_enumDefaultValue, mode ? 0 : -1);
        EXPECT_EQ(infos->getStringEnumDefaultValue(),
                  mode ? "R" : (setting.expected == kRibbonTypes ? "UNKNOWN" : ""));
    }
    EXPECT_TRUE(LaminationMode2SettingInfos().inherits("EnumSettingInfos"));
    const LaminationModeSettingInfos::ALL_VALUES mode = LaminationModeSettingInfos::FE;
    EXPECT_EQ(mode, 9);
    EXPECT_EQ(LaminationRibbonTypeSettingInfos::FILM_515, 515);
}

TEST(KeyTableEnumSettings, TheSameTextAgainChangesNothing)
{
    LaminationMode2SettingInfos cached;
    StringRequestSettingInfos result;
    result._value = QStringLiteral("VF");
    result._valueKnown = true;
    EXPECT_TRUE(cached.genericRecopy(result));
    EXPECT_EQ(cached._enumValue, 5);
    EXPECT_FALSE(cached.genericRecopy(result));
    EXPECT_EQ(cached._enumValue, 5);

    // A ribbon type the manager does not know keeps its text but has no number.
    GRibbonTypeSettingInfos ribbon;
    result._value = QStringLiteral("RC_NEW");
    EXPECT_TRUE(ribbon.genericRecopy(result));
    EXPECT_EQ(ribbon._enumValue, -1);
    EXPECT_EQ(ribbon._value, "RC_NEW");
    EXPECT_EQ(ribbon.getStringEnumValue(), "UNKNOWN");
}

} // namespace
