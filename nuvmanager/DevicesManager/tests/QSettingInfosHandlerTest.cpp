// The preference-backed handlers on the preferences file of a private root:
// the value kind of each of the 49 preferences, the printer's group, the
// change read back, the silent reset and the direct delivery to the asker.
#include "QSettingInfosHandler.h"
#include "DeviceThreadFixture.h"
#include "InfosHandlerConfig.h"
#include "NuvVariant.h"
#include "SettingInfos.h"
#include "SettingReceiver.h"
#include "ThreadedDeviceLink.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/PreferencesFile.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

enum class Kind
{
    String,
    Bool,
    Int,
};

// Preference key, name and value kind, as the preferences are listed.
const struct Preference
{
    int key;
    const char* name;
    Kind kind;
} kPreferences[] = {
    {1, "Language", Kind::String},
    {2, "DebugModeActivated", Kind::Bool},
    {3, "LogFilePath", Kind::String},
    {4, "DisplayAdvancedMode", Kind::Bool},
    {5, "DisplaySupportTools", Kind::Bool},
    {6, "EnableNotification", Kind::Bool},
    {7, "CommandTimeout", Kind::Int},
    {24, "Varnish_FApplicationId", Kind::Int},
    {25, "Varnish_BApplicationId", Kind::Int},
    {26, "Varnish_FInvertImage", Kind::Bool},
    {27, "Varnish_BInvertImage", Kind::Bool},
    {28, "Varnish_FRotate180", Kind::Bool},
    {29, "Varnish_BRotate180", Kind::Bool},
    {30, "Varnish_FUvEffectItem", Kind::Int},
    {31, "Varnish_BUvEffectItem", Kind::Int},
    {32, "Varnish_FImagePath", Kind::String},
    {33, "Varnish_BImagePath", Kind::String},
    {34, "Varnish_FAppliedUvAlgo", Kind::Int},
    {35, "Varnish_BAppliedUvAlgo", Kind::Int},
    {36, "Varnish_FTextAreas", Kind::String},
    {37, "Varnish_BTextAreas", Kind::String},
    {38, "Varnish_FUvSparedArea", Kind::Int},
    {39, "Varnish_BUvSparedArea", Kind::Int},
    {40, "Varnish_FUvCustomSparedAreas", Kind::String},
    {41, "Varnish_BUvCustomSparedAreas", Kind::String},
    {42, "Varnish_FCustomSparedAreas", Kind::String},
    {43, "Varnish_BCustomSparedAreas", Kind::String},
    {44, "Varnish_FAppliedUvOnBothPanels", Kind::Bool},
    {45, "Varnish_BAppliedUvOnBothPanels", Kind::Bool},
    {46, "Varnish_FBmpVarnishType", Kind::Int},
    {47, "Varnish_BBmpVarnishType", Kind::Int},
    {48, "Uv_FCustomImagePath", Kind::String},
    {49, "Uv_BCustomImagePath", Kind::String},
    {50, "Uv_FUvDesign", Kind::Int},
    {51, "Uv_BUvDesign", Kind::Int},
    {52, "Uv_FTextAreas", Kind::String},
    {53, "Uv_BTextAreas", Kind::String},
    {54, "Uv_FInvertImage", Kind::Bool},
    {55, "Uv_BInvertImage", Kind::Bool},
    {56, "Uv_FRotate180", Kind::Bool},
    {57, "Uv_BRotate180", Kind::Bool},
    {58, "NoTransfer_FCustomAreas", Kind::String},
    {59, "NoTransfer_BCustomAreas", Kind::String},
    {60, "RW_FCustomAreas", Kind::String},
    {61, "RW_BCustomAreas", Kind::String},
    {62, "Color_GApplyConfigOnBothPanels", Kind::Bool},
    {63, "Color_FColorPreset", Kind::Int},
    {64, "Color_BColorPreset", Kind::Int},
    {65, "GraphicalTestCard", Kind::Int},
};

GenericInfos::InfosType typeOf(int key)
{
    return static_cast<GenericInfos::InfosType>(key <= 7 ? 10116 + key : 10100 + key);
}

class Asker : public QObject, public SettingReceiver
{
    Q_OBJECT

public:
    bool deliverSetting(GenericInfos::InfosType, const GenericInfos& infos) override
    {
        delivered.push_back(static_cast<const IntSettingInfos&>(infos)._value);
        return true;
    }
    std::vector<int> delivered;

signals:
    void ask();
};

class PreferenceHandlers : public ::testing::Test
{
protected:
    static std::unique_ptr<DeviceOfflineInfos> record(const char* name)
    {
        auto infos = std::make_unique<DeviceOfflineInfos>();
        infos->_deviceID = QString::fromLatin1(name);
        return infos;
    }
    // The values each newInfos carried, for an integer preference.
    static void values(InfosHandler& handler, std::vector<int>& into)
    {
        QObject::connect(&handler, &InfosHandler::newInfos, [&into](const GenericInfos& infos) {
            into.push_back(static_cast<const IntSettingInfos&>(infos)._value);
        });
    }

    nuvtest::PreferencesFile file{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    devicetest::ThreadedDeviceLink printer{*record("P")};
};

TEST_F(PreferenceHandlers, EachPreferenceIsWrittenAndReadWithItsKind)
{
    ASSERT_EQ(std::size(kPreferences), 49u);
    for (const Preference& p : kPreferences) {
        const GenericInfos::InfosType type = typeOf(p.key);
        const InfosHandlerConfig config = InfosHandlerConfig::getConfig(type);
        EXPECT_EQ(config.handlerType, InfosHandler::QSETTING_HANDLER) << p.name;
        EXPECT_EQ(config.settingsKey, p.key) << p.name;
        EXPECT_EQ(GenericInfos::_infosTypeToString.value(type), QString::fromLatin1(p.name) + "SettingInfos");
        const bool global = p.key <= 7;
        QSettingInfosHandler handler(static_cast<NuvManagerSettings::SettingsKey>(p.key),
                                     global ? nullptr : &printer, type, 500);
        EXPECT_EQ(handler.getReAskInterval(), 0) << p.name;
        QSignalSpy news(&handler, &InfosHandler::newInfos);
        const auto fixed = static_cast<NuvManagerSettings::FixedGroupSettingsKey>(p.key);
        const auto own = static_cast<NuvManagerSettings::PrinterSettingsKey>(p.key);
        switch (p.kind) {
        case Kind::String:
            handler.changeInfos(NuvVariant(QStringLiteral("a,b")));
            EXPECT_EQ(global ? NuvManagerSettings::getStringValue(fixed)
                             : NuvManagerSettings::getStringValue(QStringLiteral("P"), own),
                      QStringLiteral("a,b"))
                << p.name;
            break;
        case Kind::Bool:
            // Any int other than 0 is true.
            handler.changeInfos(NuvVariant(5));
            EXPECT_TRUE(global ? NuvManagerSettings::getBoolValue(fixed)
                               : NuvManagerSettings::getBoolValue(QStringLiteral("P"), own))
                << p.name;
            break;
        case Kind::Int:
            handler.changeInfos(NuvVariant(QStringLiteral("3")));
            EXPECT_EQ(global ? NuvManagerSettings::getIntValue(fixed)
                             : NuvManagerSettings::getIntValue(QStringLiteral("P"), own),
                      3)
                << p.name;
            break;
        }
        // The change is read back and broadcast with what the file holds.
        EXPECT_EQ(news.count(), 1) << p.name;
        EXPECT_TRUE(handler.isValidData()) << p.name;
    }
    // The per-printer values are in the printer's group, the integers as numbers.
    const std::string text = file.text();
    EXPECT_NE(text.find("[P]"), std::string::npos) << text;
    EXPECT_NE(text.find("Color_FColorPreset=3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Varnish_FInvertImage=true\n"), std::string::npos) << text;
}

TEST_F(PreferenceHandlers, AResetRemovesTheKeySilently)
{
    auto handler = std::make_unique<QSettingInfosHandler>(
        static_cast<NuvManagerSettings::SettingsKey>(NuvManagerSettings::Color_FColorPreset), &printer,
        typeOf(NuvManagerSettings::Color_FColorPreset), 0);
    handler->changeInfos(NuvVariant(7));
    ASSERT_NE(file.text().find("Color_FColorPreset=7"), std::string::npos);
    std::vector<int> seen;
    values(*handler, seen);
    handler->resetToDefault();
    EXPECT_EQ(file.text().find("Color_FColorPreset"), std::string::npos) << file.text();
    EXPECT_TRUE(seen.empty());
    // The next ask brings the default.
    handler->UpdateInfos();
    const int byDefault =
        NuvManagerSettings::getIntValue(QStringLiteral("P"), NuvManagerSettings::Color_FColorPreset);
    ASSERT_NE(byDefault, 7);
    EXPECT_EQ(seen, std::vector<int>{byDefault});

    // The manager-wide values are not reset.
    QSettingInfosHandler language(static_cast<NuvManagerSettings::SettingsKey>(NuvManagerSettings::Language),
                                  nullptr, typeOf(NuvManagerSettings::Language), 0);
    language.changeInfos(NuvVariant(QStringLiteral("fr")));
    language.resetToDefault();
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::Language), QStringLiteral("fr"));
}

TEST_F(PreferenceHandlers, AnAskerGetsTheCachedValueThenTheFilesThroughNewInfos)
{
    QSettingInfosHandler preset(
        static_cast<NuvManagerSettings::SettingsKey>(NuvManagerSettings::Color_BColorPreset), &printer,
        typeOf(NuvManagerSettings::Color_BColorPreset), 0);
    preset.changeInfos(NuvVariant(2));
    std::vector<int> seen;
    values(preset, seen);
    // The same value again changes nothing.
    preset.changeInfos(NuvVariant(2));
    EXPECT_TRUE(seen.empty());

    // Another program writes the file.
    file.write("[P]\nColor_BColorPreset=4\n");
    Asker asker;
    QObject::connect(&asker, &Asker::ask, &preset, &InfosHandler::UpdateInfos);
    emit asker.ask();
    EXPECT_EQ(asker.delivered, std::vector<int>{2});
    EXPECT_EQ(seen, std::vector<int>{4});
}

} // namespace

#include "QSettingInfosHandlerTest.moc"
