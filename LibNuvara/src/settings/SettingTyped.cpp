#include <nuvara/settings/Setting.h>

#include "settings/SettingEnumList.h"
#include <nuvara/settings/AllSettings.h>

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

NUVARA_SETTING_ENUMS(NUVARA_TYPED_SETTING)
#undef NUVARA_TYPED_SETTING

} // namespace nuvara
