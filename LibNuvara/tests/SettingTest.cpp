/*
 * Checks the Setting class from outside: which definition a setting ends up with, which values it
 * takes, and how it reads them back as text, number, boolean or print option. Many tests build
 * their settings through defined(), where the test itself picks type, allowed values and
 * connectors; the others name a key and let the constructor fetch the definition from AllSettings.
 * Definition and current value are separate: a new setting has an empty value even when it has a
 * default, so a test that needs the default as value calls ResetToDefault() first. Two
 * parameterised suites run tables of values through SetValue().
 */
#include "settings/OverlayDefaults.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nuvara::Setting;

// A setting of its own definition, not taken from the global list.
Setting defined(nuvsettings_type_e type, const std::string& allowed,
                int connectors = NUVSETTINGS_CONNECTOR_DRV, const std::string& defaultValue = "")
{
    // The key is the same whatever the type, because the definition comes from the arguments and
    // not from the key. The default is stored as default only; the current value stays empty.
    return Setting(NUVSETTINGS_KEY_BColorBrightness, false, connectors, type,
                   Setting::DefaultValue(defaultValue), allowed, nuvara::SaveBehavior::Always);
}

TEST(Setting, EmptySettingHoldsNothing)
{
    const Setting setting;
    EXPECT_EQ(setting.GetKey(), NUVSETTINGS_KEY_Unknown);
    EXPECT_FALSE(setting.IsPrnOption());
    EXPECT_EQ(setting.GetConnectors(), 0);
    EXPECT_EQ(setting.GetType(), NUVSETTINGS_TYPE_UNKNOWN);
    // No entry at all, unlike a full definition with an empty allowed string, which gives one
    // empty entry.
    EXPECT_TRUE(setting.GetAllowedValues().empty());
    EXPECT_EQ(setting.GetAllowedValuesString(), "");
    // EXPECT_STREQ tells a null pointer from an empty string, so this also demands a non-null
    // result.
    EXPECT_STREQ(setting.GetDefaultConstCharValue(), "");
    EXPECT_TRUE(setting.IsEmpty());
    EXPECT_EQ(setting.GetSaveBehavior(), nuvara::SaveBehavior::Always);
    EXPECT_STREQ(setting.GetKeyName(), "Unknown");
}

TEST(Setting, FullDefinitionSplitsItsAllowedValues)
{
    EXPECT_EQ(defined(NUVSETTINGS_TYPE_LIST, "ON,OFF").GetAllowedValues(),
              (std::vector<std::string>{"ON", "OFF"}));
    // Empty fields are kept, also the one after a trailing comma: "A,,B," gives four entries. This
    // is how a list can allow the empty value.
    EXPECT_EQ(defined(NUVSETTINGS_TYPE_LIST, "A,,B,").GetAllowedValues(),
              (std::vector<std::string>{"A", "", "B", ""}));
    EXPECT_EQ(defined(NUVSETTINGS_TYPE_TEXT, "").GetAllowedValues(), (std::vector<std::string>{""}));
}

struct ValueCase
{
    // The type decides how the allowed string is read: as a list of entries or as the two bounds
    // of a number.
    nuvsettings_type_e type;
    const char* allowed;
    const char* value;
    bool accepted;
};

class SettingValidation : public ::testing::TestWithParam<ValueCase>
{
};

// IsValidValue() and SetValue() must agree on each row, and a refused value must leave the old one
// in place. The old value is empty here, since defined() sets none.
TEST_P(SettingValidation, SetValueTakesOnlyValidValues)
{
    const ValueCase& c = GetParam();
    Setting setting = defined(c.type, c.allowed);
    const std::string before = setting.GetValue();
    EXPECT_EQ(setting.IsValidValue(c.value), c.accepted);
    EXPECT_EQ(setting.SetValue(std::string(c.value)), c.accepted);
    EXPECT_EQ(setting.GetValue(), c.accepted ? std::string(c.value) : before);
}

// List values must match a whole entry exactly, case and blanks included. Integer bounds are
// inclusive and may come in either order: "20,1" takes 7 and refuses 21. A range that is not
// exactly two readable ints refuses everything tried, even 5: "1,20,30", "a,20", the empty string,
// and "0,9999999999", whose upper bound does not fit an int. 2147483648 is one past the largest
// 32-bit int, so it is refused as a value too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingValidation,
    ::testing::Values(ValueCase{NUVSETTINGS_TYPE_LIST, "ON,OFF", "ON", true},
                      ValueCase{NUVSETTINGS_TYPE_LIST, "ON,OFF", "OFF", true},
                      ValueCase{NUVSETTINGS_TYPE_LIST, "ON,OFF", "on", false},
                      ValueCase{NUVSETTINGS_TYPE_LIST, "ON,OFF", "ON ", false},
                      ValueCase{NUVSETTINGS_TYPE_LIST, "ON,OFF", "", false},
                      ValueCase{NUVSETTINGS_TYPE_LIST, "ON,OFF", "ON,OFF", false},
                      ValueCase{NUVSETTINGS_TYPE_LIST, "ON,", "", true},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "25", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "20", true},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "1", true},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "0", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "-5", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "20,1", "7", true},
                      ValueCase{NUVSETTINGS_TYPE_INT, "20,1", "21", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "-10,10", "-10", true},
                      ValueCase{NUVSETTINGS_TYPE_INT, "-10,10", "+7", true},
                      // Wholly a number: digits followed by letters or blanks are refused.
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "12abc", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "7a", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", " 7", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "7 ", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20", "-", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "0,9999999999", "5", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "0,2147483647", "2147483648", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "1,20,30", "5", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "", "5", false},
                      ValueCase{NUVSETTINGS_TYPE_INT, "a,20", "5", false},
                      ValueCase{NUVSETTINGS_TYPE_TEXT, "", "anything; at all", true},
                      ValueCase{NUVSETTINGS_TYPE_BLOB, "", "QUJD\nREVG", true}));

struct TextCase
{
    // A bit mask: a setting may belong to several connectors at once, and the characters refused
    // depend on them.
    int connectors;
    std::string value;
    bool accepted;
};

// The length is given because a string built from the literal alone would end at the NUL and hold
// just "a", leaving nothing to refuse.
const std::string kWithNul("a\0b", 3);

class SettingTextValues : public ::testing::TestWithParam<TextCase>
{
};

// A text that ends up in a printer command, a PPD line or a key/value line
// must not carry the characters that end a line or a field there.
TEST_P(SettingTextValues, LineBreaksAndSeparatorsAreRefusedForLineStores)
{
    const TextCase& c = GetParam();
    Setting setting = defined(NUVSETTINGS_TYPE_TEXT, "", c.connectors);
    EXPECT_EQ(setting.SetValue(c.value), c.accepted) << c.value;
}

// The semicolon is refused for PRN but passes for CUPS and for DRV with CONF. Line feeds and
// carriage returns are refused for all of these, while REG2 with SOLO takes a line feed and even a
// NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingTextValues,
    ::testing::Values(TextCase{NUVSETTINGS_CONNECTOR_DRV | NUVSETTINGS_CONNECTOR_CONF, "1;2;3", true},
                      TextCase{NUVSETTINGS_CONNECTOR_DRV | NUVSETTINGS_CONNECTOR_CONF, "a\nKey\nb", false},
                      TextCase{NUVSETTINGS_CONNECTOR_DRV | NUVSETTINGS_CONNECTOR_CONF, "a\rb", false},
                      TextCase{NUVSETTINGS_CONNECTOR_DRVP | NUVSETTINGS_CONNECTOR_CONF, kWithNul, false},
                      TextCase{NUVSETTINGS_CONNECTOR_CUPS, "x\n*Default: y", false},
                      TextCase{NUVSETTINGS_CONNECTOR_CUPS, "x;y", true},
                      TextCase{NUVSETTINGS_CONNECTOR_PRN, "x;y", false},
                      TextCase{NUVSETTINGS_CONNECTOR_PRN, "x\r", false},
                      TextCase{NUVSETTINGS_CONNECTOR_PRN, "plain", true},
                      TextCase{NUVSETTINGS_CONNECTOR_REG2 | NUVSETTINGS_CONNECTOR_SOLO, "a\nb", true},
                      TextCase{NUVSETTINGS_CONNECTOR_REG2 | NUVSETTINGS_CONNECTOR_SOLO, kWithNul, true}));

TEST(Setting, GlobalTextSettingsOfTheConfigurationFilesRefuseLineBreaks)
{
    Setting density(NUVSETTINGS_KEY_IFImageDensity, Setting::DefaultValue(), "");
    EXPECT_TRUE(density.SetValue(std::string("10;12;14")));
    // Written to a line store this would become three lines, the middle one reading like a key of
    // its own. The refusal keeps the earlier value.
    EXPECT_FALSE(density.SetValue(std::string("10\nIGDuplexPreset\n99")));
    EXPECT_EQ(density.GetValue(), "10;12;14");
    Setting address(NUVSETTINGS_KEY_srvAddress, Setting::DefaultValue(), "");
    EXPECT_TRUE(address.SetValue(std::string("host:9100")));
}

TEST(Setting, OtherValueForms)
{
    Setting list = defined(NUVSETTINGS_TYPE_LIST, "ON,OFF");
    // The cast selects the const char* overload; a null pointer is refused, not taken as an empty
    // text.
    EXPECT_FALSE(list.SetValue(static_cast<const char*>(nullptr)));
    // Overload choice matters: a literal converts to bool in preference to std::string, so without
    // a const char* overload "OFF" would mean true.
    EXPECT_TRUE(list.SetValue("OFF"));
    EXPECT_TRUE(list.SetValue(true));
    EXPECT_EQ(list.GetValue(), "ON");
    EXPECT_TRUE(list.GetBoolValue());
    EXPECT_TRUE(list.SetValue(false));
    EXPECT_EQ(list.GetValue(), "OFF");
    EXPECT_FALSE(list.GetBoolValue());

    // A boolean is turned into its text first and then checked like other values: true becomes
    // "ON", which this list does not allow.
    Setting onlyOff = defined(NUVSETTINGS_TYPE_LIST, "OFF");
    EXPECT_FALSE(onlyOff.SetValue(true));

    // For an integer setting the boolean forms are "1" and "0", and they too must lie within the
    // range.
    Setting number = defined(NUVSETTINGS_TYPE_INT, "0,1");
    EXPECT_TRUE(number.SetValue(true));
    EXPECT_EQ(number.GetValue(), "1");
    EXPECT_TRUE(number.GetBoolValue());
    EXPECT_TRUE(number.SetValue(0));
    EXPECT_EQ(number.GetValue(), "0");
    EXPECT_FALSE(number.SetValue(2));

    Setting text = defined(NUVSETTINGS_TYPE_TEXT, "");
    ASSERT_TRUE(text.SetValue(std::string("abc")));
    // A text setting has no boolean form: the call reports success but empties the value, so "abc"
    // is lost.
    EXPECT_TRUE(text.SetValue(true));
    EXPECT_EQ(text.GetValue(), "");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(Setting, BooleansAreExact)
{
    // The list allows these look-alikes on purpose, so that they are really stored and
    // GetBoolValue() has to judge them.
    Setting list = defined(NUVSETTINGS_TYPE_LIST, "ON,OFF,on,true,yes,2,1");
    Setting number = defined(NUVSETTINGS_TYPE_INT, "0,100");
    for (const char* text : {"on", "true", "yes", "2", "01"}) {
        // Values the setting refuses are skipped: "01" is not in the list, and the integer setting
        // cannot take "on", "true" or "yes".
        if (list.SetValue(std::string(text))) {
            EXPECT_FALSE(list.GetBoolValue()) << text;
        }
        if (number.SetValue(std::string(text))) {
            EXPECT_FALSE(number.GetBoolValue()) << text;
        }
    }
    // The true form depends on the type: "1" counts for an integer but not for a list, and "ON"
    // counts for a list but not for a text.
    ASSERT_TRUE(list.SetValue(std::string("1")));
    EXPECT_FALSE(list.GetBoolValue());
    Setting text = defined(NUVSETTINGS_TYPE_TEXT, "");
    ASSERT_TRUE(text.SetValue(std::string("ON")));
    EXPECT_FALSE(text.GetBoolValue());
}

class SettingIntLog : public ::testing::Test
{
protected:
    // Must stay declared before log_, which is built from its path and, being destroyed first, is
    // gone before the folder is.
    nuvtest::TempDir folder_{"nuvsetting"};
    // In Poco's pattern %q is the one-letter priority and %t the text, hence the leading "E " in
    // the expected error lines.
    nuvtest::LogCapture log_{folder_ / "lib.log", Poco::Message::PRIO_TRACE, "%q %t",
                             Poco::Message::PRIO_INFORMATION};
};

TEST_F(SettingIntLog, IntegerReadingFallsBackToTheDefaultThenZero)
{
    Setting setting = defined(NUVSETTINGS_TYPE_INT, "1,20", NUVSETTINGS_CONNECTOR_DRV, "10");
    // The value is still empty, so reading it as a number fails, logs an error and falls back to
    // the default. The two blanks in the expected message enclose that empty value.
    EXPECT_EQ(setting.GetIntValue(), 10);
    EXPECT_TRUE(log_.logged("E GetIntValue:  is not a valid int value")) << log_.text();
    EXPECT_EQ(setting.GetDefaultIntValue(), 10);
    ASSERT_TRUE(setting.SetValue(std::string("17")));
    // Drops the error logged above, so that the empty log afterwards proves a good reading reports
    // nothing.
    log_.clear();
    EXPECT_EQ(setting.GetIntValue(), 17);
    EXPECT_EQ(log_.text(), "");

    Setting text = defined(NUVSETTINGS_TYPE_TEXT, "", NUVSETTINGS_CONNECTOR_DRV, "none");
    // Neither value nor default is a number, which leaves 0. The leading digits of "12abc" are not
    // read as 12.
    ASSERT_TRUE(text.SetValue(std::string("12abc")));
    EXPECT_EQ(text.GetIntValue(), 0);
    EXPECT_TRUE(log_.logged("E GetIntValue: 12abc is not a valid int value")) << log_.text();
    EXPECT_EQ(text.GetDefaultIntValue(), 0);
}

TEST(Setting, DefaultsAndResets)
{
    Setting setting = defined(NUVSETTINGS_TYPE_INT, "1,20", NUVSETTINGS_CONNECTOR_DRV, "10");
    // The value is empty and the default "10", so they differ until the reset copies the default
    // into the value.
    EXPECT_FALSE(setting.IsDefaultValue());
    setting.ResetToDefault();
    EXPECT_EQ(setting.GetValue(), "10");
    EXPECT_TRUE(setting.IsDefaultValue());
    EXPECT_STREQ(setting.GetValueOrDefault(), "10");
    // Changes the default alone and does not check it against the range: -3 is outside 1 to 20.
    // The value stays "10" and so stops being the default.
    setting.SetDefaultIntValue(-3);
    EXPECT_EQ(setting.GetDefaultStringValue(), "-3");
    EXPECT_FALSE(setting.IsDefaultValue());

    Setting empty = defined(NUVSETTINGS_TYPE_TEXT, "");
    EXPECT_TRUE(empty.IsDefaultValue());
    EXPECT_STREQ(empty.GetValueOrDefault(), "");
}

TEST(Setting, FixedContentIsTheDefaultWithoutBeingCopied)
{
    const Setting::DefaultValue mag = nuvara::defaultMag1016x648B64();
    Setting setting(NUVSETTINGS_KEY_IOverlayCustomContentMag, mag, "");
    EXPECT_EQ(setting.GetDefaultStringValue(), "");
    // EXPECT_EQ on two char pointers compares addresses, not text, so this proves that the content
    // is referred to and not copied. The content must therefore outlive the setting and its
    // copies.
    EXPECT_EQ(setting.GetDefaultConstCharValue(), mag.content);
    EXPECT_EQ(setting.GetValueOrDefault(), mag.content);
    EXPECT_FALSE(setting.IsDefaultValue());
    const Setting copy = setting;
    EXPECT_EQ(copy.GetDefaultConstCharValue(), mag.content);
    // Only the reset puts the content into the value; until then GetValueOrDefault() hands out the
    // pointer itself.
    setting.ResetToDefault();
    EXPECT_EQ(setting.GetValue(), mag.content);
    EXPECT_TRUE(setting.IsDefaultValue());
    // One character short of the content, so the comparison with the default must reach the very
    // end.
    ASSERT_TRUE(setting.SetValue(std::string(mag.content, std::strlen(mag.content) - 1)));
    EXPECT_FALSE(setting.IsDefaultValue());

    // A text default laid over fixed content drops the content.
    const Setting overText(NUVSETTINGS_KEY_IOverlayCustomContentMag, Setting::DefaultValue("abc"), "");
    EXPECT_STREQ(overText.GetDefaultConstCharValue(), "abc");
    Setting reset = setting;
    reset.SetDefaultIntValue(4);
    EXPECT_STREQ(reset.GetDefaultConstCharValue(), "4");
}

TEST(Setting, DefinitionFromTheGlobalList)
{
    const Setting& global = nuvara::AllSettings::GetGlobalSetting(NUVSETTINGS_KEY_GInputTray);
    // An empty default and an empty allowed string stand for "take them from the global list". The
    // value is not filled from the default.
    const Setting plain(NUVSETTINGS_KEY_GInputTray, Setting::DefaultValue(), "");
    EXPECT_EQ(plain.GetKey(), global.GetKey());
    EXPECT_EQ(plain.IsPrnOption(), global.IsPrnOption());
    EXPECT_EQ(plain.GetConnectors(), global.GetConnectors());
    EXPECT_EQ(plain.GetType(), global.GetType());
    EXPECT_EQ(plain.GetDefaultStringValue(), global.GetDefaultStringValue());
    EXPECT_EQ(plain.GetAllowedValuesString(), global.GetAllowedValuesString());
    EXPECT_EQ(plain.GetAllowedValues(), global.GetAllowedValues());
    EXPECT_EQ(plain.GetSaveBehavior(), global.GetSaveBehavior());
    EXPECT_TRUE(plain.IsEmpty());

    // Default and allowed values given here replace the global ones, while the connectors still
    // come from the list.
    const Setting own(NUVSETTINGS_KEY_GInputTray, Setting::DefaultValue("FEEDER"), "FEEDER,MANUAL");
    EXPECT_EQ(own.GetDefaultStringValue(), "FEEDER");
    EXPECT_EQ(own.GetAllowedValues(), (std::vector<std::string>{"FEEDER", "MANUAL"}));
    EXPECT_EQ(own.GetConnectors(), global.GetConnectors());

    const Setting track(NUVSETTINGS_KEY_Track1Data, Setting::DefaultValue(), "");
    EXPECT_EQ(track.GetSaveBehavior(), nuvara::SaveBehavior::RemoveIfDefault);
}

TEST(Setting, KeysWithoutDefinitionThrow)
{
    for (const int key : {0, 166, 167, -4}) {
        try {
            Setting setting(static_cast<nuvsettings_key_e>(key), Setting::DefaultValue(), "");
            // Reached only when the constructor did not throw. The explicit try block is needed to
            // check the message, which EXPECT_THROW does not do.
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Setting not referenced in AllSettings::Get() map.");
        }
    }
    // A named key can lack a definition as well; the constructors taking an int or an OnOff value
    // must throw for it too.
    EXPECT_THROW(Setting(NUVSETTINGS_KEY_UIScannerActivation, 1), std::runtime_error);
    EXPECT_THROW(Setting(NUVSETTINGS_KEY_UIScannerActivation, nuvara::OnOff::ON, {}), std::runtime_error);
}

TEST(Setting, PrintOptionForm)
{
    // Page settings pass unchanged, REG or REG2 alone too.
    Setting duplex(NUVSETTINGS_KEY_Duplex, Setting::DefaultValue(), "");
    ASSERT_TRUE(duplex.SetValue("HORIZONTAL"));
    EXPECT_EQ(duplex.GetPrnOption(), "HORIZONTAL");
    EXPECT_EQ(duplex.GetDefaultPrnOption(), "NONE");
    Setting regOnly = defined(NUVSETTINGS_TYPE_TEXT, "", NUVSETTINGS_CONNECTOR_REG);
    ASSERT_TRUE(regOnly.SetValue(std::string("x")));
    EXPECT_EQ(regOnly.GetPrnOption(), "x");

    // Driver settings go through the driver formatter: marked keys carry "VAL".
    Setting brightness(NUVSETTINGS_KEY_BColorBrightness, Setting::DefaultValue(), "");
    // 12 is printed as "VAL12" and the default 10 as "VAL10"; the prefix belongs to the print form
    // and is not part of the value.
    ASSERT_TRUE(brightness.SetValue(12));
    EXPECT_EQ(brightness.GetPrnOption(), "VAL12");
    EXPECT_EQ(brightness.GetDefaultPrnOption(), "VAL10");
    Setting halftoning(NUVSETTINGS_KEY_FHalftoning, Setting::DefaultValue(), "");
    ASSERT_TRUE(halftoning.SetValue("DITHERING"));
    EXPECT_EQ(halftoning.GetPrnOption(), "DITHERING");

    // Stores of their own give no print option.
    for (const nuvsettings_key_e key : {NUVSETTINGS_KEY_IFOverlayDefaultContent, NUVSETTINGS_KEY_srvAddress,
                                        NUVSETTINGS_KEY_UIRibbonMode}) {
        Setting setting(key, Setting::DefaultValue(), "");
        // Sets a value first, so that the empty print option cannot simply come from an empty
        // setting.
        ASSERT_TRUE(setting.SetValue(std::string("1")));
        EXPECT_EQ(setting.GetPrnOption(), "") << setting.GetKeyName();
    }
}

TEST(Setting, CopiesAreIndependent)
{
    Setting first(NUVSETTINGS_KEY_GCardPreloading, Setting::DefaultValue(), "");
    ASSERT_TRUE(first.SetValue("ON"));
    Setting second = first;
    EXPECT_EQ(second.GetValue(), "ON");
    ASSERT_TRUE(second.SetValue("OFF"));
    // Narrows the copy alone; the first setting must keep both "ON" and its full list until the
    // assignment below replaces value and allowed values together.
    second.SetAllowedValues("OFF");
    EXPECT_EQ(first.GetValue(), "ON");
    EXPECT_EQ(first.GetAllowedValuesString(), "ON,OFF");
    first = second;
    EXPECT_EQ(first.GetValue(), "OFF");
    EXPECT_EQ(first.GetAllowedValues(), (std::vector<std::string>{"OFF"}));
}

} // namespace
