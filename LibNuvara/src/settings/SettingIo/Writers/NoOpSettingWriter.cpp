#include "settings/SettingIo/Writers/NoOpSettingWriter.h"

#include <nuvara/settings/Setting.h>

namespace nuvara {

NoOpSettingWriter::~NoOpSettingWriter() = default;

bool NoOpSettingWriter::IsCompatible(const Setting* setting) const
{
    return setting != nullptr && setting->IsPrnOption();
}

bool NoOpSettingWriter::Set(Setting* setting)
{
    return IsCompatible(setting);
}

} // namespace nuvara
