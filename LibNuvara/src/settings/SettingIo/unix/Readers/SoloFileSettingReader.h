#pragma once

#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/SettingIo/SettingReader.h>
#include <nuvara/settings/SettingIo/unix/SoloFileFolder.h>

#include <memory>
#include <string>

namespace nuvara {

// Reads the settings kept one file each (connector SOLO) in a printer's
// configuration folder: raw bytes for the bitmaps and profiles (their value
// is the Base64 text), plain text for the others.
class SoloFileSettingReader : public SettingReader
{
public:
    SoloFileSettingReader(const std::string& printer, Brand brand);
    ~SoloFileSettingReader() override;

    // The whole file as the setting's value. False, record unchanged, for a
    // setting without SOLO, a store without folder, a missing file (a
    // warning), an unreadable file or one above SoloFileFolder::kMaxFileSize
    // (errors), and a value the record refuses.
    bool Get(Setting* setting) override;

private:
    std::unique_ptr<ValueFormattor> _formattor;
    SoloFileFolder _folder;
};

} // namespace nuvara
