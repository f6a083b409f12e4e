#include "slice/resource/PermanentStorageManager.h"

#include "slice/ErrorCode.h"
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/Bundle.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace slice::resource {

using nuvcore::ErrorCode;

using Priority = Poco::Message::Priority;

namespace {

constexpr char kLineFeed = '\n';

std::uint32_t readLe32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void writeLe32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// The text from `at` up to the next line feed, which is passed over; false
// when no line feed follows.
bool readLine(const unsigned char* data, std::size_t size, std::size_t& at, std::string& line)
{
    const void* end = std::memchr(data + at, kLineFeed, size - at);
    if (end == nullptr) {
        return false;
    }
    const std::size_t length = static_cast<std::size_t>(static_cast<const unsigned char*>(end) - (data + at));
    line.assign(reinterpret_cast<const char*>(data + at), length);
    at += length + 1;
    return true;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

PermanentStorageManager::PermanentStorageManager(nuvcore::transversal::IProviderTransversalObject* provider,
                                                 const std::map<std::string, std::string>*)
    : AbstractStorageManager(provider, "PermanentStorageManager")
{
}

PermanentStorageManager::~PermanentStorageManager()
{
    if (!storagePath().empty()) {
        saveResources();
    }
}

int PermanentStorageManager::initialize(const std::string* path)
{
    if (path != nullptr) {
        setStoragePath(*path);
    }
    if (storagePath().empty()) {
        logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::initialize] [No resource to load]");
        return ErrorCode::kOk;
    }
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(storagePath(), error);
    if (!error && fileSize > kMaxFileSize) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::initialize] [Storage file (%s) of %?d bytes is past the limit of %?d: "
                "nothing loaded]",
                storagePath(), static_cast<std::uint64_t>(fileSize), kMaxFileSize);
        unreadFile_ = true;
    } else if (!error) {
        std::ifstream file(storagePath(), std::ios::binary);
        std::vector<unsigned char> image(static_cast<std::size_t>(fileSize));
        if (file &&
            file.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()))) {
            load(image.data(), image.size());
        } else {
            logLine(Priority::PRIO_ERROR, __LINE__,
                    "[NuvResource] [%s::initialize] [Storage file (%s) cannot be read: nothing loaded]",
                    storagePath());
            unreadFile_ = true;
        }
    }
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::initialize] [%d resources were loaded]",
            static_cast<int>(resources().size()));
    return ErrorCode::kOk;
}

int PermanentStorageManager::load(const unsigned char* data, std::size_t size)
{
    int records = 0;
    if (data == nullptr || size == 0) {
        return records;
    }
    std::size_t at = 0;
    bool loaded = false;
    do {
        if (data[at] == kLineFeed) {
            ++at;
            continue;
        }
        loaded = false;
        std::string id, target;
        if (!readLine(data, size, at, id) || !readLine(data, size, at, target) || size - at < 4) {
            logLine(Priority::PRIO_ERROR, __LINE__,
                    "[NuvResource] [%s::initialize] [Record cut short (Id:%s): load stopped]", id);
            break;
        }
        const std::uint32_t length = readLe32(data + at);
        if (length < nuvcore::Bundle::kHeaderSize || length - 4 > size - at - 4) {
            logLine(Priority::PRIO_ERROR, __LINE__,
                    "[NuvResource] [%s::initialize] [Invalid record length %u (Id:%s): load stopped]", length,
                    id);
            break;
        }
        unsigned char* buffer = nuvcore::Allocator::alloc(length);
        if (buffer == nullptr) {
            break;
        }
        std::memcpy(buffer, data + at, length);
        at += length;
        auto bundle =
            std::make_unique<nuvcore::Bundle>(buffer, length, nuvcore::Bundle::Destructibility::Owned);
        if (bundle->getPower() != nuvcore::Bundle::Destructibility::Owned) {
            // A record without payload gives an undefined bundle, which leaves the buffer here.
            nuvcore::Allocator::dealloc(buffer);
        }
        logLine(Priority::PRIO_TRACE, __LINE__,
                "[NuvResource] [%s::initialize] [MEM] [ALLOC - NEW Bundle \tPTR: %#?x]",
                address(bundle.get()));
        resources().emplace(id, StoredResource{std::move(bundle), target});
        ++records;
        loaded = true;
    } while (at < size && loaded);
    return records;
}

int PermanentStorageManager::write(const std::string& target, const std::string& id, nuvcore::Bundle* bundle)
{
    if (id.empty() || id.find(kLineFeed) != std::string::npos ||
        target.find(kLineFeed) != std::string::npos) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[NuvResource] [%s::write] [Unable to save resource (Id:%s) - an empty id, or a line feed in "
                "the id or the target, cannot be stored]",
                id);
        return ErrorCode::kFailed;
    }
    return AbstractStorageManager::write(target, id, bundle);
}

bool PermanentStorageManager::writeImage(const std::function<bool(const void*, std::size_t)>& sink) const
{
    for (const auto& [id, resource] : resources()) {
        std::string head = id;
        head += kLineFeed;
        head += resource.target;
        head += kLineFeed;
        const nuvcore::Bundle& bundle = *resource.bundle;
        writeLe32(head, bundle.getSize() + nuvcore::Bundle::kHeaderSize);
        writeLe32(head, static_cast<std::uint32_t>(bundle.getType()));
        if (!sink(head.data(), head.size())) {
            return false;
        }
        if (bundle.getSize() > 0 && !sink(bundle.getBuffer(), bundle.getSize())) {
            return false;
        }
        if (!sink(&kLineFeed, 1)) {
            return false;
        }
    }
    return true;
}

std::string PermanentStorageManager::image() const
{
    std::string out;
    writeImage([&out](const void* data, std::size_t size) {
        out.append(static_cast<const char*>(data), size);
        return true;
    });
    return out;
}

int PermanentStorageManager::saveResources()
{
    const std::string& path = storagePath();
    if (path.empty()) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[NuvResource] [%s::saveResources] [Unable to save resource: storage file (%s) cannot be opend]",
            path);
        return ErrorCode::kFailed;
    }
    if (unreadFile_) {
        // Its records were never loaded: writing ours over it would lose them.
        logLine(Priority::PRIO_WARNING, __LINE__,
                "[NuvResource] [%s::saveResources] [Storage file (%s) was not loaded: it is not replaced]",
                path);
        return ErrorCode::kFailed;
    }
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos && slash > 0) {
        const std::string folder = path.substr(0, slash);
        std::error_code error;
        if (!std::filesystem::exists(folder, error)) {
            logLine(Priority::PRIO_TRACE, __LINE__,
                    "[NuvResource] [%s::saveResources] [New storage file will be created]");
            std::filesystem::create_directories(folder, error);
        }
        if (error) {
            logLine(Priority::PRIO_WARNING, __LINE__,
                    "[NuvResource] [%s::saveResources] [Unable to create permanent storage file]");
            return ErrorCode::kFailed;
        }
    }
    // The new content goes to a file of its own first, so that a failed or
    // interrupted save leaves the previous file whole.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        logLine(
            Priority::PRIO_WARNING, __LINE__,
            "[NuvResource] [%s::saveResources] [Unable to save resource: storage file (%s) cannot be opend]",
            path);
        return ErrorCode::kFailed;
    }
    bool written = writeImage([fd](const void* data, std::size_t size) { return writeAll(fd, data, size); });
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        logLine(Priority::PRIO_WARNING, __LINE__,
                "[NuvResource] [%s::saveResources] [Unable to save resource: storage file (%s) cannot be "
                "written]",
                path);
        return ErrorCode::kFailed;
    }
    logLine(Priority::PRIO_TRACE, __LINE__, "[NuvResource] [%s::saveResources] [%d resources saved]",
            static_cast<int>(resources().size()));
    return ErrorCode::kOk;
}

} // namespace slice::resource
