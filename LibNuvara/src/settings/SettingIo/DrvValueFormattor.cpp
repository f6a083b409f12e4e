#include "settings/SettingIo/DrvValueFormattor.h"

#include "settings/SettingIo/SettingNameTables.h"
#include <nuvara/settings/Setting.h>

namespace nuvara {

std::string DrvValueFormattor::_FormatRead(const Setting& setting, const std::string& value) const
{
    const std::string& marker = drvValueMarker();
    if (drvMarkedKeys().count(_KeyName(setting)) != 0 && value.compare(0, marker.size(), marker) == 0) {
        return value.substr(marker.size());
    }
    return value;
}

std::string DrvValueFormattor::_FormatWrite(const Setting& setting, const std::string& value) const
{
    if (drvMarkedKeys().count(_KeyName(setting)) != 0) {
        return drvValueMarker() + value;
    }
    return value;
}

} // namespace nuvara
