#include "slice/device/SupervisionRecord.h"

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <QByteArray>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace slice::device {

namespace {

constexpr const char* kJobSessionSuffix = ".session";
constexpr const char* kTemporarySuffix = ".new";
constexpr std::size_t kMaxSessionText = 16;

void logError(const std::string& text)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
        << "[SupervisionRecord] " << text;
}

// Writes what the file system holds of `path` to disk.
bool syncPath(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Writes `text` as the file `path`, its folder made first, and both to disk:
// a crash leaves either the old file or the new one, never a part. False
// (logged) when it could not be written to disk.
bool writeToDisk(const std::string& path, const std::string& text)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        logError("unable to create the folder `" + folder + "`: " + error.message());
        return false;
    }
    const std::string temporary = path + kTemporarySuffix;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("unable to record `" + path + "`: " + std::strerror(errno));
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool synced = written && ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || ::rename(temporary.c_str(), path.c_str()) != 0 ||
        !syncPath(folder, O_RDONLY | O_DIRECTORY)) {
        logError("unable to write `" + path + "` to disk: " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string SupervisionRecord::_Path(const QString& printer)
{
    // Every byte but letters, digits, "-", "_" and "~" is escaped, so that a
    // name is one file name of the folder whatever it holds.
    const QByteArray file = printer.toUtf8().toPercentEncoding(QByteArray(), ".");
    return nuvcore::SystemPaths::resolve(kFolder, file.toStdString());
}

std::string SupervisionRecord::_JobSessionPath(const QString& printer)
{
    // A printer's own file name never holds a ".": this one cannot be another
    // printer's record.
    return _Path(printer) + kJobSessionSuffix;
}

bool SupervisionRecord::Has(const QString& printer)
{
    std::error_code error;
    return std::filesystem::exists(_Path(printer), error);
}

bool SupervisionRecord::Write(const QString& printer)
{
    return writeToDisk(_Path(printer), "");
}

void SupervisionRecord::Remove(const QString& printer)
{
    const std::string path = _Path(printer);
    std::error_code error;
    if (!std::filesystem::remove(path, error) && error) {
        logError("unable to remove `" + path + "`: " + error.message());
        return;
    }
    syncPath(std::filesystem::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
}

bool SupervisionRecord::WriteJobSession(const QString& printer, unsigned short session)
{
    return writeToDisk(_JobSessionPath(printer), std::to_string(session) + "\n");
}

unsigned short SupervisionRecord::JobSession(const QString& printer)
{
    const int fd = ::open(_JobSessionPath(printer).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    char text[kMaxSessionText + 1] = {};
    const ssize_t n = ::read(fd, text, kMaxSessionText);
    ::close(fd);
    if (n <= 0) {
        return 0;
    }
    char* end = nullptr;
    const long session = std::strtol(text, &end, 10);
    if (end == text || (*end != '\n' && *end != '\0') || session < 1 || session > 65535) {
        return 0;
    }
    return static_cast<unsigned short>(session);
}

void SupervisionRecord::RemoveJobSession(const QString& printer)
{
    const std::string path = _JobSessionPath(printer);
    std::error_code error;
    if (!std::filesystem::remove(path, error)) {
        if (error) {
            logError("unable to remove `" + path + "`: " + error.message());
        }
        return;
    }
    syncPath(std::filesystem::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
}

} // namespace slice::device
