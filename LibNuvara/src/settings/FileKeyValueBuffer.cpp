#include <nuvara/settings/FileKeyValueBuffer.h>

#include "settings/AtomicFileWriter.h"
#include "settings/NuvConfigurationFolder.h"
#include <nuvara/settings/ConfigFileAccess.h>

#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// A load within this many milliseconds of the last load or save trusts the
// memory content.
constexpr std::int64_t kReloadAfterMs = 1001;

struct Registry
{
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<FileKeyValueBuffer>> buffers;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

FileKeyValueBuffer::FileKeyValueBuffer(const std::string& path) : NuvaraKeyValueBuffer(false), path_(path)
{
    setSeparator('\n');
    load(true);
}

FileKeyValueBuffer::~FileKeyValueBuffer() = default;

const std::string& FileKeyValueBuffer::path() const
{
    return path_;
}

std::int64_t FileKeyValueBuffer::_currentMilliseconds() const
{
    const auto since = nuvcore::Clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

bool FileKeyValueBuffer::load()
{
    return load(false);
}

bool FileKeyValueBuffer::load(bool force)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::int64_t now = _currentMilliseconds();
    if (!force && syncStamp_ != 0 && now - syncStamp_ < kReloadAfterMs) {
        return true;
    }

    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("Failed to open file %s for reading", path_);
        return false;
    }
    std::string text;
    std::vector<char> chunk(16384);
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A folder at the path, an I/O error: keep what we have rather
            // than replacing it by a part of the file.
            const int error = errno;
            ::close(fd);
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Failed to read file " << path_ << ": " << ConfigFileAccess::errorText(error);
            return false;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    syncStamp_ = now;
    setBuffer(text);
    return true;
}

bool FileKeyValueBuffer::save()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!AtomicFileWriter::Replace(path_, buffer())) {
        syncStamp_ = 0;
        return false;
    }
    syncStamp_ = _currentMilliseconds();
    return true;
}

bool FileKeyValueBuffer::_ensureFileExists(const std::string& folder, const std::string& fileName)
{
    const std::string path = folder + "/" + fileName;
    struct stat attributes;
    if (::stat(folder.c_str(), &attributes) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Failed to get GID of parent folder for " << path
                                                    << ": " << ConfigFileAccess::errorText(errno);
        return false;
    }
    return ConfigFileAccess::createEmptyFile(path, attributes.st_gid);
}

NuvaraKeyValueBuffer* FileKeyValueBuffer::get(const std::string& printerName, Brand brand,
                                              const std::string& fileName)
{
    if (!ConfigFileAccess::isPlainName(fileName)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Refused key/value file name \"" << fileName
                                                    << "\": it must be one plain entry of the printer folder";
        return nullptr;
    }
    // One lock for the whole call: two threads preparing the same printer
    // would otherwise race on creating its folders and files.
    Registry& shared = registry();
    std::lock_guard<std::mutex> lock(shared.mutex);

    const std::string folder = NuvConfigurationFolder::getPrinterFolder(printerName, brand);
    if (folder.empty()) {
        return nullptr;
    }
    if (!_ensureFileExists(folder, fileName)) {
        return nullptr;
    }
    const std::string path = folder + "/" + fileName;
    auto& slot = shared.buffers[path];
    if (!slot) {
        slot = std::make_unique<FileKeyValueBuffer>(path);
    }
    return slot.get();
}

} // namespace nuvara
