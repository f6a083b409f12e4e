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
    ClearLastError();
    return _writers.Dispatch(
        setting,
        [this](SettingWriter& writer, Setting* target) {
            writer.ClearLastError();
            if (writer.Set(target)) {
                return true;
            }
            // A store that gives no reason still names itself.
            SettingWriteError error = writer.LastError();
            if (error.code == NUVSETTINGS_WRITE_OK) {
                error.code = NUVSETTINGS_WRITE_EFAILED;
            }
            error.store = writer.GetType();
            SetLastError(error);
            return false;
        },
        "Set: error setting %s");
}

} // namespace nuvara
