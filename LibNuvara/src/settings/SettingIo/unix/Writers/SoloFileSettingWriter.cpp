#include "settings/SettingIo/unix/Writers/SoloFileSettingWriter.h"

#include "settings/AtomicFileWriter.h"
#include <nuvara/settings/ConfigFileAccess.h>
#include <nuvara/settings/Setting.h>

#include <nuvcore/Log.h>

#include <sys/stat.h>

#include <cerrno>

namespace nuvara {

SoloFileSettingWriter::SoloFileSettingWriter(const std::string& printer, Brand brand)
    : SettingWriter(NUVSETTINGS_CONNECTOR_SOLO),
      _formattor(ValueFormattor::Build(NUVSETTINGS_CONNECTOR_SOLO, false)), _folder(printer, brand)
{
}

SoloFileSettingWriter::~SoloFileSettingWriter() = default;

bool SoloFileSettingWriter::Set(Setting* setting)
{
    const std::string path = _folder.PathOf(*this, setting, *_formattor);
    if (path.empty()) {
        return false;
    }
    struct stat attributes;
    if (::stat(_folder.Folder().c_str(), &attributes) != 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "Failed to get GID of parent folder for " << path
                                                        << ": " << ConfigFileAccess::errorText(errno);
        return false;
    }
    // A new file gets the folder's group and the access entry first; the
    // replacement then keeps them.
    if (!ConfigFileAccess::createEmptyFile(path, attributes.st_gid)) {
        return false;
    }
    return AtomicFileWriter::Replace(path, _formattor->Format(*setting, setting->GetValue()));
}

} // namespace nuvara
