#pragma once

#include "settings/SettingIo/unix/ConfFileBuffers.h"
#include <nuvara/settings/SettingIo/SettingWriter.h>

#include <string>

namespace nuvara {

// Writes the settings of the configuration files (connector CONF) of a
// printer's configuration folder; every write saves the whole file.
class ConfFileSettingWriter : public SettingWriter
{
public:
    ConfFileSettingWriter(const std::string& printer, Brand brand);
    ~ConfFileSettingWriter() override;

    // Stores the value under the key name, or removes the key for an empty
    // value and for a remove-if-default setting at its default; true once the
    // file is saved. False for a setting without CONF, a missing or unreadable
    // file, a value the file cannot hold and a failed save.
    bool Set(Setting* setting) override;

private:
    ConfFileBuffers _buffers;
};

} // namespace nuvara
