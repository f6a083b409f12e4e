#include "settings/SettingIo/unix/Readers/CupsSettingReader.h"

#include "com/cups/CupsDestHolder.h"
#include "settings/SettingIo/unix/CupsPpd.h"
#include <nuvara/settings/Setting.h>

namespace nuvara {

CupsSettingReader::CupsSettingReader(const std::string& destinationName)
    : SettingReader(NUVSETTINGS_CONNECTOR_CUPS), _destinationName(destinationName),
      _formattor(ValueFormattor::Build(NUVSETTINGS_CONNECTOR_CUPS, true))
{
}

CupsSettingReader::~CupsSettingReader() = default;

bool CupsSettingReader::Get(Setting* setting)
{
    if (!IsCompatible(setting) || setting->GetKeyName() == nullptr || !CupsPpd::IsUsable(CupsLib::get())) {
        return false;
    }
    CupsDestHolder holder(_destinationName);
    cups_dest_s* dest = holder.getDest();
    if (dest == nullptr) {
        return false;
    }
    return _readValueFromOptions(setting, dest) || _readValueFromPpdFile(setting, dest);
}

bool CupsSettingReader::_readValueFromOptions(Setting* setting, cups_dest_s* dest)
{
    const std::string name = _formattor->FormatKey(setting->GetKeyName());
    const char* text = CupsLib::get().cupsGetOption(name.c_str(), dest->num_options, dest->options);
    return text != nullptr && setting->SetValue(_formattor->Format(*setting, text));
}

bool CupsSettingReader::_readValueFromPpdFile(Setting* setting, cups_dest_s* dest)
{
    const CupsLib& cups = CupsLib::get();
    const CupsPpd copy(cups, dest->name != nullptr ? dest->name : _destinationName);
    if (copy.Path().empty()) {
        return false;
    }
    ppd_file_t* ppd = cups.ppdOpenFile(copy.Path().c_str());
    if (ppd == nullptr) {
        return false;
    }
    const std::string keyword = _formattor->FormatKey(setting->GetKeyName());
    bool read = false;
    if (ppd_option_t* option = cups.ppdFindOption(ppd, keyword.c_str())) {
        read = setting->SetValue(_formattor->Format(*setting, option->defchoice));
    }
    cups.ppdClose(ppd);
    return read;
}

} // namespace nuvara
