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
            // A store that is busy (CUPS prints on the queue) refuses for now:
            // the caller is told and may write again later; no fault.
            const char* name = target->GetKeyName();
            nuvcore::LogMessage("LibNuvara",
                                error.code == NUVSETTINGS_WRITE_EBUSY ? Poco::Message::PRIO_WARNING
                                                                      : Poco::Message::PRIO_ERROR,
                                __FILE__, __LINE__)
                .log(error.code == NUVSETTINGS_WRITE_EBUSY ? "Set: %s not written while the store is busy"
                                                           : "Set: error setting %s",
                     std::string(name != nullptr ? name : ""));
            return false;
        },
        nullptr);
}

} // namespace nuvara
