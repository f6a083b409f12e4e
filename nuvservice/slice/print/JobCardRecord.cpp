#include "slice/print/JobCardRecord.h"

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace slice::print {

namespace {

constexpr const char* kMagic = "nuvara-job-cards 1";
constexpr const char* kUrnPrefix = "urn:uuid:";
constexpr const char* kTemporarySuffix = ".new";
constexpr std::size_t kUuidLength = 36;
// A record is four short lines, and two more with a counter mark.
constexpr std::size_t kMaxRecord = 1024;
// The printer's name in a mark: a device name of the service, on one line.
constexpr std::size_t kMaxPrinterName = 512;

void logLine(Poco::Message::Priority priority, const std::string& text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, __LINE__).log() << "[JobCardRecord] " << text;
}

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

const char* stateName(JobCardRecord::State state)
{
    return state == JobCardRecord::State::Canceled ? "canceled" : "printing";
}

// Decimal digits only, at most `digits` of them.
bool isNumber(const std::string& text, std::size_t digits = 9)
{
    return !text.empty() && text.size() <= digits &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

bool isPrinterName(const std::string& name)
{
    return !name.empty() && name.size() <= kMaxPrinterName &&
           std::none_of(name.begin(), name.end(),
                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

// "counter <at start> ends <sent> base <cards before the run>".
bool parseMark(const std::string& printer, const std::string& counter, JobCardRecord::CounterMark* mark)
{
    if (printer.rfind("printer ", 0) != 0 || !isPrinterName(printer.substr(8))) {
        return false;
    }
    std::istringstream words(counter);
    std::string counterWord, atStart, endsWord, ends, baseWord, base, rest;
    if (!(words >> counterWord >> atStart >> endsWord >> ends >> baseWord >> base) || (words >> rest) ||
        counterWord != "counter" || endsWord != "ends" || baseWord != "base" || !isNumber(atStart, 18) ||
        !isNumber(ends) || !isNumber(base)) {
        return false;
    }
    mark->printer = printer.substr(8);
    mark->counterAtStart = std::stoll(atStart);
    mark->endsSent = static_cast<unsigned int>(std::stoul(ends));
    mark->base = static_cast<unsigned int>(std::stoul(base));
    return true;
}

// The entry of a record's text, refused (false, `why` said) unless it is
// whole and names `key`.
bool parse(const std::string& text, const std::string& key, JobCardRecord::Entry* entry, std::string* why)
{
    std::istringstream lines(text);
    std::string magic, uuid, printed, state, printer, counter, rest;
    if (!std::getline(lines, magic) || magic != kMagic) {
        *why = "not a record of this service";
        return false;
    }
    if (!std::getline(lines, uuid) || !std::getline(lines, printed) || !std::getline(lines, state) ||
        text.back() != '\n') {
        *why = "not whole";
        return false;
    }
    // The mark's two lines, or none.
    const bool marked = static_cast<bool>(std::getline(lines, printer));
    if (marked && (!std::getline(lines, counter) || std::getline(lines, rest))) {
        *why = "not whole";
        return false;
    }
    JobCardRecord::CounterMark mark;
    if (marked && !parseMark(printer, counter, &mark)) {
        *why = "no counter mark";
        return false;
    }
    if (uuid != "uuid " + key) {
        *why = "the record of another job";
        return false;
    }
    const std::string count = printed.rfind("printed ", 0) == 0 ? printed.substr(8) : std::string();
    if (!isNumber(count)) {
        *why = "no card count";
        return false;
    }
    if (state != "state printing" && state != "state canceled") {
        *why = "no job state";
        return false;
    }
    entry->printed = static_cast<unsigned int>(std::stoul(count));
    entry->state =
        state == "state canceled" ? JobCardRecord::State::Canceled : JobCardRecord::State::Printing;
    entry->mark = marked ? std::optional<JobCardRecord::CounterMark>(mark) : std::nullopt;
    return true;
}

} // namespace

std::string JobCardRecord::Key(const std::string& jobUuid)
{
    std::string key = jobUuid.rfind(kUrnPrefix, 0) == 0 ? jobUuid.substr(std::strlen(kUrnPrefix)) : jobUuid;
    if (key.size() != kUuidLength) {
        return {};
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const unsigned char c = static_cast<unsigned char>(key[i]);
        if (dash ? c != '-' : std::isxdigit(c) == 0) {
            return {};
        }
        key[i] = static_cast<char>(std::tolower(c));
    }
    return key;
}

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            logLine(Poco::Message::PRIO_ERROR,
                    "record `" + path + "` refused, not trusted: " + std::strerror(errno));
        }
        return std::nullopt;
    }
    struct stat info = {};
    std::string why;
    std::string text;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0) {
        // Anybody but the service could have made it say anything.
        why = "not the service's own file";
    } else if (info.st_size <= 0 || static_cast<std::size_t>(info.st_size) > kMaxRecord) {
        why = "not whole";
    } else {
        text.resize(static_cast<std::size_t>(info.st_size));
        if (::read(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            why = "not whole";
        }
    }
    ::close(fd);
    Entry entry;
    if (why.empty() && parse(text, key, &entry, &why)) {
        return entry;
    }
    logLine(Poco::Message::PRIO_ERROR, "record `" + path + "` refused, not trusted: " + why);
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
    std::string text = std::string(kMagic) + "\nuuid " + key + "\nprinted " + std::to_string(entry.printed) +
                       "\nstate " + stateName(entry.state) + "\n";
    if (entry.mark && isPrinterName(entry.mark->printer) && entry.mark->counterAtStart >= 0) {
        text += "printer " + entry.mark->printer + "\ncounter " + std::to_string(entry.mark->counterAtStart) +
                " ends " + std::to_string(entry.mark->endsSent) + " base " +
                std::to_string(entry.mark->base) + "\n";
    }
    const std::string temporary = path + kTemporarySuffix;
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        logLine(Poco::Message::PRIO_ERROR, "unable to record `" + path + "`: " + std::strerror(errno));
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool synced = written && ::fsync(fd) == 0;
    ::close(fd);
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
        if (Key(key) != key) {
            continue; // a record being written, or not a record
        }
        std::optional<Entry> entry = Read(key);
        if (entry && entry->state == State::Printing && entry->mark && entry->mark->printer == printer) {
            marked.emplace_back(key, std::move(*entry));
        }
    }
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
