#include "settings/SettingIo/unix/Writers/ConfFileSettingWriter.h"

#include <nuvara/settings/NuvaraKeyValueBuffer.h>
#include <nuvara/settings/Setting.h>

namespace nuvara {

ConfFileSettingWriter::ConfFileSettingWriter(const std::string& printer, Brand brand)
    : SettingWriter(NUVSETTINGS_CONNECTOR_CONF), _buffers(printer, brand)
{
}

ConfFileSettingWriter::~ConfFileSettingWriter() = default;

bool ConfFileSettingWriter::Set(Setting* setting)
{
    NuvaraKeyValueBuffer* buffer = _buffers.LoadedFor(*this, setting);
    if (buffer == nullptr) {
        return false;
    }
    const std::string key = setting->GetKeyName();
    if (setting->GetSaveBehavior() == SaveBehavior::RemoveIfDefault && setting->IsDefaultValue()) {
        buffer->remove(key);
    } else if (!buffer->setValue(key, setting->GetValue())) {
        return false;
    }
    return buffer->save();
}

} // namespace nuvara
