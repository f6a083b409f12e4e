#include <nuvara/settings/SettingIo/SettingWriter.h>

namespace nuvara {

SettingWriter::~SettingWriter() = default;

bool SettingWriter::Refuse(nuvsettings_write_error_e code, const std::string& detail)
{
    _lastError = SettingWriteError{code, GetType(), detail};
    return false;
}

} // namespace nuvara
