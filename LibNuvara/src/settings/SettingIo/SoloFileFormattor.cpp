#include "settings/SettingIo/SoloFileFormattor.h"

#include <nuvara/settings/Setting.h>

#include <nuvcore/Base64Utils.h>

namespace nuvara {

const std::map<std::string, std::string>& SoloFileFormattor::GetConversionMap()
{
    static const std::map<std::string, std::string> files = {
        {"IBOverlayDefaultContent", "backOverlay"},
        {"IBOverlaySecondDefaultContent", "backOverlaySecond"},
        {"IFOverlayDefaultContent", "overlay"},
        {"IFOverlaySecondDefaultContent", "overlaySecond"},
        {"IOverlayCustomContentAfnor", "custom_afnor"},
        {"IOverlayCustomContentIso", "custom_iso"},
        {"IOverlayCustomContentMag", "custom_mag"},
        {"IGColorProfileContent", "custom_colorprofile"},
        {"IFColorProfileContent", "custom_frontColorProfile"},
        {"IBColorProfileContent", "custom_backColorProfile"},
        {"IFRwCustomBitmap", "IFRwCustomBitmap"},
        {"IBRwCustomBitmap", "IBRwCustomBitmap"},
        {"IFUvContent", "uvCustom"},
        {"IBUvContent", "backUvCustom"},
    };
    return files;
}

std::string SoloFileFormattor::FormatKey(const std::string& keyName) const
{
    const auto& files = GetConversionMap();
    const auto it = files.find(keyName);
    return it != files.end() ? it->second : keyName;
}

std::string SoloFileFormattor::_FormatRead(const Setting& setting, const std::string& bytes) const
{
    if (GetConversionMap().count(_KeyName(setting)) == 0) {
        return bytes;
    }
    return nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                        false);
}

std::string SoloFileFormattor::_FormatWrite(const Setting& setting, const std::string& text) const
{
    if (GetConversionMap().count(_KeyName(setting)) == 0) {
        return text;
    }
    const std::vector<unsigned char> bytes = nuvcore::Base64Utils::decode(text);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace nuvara
