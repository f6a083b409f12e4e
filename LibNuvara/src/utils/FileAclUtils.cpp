/*
 * Creates folders, empty files and symbolic links, and gives one extra group access to them
 * through POSIX access lists. createFolder() and createEmptyFile() make a path that is absent, fix
 * its group and mode, then hand over to setFileAcls(), which picks the printing group and calls
 * applyGroupAcl(). That helper reads the list, edits a copy in memory and writes it back as the
 * last step. The access-list functions report failure as false with errno describing the cause, so
 * errno is carried past logging calls by hand.
 */
#include <nuvara/utils/FileAclUtils.h>

#include <nuvara/utils/PrintingGroup.h>

#include "Utils.h"

#include <nuvcore/Log.h>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <unistd.h>
#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// errno as it was when a step failed; logging may change errno, the callers
// read it after the call.
struct SavedErrno
{
    int value;
    // Captures errno at construction, so declare the object before any call that could change
    // errno.
    SavedErrno() : value(errno) {}
    void restore() const { errno = value; }
};

using GroupLookup = PrintingGroup::Lookup;

// gid is written only for Found. The error number comes back in `error`, not in errno.
GroupLookup lookUpGroup(const std::string& name, gid_t& gid, int& error)
{
    return PrintingGroup::lookUp(name, gid, error);
}

// Frees an access list on every way out.
class AclHolder
{
public:
    // Takes ownership of the list; null is accepted and then nothing is freed.
    explicit AclHolder(acl_t acl) : acl_(acl) {}
    ~AclHolder()
    {
        if (acl_ != nullptr) {
            ::acl_free(acl_);
        }
    }
    // A copy would free the same list twice.
    AclHolder(const AclHolder&) = delete;
    AclHolder& operator=(const AclHolder&) = delete;
    // Returns a reference because acl_create_entry() and acl_calc_mask() take the address of the
    // handle and may replace it when the list is moved; the destructor must free the current one.
    acl_t& get() { return acl_; }

private:
    acl_t acl_;
};

bool failStep(const char* step, Poco::Message::Priority priority)
{
    // Call failStep() straight after the failing call, as errno is read here. The constant false
    // lets a caller log and leave in one statement.
    SavedErrno saved;
    NUV_LOG(kLogger, priority) << step << Utils::errorText(saved.value);
    saved.restore();
    return false;
}

// Whether the entry (and the mask, when the list has one) already grants
// read and write, and search on a folder.
bool grantsAccess(acl_t acl, acl_entry_t entry, bool folder)
{
    // acl_get_perm() gives 1 for set, 0 for not set and -1 for an error, so comparing with 1
    // counts an error as not granted.
    const auto grants = [folder](acl_entry_t e) {
        acl_permset_t permissions;
        if (::acl_get_permset(e, &permissions) != 0) {
            return false;
        }
        return ::acl_get_perm(permissions, ACL_READ) == 1 && ::acl_get_perm(permissions, ACL_WRITE) == 1 &&
               (!folder || ::acl_get_perm(permissions, ACL_EXECUTE) == 1);
    };
    if (!grants(entry)) {
        return false;
    }
    // The mask caps what a named group entry really gives: an entry rw- under a mask r-- allows
    // reading only. That is why a sufficient entry alone is not enough to skip the update.
    acl_entry_t other = nullptr;
    for (int more = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &other); more == 1;
         more = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &other)) {
        acl_tag_t tag;
        if (::acl_get_tag_type(other, &tag) == 0 && tag == ACL_MASK) {
            return grants(other);
        }
    }
    return true;
}

// Read, edit, write back. Nothing on disk changes before acl_set_file(), so a failure in an
// earlier step leaves the path as it was. Returns true without writing when the group already has
// its rights.
bool applyGroupAcl(const std::string& path, const std::string& groupName, gid_t gid)
{
    struct stat attributes;
    if (::stat(path.c_str(), &attributes) != 0) {
        return failStep("stat() failed: ", Poco::Message::PRIO_WARNING);
    }
    const bool folder = S_ISDIR(attributes.st_mode);

    AclHolder acl(::acl_get_file(path.c_str(), ACL_TYPE_ACCESS));
    if (acl.get() == nullptr) {
        // A failed read is not an error for the caller: the work goes on with a list built from
        // the mode bits. Mode 0640 becomes owner rw-, group r--, other ---.
        SavedErrno saved;
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "acl_get_file() did not succeed for file " << path << ": " << Utils::errorText(saved.value)
            << " => The ACL will be initialized";
        // A valid access list always carries the owner, group and other
        // entries, so start from the mode rather than from nothing.
        acl.get() = ::acl_from_mode(attributes.st_mode);
        if (acl.get() == nullptr) {
            return failStep("acl_init() failed: ", Poco::Message::PRIO_ERROR);
        }
    }

    acl_entry_t entry = nullptr;
    bool matched = false;
    int index = 0;
    // ACL_GROUP marks named groups. The file's owning group has the tag ACL_GROUP_OBJ and no
    // qualifier, so it is passed over even when its id equals gid.
    for (int more = ::acl_get_entry(acl.get(), ACL_FIRST_ENTRY, &entry); more == 1;
         more = ::acl_get_entry(acl.get(), ACL_NEXT_ENTRY, &entry), ++index) {
        acl_tag_t tag;
        if (::acl_get_tag_type(entry, &tag) != 0 || tag != ACL_GROUP) {
            continue;
        }
        // The qualifier is an allocated copy that has to be freed, so the comparison result is
        // kept in `same` before the free.
        auto* qualifier = static_cast<gid_t*>(::acl_get_qualifier(entry));
        if (qualifier == nullptr) {
            NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
                << "Failed to get qualifier for ACL Entry " << index;
            continue;
        }
        const bool same = *qualifier == gid;
        ::acl_free(qualifier);
        if (same) {
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Found matching entry: " << index;
            matched = true;
            // Leaves `entry` on the match, so the steps below extend that entry instead of adding
            // a second one for the same group.
            break;
        }
    }
    // Only the owner may set the list: a folder or file that another member
    // of the suite's group made already carries the entry, and is left as it
    // is.
    if (matched && grantsAccess(acl.get(), entry, folder)) {
        return true;
    }
    if (!matched) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "Could not obtain " << groupName << " ACL entry for file " << path
            << " => A new entry will be created";
        // A new entry must get its tag before its qualifier: acl_set_qualifier() refuses an entry
        // that is not yet tagged as a named user or group.
        if (::acl_create_entry(&acl.get(), &entry) != 0) {
            return failStep("acl_create_entry() failed: ", Poco::Message::PRIO_ERROR);
        }
        if (::acl_set_tag_type(entry, ACL_GROUP) != 0) {
            return failStep("acl_set_tag_type() failed: ", Poco::Message::PRIO_WARNING);
        }
        if (::acl_set_qualifier(entry, &gid) != 0) {
            return failStep("acl_set_qualifier() failed: ", Poco::Message::PRIO_WARNING);
        }
    }

    // Rights are added to what the entry holds, never removed: r-- on a file becomes rw-, and r-x
    // becomes rwx.
    acl_permset_t permissions;
    if (::acl_get_permset(entry, &permissions) != 0) {
        return failStep("acl_get_permset() failed: ", Poco::Message::PRIO_WARNING);
    }
    // Search right on folders only: on a data file it would raise the mask,
    // and with it the group bits of the file's mode, to rwx.
    if (folder && ::acl_add_perm(permissions, ACL_EXECUTE) != 0) {
        return failStep("acl_add_perm(ACL_EXECUTE) failed: ", Poco::Message::PRIO_WARNING);
    }
    if (::acl_add_perm(permissions, ACL_WRITE) != 0) {
        return failStep("acl_add_perm(ACL_WRITE_DATA) failed: ", Poco::Message::PRIO_WARNING);
    }
    if (::acl_add_perm(permissions, ACL_READ) != 0) {
        return failStep("acl_add_perm(ACL_READ_DATA) failed: ", Poco::Message::PRIO_WARNING);
    }
    if (::acl_set_permset(entry, permissions) != 0) {
        return failStep("acl_set_permset() failed: ", Poco::Message::PRIO_WARNING);
    }
    // A list with a named entry is valid only with a mask. The mask becomes the union of the
    // group-class entries: owning group r-- and new entry rw- give rw-, and a file of mode 0640
    // then shows 0660. Other named entries that a narrower mask had limited regain their full
    // rights.
    if (::acl_calc_mask(&acl.get()) != 0) {
        return failStep("acl_calc_mask() failed: ", Poco::Message::PRIO_WARNING);
    }
    if (::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl.get()) != 0) {
        return failStep("acl_set_file() failed: ", Poco::Message::PRIO_WARNING);
    }
    return true;
}

} // namespace

// Empty when the lookup does not find the group, whether it is missing or the lookup failed. That
// answer is cached too, so a group added later is seen after a restart.
std::string FileAclUtils::printingGroup()
{
    // The group is fixed for the life of the process; look it up once.
    static const std::string group = [] {
        const std::string name = PrintingGroup::name();
        gid_t gid = 0;
        int error = 0;
        return lookUpGroup(name, gid, error) == GroupLookup::Found ? name : std::string();
    }();
    return group;
}

// False with errno 0 means that the group does not exist; any other errno comes from the lookup or
// from a step of applyGroupAcl().
bool FileAclUtils::setGroupAcl(const std::string& path, const std::string& groupName)
{
    gid_t gid = 0;
    int error = 0;
    switch (lookUpGroup(groupName, gid, error)) {
    case GroupLookup::Found:
        return applyGroupAcl(path, groupName, gid);
    case GroupLookup::Missing:
        errno = 0;
        return false;
    case GroupLookup::Failed:
        break;
    }
    errno = error;
    return false;
}

// Having no printing group counts as success, so callers go on without the extra entry.
bool FileAclUtils::setFileAcls(const std::string& path)
{
    const std::string group = printingGroup();
    if (group.empty()) {
        // Machines without the printing system's group are normal here; say it
        // once, it would otherwise repeat on every file the suite touches.
        static std::atomic<bool> told{false};
        // exchange() returns the previous value, so exactly one caller gets the warning, even when
        // several threads arrive together.
        const auto priority = told.exchange(true) ? Poco::Message::PRIO_DEBUG : Poco::Message::PRIO_WARNING;
        NUV_LOG(kLogger, priority) << "getgrnam() failed: no group " << kPrintingGroup << " or "
                                   << kFallbackPrintingGroup
                                   << " on this machine, no access entry is added for " << path;
        return true;
    }
    // Only the name is cached, so the id is resolved again on each call.
    gid_t gid = 0;
    int error = 0;
    if (lookUpGroup(group, gid, error) != GroupLookup::Found) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << "getgrnam() failed: " << Utils::errorText(error);
        // Set after the log line, which may change errno.
        errno = error;
        return false;
    }
    return applyGroupAcl(path, group, gid);
}

// An existing path keeps its group and mode and just has its access list brought up to date. The
// list comes after chmod(), because chmod() on a path with a mask rewrites that mask.
bool FileAclUtils::createFolder(const std::string& path, gid_t gid)
{
    struct stat attributes;
    if (::stat(path.c_str(), &attributes) != 0) {
        // Makes the last path component only, so the parent must exist. With a creation mask of
        // 022 the folder starts as 0750 until chmod() below.
        if (::mkdir(path.c_str(), 0770) != 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Could not create folder " << path << ": " << Utils::errorText(errno);
            return false;
        }
        // A user id of -1 leaves the owner unchanged.
        if (::chown(path.c_str(), static_cast<uid_t>(-1), gid) != 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Failed to set GID of folder " << path << ": " << Utils::errorText(errno);
            return false;
        }
        // Explicitly, so that the process's creation mask does not matter.
        if (::chmod(path.c_str(), 0770) != 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Failed to set the rights for folder " << path << ": " << Utils::errorText(errno);
            return false;
        }
    }
    if (!setFileAcls(path)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Failed to set ACL for folder " << path << ":" << Utils::errorText(errno);
        return false;
    }
    return true;
}

// Unlike createFolder(), a failure to set the access list is logged and the call still succeeds.
bool FileAclUtils::createEmptyFile(const std::string& path, gid_t gid)
{
    struct stat attributes;
    if (::stat(path.c_str(), &attributes) != 0) {
        // Without O_EXCL and O_TRUNC, a file that appeared since stat() is opened with its content
        // intact.
        int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0660);
        if (fd < 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Failed to create " << path << ": " << Utils::errorText(errno);
            return false;
        }
        ::close(fd);
        if (::chown(path.c_str(), static_cast<uid_t>(-1), gid) != 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Failed to set GID of file " << path << ": " << Utils::errorText(errno);
            return false;
        }
        // Undoes the creation mask: 0660 under 022 would stay 0640.
        if (::chmod(path.c_str(), 0660) != 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Failed to set the rights for file " << path << ": " << Utils::errorText(errno);
            return false;
        }
    }
    // A file without the entry still serves this process and the programs of
    // its group.
    if (!setFileAcls(path)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << "Failed to set ACL for file " << path << ":" << Utils::errorText(errno);
    }
    return true;
}

bool FileAclUtils::createLink(const std::string& target, const std::string& link)
{
    // lstat() looks at the link itself, so a link whose target is gone still counts as existing
    // and is compared below.
    struct stat attributes;
    if (::lstat(link.c_str(), &attributes) != 0) {
        if (::symlink(target.c_str(), link.c_str()) == 0 && ::chmod(target.c_str(), 0770) == 0) {
            return true;
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Failed to create link \"" << link << "\" with target \"" << target << ": "
            << Utils::errorText(errno);
        return false;
    }

    char buffer[PATH_MAX];
    // readlink() adds no terminating null, so the text is built from the returned length. The
    // comparison is literal: "/a/b" and "/a/b/" do not match.
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
    const int error = errno;
    // A full buffer may be a cut target, never take it as a match.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer &&
        std::string(buffer, static_cast<std::size_t>(length)) == target) {
        return true;
    }
    // This is also the way out when the path exists but is not a symbolic link.
    if (length < 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "readlink() error: " << Utils::errorText(error);
    } else {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "readlink() error: the link points to \""
            << std::string(buffer, static_cast<std::size_t>(length)) << "\"";
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
        << "The link \"" << link << "\" exists but the target is not \"" << target << "\"";
    // The existing link is left alone; removing it is up to the user.
    NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION)
        << "\"" << link
        << "\" may be removed to return to a working configuration, but previous settings might be lost";
    return false;
}

} // namespace nuvara
