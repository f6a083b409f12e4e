#include "settings/SettingIo/Readers/NoOpSettingReader.h"

#include <nuvara/settings/Setting.h>

namespace nuvara {

NoOpSettingReader::~NoOpSettingReader() = default;

bool NoOpSettingReader::IsCompatible(const Setting* setting) const
{
    return setting != nullptr && setting->IsPrnOption();
}

bool NoOpSettingReader::Get(Setting* setting)
{
    return IsCompatible(setting);
}

} // namespace nuvara
