#pragma once

#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/SettingIo/SettingWriter.h>
#include <nuvara/settings/SettingIo/unix/SoloFileFolder.h>

#include <memory>
#include <string>

namespace nuvara {

// Writes the settings kept one file each (connector SOLO) in a printer's
// configuration folder. A file is replaced whole through a temporary file
// and a rename, so another process never meets half of it.
class SoloFileSettingWriter : public SettingWriter
{
public:
    SoloFileSettingWriter(const std::string& printer, Brand brand);
    ~SoloFileSettingWriter() override;

    // The value (Base64 decoded for the bitmaps and profiles) as the whole
    // file, without line end; an empty value leaves an empty file. True once
    // it is on disk; false for a setting without SOLO, a store without folder
    // and any file error (logged).
    bool Set(Setting* setting) override;

private:
    std::unique_ptr<ValueFormattor> _formattor;
    SoloFileFolder _folder;
};

} // namespace nuvara
