/*
 * Reads, replaces, lists and prunes the per-job files of one folder, each named by its job's
 * normalized uuid. Read, Write and Remove pass the job uuid through Key first, so text that is no
 * uuid stops there and no path is built from it. Write goes through a temporary sibling and a
 * rename, while MarkedOn and DropWrittenBefore walk the folder. Nothing is cached between calls:
 * the files are the only state.
 */
#include "slice/print/JobCardRecord.h"

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace slice::print {

namespace {

constexpr const char* kTemporarySuffix = ".new";

void logLine(Poco::Message::Priority priority, const std::string& text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, __LINE__).log() << "[JobCardRecord] " << text;
}

// A rename or removal changes the folder's entries, not the file, so the folder needs its own
// fsync before such a change is sure to outlast a power cut.
bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

std::string JobCardRecord::_Path(const std::string& key)
{
    return nuvcore::SystemPaths::resolve(kFolder, key);
}

std::optional<JobCardRecord::Entry> JobCardRecord::Read(const std::string& jobUuid)
{
    const std::string key = Key(jobUuid);
    if (key.empty()) {
        return std::nullopt;
    }
    const std::string path = _Path(key);
    Entry entry;
    std::string why;
    if (JobCardText::Load(path, key, &entry, &why)) {
        return entry;
    }
    // A failed load that gives no reason is passed over silently, so a job without a record does
    // not fill the error log.
    if (!why.empty()) {
        logLine(Poco::Message::PRIO_ERROR, "record `" + path + "` refused, not trusted: " + why);
    }
    return std::nullopt;
}

bool JobCardRecord::Write(const std::string& jobUuid, const Entry& entry)
{
    const std::string key = Key(jobUuid);
    if (key.empty()) {
        logLine(Poco::Message::PRIO_ERROR, "no record for `" + jobUuid + "`: not a job uuid");
        return false;
    }
    const std::string path = _Path(key);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        logLine(Poco::Message::PRIO_ERROR,
                "unable to create the folder `" + folder + "`: " + error.message());
        return false;
    }
    const std::string text = JobCardText::Format(key, entry);
    // A temporary left by an interrupted write is unlinked first, since O_EXCL below refuses a
    // name that already exists.
    const std::string temporary = path + kTemporarySuffix;
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        logLine(Poco::Message::PRIO_ERROR, "unable to record `" + path + "`: " + std::strerror(errno));
        return false;
    }
    // A short write counts as a failure, so a truncated text never gets renamed over the old
    // record.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool synced = written && ::fsync(fd) == 0;
    ::close(fd);
    // The order matters: the contents reach the disk before the rename gives them the final name,
    // and the folder is synced last to keep that name. When only the folder sync fails, the new
    // record is already in place although the answer is false.
    if (!synced || ::rename(temporary.c_str(), path.c_str()) != 0 || !syncFolder(folder)) {
        logLine(Poco::Message::PRIO_ERROR, "unable to write `" + path + "` to disk: " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void JobCardRecord::Remove(const std::string& jobUuid)
{
    const std::string key = Key(jobUuid);
    if (key.empty()) {
        return;
    }
    const std::string path = _Path(key);
    std::error_code error;
    // `remove` also answers false, without an error, when there was no file; that case stays
    // silent and needs no sync.
    if (!std::filesystem::remove(path, error)) {
        if (error) {
            logLine(Poco::Message::PRIO_ERROR, "unable to remove `" + path + "`: " + error.message());
        }
        return;
    }
    syncFolder(std::filesystem::path(path).parent_path().string());
}

std::vector<std::pair<std::string, JobCardRecord::Entry>> JobCardRecord::MarkedOn(const std::string& printer)
{
    std::vector<std::pair<std::string, Entry>> marked;
    std::error_code error;
    std::filesystem::directory_iterator entries(nuvcore::SystemPaths::resolve(kFolder), error);
    if (error) {
        return marked;
    }
    for (const auto& file : entries) {
        const std::string key = file.path().filename().string();
        // Key lower-cases and strips the prefix, so only a bare lower-case uuid equals its own
        // key.
        if (Key(key) != key) {
            continue; // a record being written, or not a record
        }
        std::optional<Entry> entry = Read(key);
        if (entry && entry->state == State::Printing && entry->mark && entry->mark->printer == printer) {
            marked.emplace_back(key, std::move(*entry));
        }
    }
    // Directory iteration has no defined order; sorting by key makes the result repeatable.
    std::sort(marked.begin(), marked.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
    return marked;
}

unsigned int JobCardRecord::DropWrittenBefore(std::chrono::system_clock::time_point cutoff)
{
    const std::string folder = nuvcore::SystemPaths::resolve(kFolder);
    const auto limit = std::chrono::system_clock::to_time_t(cutoff);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return 0;
    }
    unsigned int dropped = 0;
    for (const auto& entry : entries) {
        struct stat info = {};
        const std::string path = entry.path().string();
        // lstat judges a link by its own age, not its target's. An entry written exactly at the
        // cutoff second is kept. Names are not checked here, so old temporaries go too and are
        // counted.
        if (::lstat(path.c_str(), &info) != 0 || info.st_mtime >= limit) {
            continue;
        }
        std::error_code ignored;
        if (std::filesystem::remove(entry.path(), ignored)) {
            ++dropped;
        }
    }
    if (dropped > 0) {
        syncFolder(folder);
        logLine(Poco::Message::PRIO_INFORMATION,
                "[" + std::to_string(dropped) + " records of jobs that ended long ago dropped]");
    }
    return dropped;
}

} // namespace slice::print
