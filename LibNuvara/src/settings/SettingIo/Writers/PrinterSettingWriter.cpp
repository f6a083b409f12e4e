#include "settings/SettingIo/Writers/PrinterSettingWriter.h"

#include "settings/SettingIo/PrinterSettingExchange.h"
#include <nuvara/settings/Setting.h>

namespace nuvara {

PrinterSettingWriter::PrinterSettingWriter(NuvConnection* connection)
    : SettingWriter(NUVSETTINGS_CONNECTOR_PRN), _connection(connection),
      _formattor(ValueFormattor::Build(NUVSETTINGS_CONNECTOR_PRN, false))
{
}

PrinterSettingWriter::~PrinterSettingWriter() = default;

bool PrinterSettingWriter::Set(Setting* setting)
{
    if (!IsCompatible(setting)) {
        return false;
    }
    const std::string& value = setting->GetValue();
    if (!value.empty() && !setting->IsValidValue(value)) {
        return false;
    }
    const std::string command = _formattor->Format(*setting, value);
    if (command.empty()) {
        return true;
    }
    if (_connection == nullptr || !PrinterSettingExchange::IsSendable(command)) {
        return false;
    }
    std::string reply;
    return PrinterSettingExchange::Send(*_connection, command, &reply) && reply == "OK";
}

} // namespace nuvara
