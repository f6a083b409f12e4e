#pragma once

#include <string>
#include <sys/types.h>

namespace nuvara {

// File operations of the printers' configuration folders: folders, empty files
// and links made with a given group, a fixed mode and an access entry that
// opens them to the printing system's group. Used by the configuration folder
// and the key/value files only. Every function may be called from any thread;
// they log through "LibNuvara" and never throw.
class ConfigFileAccess
{
public:
    ConfigFileAccess() = delete;

    // The group of the printing system that gets read and write access (and
    // search access on folders) to every configuration file and folder.
    static constexpr const char* kAccessGroup = "_lp";

    // Adds (or completes) the access-list entry of kAccessGroup on path.
    // A group missing from this machine only logs a warning and answers true:
    // the entry is skipped, the file keeps its owning group. False (errno set)
    // when the access list cannot be read or written.
    static bool setFileAcls(const std::string& path);

    // The same for any group name: files get read and write, folders read,
    // write and search. An existing entry of the group is completed in place,
    // and the mask is recomputed, so the mode bits of path stay what they were.
    // Answers false when the group does not exist (errno 0) or on any access
    // list failure (errno set).
    static bool setGroupAcl(const std::string& path, const std::string& groupName);

    // Makes sure path is a folder; a new one gets group gid and mode 0770.
    // Existing or new, it then gets the access entry; false on any failure,
    // including a failure to set the entry.
    static bool createFolder(const std::string& path, gid_t gid);

    // Makes sure path exists; a new file is empty, with group gid and mode
    // 0660. The contents of an existing file stay. A missing access entry is
    // only a warning; false when the file cannot be made or set up.
    static bool createEmptyFile(const std::string& path, gid_t gid);

    // Makes sure link is a symbolic link to exactly target; a new link's target
    // gets mode 0770. Anything else at link is refused (false) and never
    // replaced.
    static bool createLink(const std::string& target, const std::string& link);

    // True when name can be one entry of a folder: not empty, not "." or "..",
    // without "/" and without NUL. Printer and file names go into paths
    // unescaped, so anything else could reach outside the printers' folders.
    static bool isPlainName(const std::string& name);

    // The system's text for an error number.
    static std::string errorText(int error);
};

} // namespace nuvara
