#include <nuvara/settings/SettingIo/unix/SoloFileFolder.h>

#include "settings/NuvConfigurationFolder.h"
#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingIo/SettingIo.h>

namespace nuvara {

SoloFileFolder::SoloFileFolder(const std::string& printer, Brand brand)
    : _folder(NuvConfigurationFolder::getPrinterFolder(printer, brand))
{
}

std::string SoloFileFolder::PathOf(const Setting& setting, const ValueFormattor& formattor) const
{
    const char* name = setting.GetKeyName();
    if (_folder.empty() || name == nullptr) {
        return {};
    }
    return _folder + "/" + formattor.FormatKey(name);
}

std::string SoloFileFolder::PathOf(const SettingIo& store, const Setting* setting,
                                   const ValueFormattor& formattor) const
{
    return store.IsCompatible(setting) ? PathOf(*setting, formattor) : std::string();
}

} // namespace nuvara
