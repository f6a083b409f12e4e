#include "settings/SettingIo/unix/Readers/SoloFileSettingReader.h"

#include <nuvara/settings/Setting.h>

#include <nuvcore/Log.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

SoloFileSettingReader::SoloFileSettingReader(const std::string& printer, Brand brand)
    : SettingReader(NUVSETTINGS_CONNECTOR_SOLO),
      _formattor(ValueFormattor::Build(NUVSETTINGS_CONNECTOR_SOLO, true)), _folder(printer, brand)
{
}

SoloFileSettingReader::~SoloFileSettingReader() = default;

bool SoloFileSettingReader::Get(Setting* setting)
{
    const std::string path = _folder.PathOf(*this, setting, *_formattor);
    if (path.empty()) {
        return false;
    }
    struct stat attributes;
    if (::stat(path.c_str(), &attributes) != 0) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
            .log("%s doesn't exist", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || !S_ISREG(attributes.st_mode)) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("Failed to open %s for reading", path);
        return false;
    }
    if (static_cast<unsigned long long>(attributes.st_size) > SoloFileFolder::kMaxFileSize) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Refused " << path << ": " << std::to_string(attributes.st_size) << " bytes, more than "
            << std::to_string(SoloFileFolder::kMaxFileSize);
        return false;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(attributes.st_size));
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.size() > SoloFileFolder::kMaxFileSize) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("Failed to open %s for reading", path);
        return false;
    }
    return setting->SetValue(_formattor->Format(*setting, bytes));
}

} // namespace nuvara
