#pragma once

#include "settings/SettingIo/ValueFormattor.h"

namespace nuvara {

// The printer's text commands (prnCommands). Read: FormatKey gives the read
// command and Format turns the printer's answer into a setting value. Write:
// Format gives the complete command that sets the value, or an empty text when
// there is no command to send. A key without a command row (the UV
// intensities) passes through: its key name is read, its value is written.
class PrnValueFormattor : public ValueFormattor
{
public:
    explicit PrnValueFormattor(bool read) : ValueFormattor(read) {}

    // Read direction: the read command of the key, the key name itself for a
    // key without a row. Write direction: the key name itself.
    std::string FormatKey(const std::string& keyName) const override;

protected:
    std::string _FormatRead(const Setting& setting, const std::string& answer) const override;
    std::string _FormatWrite(const Setting& setting, const std::string& value) const override;
};

} // namespace nuvara
