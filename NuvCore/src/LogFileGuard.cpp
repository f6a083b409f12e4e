/*
 * Opens or creates a log file itself and remembers which file that was, so that a later open by
 * name can be checked against it. The constructor records the device and inode numbers only for a
 * file it accepts, and stillSame() compares them with what the path names now. Missing folders
 * must be made first with makeParentFolders(), as the constructor creates none.
 */
#include "LogFileGuard.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nuvcore {

namespace {

// Climbs until a folder exists, then creates the missing ones on the way back: with only /a
// present, /a/b is made before /a/b/c.
void makeFolders(const std::string& folder)
{
    struct stat info
    {
    };
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0) {
        return;
    }
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        makeFolders(folder.substr(0, slash));
    }
    ::mkdir(folder.c_str(), S_IRWXU);
}

} // namespace

void LogFileGuard::makeParentFolders(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        return;
    }
    makeFolders(absolute.parent_path().string());
}

LogFileGuard::LogFileGuard(const std::string& path) : path_(path)
{
    // O_NONBLOCK keeps a FIFO planted at the path from blocking the open; it is refused below.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (fd < 0) {
        return;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        return;
    }
    // The descriptor stays open so that the inode number cannot be reused for another file while
    // stillSame() relies on it.
    fd_ = fd;
    device_ = info.st_dev;
    inode_ = info.st_ino;
}

LogFileGuard::~LogFileGuard()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool LogFileGuard::stillSame() const
{
    struct stat info
    {
    };
    if (fd_ < 0 || ::lstat(path_.c_str(), &info) != 0) {
        return false;
    }
    return S_ISREG(info.st_mode) && info.st_dev == device_ && info.st_ino == inode_;
}

} // namespace nuvcore
