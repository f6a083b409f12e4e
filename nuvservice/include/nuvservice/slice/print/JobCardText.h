#pragma once

// The text of a CUPS job's card record, which the service writes (its
// JobCardRecord) and the CUPS back end reads to tell CUPS which of the job's
// cards printed. Header only, on the C++ library alone: the back end links
// libcups and nothing of the service.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace slice::print {

class JobCardText
{
public:
    // The fixed folder of the records, one file a job named by its Key().
    static constexpr const char* kFolder = "/opt/nuvara/var/lib/nuvservice/jobs";
    // A record is five short lines, and two more with a counter mark.
    static constexpr std::size_t kMaxRecord = 1024;

    enum class State
    {
        Printing, // the job may run again: it goes on after `printed`
        Canceled, // the operator cancelled it: a run of it again ends canceled
    };
    // Where the printer can count its cards, the run in progress keeps what
    // a later document on the same printer compares the printer's counter
    // with, should the run end (the service killed) before the counter
    // showed its cards: the cards printed since `counterAtStart` are this
    // run's, up to `endsSent` (the cards whose end may have reached the
    // printer), after the `base` cards of the runs before it.
    struct CounterMark
    {
        std::string printer;
        long long counterAtStart = 0;
        unsigned int endsSent = 0;
        unsigned int base = 0;
        bool operator==(const CounterMark& other) const = default;
    };
    struct Entry
    {
        unsigned int printed = 0;
        State state = State::Printing;
        std::optional<CounterMark> mark = std::nullopt;
        // The cards whose feed the printer was asked for, those of earlier
        // runs counted as `printed` is: a card past them never reached the
        // printer. Nothing where the run cannot tell (a record of an older
        // service, a printer family that does not count its feeds).
        std::optional<unsigned int> fed = std::nullopt;
        bool operator==(const Entry& other) const = default;
    };

    // The uuid part of a job-uuid ("urn:uuid:" and 36 characters, or the 36
    // alone, lower-cased); "" when `jobUuid` is not one.
    static std::string Key(const std::string& jobUuid)
    {
        static constexpr const char* kUrnPrefix = "urn:uuid:";
        std::string key =
            jobUuid.rfind(kUrnPrefix, 0) == 0 ? jobUuid.substr(std::strlen(kUrnPrefix)) : jobUuid;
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

    // A printer's name as a mark may carry it: a device name, on one line.
    static bool IsPrinterName(const std::string& name)
    {
        return !name.empty() && name.size() <= kMaxPrinterName &&
               std::none_of(name.begin(), name.end(),
                            [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
    }

    // The record's text for the job of `key`; a mark whose printer's name
    // cannot stand on its line is left out.
    static std::string Format(const std::string& key, const Entry& entry)
    {
        std::string text = std::string(kMagic) + "\nuuid " + key + "\nprinted " +
                           std::to_string(entry.printed) + "\nstate " +
                           (entry.state == State::Canceled ? "canceled" : "printing") + "\n";
        if (entry.fed) {
            text += "fed " + std::to_string(*entry.fed) + "\n";
        }
        if (entry.mark && IsPrinterName(entry.mark->printer) && entry.mark->counterAtStart >= 0) {
            text += "printer " + entry.mark->printer + "\ncounter " +
                    std::to_string(entry.mark->counterAtStart) + " ends " +
                    std::to_string(entry.mark->endsSent) + " base " + std::to_string(entry.mark->base) + "\n";
        }
        return text;
    }

    // The entry of a record's text, refused (false, `why` said) unless it is
    // whole and names `key`.
    static bool Parse(const std::string& text, const std::string& key, Entry* entry, std::string* why)
    {
        std::istringstream lines(text);
        std::string magic, uuid, printed, state, line, counter, rest;
        if (!std::getline(lines, magic) || magic != kMagic) {
            *why = "not a record of this service";
            return false;
        }
        if (!std::getline(lines, uuid) || !std::getline(lines, printed) || !std::getline(lines, state) ||
            text.back() != '\n') {
            *why = "not whole";
            return false;
        }
        // The cards fed, or none; then the mark's two lines, or none.
        bool more = static_cast<bool>(std::getline(lines, line));
        std::optional<unsigned int> fed;
        if (more && line.rfind("fed ", 0) == 0) {
            if (!IsNumber(line.substr(4))) {
                *why = "no count of the cards fed";
                return false;
            }
            fed = static_cast<unsigned int>(std::stoul(line.substr(4)));
            more = static_cast<bool>(std::getline(lines, line));
        }
        if (more && (!std::getline(lines, counter) || std::getline(lines, rest))) {
            *why = "not whole";
            return false;
        }
        CounterMark mark;
        if (more && !ParseMark(line, counter, &mark)) {
            *why = "no counter mark";
            return false;
        }
        if (uuid != "uuid " + key) {
            *why = "the record of another job";
            return false;
        }
        const std::string count = printed.rfind("printed ", 0) == 0 ? printed.substr(8) : std::string();
        if (!IsNumber(count)) {
            *why = "no card count";
            return false;
        }
        if (state != "state printing" && state != "state canceled") {
            *why = "no job state";
            return false;
        }
        entry->printed = static_cast<unsigned int>(std::stoul(count));
        entry->state = state == "state canceled" ? State::Canceled : State::Printing;
        entry->mark = more ? std::optional<CounterMark>(mark) : std::nullopt;
        entry->fed = fed;
        return true;
    }

    // Reads and parses the record at `path` for the job of `key`; false with
    // `why` said when there is none (`why` empty) or it is refused: a record
    // that anybody but root or this process's user could have written, or
    // that is not whole, is not trusted. Does not follow a link.
    static bool Load(const std::string& path, const std::string& key, Entry* entry, std::string* why)
    {
        why->clear();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) {
                *why = std::strerror(errno);
            }
            return false;
        }
        struct stat info = {};
        std::string text;
        if (::fstat(fd, &info) != 0) {
            *why = std::strerror(errno);
        } else if (!S_ISREG(info.st_mode) || (info.st_uid != 0 && info.st_uid != ::geteuid()) ||
                   (info.st_mode & 022) != 0) {
            *why = "not the service's own file";
        } else if (info.st_size <= 0 || static_cast<std::size_t>(info.st_size) > kMaxRecord) {
            *why = "not whole";
        } else {
            text.resize(static_cast<std::size_t>(info.st_size));
            if (::read(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
                *why = "not whole";
            }
        }
        ::close(fd);
        return why->empty() && Parse(text, key, entry, why);
    }

private:
    static constexpr const char* kMagic = "nuvara-job-cards 1";
    static constexpr std::size_t kUuidLength = 36;
    static constexpr std::size_t kMaxPrinterName = 512;

    // Decimal digits only, at most `digits` of them.
    static bool IsNumber(const std::string& text, std::size_t digits = 9)
    {
        return !text.empty() && text.size() <= digits &&
               text.find_first_not_of("0123456789") == std::string::npos;
    }

    // "printer <name>" and "counter <at start> ends <sent> base <cards before the run>".
    static bool ParseMark(const std::string& printer, const std::string& counter, CounterMark* mark)
    {
        if (printer.rfind("printer ", 0) != 0 || !IsPrinterName(printer.substr(8))) {
            return false;
        }
        std::istringstream words(counter);
        std::string counterWord, atStart, endsWord, ends, baseWord, base, rest;
        if (!(words >> counterWord >> atStart >> endsWord >> ends >> baseWord >> base) || (words >> rest) ||
            counterWord != "counter" || endsWord != "ends" || baseWord != "base" || !IsNumber(atStart, 18) ||
            !IsNumber(ends) || !IsNumber(base)) {
            return false;
        }
        mark->printer = printer.substr(8);
        mark->counterAtStart = std::stoll(atStart);
        mark->endsSent = static_cast<unsigned int>(std::stoul(ends));
        mark->base = static_cast<unsigned int>(std::stoul(base));
        return true;
    }
};

} // namespace slice::print
