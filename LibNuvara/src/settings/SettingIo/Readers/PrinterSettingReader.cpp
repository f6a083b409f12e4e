#include "settings/SettingIo/Readers/PrinterSettingReader.h"

#include "settings/SettingIo/PrinterSettingExchange.h"
#include <nuvara/settings/Setting.h>

namespace nuvara {

PrinterSettingReader::PrinterSettingReader(NuvConnection* connection)
    : SettingReader(NUVSETTINGS_CONNECTOR_PRN), _connection(connection),
      _formattor(ValueFormattor::Build(NUVSETTINGS_CONNECTOR_PRN, true))
{
}

PrinterSettingReader::~PrinterSettingReader() = default;

bool PrinterSettingReader::Get(Setting* setting)
{
    if (!IsCompatible(setting)) {
        return false;
    }
    const std::string command = _formattor->FormatKey(setting->GetKeyName());
    if (_connection == nullptr || !PrinterSettingExchange::IsSendable(command)) {
        return false;
    }
    std::string reply;
    if (!PrinterSettingExchange::Send(*_connection, command, &reply)) {
        return false;
    }
    // An answer the record refuses leaves it holding something else than the
    // printer's value, so the read did not succeed.
    return setting->SetValue(_formattor->Format(*setting, PrinterSettingExchange::TrimEnd(reply)));
}

} // namespace nuvara
