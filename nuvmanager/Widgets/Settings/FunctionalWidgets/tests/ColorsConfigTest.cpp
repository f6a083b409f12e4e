// The colour section of a card side on a real retransfer (Brisca) handler
// behind a private cupsd and the emulator: the stacked blocks and their
// lock, the firmware that disables the presets, and the one-time move of
// the side's former colour settings into an auto-saved custom preset.
#include "ColorsConfig.h"

#include "ColorAdjustment.h"
#include "ColorPresetRecords.h"
#include "ColorPresets.h"
#include "ProfileColorsSettings.h"

#include "DeviceHandlerFixture.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "EmulatedRetransferPrinter.h"
#include "NuvComboBox.h"
#include "NuvHelpWidgets.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QTest>

#include <InfosClasses.h>

#include <type_traits>

namespace {

using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using namespace colorpresets;

// The former settings of one side as the printer reports them.
struct Former
{
    // These initialisers double as the defaults, because kDefaults is an untouched Former. The
    // default passed for brightness, contrast, profile mode and the per-colour flag comes from
    // there, while deliverFormer repeats the panel default as a literal 10, so a change to the
    // panel values must be made in both places.
    int brightness = 10;
    int contrast = 10;
    // The six slots hold BY, CY, BM, CM, BC and CC in turn, the order in which deliverFormer hands
    // them to the block.
    int panels[6] = {10, 10, 10, 10, 10, 10}; // IQLA order
    // With 1 the migrated preset keeps brightness and contrast and stores -1 for the panels; with
    // 0 it is the other way round.
    int sendIqla = 1;                        // OFF: the global values apply
    // The migrated preset stores mode 0 as profile 0, mode 1 as profile 1 and mode 2, a custom
    // profile, as profile 3.
    int profileMode = 1;                     // DRIVERPROFILE
    QString profileName;
};

// What a printer left at its defaults reports.
const Former kDefaults;

// The defaults with the edit's changes.
template <typename Edit>
Former formerWith(Edit edit)
{
    // Starting from a fresh Former means a test case differs from the defaults in just the fields
    // its edit touches.
    Former former;
    edit(former);
    return former;
}

// Builds one printer answer of type Infos and passes it straight to the slot, without a request or
// a wait. The effect on the block can therefore be checked on the next line of a test.
template <typename Infos>
void deliver(ColorsConfig& block, void (ColorsConfig::*slot)(const GenericInfos&), int value, int defaultValue)
{
    Infos infos;
    // Enum settings keep their value in other fields than plain ones. The choice has to be made at
    // compile time: the branch not taken is not instantiated, so it may name fields that Infos
    // lacks.
    if constexpr (std::is_base_of_v<EnumSettingInfos, Infos>) {
        infos._enumValue = value;
        infos._enumDefaultValue = defaultValue;
    } else {
        infos._value = value;
        infos._defaultValue = defaultValue;
    }
    // Value and default are both marked as known, so the answer stands for a complete one.
    infos._valueKnown = true;
    infos._defaultKnown = true;
    (block.*slot)(infos);
}

// Delivers every former setting of the block's side, the profile name last
// unless left out.
void deliverFormer(ColorsConfig& block, const Former& former, bool withName = true)
{
    // Brightness, contrast and profile mode have separate types and slots for front and back. Side
    // 1 is the back, and any other value takes the front branch. The per-colour settings further
    // down have one type for both sides.
    if (block.side() == 1) {
        deliver<BColorBrightnessSettingInfos>(block, &ColorsConfig::GetBColorBrightness, former.brightness,
                                              kDefaults.brightness);
        deliver<BColorContrastSettingInfos>(block, &ColorsConfig::GetBColorContrast, former.contrast,
                                            kDefaults.contrast);
        deliver<IBColorProfileModeSettingInfos>(block, &ColorsConfig::GetIBColorProfileMode, former.profileMode,
                                                kDefaults.profileMode);
    } else {
        deliver<FColorBrightnessSettingInfos>(block, &ColorsConfig::GetFColorBrightness, former.brightness,
                                              kDefaults.brightness);
        deliver<FColorContrastSettingInfos>(block, &ColorsConfig::GetFColorContrast, former.contrast,
                                            kDefaults.contrast);
        deliver<IFColorProfileModeSettingInfos>(block, &ColorsConfig::GetIFColorProfileMode, former.profileMode,
                                                kDefaults.profileMode);
    }
    deliver<IGIQLABYSettingInfos>(block, &ColorsConfig::GetIGIQLABY, former.panels[0], 10);
    deliver<IGIQLACYSettingInfos>(block, &ColorsConfig::GetIGIQLACY, former.panels[1], 10);
    deliver<IGIQLABMSettingInfos>(block, &ColorsConfig::GetIGIQLABM, former.panels[2], 10);
    deliver<IGIQLACMSettingInfos>(block, &ColorsConfig::GetIGIQLACM, former.panels[3], 10);
    deliver<IGIQLABCSettingInfos>(block, &ColorsConfig::GetIGIQLABC, former.panels[4], 10);
    deliver<IGIQLACCSettingInfos>(block, &ColorsConfig::GetIGIQLACC, former.panels[5], 10);
    deliver<IGSendIQLASettingInfos>(block, &ColorsConfig::GetIGSendIQLA, former.sendIqla, kDefaults.sendIqla);
    // Stopping here leaves the block one setting short, which lets a test check that the migration
    // waits for the profile name.
    if (!withName) {
        return;
    }
    // The name is filled in by hand because its value is a string, while deliver takes integers.
    UIColorProfileNameSettingInfos name;
    name._value = former.profileName;
    name._defaultValue = kDefaults.profileName;
    name._valueKnown = true;
    name._defaultKnown = true;
    block.GetUIColorProfileName(name);
}

class ColorsConfigTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    // Sets the stored flag that asks for the migration. Tests call it before they build the block,
    // since they expect updateFlag and temporaryConnections to reflect it right after
    // construction.
    static void armMigration() { NuvManagerSettings::setBoolValue("ColorPresets", "UpdateColorPresets", true); }
    // A missing key gives an invalid QVariant, which toInt() turns into 0. A test that must tell
    // "absent" from "zero" asks contains() or childGroups() instead.
    static QVariant stored(const QString& group, const char* key)
    {
        return Utils::appSettings()->value(group + "/" + QLatin1String(key));
    }
    // Lists the widgets of the main layout from top to bottom. Spacer items have no widget and are
    // skipped, so the result compares directly with the expected blocks.
    static QList<QWidget*> stacked(const ColorsConfig& block)
    {
        QList<QWidget*> widgets;
        for (int i = 0; i < block.mainLayout()->count(); ++i) {
            if (QWidget* widget = block.mainLayout()->itemAt(i)->widget()) {
                widgets << widget;
            }
        }
        return widgets;
    }

    // One recorder can watch several blocks; what they send then comes out of take() as one list
    // in sending order.
    SentSettings sent;
};

TEST_F(ColorsConfigTest, TheSidesBlocksStackAndACustomPresetUnlocksThem)
{
    ColorsConfigFront front(*handler, nullptr);
    ColorsConfigBack back(*handler, nullptr);
    ASSERT_NE(front.presetsBlock(), nullptr);
    EXPECT_EQ(front.presetsBlock()->sideMode(), 0);
    EXPECT_EQ(back.presetsBlock()->sideMode(), 1);
    EXPECT_EQ(back.profileBlock()->sideMode(), 1);
    EXPECT_EQ(back.adjustmentBlock()->side(), 1);
    EXPECT_NE(qobject_cast<ColorAdjustmentBack*>(back.adjustmentBlock()), nullptr);
    EXPECT_NE(qobject_cast<ProfileColorsSettingsFront*>(front.profileBlock()), nullptr);
    EXPECT_EQ(stacked(front), (QList<QWidget*>{front.presetsBlock(), front.profileBlock(), front.adjustmentBlock()}));
    // The first layout item is a spacer 20 pixels high, which stacked() leaves out of the
    // comparison above.
    EXPECT_EQ(front.mainLayout()->itemAt(0)->spacerItem()->sizeHint().height(), 20);

    // The casts give both list elements the same pointer type. Without them the element type of
    // the braced list could not be deduced from a front and a back pointer.
    for (ColorsConfig* block : {static_cast<ColorsConfig*>(&front), static_cast<ColorsConfig*>(&back)}) {
        EXPECT_FALSE(block->profileBlock()->isEnabled());
        EXPECT_FALSE(block->adjustmentBlock()->isEnabled());
        // The signal is emitted by hand, so the lock is tested without choosing a real preset:
        // true stands for a custom preset and opens the two blocks, false closes them again.
        emit block->presetsBlock()->presetChange(true);
        EXPECT_TRUE(block->profileBlock()->isEnabled());
        EXPECT_TRUE(block->adjustmentBlock()->isEnabled());
        emit block->presetsBlock()->presetChange(false);
        EXPECT_FALSE(block->profileBlock()->isEnabled());
        EXPECT_FALSE(block->adjustmentBlock()->isEnabled());
    }

    // The advanced display reaches every block: the profile and the
    // adjustment are advanced-only where presets exist.
    front.uiAdvancedDisplay(false);
    // isHidden() reports the block's own hidden state. isVisible() would not do here, as it is
    // false for any child of a window that has not been shown.
    EXPECT_TRUE(front.profileBlock()->isHidden());
    EXPECT_TRUE(front.adjustmentBlock()->isHidden());
    EXPECT_FALSE(front.presetsBlock()->addButton()->isEnabled());
    front.uiAdvancedDisplay(true);
    EXPECT_FALSE(front.profileBlock()->isHidden());
    EXPECT_FALSE(front.adjustmentBlock()->isHidden());
    EXPECT_TRUE(front.presetsBlock()->addButton()->isEnabled());
}

TEST_F(ColorsConfigTest, APrinterWithoutPresetsKeepsItsProfileAndAdjustmentOpen)
{
    const std::unique_ptr<DeviceHandler> corvel = devicehandlertest::handlerOf("Corvel2");
    ASSERT_FALSE(corvel->hasColorPresets());
    ColorsConfigFront block(*corvel, nullptr);
    EXPECT_EQ(block.presetsBlock(), nullptr);
    EXPECT_TRUE(block.profileBlock()->isEnabled());
    EXPECT_TRUE(block.adjustmentBlock()->isEnabled());
    EXPECT_EQ(stacked(block), (QList<QWidget*>{block.profileBlock(), block.adjustmentBlock()}));
    // This version would disable the presets on a printer that has them. Here presetsBlock() is
    // null, so the slot has to cope with the missing block and leave the profile open.
    DeviceInfos old;
    old._firmwareVersion = QStringLiteral("4.0.6.11");
    block.GetDeviceInfos(old);
    EXPECT_TRUE(block.profileBlock()->isEnabled());
}

TEST_F(ColorsConfigTest, FirmwareOlderThan4_0_6_12DisablesThePresets)
{
    ColorsConfigFront block(*handler, nullptr);
    const struct
    {
        const char* firmware;
        bool enabled;
    } cases[] = {
        {"4.0.6.11", false}, {"4.0.6.12", true}, {"4.0.6.13", true}, {"4.0.7", true},
        {"4.0.6", false},    {"3.9.9.99", false}, {"5.1.14", true},
    };
    // The same block takes all the versions in turn, so this also shows that a newer firmware
    // enables the presets again after an older one disabled them.
    for (const auto& c : cases) {
        DeviceInfos infos;
        infos._firmwareVersion = QString::fromLatin1(c.firmware);
        block.GetDeviceInfos(infos);
        EXPECT_EQ(block.presetsBlock()->isEnabled(), c.enabled) << c.firmware;
    }

    // The printer's own answer, through the handler.
    for (const auto& c : {cases[0], cases[1]}) {
        // The last direct delivery, 5.1.14, left the presets enabled. Taking the older firmware
        // first and the newer one second means each wait needs a real change of state, so it
        // cannot succeed before the printer has answered.
        emu_->printer().update([&](nuvemu::PrinterState& s) { s.firmwareVersion = c.firmware; });
        emit block.AskDeviceInfos();
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.presetsBlock()->isEnabled() == c.enabled; }, kHangGuardMs))
            << c.firmware;
    }
    // The emulator outlives this test, so its firmware goes back to the value of a freshly built
    // PrinterState.
    emu_->printer().update([](nuvemu::PrinterState& s) { s.firmwareVersion = nuvemu::PrinterState().firmwareVersion; });
}

TEST_F(ColorsConfigTest, TheBriscasFormerSettingsBecomeTheAutoSavedPresetOnce)
{
    // The printer's front brightness was customised before the presets.
    {
        // One block writes and a second one asks the printer. A 14 in the reader therefore proves
        // that the printer holds the value, not just the slider that was moved.
        ColorAdjustmentFront writer(*handler, nullptr);
        writer.globalBrightness()->setValue(14);
        ColorAdjustmentFront reader(*handler, nullptr);
        emit reader.AskFColorBrightness();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reader.globalBrightness()->getValue() == 14; }, kHangGuardMs));
    }
    // The printer's defaults, as the manager asks them once it has found
    // the printer.
    for (GenericInfos::InfosType type :
         {GenericInfos::IT_FColorBrightnessSettingInfos, GenericInfos::IT_FColorContrastSettingInfos,
          GenericInfos::IT_IFColorProfileModeSettingInfos, GenericInfos::IT_IGSendIQLASettingInfos,
          GenericInfos::IT_IGIQLABCSettingInfos, GenericInfos::IT_IGIQLABMSettingInfos,
          GenericInfos::IT_IGIQLABYSettingInfos, GenericInfos::IT_IGIQLACCSettingInfos,
          GenericInfos::IT_IGIQLACMSettingInfos, GenericInfos::IT_IGIQLACYSettingInfos,
          GenericInfos::IT_UIColorProfileNameSettingInfos}) {
        // These are the eleven settings that deliverFormer also covers for the front: brightness,
        // contrast, profile mode, the per-colour flag, six panel values and the profile name.
        handler->getInfosHandlerContainer()[type]->UpdateDefaultInfos();
    }
    armMigration();
    ColorsConfigFront block(*handler, nullptr);
    // Watching starts before any answer can complete the migration, so the preset it chooses is
    // recorded.
    sent.watch(block);
    EXPECT_TRUE(block.updateFlag());
    EXPECT_TRUE(block.temporaryConnections());
    // The other former settings come as the page's blocks ask them.
    emit block.AskIGSendIQLA();
    emit block.AskIGIQLABC();
    emit block.AskIGIQLABM();
    emit block.AskIGIQLABY();
    emit block.AskIGIQLACC();
    emit block.AskIGIQLACM();
    emit block.AskIGIQLACY();
    emit block.AskIFColorProfileMode();
    emit block.AskUIColorProfileName();
    // The answers arrive through the event loop, in no order the test relies on; the migration is
    // done once the side's settings are all in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.migrationDone(); }, kHangGuardMs));

    // The group name is made of the letter passed in and the side, so the two sides of one printer
    // keep separate records.
    const QString group = autoSavedGroup(QStringLiteral("R"), 0);
    EXPECT_EQ(group, "AutoSavedPreset_R_Front");
    EXPECT_EQ(stored(group, "name").toString(), "Auto saved configuration #1");
    EXPECT_EQ(stored(group, "imageDensity").toString(), "100;180;115;115");
    EXPECT_EQ(stored(group, "heatLevel").toString(), "119402;0;0");
    // The printer's per-colour flag is at its default of 1, so the preset keeps the global pair,
    // the customised 14 and the default 10, and marks each panel value as unused with -1.
    EXPECT_EQ(stored(group, "colorBrightness").toInt(), 14);
    EXPECT_EQ(stored(group, "colorContrast").toInt(), 10);
    for (const char* key : kPanelKeys) {
        EXPECT_EQ(stored(group, key).toInt(), -1) << key;
    }
    EXPECT_EQ(stored(group, "profile").toInt(), 1) << "the standard profile's choice";
    // This counter holds the number for the next auto-saved name: "#1" has been used, so it stands
    // at 2. FacesChecked counts the sides examined.
    EXPECT_EQ(stored("ColorPresets", "NbMigrationConfig").toInt(), 2);
    EXPECT_EQ(stored("ColorPresets", "FacesChecked").toInt(), 1);
    EXPECT_TRUE(stored("ColorPresets", "UpdateColorPresets").toBool()) << "the main window removes it";
    EXPECT_FALSE(block.temporaryConnections());

    // The presets list it where the auto-saved preset goes, and it is chosen.
    const int autoSavedId = handler->getBuiltInColorPresetCount();
    NuvComboBox* combo = block.presetsBlock()->presetCombo()->comboBox();
    const int index = combo->findData(autoSavedId);
    ASSERT_GE(index, 0);
    EXPECT_EQ(combo->itemText(index), "Auto saved configuration #1");
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetColor_FColorPreset(%1)").arg(autoSavedId)});

    // Further deliveries find the side done.
    deliverFormer(block, formerWith([](Former& f) { f.brightness = 3; }));
    // A brightness of 3 would count as customised, but the side is already done, so the counter
    // stays at 2 and nothing is sent.
    EXPECT_EQ(stored("ColorPresets", "NbMigrationConfig").toInt(), 2);
    EXPECT_TRUE(sent.take().isEmpty());

    // Back to the printer's default for the other tests.
    ColorAdjustmentFront writer(*handler, nullptr);
    writer.globalBrightness()->setValue(kDefaults.brightness);
    emit writer.AskFColorBrightness();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return writer.globalBrightness()->getValue() == kDefaults.brightness; }, kHangGuardMs));
}

TEST_F(ColorsConfigTest, OnlyTheBriscaModelMigratesAndOnlyWhenArmed)
{
    // Not armed.
    {
        // The inner scope destroys this block before the flag is set, so the unarmed case cannot
        // mix with the armed one below.
        ColorsConfigFront block(*handler, nullptr);
        EXPECT_FALSE(block.updateFlag());
        EXPECT_FALSE(block.temporaryConnections());
        deliverFormer(block, formerWith([](Former& f) { f.brightness = 3; }));
        EXPECT_FALSE(block.migrationDone());
    }
    armMigration();
    // The second Montaro model shares the Brisca handler.
    const std::unique_ptr<DeviceHandler> montaro = devicehandlertest::handlerOf("RT", 47);
    ASSERT_TRUE(montaro->hasColorPresets());
    ColorsConfigFront block(*montaro, nullptr);
    // The flag alone is not enough: this block sees it, yet makes no temporary connections because
    // the model is a different one, even though it has presets.
    EXPECT_TRUE(block.updateFlag());
    EXPECT_FALSE(block.temporaryConnections());
    deliverFormer(block, formerWith([](Former& f) { f.brightness = 3; }));
    EXPECT_FALSE(block.migrationDone());
    // Asked with contains(), since a missing count would also read as 0.
    EXPECT_FALSE(Utils::appSettings()->contains("ColorPresets/FacesChecked"));
}

TEST_F(ColorsConfigTest, ADefaultSideSavesNoPresetButCounts)
{
    armMigration();
    ColorsConfigBack block(*handler, nullptr);
    sent.watch(block);
    // All settings but the name are delivered first. The full set then repeats them, which must
    // not disturb the block.
    deliverFormer(block, kDefaults, false);
    EXPECT_FALSE(block.migrationDone()) << "the profile name has not come";
    deliverFormer(block, kDefaults);
    EXPECT_TRUE(block.migrationDone());
    EXPECT_FALSE(Utils::appSettings()->childGroups().contains(autoSavedGroup(QStringLiteral("R"), 1)));
    // An unchanged side still counts as examined, but uses up no number, so the name counter is
    // not even created.
    EXPECT_EQ(stored("ColorPresets", "FacesChecked").toInt(), 1);
    EXPECT_FALSE(Utils::appSettings()->contains("ColorPresets/NbMigrationConfig"));
    EXPECT_FALSE(block.temporaryConnections());
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(ColorsConfigTest, TwoCustomisedSidesAreNumberedInTurn)
{
    armMigration();
    ColorsConfigFront front(*handler, nullptr);
    ColorsConfigBack back(*handler, nullptr);
    sent.watch(front);
    sent.watch(back);
    // One difference from the defaults is enough to save a preset: contrast 12 instead of 10 on
    // the front, profile mode 0 instead of 1 on the back.
    deliverFormer(front, formerWith([](Former& f) { f.contrast = 12; }));
    deliverFormer(back, formerWith([](Former& f) { f.profileMode = 0; }));
    const int autoSavedId = handler->getBuiltInColorPresetCount();
    // Both sides use the same preset id, and the setting's name tells them apart.
    EXPECT_EQ(sent.take(), (QStringList{QStringLiteral("SetColor_FColorPreset(%1)").arg(autoSavedId),
                                        QStringLiteral("SetColor_BColorPreset(%1)").arg(autoSavedId)}));
    EXPECT_EQ(stored(autoSavedGroup(QStringLiteral("R"), 0), "name").toString(), "Auto saved configuration #1");
    EXPECT_EQ(stored(autoSavedGroup(QStringLiteral("R"), 1), "name").toString(), "Auto saved configuration #2");
    EXPECT_EQ(stored(autoSavedGroup(QStringLiteral("R"), 1), "profile").toInt(), 0) << "do not apply";
    // The blocks share the counter through the settings: the front takes 1, the back takes 2, and
    // 3 is left for the next.
    EXPECT_EQ(stored("ColorPresets", "NbMigrationConfig").toInt(), 3);
    EXPECT_EQ(stored("ColorPresets", "FacesChecked").toInt(), 2);
}

TEST_F(ColorsConfigTest, ThePerColourFlagChoosesWhichValuesThePresetKeeps)
{
    const struct
    {
        const char* name;
        // The first two rows differ in the fourth initialiser alone, the per-colour flag. With 1
        // the pair 13 and 8 is kept; with 0 the panels 1 to 6 are kept and the pair becomes -1.
        Former former;
        int brightness;
        int contrast;
        int panels[6];
        int profile;
    } cases[] = {
        {"global values", formerWith([](Former& f) { f = {13, 8, {1, 2, 3, 4, 5, 6}, 1, 1, {}}; }),
         13, 8, {-1, -1, -1, -1, -1, -1}, 1},
        {"per-colour values", formerWith([](Former& f) { f = {13, 8, {1, 2, 3, 4, 5, 6}, 0, 1, {}}; }),
         -1, -1, {1, 2, 3, 4, 5, 6}, 1},
        // A custom profile is read back by the presets as the custom choice.
        {"custom profile", formerWith([](Former& f) {
             // The per-colour flag stays at 1 here, so the default pair of 10 and 10 is stored
             // beside the profile. The difference that triggers the save is in the profile fields.
             f.profileMode = 2;
             f.profileName = QStringLiteral("/profiles/old.icc");
         }),
         10, 10, {-1, -1, -1, -1, -1, -1}, 3},
    };
    armMigration();
    const QString group = autoSavedGroup(QStringLiteral("R"), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases write to the same group, so it is emptied first; a value left by the previous
        // case could otherwise satisfy a check. The block is new for each case too, because a
        // finished one ignores further deliveries.
        NuvManagerSettings::remove(group);
        ColorsConfigFront block(*handler, nullptr);
        deliverFormer(block, c.former);
        ASSERT_TRUE(block.migrationDone());
        EXPECT_EQ(stored(group, "colorBrightness").toInt(), c.brightness);
        EXPECT_EQ(stored(group, "colorContrast").toInt(), c.contrast);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(stored(group, kPanelKeys[i]).toInt(), c.panels[i]) << kPanelKeys[i];
        }
        EXPECT_EQ(stored(group, "profile").toInt(), c.profile);
        EXPECT_EQ(stored(group, "profileName").toString(), c.former.profileName);
        // What the presets block makes of the record.
        const PresetRecord record = readRecord(*Utils::appSettings(), group);
        EXPECT_EQ(record.profile, c.profile);
        EXPECT_EQ(record.brightness, c.brightness);
    }
}

TEST_F(ColorsConfigTest, TheSideBoxAndANewPresetReachEveryBlock)
{
    ColorsConfigFront block(*handler, nullptr);
    // Passing false puts all three blocks into side mode 2, and true returns them to 0, the plain
    // front.
    block.connectToVerso(false);
    EXPECT_EQ(block.presetsBlock()->sideMode(), 2);
    EXPECT_EQ(block.profileBlock()->sideMode(), 2);
    EXPECT_EQ(block.adjustmentBlock()->side(), 2);
    block.connectToVerso(true);
    EXPECT_EQ(block.presetsBlock()->sideMode(), 0);
    EXPECT_EQ(block.profileBlock()->sideMode(), 0);
    EXPECT_EQ(block.adjustmentBlock()->side(), 0);

    // A new custom preset: the adjustment and the profile choice are stored,
    // then the preset is applied.
    SentSettings presets;
    // This recorder watches the presets block itself, as the settings checked below are sent from
    // there.
    presets.watch(*block.presetsBlock());
    block.adjustmentBlock()->globalBrightness()->setValue(12);
    block.profileBlock()->profileCombo()->setID(ProfileColorsSettings::DoNotApply, true);
    const QString group = customGroup(QStringLiteral("Nuvara Brisca"), 8);
    // The test stores the name itself; setSettings4CustomPreset then adds the current adjustment
    // and profile choice to the same group.
    NuvManagerSettings::setStringValue(group, "name", "Mine");
    block.setSettings4CustomPreset(8);
    EXPECT_EQ(stored(group, "colorBrightness").toInt(), 12);
    EXPECT_EQ(stored(group, "profile").toInt(), 0);
    const QStringList applied = presets.take();
    ASSERT_FALSE(applied.isEmpty());
    // The preset selection must come last, after the values it stands for. The other two settings
    // are looked up with contains(), so their order among themselves is left open.
    EXPECT_EQ(applied.last(), "SetColor_FColorPreset(8)");
    EXPECT_TRUE(applied.contains("SetFColorBrightness(12)")) << applied.join(' ').toStdString();
    EXPECT_TRUE(applied.contains("SetIFColorProfileMode(0)")) << applied.join(' ').toStdString();
}

} // namespace
