/*
 * Builds the colour page of one card side from up to three blocks (presets, profile, adjustment)
 * and passes access, saving, display mode and side changes on to them. On the Brisca model it can
 * also run a one-time migration while the update flag is set: temporary connections bring in the
 * former colour settings, each handler stores its value and then calls checkSettingsMigration,
 * which does nothing until the last one is in. If anything differed from its default, the values
 * become the side's auto-saved preset record, and the temporary connections are dropped either
 * way.
 */
#include "ColorsConfig.h"

#include "ColorAdjustment.h"
#include "ColorPresetRecords.h"
#include "ColorPresets.h"
#include "DeviceHandler.h"
#include "ManagerLog.h"
#include "NuvVariant.h"
#include "ProfileColorsSettings.h"
#include "SettingInfos.h"

#include <InfosClasses.h>

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/Utils.h>

#include <QBoxLayout>
#include <QSettings>
#include <QVersionNumber>

using G = GenericInfos;

namespace {

// The Brisca model; the second Montaro model (47) shares its handler but
// never had the former colour settings.
constexpr int kBriscaModel = 45;
// Holds the migration's counters, one set for all printers, whereas the migrated values go to a
// group chosen by printer name and side.
constexpr const char* kMigrationGroup = "ColorPresets";
// The image density and heat level every migrated preset starts with.
constexpr const char* kMigratedDensity = "100;180;115;115";
constexpr const char* kMigratedHeatLevel = "119402;0;0";

// The cast is unchecked, so the caller must pass the infos of a setting; GetDeviceInfos, which
// receives another type, casts for itself.
const GenericSettingInfos& settingOf(const GenericInfos& infos)
{
    return static_cast<const GenericSettingInfos&>(infos);
}

// A value without its default can't be judged as customised, so the migration handlers ignore a
// delivery until both are known.
bool complete(const GenericInfos& infos)
{
    return settingOf(infos)._valueKnown && settingOf(infos)._defaultKnown;
}

// The value and default of an enumerated setting (its texts' numbers) or of
// an integer one.
std::pair<int, int> valuesOf(const GenericInfos& infos)
{
    // The checked cast tells the two kinds apart. Whatever isn't enumerated is taken as an integer
    // setting without a check, so string settings must not come here; GetUIColorProfileName reads
    // its own.
    if (const auto* enumerated = dynamic_cast<const EnumSettingInfos*>(&infos)) {
        return {enumerated->_enumValue, enumerated->_enumDefaultValue};
    }
    const auto& number = static_cast<const IntSettingInfos&>(infos);
    return {number._value, number._defaultValue};
}

// The profile choice of the profile block (the "profile" of a preset record)
// for a received profile mode: none, the standard profile or the custom one.
int choiceOfMode(int mode)
{
    // The printer's numbering differs from the block's choices, hence the mapping: 0 gives none, 2
    // the custom profile, and 1 or any other number falls back to the standard one.
    switch (mode) {
    case 0:
        return ProfileColorsSettings::DoNotApply;
    case 2:
        return ProfileColorsSettings::CustomProfile;
    default:
        return ProfileColorsSettings::StandardProfile;
    }
}

// The temporary settings of the migration, in their connection order, with
// their flags.
QList<std::pair<G::InfosType, int>> temporarySettings(int side)
{
    QList<std::pair<G::InfosType, int>> settings;
    if (side == 1) {
        settings = {{G::IT_BColorBrightnessSettingInfos, 5},
                    {G::IT_BColorContrastSettingInfos, 5},
                    {G::IT_Color_BColorPresetSettingInfos, 6},
                    {G::IT_IBColorProfileModeSettingInfos, 5}};
    } else {
        settings = {{G::IT_FColorBrightnessSettingInfos, 5},
                    {G::IT_FColorContrastSettingInfos, 5},
                    {G::IT_Color_FColorPresetSettingInfos, 6},
                    {G::IT_IFColorProfileModeSettingInfos, 5}};
    }
    // These are asked for whichever side is migrated; the lists above hold the settings that exist
    // separately for front and back.
    settings.append({{G::IT_IGSendIQLASettingInfos, 5},
                     {G::IT_IGIQLABCSettingInfos, 5},
                     {G::IT_IGIQLABMSettingInfos, 5},
                     {G::IT_IGIQLABYSettingInfos, 5},
                     {G::IT_IGIQLACCSettingInfos, 5},
                     {G::IT_IGIQLACMSettingInfos, 5},
                     {G::IT_IGIQLACYSettingInfos, 5},
                     {G::IT_GColorProfileModeSettingInfos, 5},
                     {G::IT_UIColorProfileNameSettingInfos, 5}});
    return settings;
}

} // namespace

// The only connection requested for the block's whole life. The migration's settings are kept out
// of this map because they are connected and disconnected as a group.
const QMap<G::InfosType, int> ColorsConfig::_requestedSettings = {
    {G::IT_DeviceInfos, 5},
};

ColorsConfig::ColorsConfig(DeviceHandler& handler, int side, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(handler), _side(side)
{
    // setupWidget has to come first, as uiAdvancedDisplay uses the child blocks without checking
    // the profile and adjustment pointers. The class name is spelled out because a virtual call
    // made during construction can't reach a derived override anyway.
    ColorsConfig::setupWidget();
    ColorsConfig::translateUi();
    ColorsConfig::uiAdvancedDisplay(_advancedMode);
    setConnections(_requestedSettings);

    if (_presets != nullptr) {
        connect(_presets, &ColorPresets::presetChange, this, &ColorsConfig::setWidgetAccess);
        connect(_presets, &ColorPresets::newPresetSave, this, &ColorsConfig::setSettings4CustomPreset);
    }

    _updateFlag = Utils::appSettings()->value(QStringLiteral("ColorPresets/UpdateColorPresets"), false).toBool();
    if (_updateFlag && _isBrisca()) {
        // Connect before asking, so that the answers find their handlers in place.
        setTemporaryConnections(true);
        if (_side == 1) {
            emit AskBColorBrightness();
            emit AskBColorContrast();
        } else {
            emit AskFColorBrightness();
            emit AskFColorContrast();
        }
    }
}

bool ColorsConfig::_isBrisca() const
{
    return static_cast<int>(_handler.getModel()) == kBriscaModel;
}

// The preset block exists only when the handler has colour presets, so every later use of _presets
// needs a null check, while _profile and _adjustment are always created. Without presets nothing
// would ever emit presetChange, so these two start enabled; with presets they start locked.
void ColorsConfig::setupWidget()
{
    mainLayout()->addSpacing(20);
    const bool presets = _handler.hasColorPresets();
    if (_side == 1) {
        if (presets) {
            _presets = new ColorPresetsBack(_handler, this);
        }
        _profile = new ProfileColorsSettingsBack(_handler, this);
        _adjustment = new ColorAdjustmentBack(_handler, this);
    } else {
        if (presets) {
            _presets = new ColorPresetsFront(_handler, this);
        }
        _profile = new ProfileColorsSettingsFront(_handler, this);
        _adjustment = new ColorAdjustmentFront(_handler, this);
    }
    // A custom preset unlocks them.
    _profile->setEnabled(!presets);
    _adjustment->setEnabled(!presets);
    if (_presets != nullptr) {
        mainLayout()->addWidget(_presets);
    }
    mainLayout()->addWidget(_profile);
    mainLayout()->addWidget(_adjustment);
}

void ColorsConfig::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    _adjustment->uiAdvancedDisplay(advanced);
    _profile->uiAdvancedDisplay(advanced);
    if (_presets != nullptr) {
        _presets->uiAdvancedDisplay(advanced);
    }
}

void ColorsConfig::setWidgetAccess(bool custom)
{
    _profile->setEnabled(custom);
    _adjustment->setEnabled(custom);
}

// Runs on the preset block's newPresetSave: the adjustment and profile blocks handle the new
// preset id first, and only then does the preset block select it.
void ColorsConfig::setSettings4CustomPreset(int preset)
{
    _adjustment->setSettings4CustomPreset(preset);
    _profile->setSettings4CustomPreset(preset);
    if (_presets != nullptr) {
        _presets->setColorPreset(preset);
    }
}

// Passes the choice to the blocks only. _side stays as constructed, so a front block serving both
// sides still migrates into the front's record.
void ColorsConfig::connectToVerso(bool separateSides)
{
    if (_presets != nullptr) {
        _presets->connectToVerso(separateSides);
    }
    _profile->connectToVerso(separateSides);
    _adjustment->connectToVerso(separateSides);
}

void ColorsConfig::setTemporaryConnections(bool on)
{
    // Repeated calls with the same state do nothing, which keeps each connection paired with one
    // disconnection.
    if (on == _temporaryConnections) {
        return;
    }
    _temporaryConnections = on;
    // The list is rebuilt from _side, which gives the same settings on both calls, so switching
    // off releases exactly what was switched on.
    for (const auto& [type, flags] : temporarySettings(_side)) {
        if (on) {
            connectSetting(_handler, type, flags, false);
        } else {
            disconnectSetting(_handler, type);
        }
    }
}

void ColorsConfig::GetDeviceInfos(const GenericInfos& infos)
{
    if (_presets == nullptr) {
        return;
    }
    const QString firmware = static_cast<const DeviceInfos&>(infos)._firmwareVersion;
    // Versions are compared number by number, not as text, so 2.10 counts as newer than 2.9. An
    // empty or unreadable firmware string yields a version without numbers, which sorts as older
    // and disables the presets.
    const bool older = QVersionNumber::fromString(firmware) < QVersionNumber::fromString(kPresetsFirmware);
    _presets->setEnabled(!older);
}

// Stores one received number in the member given by the caller. A negative value is kept but
// counts as not received, so the migration goes on waiting. One value off its default is enough to
// set _customised, and later default values don't clear it.
void ColorsConfig::_keepValue(const GenericInfos& infos, int& held)
{
    if (_migrationDone || !complete(infos)) {
        return;
    }
    const auto [value, defaultValue] = valuesOf(infos);
    held = value;
    if (value >= 0 && value != defaultValue) {
        _customised = true;
    }
    checkSettingsMigration();
}

void ColorsConfig::GetFColorBrightness(const GenericInfos& infos)
{
    _keepValue(infos, _brightness);
}

void ColorsConfig::GetBColorBrightness(const GenericInfos& infos)
{
    _keepValue(infos, _brightness);
}

void ColorsConfig::GetFColorContrast(const GenericInfos& infos)
{
    _keepValue(infos, _contrast);
}

void ColorsConfig::GetBColorContrast(const GenericInfos& infos)
{
    _keepValue(infos, _contrast);
}

// The index chosen here decides the key the value is saved under, since the migration pairs
// _panels[i] with kPanelKeys[i]; both orders must stay the same.
void ColorsConfig::GetIGIQLABY(const GenericInfos& infos)
{
    _keepValue(infos, _panels[YellowBrightness]);
}

void ColorsConfig::GetIGIQLACY(const GenericInfos& infos)
{
    _keepValue(infos, _panels[YellowContrast]);
}

void ColorsConfig::GetIGIQLABM(const GenericInfos& infos)
{
    _keepValue(infos, _panels[MagentaBrightness]);
}

void ColorsConfig::GetIGIQLACM(const GenericInfos& infos)
{
    _keepValue(infos, _panels[MagentaContrast]);
}

void ColorsConfig::GetIGIQLABC(const GenericInfos& infos)
{
    _keepValue(infos, _panels[CyanBrightness]);
}

void ColorsConfig::GetIGIQLACC(const GenericInfos& infos)
{
    _keepValue(infos, _panels[CyanContrast]);
}

void ColorsConfig::GetIGSendIQLA(const GenericInfos& infos)
{
    if (_migrationDone || !complete(infos)) {
        return;
    }
    const auto [value, defaultValue] = valuesOf(infos);
    if (value != defaultValue) {
        _customised = true;
    }
    // 0 is ON: the per-colour values were sent.
    if (value == 0) {
        // The member is the reverse of the setting: 0 becomes 1 and 1 becomes 0. Any other number
        // leaves it unchanged, so if it was still negative the migration keeps waiting.
        _perColour = 1;
    } else if (value == 1) {
        _perColour = 0;
    }
    checkSettingsMigration();
}

void ColorsConfig::_keepProfileMode(const GenericInfos& infos)
{
    if (_migrationDone || !complete(infos)) {
        return;
    }
    _profileMode = valuesOf(infos).first;
    // Anything but the printer's own profile (DRIVERPROFILE) was chosen.
    if (_profileMode != 1) {
        _customised = true;
    }
    checkSettingsMigration();
}

void ColorsConfig::GetIFColorProfileMode(const GenericInfos& infos)
{
    _keepProfileMode(infos);
}

void ColorsConfig::GetIBColorProfileMode(const GenericInfos& infos)
{
    _keepProfileMode(infos);
}

void ColorsConfig::GetUIColorProfileName(const GenericInfos& infos)
{
    if (_migrationDone || !complete(infos)) {
        return;
    }
    const auto& name = static_cast<const StringSettingInfos&>(infos);
    if (name._value != name._defaultValue) {
        _customised = true;
    }
    _profileName = name._value;
    checkSettingsMigration();
}

void ColorsConfig::checkSettingsMigration()
{
    // Negative numbers and the name NOT_INIT mark what hasn't arrived. An empty profile name is a
    // valid answer and doesn't hold the migration back.
    if (_migrationDone || !_isBrisca() || !_updateFlag || _brightness < 0 || _contrast < 0 || _perColour < 0 ||
        _profileName == QLatin1String("NOT_INIT") || _profileMode < 0) {
        return;
    }
    for (int value : _panels) {
        if (value < 0) {
            return;
        }
    }
    // Once per run: deliveries already queued find the side done.
    _migrationDone = true;

    // When every setting had its default there is nothing to preserve: no record is written and
    // the printer's preset is left alone, but the side is still counted below.
    if (_customised) {
        // With no counter stored, the first record is named "#1" and 2 is stored for the next one.
        // Front and back each take their own number.
        const int number = NuvManagerSettings::getIntValue(QString::fromLatin1(kMigrationGroup),
                                                           QStringLiteral("NbMigrationConfig"), 1);
        const QString name = QStringLiteral("Auto saved configuration #%1").arg(number);
        NuvManagerSettings::setIntValue(QString::fromLatin1(kMigrationGroup), QStringLiteral("NbMigrationConfig"),
                                        number + 1);

        const QString group = colorpresets::autoSavedGroup(_handler.getPrinterName(), _side);
        NuvManagerSettings::setStringValue(group, QStringLiteral("name"), name);
        const bool perColour = _perColour == 1;
        for (int i = 0; i < PanelCount; ++i) {
            // Either the six panel values or the overall pair is kept, and -1 marks the unused
            // ones. With per-colour values on, a yellow brightness of 60 is saved as 60 while
            // colorBrightness and colorContrast become -1; with them off, the six panels become
            // -1.
            NuvManagerSettings::setIntValue(group, QString::fromLatin1(colorpresets::kPanelKeys[i]),
                                            perColour ? _panels[i] : -1);
        }
        NuvManagerSettings::setIntValue(group, QStringLiteral("colorBrightness"), perColour ? -1 : _brightness);
        NuvManagerSettings::setIntValue(group, QStringLiteral("colorContrast"), perColour ? -1 : _contrast);
        NuvManagerSettings::setStringValue(group, QStringLiteral("profileName"), _profileName);
        // The presets block reads "profile" as the profile block's choice,
        // not as the printer's profile mode.
        NuvManagerSettings::setIntValue(group, QStringLiteral("profile"), choiceOfMode(_profileMode));
        NuvManagerSettings::setStringValue(group, QStringLiteral("imageDensity"),
                                           QString::fromLatin1(kMigratedDensity));
        NuvManagerSettings::setStringValue(group, QStringLiteral("heatLevel"),
                                           QString::fromLatin1(kMigratedHeatLevel));
        managerLog(Poco::Message::PRIO_INFORMATION,
                   QStringLiteral("Printer [ %1 ] - former colour settings saved as \"%2\" (%3)")
                       .arg(_handler.getPrinterName(), name, group));

        // Must follow the writes above, because the preset block loads the record from the
        // preferences.
        if (_presets != nullptr) {
            _presets->getCustomInitPreset();
        }
        // The id sent is the number of built-in presets: with 12 of them, 12 is sent.
        const NuvVariant preset(_handler.getBuiltInColorPresetCount());
        if (_side == 1) {
            emit SetColor_BColorPreset(preset);
        } else {
            emit SetColor_FColorPreset(preset);
        }
    }

    // Counts sides, not printers: a printer whose front and back are both migrated adds 2,
    // customised or not.
    NuvManagerSettings::setIntValue(QString::fromLatin1(kMigrationGroup), QStringLiteral("FacesChecked"),
                                    NuvManagerSettings::getIntValue(QString::fromLatin1(kMigrationGroup),
                                                                    QStringLiteral("FacesChecked"), 0) +
                                        1);
    setTemporaryConnections(false);
}

// The side given here is fixed for the object's life and selects the child blocks, the settings
// listened to and the record written: 0 for the front, 1 for the back.
ColorsConfigFront::ColorsConfigFront(DeviceHandler& handler, QWidget* parent) : ColorsConfig(handler, 0, parent)
{
}

ColorsConfigBack::ColorsConfigBack(DeviceHandler& handler, QWidget* parent) : ColorsConfig(handler, 1, parent)
{
}
