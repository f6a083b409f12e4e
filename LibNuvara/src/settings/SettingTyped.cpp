#include "settings/Setting.h"

#include "settings/AllSettings.h"

namespace nuvara {

// A name is preceded by "," only once the text holds something, so a value
// without a name adds nothing at the start and an empty field further on.
template <typename T>
std::string Setting::_JoinNames(const std::list<T>& values)
{
    std::string text;
    for (const T value : values) {
        if (!text.empty()) {
            text += ',';
        }
        text += AllSettings::toString(value);
    }
    return text;
}

#define NUVARA_TYPED_SETTING(T)                                                                              \
    Setting::Setting(nuvsettings_key_e key, T defaultValue, const std::list<T>& allowed)                     \
        : Setting(key, DefaultValue(AllSettings::toString(defaultValue)), std::string())                     \
    {                                                                                                        \
        SetAllowedValues(_JoinNames(allowed));                                                               \
    }

#define X(T) NUVARA_TYPED_SETTING(T)
X(Ribbon::Duplex)
X(BlackManagement)
X(ColorProfileMode)
X(ColorProfileModeLegacy)
X(ColorProfileName)
X(Halftoning)
X(MagEncoding)
X(OnOff)
X(OverlayManagement)
X(RegionOrientation)
X(RegionPrintingMode)
X(RwManagement)
X(Smoothing)
X(UvManagement)
X(Duplex)
X(GFeederCfg)
X(GFeederPos)
X(GInputTray)
X(GMagCoercivity)
X(GOutputTray)
X(GPipeDetection)
X(GRejectBox)
X(GRwCard)
X(GPrintingMode)
X(GShortPanelManagement)
X(IGMonoReaderType)
X(Orientation)
X(Resolution)
X(GColorProfileRendering)
X(PLScanImageDepth)
X(PLScanImageResolution)
X(PLScanImageFileFormat)
X(PLScanCardSides)
X(PaperSize)
X(FSilverManagement)
X(BSilverManagement)
X(GRibbonType)
#undef X
#undef NUVARA_TYPED_SETTING

} // namespace nuvara
