#include <nuvara/settings/SettingIo/SettingReader.h>

namespace nuvara {

SettingReader::~SettingReader() = default;

} // namespace nuvara
