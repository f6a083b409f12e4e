/*
 * Loads a colour profile whole into an allocator buffer: getProfile checks both names, builds the
 * custom or system path and leaves the reading to Util::loadBinaryFile, whose buffer passes to the
 * caller on success only.
 */
#include "profile/ColorProfileManager.h"

#include "alloc/Allocator.h"
#include "log/NuvLog.h"
#include "util/SystemPath.h"
#include "util/Util.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace driver::profile {

bool ColorProfileManager::getProfile(char* printer, char* name, unsigned char** data, unsigned int* size,
                                     bool custom)
{
    *data = nullptr;
    *size = 0;
    // Both names are checked before any path is built; the printer must pass even for a system
    // profile, whose path does not contain it.
    if (!util::isSafeFileName(printer)) {
        NuvLog::print(LOG_DEBUG_T, "[ColorProfileManager::getProfile] [Invalid printer name]");
        return false;
    }
    if (!util::isSafeFileName(name)) {
        NuvLog::print(LOG_DEBUG_T, "[ColorProfileManager::getProfile] [Invalid color profile key]");
        return false;
    }
    std::string path;
    if (custom) {
        NuvLog::print(LOG_DEBUG_T, "[ColorProfileManager::getProfile] [Custom profile required]");
        path = util::systemPath(std::string("/etc/printers/") + printer + "/" + name);
    } else {
        NuvLog::print(LOG_DEBUG_T, "[ColorProfileManager::getProfile] [Nuvara profile required]");
        path = util::systemPath(std::string("/usr/share/color/icc/") + name + ".icc");
    }
    // Cleared so that the failure log does not show an error left by an earlier call.
    errno = 0;
    util::Util::loadBinaryFile(path.c_str(), data, size);
    if (*data != nullptr && *size > 0) {
        NuvLog::print(LOG_DEBUG_T, "[ColorProfileManager::getProfile] [color profile loaded - Size: %d]",
                      *size);
        return true;
    }
    NuvLog::print(LOG_DEBUG_T, "[ColorProfileManager::getProfile] [Unable to load color profile: %s",
                  std::strerror(errno));
    if (*data != nullptr) {
        alloc::Allocator::dealloc(*data);
    }
    *data = nullptr;
    *size = 0;
    return false;
}

} // namespace driver::profile
