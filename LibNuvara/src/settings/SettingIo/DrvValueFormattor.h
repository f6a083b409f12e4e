#pragma once

#include "settings/SettingIo/ValueFormattor.h"

namespace nuvara {

// The driver side's form: the values of the driver-marked keys (drvMarkedKeys)
// carry the marker "VAL" before them; every other value is unchanged. Key
// names are unchanged.
class DrvValueFormattor : public ValueFormattor
{
public:
    explicit DrvValueFormattor(bool read) : ValueFormattor(read) {}

protected:
    std::string _FormatRead(const Setting& setting, const std::string& value) const override;
    std::string _FormatWrite(const Setting& setting, const std::string& value) const override;
};

} // namespace nuvara
