#include <nuvara/settings/SettingIo/Readers/CompositeSettingReader.h>

namespace nuvara {

CompositeSettingReader::~CompositeSettingReader() = default;

SettingReader* CompositeSettingReader::AddReader(nuvsettings_connector_e connector, SettingReader* reader)
{
    return _readers.Add(connector, reader);
}

void CompositeSettingReader::SelectReaders(int mask)
{
    _readers.Select(mask);
}

bool CompositeSettingReader::IsCompatible(const Setting* setting) const
{
    return _readers.Find(setting) != nullptr;
}

bool CompositeSettingReader::Get(Setting* setting)
{
    return _readers.Dispatch(
        setting, [](SettingReader& reader, Setting* target) { return reader.Get(target); },
        "Get: error getting %s");
}

} // namespace nuvara
