#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace nuvcore::print {
class IJobEvent;
}

namespace slice::reporting {

// The print event log "Prnlog.log" in the suite's log folder: one entry (one
// line, "date>time.ms>host>pid>" in front) per job event of a logged type,
// written through the process-wide logger "AppLogger" at information
// priority. Each run of the service appends a header and a start entry, its
// job entries and, when it stops in order, an end entry. Carriage returns and
// line feeds inside an entry become blanks, so that one entry stays one line.
// Calls are not serialised here: the print observer makes them one at a time.
class ReportingManager
{
public:
    // The longest entry written; longer ones are cut.
    static constexpr std::size_t kMaxEntryLength = 2048;
    // The checkpoint name field: names of this length or more keep one less.
    static constexpr std::size_t kCheckpointNameField = 40;

    ReportingManager();
    // Writes the end entry when the log was set up, then drops "AppLogger".
    virtual ~ReportingManager();
    ReportingManager(const ReportingManager&) = delete;
    ReportingManager& operator=(const ReportingManager&) = delete;

    // Creates the log folder, opens the file and writes the header and start
    // entries; 0, or 1 when the log cannot be set up (logged). Called once.
    virtual int initialize();
    // The entry of one job event (read only, not kept): 0 written or a type
    // that is not logged; 1 before initialize succeeded; 81 for null.
    virtual int logPrintEvent(nuvcore::print::IJobEvent* event);
    // A non-empty text as one entry: 0; 1 for null or empty.
    virtual int logPrintEvent(std::string* text);

    // Sets up "AppLogger" on the log file; false (logged) when it cannot.
    bool createPrintLogger();

    // Writes the text as one entry when "AppLogger" exists and admits
    // information; nothing for null. Never throws.
    static void log(std::string* text);
    // Replaces *out with the six labelled fields every entry carries, each
    // closed by ">"; nothing when either is null.
    static void getCommunContent(nuvcore::print::IJobEvent* event, std::string* out);
    // The leading text of each logged job event type.
    static const std::map<int, std::string>& jobEventMessages();

private:
    std::string logFilename_;
    std::string outDir_;
    bool isRelativeDir_ = false;
    std::string logRotation_;
    bool logCompression_ = false;
    std::string logPurge_;
    int started_ = 0;
};

} // namespace slice::reporting
