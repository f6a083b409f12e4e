#include "settings/AtomicFileWriter.h"

#include <nuvara/settings/ConfigFileAccess.h>

#include <nuvcore/Log.h>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

std::string parentFolder(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string baseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool fail(int fd, const std::string& tempPath)
{
    if (fd >= 0) {
        ::close(fd);
    }
    ::unlink(tempPath.c_str());
    return false;
}

} // namespace

bool AtomicFileWriter::Replace(const std::string& path, const std::string& content)
{
    const std::string folder = parentFolder(path);

    // Hidden and unique, in the same folder so that the rename stays on one
    // file system and cannot be mistaken for a setting file.
    std::string tempPath = folder + "/." + baseName(path) + ".XXXXXX";
    std::vector<char> pattern(tempPath.begin(), tempPath.end());
    pattern.push_back('\0');
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("Failed to open file %s for writing", path);
        return false;
    }
    tempPath = pattern.data();

    // The new file takes the place of the old one: give it the same group,
    // mode and access list, or those of a new file of the folder.
    struct stat attributes;
    const bool existed = ::stat(path.c_str(), &attributes) == 0;
    gid_t gid = 0;
    mode_t mode = 0660;
    if (existed) {
        gid = attributes.st_gid;
        mode = attributes.st_mode & 07777;
    } else if (::stat(folder.c_str(), &attributes) == 0) {
        gid = attributes.st_gid;
    } else {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Failed to get GID of parent folder for " << path
                                                    << ": " << ConfigFileAccess::errorText(errno);
        return fail(fd, tempPath);
    }
    if (::fchown(fd, static_cast<uid_t>(-1), gid) != 0 || ::fchmod(fd, mode) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Failed to set the group and rights of " << tempPath
                                                    << ": " << ConfigFileAccess::errorText(errno);
        return fail(fd, tempPath);
    }
    if (existed) {
        acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
        if (acl != nullptr) {
            if (::acl_set_fd(fd, acl) != 0) {
                NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                    << "Failed to set ACL for file " << tempPath << ":" << ConfigFileAccess::errorText(errno);
            }
            ::acl_free(acl);
        }
    }

    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Failed to write file " << path << ": " << ConfigFileAccess::errorText(errno);
        return fail(fd, tempPath);
    }
    if (::close(fd) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Failed to write file " << path << ": " << ConfigFileAccess::errorText(errno);
        return fail(-1, tempPath);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Failed to replace file " << path << ": " << ConfigFileAccess::errorText(errno);
        return fail(-1, tempPath);
    }
    return true;
}

} // namespace nuvara
