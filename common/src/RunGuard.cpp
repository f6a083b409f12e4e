#include <nuvcommon/RunGuard.h>

#include <nuvcore/SystemPaths.h>

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fixed temporary folder, which every local user may write (sticky).
constexpr const char* kFolder = "/tmp";
constexpr mode_t kFolderMode = 01777;
// Any user who comes later must open the file for writing: a write lock
// needs it.
constexpr mode_t kFileMode = 0666;
// A bound on the races with other processes making or replacing the file.
constexpr int kAttempts = 8;

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct flock wholeFile(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

QString described(const QString& path, const QString& what)
{
    return QString("the lock file %1 %2").arg(path, what);
}

// Why a lock file that exists cannot be opened for writing.
QString openFailure(const QByteArray& path, const QString& shown, int error)
{
    struct stat info = {};
    if (lstat(path.constData(), &info) != 0) {
        return described(shown, "cannot be opened: " + reason(error));
    }
    if (S_ISLNK(info.st_mode)) {
        return described(shown, "is a symbolic link, which the guard never follows");
    }
    if (!S_ISREG(info.st_mode)) {
        return described(shown, "is not a regular file");
    }
    const passwd* owner = getpwuid(info.st_uid);
    return described(shown, QString("cannot be opened for writing: %1 (owner %2, mode %3)")
                                .arg(reason(error),
                                     owner != nullptr ? QString::fromLocal8Bit(owner->pw_name)
                                                      : QString::number(info.st_uid),
                                     QString::number(info.st_mode & 07777, 8).rightJustified(4, '0')));
}

// Makes the lock file with its final mode in one step: a private file of a
// unique name, given the mode and then linked under the lock file's name,
// which never replaces what is there (another process may have been
// quicker, which is as good). Makes the folder too when a private root has
// none. An empty result when the file is there now.
QString makeLockFile(const QByteArray& path, const QString& shown)
{
    QByteArray temporary = path + ".XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        const std::string folder = nuvcore::SystemPaths::resolve(kFolder);
        if (mkdir(folder.c_str(), 0700) == 0) {
            chmod(folder.c_str(), kFolderMode);
        } else if (errno != EEXIST) {
            return QString("the folder %1 of the lock file cannot be made: %2")
                .arg(QString::fromStdString(folder), reason(errno));
        }
        temporary = path + ".XXXXXX";
        fd = mkostemp(temporary.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        return described(shown, "cannot be made: " + reason(errno));
    }
    const bool moded = fchmod(fd, kFileMode) == 0;
    const int modeError = errno;
    close(fd);
    int linkError = 0;
    if (moded && link(temporary.constData(), path.constData()) != 0 && errno != EEXIST) {
        linkError = errno;
    }
    unlink(temporary.constData());
    if (!moded) {
        return described(shown, "cannot be made: " + reason(modeError));
    }
    if (linkError != 0) {
        return described(shown, "cannot be made: " + reason(linkError));
    }
    return {};
}

} // namespace

RunGuard::RunGuard(const QString& key)
    : _key(key), _lockFilePath(QString::fromStdString(nuvcore::SystemPaths::resolve(
                     kFolder, ("nuvara-guard-" + hashedKey(key, "_lockFileKey") + ".lock").toStdString())))
{
}

RunGuard::~RunGuard()
{
    release();
}

int RunGuard::openLockFile(bool create)
{
    const QByteArray path = QFile::encodeName(_lockFilePath);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // No O_CREAT here: in a sticky folder the kernel may refuse that on
        // another user's file (fs.protected_regular) even when it exists.
        const int fd = open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat info = {};
            if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
                close(fd);
                _errorString = described(_lockFilePath, "is not a regular file");
                return -1;
            }
            return fd;
        }
        const int error = errno;
        if (error != ENOENT) {
            _errorString = openFailure(path, _lockFilePath, error);
            return -1;
        }
        if (!create) {
            return -1;
        }
        _errorString = makeLockFile(path, _lockFilePath);
        if (!_errorString.isEmpty()) {
            return -1;
        }
    }
    _errorString = described(_lockFilePath, "keeps disappearing");
    return -1;
}

bool RunGuard::isAnotherRunning()
{
    _errorString.clear();
    if (_fd >= 0) {
        return false;
    }
    const int fd = openLockFile(false);
    if (fd < 0) {
        return false;
    }
    struct flock lock = wholeFile(F_WRLCK);
    const bool tested = fcntl(fd, F_OFD_GETLK, &lock) == 0;
    const int error = errno;
    close(fd);
    if (!tested) {
        _errorString = described(_lockFilePath, "cannot be tested: " + reason(error));
        return false;
    }
    return lock.l_type != F_UNLCK;
}

bool RunGuard::tryToRun()
{
    _errorString.clear();
    if (_fd >= 0) {
        return true;
    }
    const QByteArray path = QFile::encodeName(_lockFilePath);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = openLockFile(true);
        if (fd < 0) {
            return false;
        }
        // An open-file-description lock: a second guard of this process
        // conflicts too, and closing another descriptor of the file never
        // drops it.
        struct flock lock = wholeFile(F_WRLCK);
        if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
            const int error = errno;
            close(fd);
            if (error != EAGAIN && error != EACCES) {
                _errorString = described(_lockFilePath, "cannot be locked: " + reason(error));
            }
            return false;
        }
        // Removed or replaced between the open and the lock, the file the
        // lock is on is no longer the one the others open.
        struct stat held = {};
        struct stat named = {};
        if (fstat(fd, &held) == 0 && lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            _fd = fd;
            return true;
        }
        close(fd);
    }
    _errorString = described(_lockFilePath, "keeps being replaced");
    return false;
}

void RunGuard::release()
{
    if (_fd >= 0) {
        close(_fd);
        _fd = -1;
    }
}

QString RunGuard::hashedKey(const QString& key, const QString& suffix)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(key.toUtf8());
    hash.addData(suffix.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}
