#pragma once

#include <string>
#include <sys/types.h>

namespace nuvcore {

// Vets the path of a log file before Poco's FileChannel opens it by name.
//
// Poco opens (and at rotation recreates) the file by path and follows
// symbolic links, so a link planted in a shared folder such as /tmp would make
// the logger append to any file its user may write. The guard creates or
// opens the file itself without following a final symbolic link, accepts only
// a regular file with a single link, and after Poco has opened the path checks
// that the path still names that same file.
class LogFileGuard
{
public:
    // Creates the missing folders above `path` with the rights 0700; errors are ignored
    // (opening the file then fails).
    static void makeParentFolders(const std::string& path);

    explicit LogFileGuard(const std::string& path);
    ~LogFileGuard();
    LogFileGuard(const LogFileGuard&) = delete;
    LogFileGuard& operator=(const LogFileGuard&) = delete;

    // True when the path names a regular file with one link, not a symbolic link.
    bool accepted() const { return fd_ >= 0; }
    // True when the path still names the file that was vetted, and not a symbolic link.
    bool stillSame() const;

private:
    std::string path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace nuvcore
