// The resource and colour-profile rules that bring a job's data into a
// consistent state before its print file is generated.

#include "print/BuiltinProfiles.h"
#include "print/PrintExecutionData.h"

#include "settings/SettingIo/SoloFileFormattor.h"
#include <nuvara/com/Device.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvara/utils/FileUtils.h>
#include <nuvara/utils/ribbons/Ribbons.h>
#include <nuvcore/Base64Utils.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

struct PanelValues
{
    const char* custom;
    const char* disabled;
};

const std::map<Panel, PanelValues>& panelValues()
{
    static const std::map<Panel, PanelValues> values{
        {Panel::Black, {"BMPBLACK", "NOBLACKPOINT"}},        {Panel::Overlay, {"BMPVARNISH", "NOVARNISH"}},
        {Panel::SecondOverlay, {"BMPVARNISH", "NOVARNISH"}}, {Panel::Silver, {"BMPSILVER", "NOSILVER"}},
        {Panel::RewriteAreas, {"BMPREWRITE", "WRITEONLY"}},  {Panel::Uv, {"BMPUV", "NOUV"}},
    };
    return values;
}

std::string customValue(Panel panel)
{
    const auto found = panelValues().find(panel);
    return found != panelValues().end() ? found->second.custom : "";
}

std::string disabledValue(Panel panel)
{
    const auto found = panelValues().find(panel);
    return found != panelValues().end() ? found->second.disabled : "";
}

struct PanelRow
{
    Face face;
    Panel panel;
    nuvsettings_key_e management;
    nuvsettings_key_e custom;
};

constexpr PanelRow kPanelRows[] = {
    {Face::Front, Panel::Black, NUVSETTINGS_KEY_FBlackManagement, NUVSETTINGS_KEY_IFBlackCustom},
    {Face::Back, Panel::Black, NUVSETTINGS_KEY_BBlackManagement, NUVSETTINGS_KEY_IBBlackCustom},
    {Face::Front, Panel::Overlay, NUVSETTINGS_KEY_FOverlayManagement, NUVSETTINGS_KEY_IFOverlayCustom},
    {Face::Back, Panel::Overlay, NUVSETTINGS_KEY_BOverlayManagement, NUVSETTINGS_KEY_IBOverlayCustom},
    {Face::Front, Panel::SecondOverlay, NUVSETTINGS_KEY_FOverlaySecondManagement,
     NUVSETTINGS_KEY_IFOverlaySecondCustom},
    {Face::Back, Panel::SecondOverlay, NUVSETTINGS_KEY_BOverlaySecondManagement,
     NUVSETTINGS_KEY_IBOverlaySecondCustom},
    {Face::Front, Panel::RewriteAreas, NUVSETTINGS_KEY_FRwManagement, NUVSETTINGS_KEY_IFRwCustom},
    {Face::Back, Panel::RewriteAreas, NUVSETTINGS_KEY_BRwManagement, NUVSETTINGS_KEY_IBRwCustom},
    {Face::Front, Panel::Silver, NUVSETTINGS_KEY_FSilverManagement, NUVSETTINGS_KEY_IFSilverCustom},
    {Face::Back, Panel::Silver, NUVSETTINGS_KEY_BSilverManagement, NUVSETTINGS_KEY_IBSilverCustom},
    {Face::Front, Panel::Uv, NUVSETTINGS_KEY_FUvManagement, NUVSETTINGS_KEY_IFUvCustom},
    {Face::Back, Panel::Uv, NUVSETTINGS_KEY_BUvManagement, NUVSETTINGS_KEY_IBUvCustom},
};

// The generic colour-profile keys copied to (or compared between) faces.
constexpr nuvsettings_key_e kCopiedColorKeys[] = {
    NUVSETTINGS_KEY_GColorProfile, NUVSETTINGS_KEY_GColorProfileMode, NUVSETTINGS_KEY_GColorProfileRendering};

std::string keyName(nuvsettings_key_e key)
{
    const char* name = AllSettings::GetGlobalSetting(key).GetKeyName();
    return name != nullptr ? name : "";
}

ColorProfileSlot builtin(const unsigned char* data, unsigned long size)
{
    return {data, size, false};
}

// The standard profile of a model, empty for a model without one.
ColorProfileSlot standardProfile(nuvara_model_e model)
{
    const int m = static_cast<int>(model);
    if (m == 26 || m == 27)
        return builtin(profiles::kStandardProfileA, profiles::kStandardProfileASize);
    if ((m >= 35 && m <= 43) || (m >= 49 && m <= 51))
        return builtin(profiles::kStandardProfileB, profiles::kStandardProfileBSize);
    if (m >= 45 && m <= 47)
        return builtin(profiles::kStandardProfileC, profiles::kStandardProfileCSize);
    return {};
}

} // namespace

nuvsettings_key_e convertColorSetting(nuvsettings_key_e key, ColorProfileTarget target)
{
    if (target == ColorProfileTarget::Card)
        return key;
    const bool front = target == ColorProfileTarget::Front;
    switch (key) {
    case NUVSETTINGS_KEY_GColorProfileMode:
        return front ? NUVSETTINGS_KEY_IFColorProfileMode : NUVSETTINGS_KEY_IBColorProfileMode;
    case NUVSETTINGS_KEY_GColorProfile:
        return front ? NUVSETTINGS_KEY_IFColorProfile : NUVSETTINGS_KEY_IBColorProfile;
    case NUVSETTINGS_KEY_IGColorProfileCustom:
        return front ? NUVSETTINGS_KEY_IFColorProfileCustom : NUVSETTINGS_KEY_IBColorProfileCustom;
    default:
        return key;
    }
}

int PrintExecutionData::_applyResourceRules(SettingsManager* manager, nuvara_model_e model)
{
    if (!_faceHasAnyImage(Face::Front) && !_faceHasAnyImage(Face::Back))
        return -26;
    if (!_checkRibbonType())
        return -25;
    if (!_faceHasAnyImage(Face::Back))
        _setSetting("Duplex", "NONE", false);
    else if (!_settingExists("Duplex") || getSetting("Duplex") == "NONE")
        _setSetting("Duplex", "HORIZONTAL", false);
    const bool rewritableMode = getSetting(NUVSETTINGS_KEY_GPrintingMode) == "RW_2IN1";
    _handleSpoolerSession();
    _validateDuplexType(_takeSetting(kDuplexTypeKey), false);
    _handleFaceBaseImage(Face::Front);
    _handleFaceBaseImage(Face::Back);
    for (const PanelRow& row : kPanelRows)
        _handleCustomPanel(row.face, row.panel, row.management, row.custom, manager, rewritableMode);
    const bool duplex = getSetting("Duplex") != "NONE";
    if (const int rc = _handleColorProfileLegacy(duplex); rc != 0)
        return rc;
    _handleColorProfile(model, ColorProfileTarget::Card);
    if (_supportsFaceProfiles()) {
        _handleColorProfile(model, ColorProfileTarget::Front);
        if (duplex)
            _handleColorProfile(model, ColorProfileTarget::Back);
    }
    if (!image(Face::Front, Panel::MainImage))
        _setBlankImage(Face::Front, Panel::MainImage);
    if (duplex && !image(Face::Back, Panel::MainImage))
        _setBlankImage(Face::Back, Panel::MainImage);
    _validateDriverType(model);
    return 0;
}

void PrintExecutionData::_handleFaceBaseImage(Face face)
{
    int mode = Ribbon::NoDuplex;
    if (getSetting("Duplex") == "HORIZONTAL") {
        mode = Ribbon::duplexFromString(getSetting(NUVSETTINGS_KEY_GDuplexType));
    } else if (face == Face::Back) {
        return;
    }
    const SharedImage main = image(face, Panel::MainImage);
    const SharedImage black = image(face, Panel::Black);
    if (!main && !black)
        return;
    bool monochrome = false;
    switch (mode) {
    case Ribbon::NoDuplex:
        monochrome = Ribbons::findByGpdCode(getSetting(NUVSETTINGS_KEY_GRibbonType)).has(ribbon::MONO);
        break;
    case Ribbon::DUPLEX_CM:
        monochrome = face == Face::Back;
        break;
    case Ribbon::DUPLEX_MC:
        monochrome = face == Face::Front;
        break;
    case Ribbon::DUPLEX_MM:
        monochrome = true;
        break;
    default:
        break;
    }
    if (!monochrome)
        return;
    if (main && black)
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "A color image and black image were defined for the "
            << (face == Face::Front ? "front face" : "back face")
            << ", although it is set for monochrome printing. The color image will be overwritten.";
    if (black)
        _setImage(face, Panel::MainImage, _takeImage(face, Panel::Black));
}

void PrintExecutionData::_handleCustomPanel(Face face, Panel panel, nuvsettings_key_e managementKey,
                                            nuvsettings_key_e customKey, SettingsManager* manager,
                                            bool rewritableMode)
{
    const std::string disabled = disabledValue(panel);
    if (!_faceHasAnyImage(face)) {
        _setSetting(managementKey, disabled, false);
    } else {
        switch (managementKey) {
        case NUVSETTINGS_KEY_BOverlayManagement:
        case NUVSETTINGS_KEY_BOverlaySecondManagement:
        case NUVSETTINGS_KEY_BUvManagement:
        case NUVSETTINGS_KEY_FOverlayManagement:
        case NUVSETTINGS_KEY_FOverlaySecondManagement:
        case NUVSETTINGS_KEY_FUvManagement:
            if (rewritableMode)
                _setSetting(managementKey, disabled, false);
            break;
        case NUVSETTINGS_KEY_BRwManagement:
        case NUVSETTINGS_KEY_FRwManagement:
            if (!rewritableMode)
                _setSetting(managementKey, disabled, false);
            break;
        default:
            break;
        }
        const bool custom = getSetting(managementKey) == customValue(panel);
        const bool forced = _isSettingForced(customKey);
        if (custom && !forced) {
            if (!image(face, panel)) {
                const std::string& where = getSetting(customKey);
                nuvsettings_key_e stored = static_cast<nuvsettings_key_e>(0);
                for (const auto& [settingName, fileName] : SoloFileFormattor::GetConversionMap()) {
                    if (fileName == where) {
                        stored = AllSettings::GetGlobalSetting(settingName).GetKey();
                        break;
                    }
                }
                if (stored != 0) {
                    const Setting* setting = manager != nullptr ? manager->ReadSetting(stored) : nullptr;
                    if (setting != nullptr) {
                        _setImage(face, panel, nuvcore::Base64Utils::decode(setting->GetValue()));
                    } else {
                        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                            << "It looks like a buffer was expected in the settings but could not be found. "
                            << "The layer will be disabled";
                    }
                } else {
                    std::vector<char> file;
                    if (!where.empty() && FileUtils::readFile(where, &file))
                        _setImage(face, panel, std::vector<unsigned char>(file.begin(), file.end()));
                }
                const SharedImage found = image(face, panel);
                if (!found || found->empty())
                    _setSetting(managementKey, disabled, false);
            }
        } else if (image(face, panel)) {
            _setSetting(managementKey, customValue(panel), false);
        }
    }
    _setSetting(customKey, getSetting(managementKey), false);
}

void PrintExecutionData::_validateDriverType(nuvara_model_e model)
{
    std::string value;
    if (Device::isModelAttributeOn(model, device::BRISCA))
        value = "BRISCA";
    if (Device::isModelAttributeOn(model, device::TALMO2))
        value = "TALMO";
    if (!value.empty())
        _setSetting("DriverType", value, false);
}

int PrintExecutionData::_handleColorProfileLegacy(bool duplex)
{
    if (getSetting(NUVSETTINGS_KEY_GColorProfileMode) != "DEPRECATED" || _supportsFaceProfiles())
        return 0;
    if (duplex) {
        for (nuvsettings_key_e key : kCopiedColorKeys) {
            const nuvsettings_key_e front = convertColorSetting(key, ColorProfileTarget::Front);
            const nuvsettings_key_e back = convertColorSetting(key, ColorProfileTarget::Back);
            if (getSetting(front) != getSetting(back)) {
                NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                    << keyName(front) << " and " << keyName(back)
                    << " do not match, but face specific profiles are not supported.";
                return -5;
            }
        }
    }
    for (nuvsettings_key_e key : kCopiedColorKeys)
        _setSetting(key, getSetting(convertColorSetting(key, ColorProfileTarget::Front)), false);
    return 0;
}

void PrintExecutionData::_handleColorProfile(nuvara_model_e model, ColorProfileTarget target)
{
    const nuvsettings_key_e modeKey = convertColorSetting(NUVSETTINGS_KEY_GColorProfileMode, target);
    if (target != ColorProfileTarget::Card && !_isSettingForced(modeKey)) {
        const Face face = target == ColorProfileTarget::Front ? Face::Front : Face::Back;
        if (!image(face, Panel::MainImage)) {
            NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
                << "Disabling the color profile for face " << static_cast<int>(face)
                << " because there is no image to apply it on";
            _setSetting(modeKey, "NOPROFILE", false);
            return;
        }
        if (getSetting(NUVSETTINGS_KEY_GColorProfileMode) != "DEPRECATED") {
            for (nuvsettings_key_e key : kCopiedColorKeys)
                _setSetting(convertColorSetting(key, target), getSetting(key), false);
            return;
        }
    }
    const std::string mode = getSetting(modeKey);
    const std::string name = getSetting(convertColorSetting(NUVSETTINGS_KEY_GColorProfile, target));
    ColorProfileSlot& slot = _colorProfiles[static_cast<std::size_t>(target)];
    if (mode == "DRIVERPROFILE") {
        if (_suppliesStandardProfiles()) {
            NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION) << "Using remote std color profiles";
            return;
        }
        if (name == "STDPROFILE") {
            const ColorProfileSlot standard = standardProfile(model);
            if (standard.data != nullptr)
                slot = standard;
        } else if (name == "ADOBEPROFILE") {
            slot = builtin(profiles::kAdobeRGB1998, profiles::kAdobeRGB1998Size);
        }
    } else if (mode == "CUSTOM" && slot.size == 0) {
        if (getSetting(convertColorSetting(NUVSETTINGS_KEY_IGColorProfileCustom, target)).empty())
            _setSetting(modeKey, "NOPROFILE", false);
    }
}

const ColorProfileSlot& PrintExecutionData::colorProfile(ColorProfileTarget target) const
{
    static const ColorProfileSlot empty;
    const int index = static_cast<int>(target);
    if (index < 0 || index > 2)
        return empty;
    const std::string& mode = getSetting(convertColorSetting(NUVSETTINGS_KEY_GColorProfileMode, target));
    if (mode != "DRIVERPROFILE" && mode != "CUSTOM")
        return empty;
    const ColorProfileSlot& generic = _colorProfiles[0];
    return generic.data != nullptr && generic.size > 0 ? generic
                                                       : _colorProfiles[static_cast<std::size_t>(index)];
}

bool NuvPrintExecutionData::_checkRibbonType()
{
    if (getSetting(NUVSETTINGS_KEY_GPrintingMode) == "RW_2IN1")
        return true;
    if (!_settingExists(NUVSETTINGS_KEY_GRibbonType))
        return false;
    return Ribbons::findByGpdCode(getSetting(NUVSETTINGS_KEY_GRibbonType)).isValid();
}

void NuvPrintExecutionData::_handleSpoolerSession()
{
    if (!_settingExists(NUVSETTINGS_KEY_IGSendSpoolerSession))
        _setSetting(NUVSETTINGS_KEY_IGSendSpoolerSession, "OFF", false);
}

void NuvPrintExecutionData::_validateDuplexType(std::string defaultDuplexType, bool force)
{
    if (getSetting("Duplex") == "NONE")
        return;
    const Ribbon ribbon = Ribbons::findByGpdCode(getSetting(NUVSETTINGS_KEY_GRibbonType));
    const Ribbon::Config config = ribbon.findDefaultConfig();
    if (force || ribbon.has(ribbon::MONO))
        _setSetting(NUVSETTINGS_KEY_GDuplexType, "DUPLEX_MM", false);
    if (!_settingExists(NUVSETTINGS_KEY_GDuplexType) && config.isValid()) {
        if (const char* name = Ribbon::duplexToString(config.duplex))
            _setSetting(NUVSETTINGS_KEY_GDuplexType, name, false);
    }
    if (!_settingExists(NUVSETTINGS_KEY_GDuplexType))
        _setSetting(NUVSETTINGS_KEY_GDuplexType, defaultDuplexType, false);
}

bool MtarPrintExecutionData::_checkRibbonType()
{
    return _settingExists(NUVSETTINGS_KEY_GRibbonType);
}

} // namespace nuvara
