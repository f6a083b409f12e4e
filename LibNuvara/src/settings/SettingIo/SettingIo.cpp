#include <nuvara/settings/SettingIo/SettingIo.h>

#include <nuvara/settings/Setting.h>

namespace nuvara {

SettingIo::~SettingIo() = default;

nuvsettings_connector_e SettingIo::GetType() const
{
    return _connector;
}

bool SettingIo::IsCompatible(const Setting* setting) const
{
    if (setting == nullptr) {
        return false;
    }
    const int connector = static_cast<int>(_connector);
    return (setting->GetConnectors() & connector) == connector;
}

} // namespace nuvara
