#include "settings/SettingIo/PrnValueFormattor.h"

#include "settings/SettingIo/PrnCommand.h"
#include <nuvara/settings/Setting.h>

#include <Poco/Format.h>

namespace nuvara {

namespace {

// A value that would end the command early (CR), start a new field (";") or
// cut the text (NUL, LF) cannot be sent inside a command.
bool fitsInCommand(const std::string& value)
{
    return value.find_first_of(std::string("\r\n;\0", 4)) == std::string::npos;
}

} // namespace

// Keys that carry the printer connector but have no row (the UV
// intensities) go to the printer as they are: the key name is their read
// command and the value their write command.
std::string PrnValueFormattor::FormatKey(const std::string& keyName) const
{
    if (!IsRead()) {
        return keyName;
    }
    const PrnCommand* command = findPrnCommand(keyName);
    return command != nullptr ? command->readCommand : keyName;
}

std::string PrnValueFormattor::_FormatRead(const Setting& setting, const std::string& answer) const
{
    if (answer.empty()) {
        return std::string();
    }
    const PrnCommand* command = findPrnCommand(_KeyName(setting));
    if (command == nullptr) {
        return answer;
    }
    for (const auto& [settingValue, printerValue] : command->values) {
        if (printerValue == answer) {
            return settingValue;
        }
    }
    return answer;
}

std::string PrnValueFormattor::_FormatWrite(const Setting& setting, const std::string& value) const
{
    if (value.empty()) {
        return std::string();
    }
    const PrnCommand* command = findPrnCommand(_KeyName(setting));
    if (command == nullptr) {
        return fitsInCommand(value) ? value : std::string();
    }
    std::string printerValue = value;
    for (const auto& [settingValue, candidate] : command->values) {
        if (settingValue == value) {
            printerValue = candidate;
            break;
        }
    }
    if (printerValue.empty() || !fitsInCommand(printerValue)) {
        return std::string();
    }
    return Poco::format(command->writeFormat, printerValue);
}

} // namespace nuvara
