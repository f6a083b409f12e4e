#include "settings/SettingIo/CupsValueFormattor.h"

#include "settings/SettingIo/SettingNameTables.h"
#include <nuvara/settings/Setting.h>

namespace nuvara {

namespace {

const CupsValueList* findValueList(const std::string& keyName)
{
    const auto& lists = cupsValueLists();
    const auto it = lists.find(keyName);
    return it != lists.end() ? &it->second : nullptr;
}

} // namespace

std::string CupsValueFormattor::FormatKey(const std::string& keyName) const
{
    const auto& names = cupsOptionNames();
    const auto it = names.find(keyName);
    return it != names.end() ? it->second : keyName;
}

std::string CupsValueFormattor::_FormatRead(const Setting& setting, const std::string& value) const
{
    if (const CupsValueList* list = findValueList(_KeyName(setting))) {
        for (const auto& [settingValue, cupsValue] : *list) {
            if (cupsValue == value && setting.IsValidValue(settingValue)) {
                return settingValue;
            }
        }
    }
    return DrvValueFormattor::_FormatRead(setting, value);
}

std::string CupsValueFormattor::_FormatWrite(const Setting& setting, const std::string& value) const
{
    if (const CupsValueList* list = findValueList(_KeyName(setting))) {
        for (const auto& [settingValue, cupsValue] : *list) {
            if (settingValue == value) {
                return cupsValue;
            }
        }
    }
    return DrvValueFormattor::_FormatWrite(setting, value);
}

} // namespace nuvara
