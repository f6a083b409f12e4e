#include "settings/SettingIo/ValueFormattor.h"

#include "settings/SettingIo/CupsValueFormattor.h"
#include "settings/SettingIo/DrvValueFormattor.h"
#include "settings/SettingIo/PrnValueFormattor.h"
#include "settings/SettingIo/SoloFileFormattor.h"
#include <nuvara/settings/Setting.h>

namespace nuvara {

ValueFormattor::~ValueFormattor() = default;

std::unique_ptr<ValueFormattor> ValueFormattor::Build(nuvsettings_connector_e connector, bool read)
{
    switch (connector) {
    case NUVSETTINGS_CONNECTOR_PRN:
        return std::make_unique<PrnValueFormattor>(read);
    case NUVSETTINGS_CONNECTOR_DRV:
    case NUVSETTINGS_CONNECTOR_DRVP:
        return std::make_unique<DrvValueFormattor>(read);
    case NUVSETTINGS_CONNECTOR_REG:
    case NUVSETTINGS_CONNECTOR_SOLO:
        return std::make_unique<SoloFileFormattor>(read);
    case NUVSETTINGS_CONNECTOR_CUPS:
        return std::make_unique<CupsValueFormattor>(read);
    default:
        return std::make_unique<ValueFormattor>(read);
    }
}

std::string ValueFormattor::FormatKey(const std::string& keyName) const
{
    return keyName;
}

std::string ValueFormattor::Format(const Setting& setting, const std::string& value) const
{
    return _read ? _FormatRead(setting, value) : _FormatWrite(setting, value);
}

std::string ValueFormattor::_FormatRead(const Setting&, const std::string& value) const
{
    return value;
}

std::string ValueFormattor::_FormatWrite(const Setting&, const std::string& value) const
{
    return value;
}

std::string ValueFormattor::_KeyName(const Setting& setting)
{
    const char* name = setting.GetKeyName();
    return name != nullptr ? name : std::string();
}

} // namespace nuvara
