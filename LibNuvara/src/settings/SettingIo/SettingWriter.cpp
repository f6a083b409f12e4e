#include <nuvara/settings/SettingIo/SettingWriter.h>

namespace nuvara {

SettingWriter::~SettingWriter() = default;

} // namespace nuvara
