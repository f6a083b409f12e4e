#pragma once

#include "settings/SettingIo/ValueFormattor.h"

#include <map>
#include <string>

namespace nuvara {

// The one-file-per-setting store's form. The keys of the conversion map live
// in files of their own names and hold raw bytes, whose setting value is their
// standard Base64 text; every other key lives in a file named as the key and
// holds its value as plain text.
class SoloFileFormattor : public ValueFormattor
{
public:
    explicit SoloFileFormattor(bool read) : ValueFormattor(read) {}

    // The file name of a key.
    std::string FormatKey(const std::string& keyName) const override;

    // Key name to file name, built on the first call (thread-safe).
    static const std::map<std::string, std::string>& GetConversionMap();

protected:
    std::string _FormatRead(const Setting& setting, const std::string& bytes) const override;
    std::string _FormatWrite(const Setting& setting, const std::string& text) const override;
};

} // namespace nuvara
