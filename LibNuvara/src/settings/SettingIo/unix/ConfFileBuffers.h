#pragma once

#include <nuvara/com/Brand.h>

#include <string>

namespace nuvara {

class NuvaraKeyValueBuffer;
class Setting;
class SettingIo;

// The two key/value files of the configuration-file store in a printer's
// configuration folder: plain settings and print options. The buffers are
// the process-wide ones of FileKeyValueBuffer::get (never freed here); either
// is null when its file could not be provided.
class ConfFileBuffers
{
public:
    static constexpr const char* kSettingsFile = "Settings.nuvopt";
    static constexpr const char* kPrintSettingsFile = "PrintSettings.nuvopt";

    ConfFileBuffers(const std::string& printer, Brand brand);

    // The print-options buffer for a print option, else the settings buffer,
    // loaded (re-read when the last load or save is over a second old); null
    // when that buffer is missing or its file cannot be read.
    NuvaraKeyValueBuffer* LoadedFor(const Setting& setting) const;
    // LoadedFor, when the store is compatible with the setting and the
    // setting has a key name; null otherwise.
    NuvaraKeyValueBuffer* LoadedFor(const SettingIo& store, const Setting* setting) const;

private:
    NuvaraKeyValueBuffer* _settings;
    NuvaraKeyValueBuffer* _printSettings;
};

} // namespace nuvara
