#pragma once

#include "settings/SettingIo/unix/ConfFileBuffers.h"
#include <nuvara/settings/SettingIo/SettingReader.h>

#include <string>

namespace nuvara {

// Reads the settings of the configuration files (connector CONF) of a
// printer's configuration folder: print options from "PrintSettings.nuvopt",
// the others from "Settings.nuvopt", in the setting's own form.
class ConfFileSettingReader : public SettingReader
{
public:
    ConfFileSettingReader(const std::string& printer, Brand brand);
    ~ConfFileSettingReader() override;

    // The stored value, or the default when the key is not in its file (both
    // true). False, record unchanged, for a setting without CONF, a file that
    // is missing or cannot be read, and a stored value the record refuses.
    bool Get(Setting* setting) override;

private:
    ConfFileBuffers _buffers;
};

} // namespace nuvara
