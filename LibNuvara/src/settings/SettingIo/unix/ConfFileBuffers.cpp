#include "settings/SettingIo/unix/ConfFileBuffers.h"

#include <nuvara/settings/FileKeyValueBuffer.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingIo/SettingIo.h>

namespace nuvara {

ConfFileBuffers::ConfFileBuffers(const std::string& printer, Brand brand)
    : _settings(FileKeyValueBuffer::get(printer, brand, kSettingsFile)),
      _printSettings(FileKeyValueBuffer::get(printer, brand, kPrintSettingsFile))
{
}

NuvaraKeyValueBuffer* ConfFileBuffers::LoadedFor(const Setting& setting) const
{
    NuvaraKeyValueBuffer* buffer = setting.IsPrnOption() ? _printSettings : _settings;
    return buffer != nullptr && buffer->load() ? buffer : nullptr;
}

NuvaraKeyValueBuffer* ConfFileBuffers::LoadedFor(const SettingIo& store, const Setting* setting) const
{
    if (!store.IsCompatible(setting) || setting->GetKeyName() == nullptr) {
        return nullptr;
    }
    return LoadedFor(*setting);
}

} // namespace nuvara
