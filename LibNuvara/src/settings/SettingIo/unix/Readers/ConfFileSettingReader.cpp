#include "settings/SettingIo/unix/Readers/ConfFileSettingReader.h"

#include <nuvara/settings/NuvaraKeyValueBuffer.h>
#include <nuvara/settings/Setting.h>

namespace nuvara {

ConfFileSettingReader::ConfFileSettingReader(const std::string& printer, Brand brand)
    : SettingReader(NUVSETTINGS_CONNECTOR_CONF), _buffers(printer, brand)
{
}

ConfFileSettingReader::~ConfFileSettingReader() = default;

bool ConfFileSettingReader::Get(Setting* setting)
{
    NuvaraKeyValueBuffer* buffer = _buffers.LoadedFor(*this, setting);
    if (buffer == nullptr) {
        return false;
    }
    const std::string key = setting->GetKeyName();
    if (buffer->contains(key)) {
        return setting->SetValue(buffer->value(key));
    }
    setting->ResetToDefault();
    return true;
}

} // namespace nuvara
