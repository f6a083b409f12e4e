#pragma once

#include "settings/SettingIo/DrvValueFormattor.h"

namespace nuvara {

// The CUPS queue's form: option names from cupsOptionNames ("PageSize" for
// PaperSize) and values from cupsValueLists; other values follow the driver
// rule. Reading takes the first CUPS value that matches and whose setting
// value the setting accepts.
class CupsValueFormattor : public DrvValueFormattor
{
public:
    explicit CupsValueFormattor(bool read) : DrvValueFormattor(read) {}

    std::string FormatKey(const std::string& keyName) const override;

protected:
    std::string _FormatRead(const Setting& setting, const std::string& value) const override;
    std::string _FormatWrite(const Setting& setting, const std::string& value) const override;
};

} // namespace nuvara
