// The start values that the constructors of the device and manager-kept
// settings give, one entry at a time.
#include "InfosClasses.h"
#include "NuvVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// One expected start state, shared by the classes named in it. An empty optional is compared as 0,
// so {} and 0 check the same thing; {} merely leaves the entry unstated.
struct IntStart
{
    std::vector<const char*> classes;
    bool valueKnown;
    std::optional<int> value, defaultValue, minValue, maxValue;
};

// Builds an object from its class name, as the tables below list names while the factory takes
// type numbers. The map leads from number to name, so it is searched by value. An unknown name
// gives null; otherwise the caller owns the object.
std::unique_ptr<GenericInfos> create(const char* name)
{
    for (auto it = GenericInfos::_infosTypeToString.constBegin();
         it != GenericInfos::_infosTypeToString.constEnd(); ++it) {
        if (it.value() == QLatin1String(name)) {
            return std::unique_ptr<GenericInfos>(GenericInfos::createGenericInfos(it.key()));
        }
    }
    return nullptr;
}

// Also checks the kind of the class: the test fails if the object is not a T. An unknown name ends
// the same way, since qobject_cast of null is null. ADD_FAILURE is used because the ASSERT macros
// return without a value and cannot stand in a function that returns one.
template <typename T>
std::unique_ptr<T> createAs(const char* name)
{
    std::unique_ptr<GenericInfos> infos = create(name);
    T* typed = qobject_cast<T*>(infos.get());
    if (typed == nullptr) {
        ADD_FAILURE() << name << " is not a " << T::staticMetaObject.className();
        return nullptr;
    }
    // Ownership moves only after the cast has succeeded. On the failure path above, infos still
    // owns the object and deletes it; releasing earlier would leak it.
    infos.release();
    return std::unique_ptr<T>(typed);
}

TEST(PerSettingClasses, IntegerStartValues)
{
    // After the class names, a row gives the known flag, the value, the default, the minimum and
    // the maximum, in the order of IntStart's fields.
    const std::vector<IntStart> table = {
        {{"FrontLaminationSpeed1SettingInfos", "FrontLaminationSpeed2SettingInfos",
          "BackLaminationSpeed1SettingInfos", "BackLaminationSpeed2SettingInfos",
          "FrontLaminationTemp1SettingInfos", "FrontLaminationTemp2SettingInfos",
          "BackLaminationTemp1SettingInfos", "BackLaminationTemp2SettingInfos",
          "LaminationRibbonPos1SettingInfos", "LaminationRibbonPos2SettingInfos"},
         false,
         10,
         10,
         0,
         20},
        {{"EnabledLaminationSettingInfos", "CardOutputSideSettingInfos"}, false, 0, 0, 0, 2},
        {{"SleepModeSettingInfos"}, false, 1800, 1800, 300, 86400},
        {{"StandBySettingInfos"}, false, 600, 600, 60, 86400},
        {{"CleanWarnSettingInfos"}, false, 300, 300, 50, 500},
        {{"RetransfertPreHeatStopSettingInfos"}, false, 3, 3, 3, 30},
        {{"RetransfertRectoSpeedSettingInfos", "RetransfertVersoSpeedSettingInfos",
          "RetransfertTempSettingInfos"},
         false,
         10,
         10,
         0,
         20},
        {{"PrinterCardTypeSettingInfos"}, false, 10, 10, 0, -1879048193},
        {{"RibbonSynchronizationSettingInfos"}, false, 1, 1, 0, 1},
        {{"SpeedModeSettingInfos"}, false, 0, 0, 0, 1},
        {{"CardErrorTraySettingInfos"}, false, 8, 8, {}, {}},
        {{"CardInputTraySettingInfos", "CardOutputTraySettingInfos"}, false, 1, 1, {}, {}},
        {{"IpAdrressTypeSettingInfos", "WifiSecuritySettingInfos", "WifiModeSettingInfos",
          "WifiChannelSettingInfos"},
         false,
         0,
         0,
         {},
         {}},
        {{"CommandTimeoutSettingInfos"}, true, {}, 60, 5, 300},
        {{"Varnish_FApplicationIdSettingInfos", "Varnish_BApplicationIdSettingInfos",
          "Varnish_FAppliedUvAlgoSettingInfos", "Varnish_BAppliedUvAlgoSettingInfos"},
         true,
         {},
         1,
         {},
         {}},
        {{"Varnish_FUvEffectItemSettingInfos", "Varnish_BUvEffectItemSettingInfos",
          "Varnish_FUvSparedAreaSettingInfos", "Varnish_BUvSparedAreaSettingInfos",
          "Varnish_FBmpVarnishTypeSettingInfos", "Varnish_BBmpVarnishTypeSettingInfos",
          "Uv_FUvDesignSettingInfos", "Uv_BUvDesignSettingInfos", "Color_FColorPresetSettingInfos",
          "Color_BColorPresetSettingInfos", "GraphicalTestCardSettingInfos"},
         true,
         {},
         0,
         {},
         {}},
    };
    for (const IntStart& row : table) {
        for (const char* name : row.classes) {
            // Adds the class name to any failure in this round; without it, a failed check would
            // not tell which class of the row it concerns.
            SCOPED_TRACE(name);
            const std::unique_ptr<IntSettingInfos> infos = createAs<IntSettingInfos>(name);
            // Ends the whole test, as the lines below use the pointer; the remaining classes are
            // then not checked.
            ASSERT_NE(infos, nullptr);
            EXPECT_EQ(infos->_valueKnown, row.valueKnown);
            // No class in the table starts with a known default, not even those whose row gives
            // one: SleepModeSettingInfos holds 1800 as its default but does not mark it as known.
            EXPECT_FALSE(infos->_defaultKnown);
            // For CommandTimeoutSettingInfos the value entry is empty, so 0 is expected here,
            // while the default is expected to be 60.
            EXPECT_EQ(infos->_value, row.value.value_or(0));
            EXPECT_EQ(infos->_defaultValue, row.defaultValue.value_or(0));
            EXPECT_EQ(infos->_minValue, row.minValue.value_or(0));
            EXPECT_EQ(infos->_maxValue, row.maxValue.value_or(0));
        }
    }
    // The limits kept in LaminationInfos agree with the range 0 to 20 of the table's first row; a
    // change to one has to be matched in the other.
    EXPECT_EQ(LaminationInfos::_speedMin, 0);
    EXPECT_EQ(LaminationInfos::_speedMax, 20);
    EXPECT_EQ(LaminationInfos::_tempMin, 0);
    EXPECT_EQ(LaminationInfos::_tempMax, 20);
    EXPECT_EQ(LaminationInfos::_posMin, 0);
    EXPECT_EQ(LaminationInfos::_posMax, 20);

    NuvVariant variant;
    // The object's value is 0 and marked as known, yet the variant receives 60, its default. Code
    // that reads a fresh timeout through toVariant() therefore gets a usable number.
    CommandTimeoutSettingInfos().toVariant(variant);
    EXPECT_EQ(variant.toInt(), 60);
}

// The rows differ only in whether the value counts as known; the value and the default start as
// false in all of them. A known false and a not yet read false can thus be told apart by
// _valueKnown alone.
TEST(PerSettingClasses, BooleanStartValues)
{
    const struct
    {
        std::vector<const char*> classes;
        bool valueKnown;
    } table[] = {
        {{"LaminationApplyFirstPatch1SettingInfos", "LaminationApplyFirstPatch2SettingInfos",
          "LaminationAsynchronousSettingInfos", "LisquelSettingInfos", "DebowingSettingInfos"},
         false},
        {{"Color_GApplyConfigOnBothPanelsSettingInfos", "Uv_FInvertImageSettingInfos",
          "Uv_BInvertImageSettingInfos", "Uv_FRotate180SettingInfos", "Uv_BRotate180SettingInfos",
          "Varnish_FAppliedUvOnBothPanelsSettingInfos", "Varnish_BAppliedUvOnBothPanelsSettingInfos",
          "Varnish_FInvertImageSettingInfos", "Varnish_BInvertImageSettingInfos",
          "Varnish_FRotate180SettingInfos", "Varnish_BRotate180SettingInfos",
          "DebugModeActivatedSettingInfos", "DisplayAdvancedModeSettingInfos",
          "DisplaySupportToolsSettingInfos", "EnableNotificationSettingInfos"},
         true},
        {{"ApplyRules", "CheckSettingChanges", "PrinterIsManagedSettingInfos"}, false},
    };
    for (const auto& row : table) {
        for (const char* name : row.classes) {
            SCOPED_TRACE(name);
            // The cast also proves that the class derives from BoolSettingInfos, including those
            // without the usual ending, such as ApplyRules.
            const std::unique_ptr<BoolSettingInfos> infos = createAs<BoolSettingInfos>(name);
            ASSERT_NE(infos, nullptr);
            EXPECT_EQ(infos->_valueKnown, row.valueKnown);
            EXPECT_FALSE(infos->_value);
            EXPECT_FALSE(infos->_defaultValue);
        }
    }
}

// Three start states occur: unknown and empty, known with the text "Not initialized", and unknown
// with that same text. The text alone therefore does not tell whether a value is known.
TEST(PerSettingClasses, TextStartValues)
{
    const struct
    {
        std::vector<const char*> classes;
        bool valueKnown;
        const char* value;
    } table[] = {
        {{"MacAddressSettingInfos", "HostnameSettingInfos", "IpAdrressSettingInfos", "SubnetMaskSettingInfos",
          "GatewayAddressSettingInfos", "MulticastAddressSettingInfos", "WifiSSIDSettingInfos",
          "WifiPassphraseSettingInfos", "WifiLoginSettingInfos", "WifiPasswordSettingInfos"},
         false,
         ""},
        {{"LanguageSettingInfos", "LogFilePathSettingInfos", "Varnish_FImagePathSettingInfos",
          "Varnish_BImagePathSettingInfos", "Varnish_FTextAreasSettingInfos",
          "Varnish_BTextAreasSettingInfos", "Varnish_FCustomSparedAreasSettingInfos",
          "Varnish_BCustomSparedAreasSettingInfos", "Varnish_FUvCustomSparedAreasSettingInfos",
          "Varnish_BUvCustomSparedAreasSettingInfos", "Uv_FCustomImagePathSettingInfos",
          "Uv_BCustomImagePathSettingInfos", "Uv_FTextAreasSettingInfos", "Uv_BTextAreasSettingInfos",
          "NoTransfer_FCustomAreasSettingInfos", "NoTransfer_BCustomAreasSettingInfos",
          "RW_FCustomAreasSettingInfos", "RW_BCustomAreasSettingInfos"},
         true,
         "Not initialized"},
        {{"IBTextRegionSettingInfos", "Track1DataSettingInfos", "UIColorProfileNameSettingInfos"},
         false,
         "Not initialized"},
    };
    // Starts with a text, so that the first conversion has to overwrite it; an untouched variant
    // would still read "before".
    NuvVariant variant(QStringLiteral("before"));
    for (const auto& row : table) {
        for (const char* name : row.classes) {
            SCOPED_TRACE(name);
            const std::unique_ptr<StringSettingInfos> infos = createAs<StringSettingInfos>(name);
            ASSERT_NE(infos, nullptr);
            // The cast accepts subclasses of StringSettingInfos too. inherits() goes through the
            // base classes by name and rules out a setting that is really an enumeration.
            EXPECT_FALSE(infos->inherits("EnumSettingInfos"));
            EXPECT_EQ(infos->_valueKnown, row.valueKnown);
            EXPECT_FALSE(infos->_defaultKnown);
            EXPECT_EQ(infos->_value, QLatin1String(row.value));
            EXPECT_TRUE(infos->_defaultValue.isEmpty());
            EXPECT_TRUE(infos->_allowedValues.isEmpty());
            // The variant comes out empty even where _value is "Not initialized": the placeholder
            // is not passed on, and the result equals the empty default.
            infos->toVariant(variant);
            EXPECT_EQ(variant.toString(), "");
        }
    }
}

// A printer setting holds only its kind's start state until a result comes.
TEST(PerSettingClasses, PrinterSettingsStartEmpty)
{
    for (auto it = GenericInfos::_allConstructor.constBegin(); it != GenericInfos::_allConstructor.constEnd();
         ++it) {
        // The types up to 155 are the ones tested as printer settings. Leaving the loop at the
        // first larger key relies on the keys coming in ascending order.
        if (it.key() > 155) {
            break;
        }
        const std::unique_ptr<GenericInfos> infos(GenericInfos::createGenericInfos(it.key()));
        const auto* setting = qobject_cast<GenericSettingInfos*>(infos.get());
        // The key is written with each failure, since this loop has no class name to show.
        ASSERT_NE(setting, nullptr) << it.key();
        EXPECT_FALSE(setting->_valueKnown) << it.key();
        EXPECT_FALSE(setting->_defaultKnown) << it.key();
        // Text and integer settings have a start value to compare; for any other kind the two
        // flags above are the whole check.
        if (const auto* text = qobject_cast<const StringSettingInfos*>(setting)) {
            EXPECT_EQ(text->_value, "Not initialized") << it.key();
        } else if (const auto* integer = qobject_cast<const IntSettingInfos*>(setting)) {
            EXPECT_EQ(integer->_value, 0) << it.key();
            EXPECT_EQ(integer->_maxValue, 0) << it.key();
        }
    }
}

} // namespace
