#include <nuvara/settings/SettingIo/Writers/CompositeSettingWriter.h>

namespace nuvara {

CompositeSettingWriter::~CompositeSettingWriter() = default;

SettingWriter* CompositeSettingWriter::AddWriter(nuvsettings_connector_e connector, SettingWriter* writer)
{
    return _writers.Add(connector, writer);
}

void CompositeSettingWriter::SelectWriters(int mask)
{
    _writers.Select(mask);
}

bool CompositeSettingWriter::IsCompatible(const Setting* setting) const
{
    return _writers.Find(setting) != nullptr;
}

bool CompositeSettingWriter::Set(Setting* setting)
{
    return _writers.Dispatch(
        setting, [](SettingWriter& writer, Setting* target) { return writer.Set(target); },
        "Set: error setting %s");
}

} // namespace nuvara
