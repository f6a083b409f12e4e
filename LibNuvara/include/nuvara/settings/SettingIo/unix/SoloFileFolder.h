#pragma once

#include <nuvara/com/Brand.h>

#include <cstddef>
#include <string>

namespace nuvara {

class Setting;
class SettingIo;
class ValueFormattor;

// Where the one-file-per-setting store keeps a setting: a file named by the
// store's formatter in the printer's configuration folder, fixed when the
// store is built (empty for a printer named by URI or a missing brand root).
class SoloFileFolder
{
public:
    // The largest file the store reads (colour profiles and bitmaps are far
    // smaller); a larger file is refused, never read.
    static constexpr std::size_t kMaxFileSize = 32u * 1024u * 1024u;

    SoloFileFolder(const std::string& printer, Brand brand);

    // folder + "/" + the formatter's file name of the key; empty when the
    // folder is empty or the setting has no key name.
    std::string PathOf(const Setting& setting, const ValueFormattor& formattor) const;
    // PathOf, when the store is compatible with the setting; empty otherwise.
    std::string PathOf(const SettingIo& store, const Setting* setting, const ValueFormattor& formattor) const;

    const std::string& Folder() const { return _folder; }

private:
    std::string _folder;
};

} // namespace nuvara
