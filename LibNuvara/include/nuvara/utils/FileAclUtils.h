#pragma once

#include <string>
#include <sys/types.h>

namespace nuvara {

// Files, folders and links made for the printing system: a given group, a
// fixed mode and a POSIX access-list entry that opens them to the printing
// system's group. The one place of the suite for that group and those
// entries (configuration folders, key/value files, the service's logs).
// Every function may be called from any thread; they log through "LibNuvara"
// and never throw.
class FileAclUtils
{
public:
    FileAclUtils() = delete;

    // The printing system's group where it exists, else Debian's name for it.
    static constexpr const char* kPrintingGroup = "_lp";
    static constexpr const char* kFallbackPrintingGroup = "lp";

    // kPrintingGroup when this machine has it, else kFallbackPrintingGroup when
    // it has that one, else empty. Looked up once per process.
    static std::string printingGroup();

    // Adds (or completes) the access-list entry of printingGroup() on path.
    // A machine without the group only logs a warning and answers true: the
    // entry is skipped, the file keeps its owning group. False (errno set)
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
};

} // namespace nuvara
