#pragma once

#include <nuvara/utils/FileAclUtils.h>

#include <string>
#include <sys/types.h>

namespace nuvara {

// File operations of the printers' configuration folders. The group, mode
// and access-list work is FileAclUtils's; this class adds the check of names
// that go into configuration paths. Every function may be called from any
// thread; they log through "LibNuvara" and never throw.
class ConfigFileAccess
{
public:
    ConfigFileAccess() = delete;

    static bool setFileAcls(const std::string& path) { return FileAclUtils::setFileAcls(path); }
    static bool setGroupAcl(const std::string& path, const std::string& groupName)
    {
        return FileAclUtils::setGroupAcl(path, groupName);
    }
    static bool createFolder(const std::string& path, gid_t gid)
    {
        return FileAclUtils::createFolder(path, gid);
    }
    static bool createEmptyFile(const std::string& path, gid_t gid)
    {
        return FileAclUtils::createEmptyFile(path, gid);
    }
    static bool createLink(const std::string& target, const std::string& link)
    {
        return FileAclUtils::createLink(target, link);
    }

    // True when name can be one entry of a folder: not empty, not "." or "..",
    // without "/" and without NUL. Printer and file names go into paths
    // unescaped, so anything else could reach outside the printers' folders.
    static bool isPlainName(const std::string& name);

    // The system's text for an error number.
    static std::string errorText(int error);
};

} // namespace nuvara
