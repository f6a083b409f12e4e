#pragma once

#include <nuvservice/slice/print/JobCardText.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace slice::print {

// How many cards of a CUPS job the printer delivered, kept in the service's
// state folder under the job's job-uuid (which CUPS keeps across its own
// restarts and across a hold and release), so that a job CUPS runs again
// goes on from its first card not printed even after the service, the back
// end or CUPS was killed. One file per job, written whole or not at all (a
// new file beside the old one, written to disk, renamed over it). Only the
// service (root) writes the folder; a record that is not the service's own
// file, or not whole, is refused (logged) and not trusted. The CUPS back end
// reads the record of its job for the job's message.
class JobCardRecord
{
public:
    // The job's job-uuid among PrintSlice.AddJob's parameters, kept in the
    // job's data.
    static constexpr const char* kJobUuidKey = "JobUuid";
    // The cards printed in earlier runs, in the job's data.
    static constexpr const char* kCardsPrintedKey = "CardsPrinted";
    // The same beside the job id in AddJob's answer ({"content":"JOB000001",
    // "printedCards":1}, after "content"): the caller sends the job's cards
    // after them.
    static constexpr const char* kPrintedCardsAnswerKey = "printedCards";
    // Among PrintSlice.RemoveJob's parameters: how the CUPS job ends,
    // kCompleted (the record goes) or kCanceled (a run again ends canceled).
    static constexpr const char* kJobEndKey = "JobEnd";
    static constexpr const char* kCompleted = "completed";
    static constexpr const char* kCanceled = "canceled";

    // The fixed folder of the records.
    static constexpr const char* kFolder = JobCardText::kFolder;
    // A record left behind (its job removed from CUPS without an end the
    // service saw) is dropped once it is this old.
    static constexpr std::chrono::hours kKeptFor{24 * 30};

    // The record's contents (JobCardText).
    using State = JobCardText::State;
    using CounterMark = JobCardText::CounterMark;
    using Entry = JobCardText::Entry;

    // The uuid part of a job-uuid ("urn:uuid:" and 36 characters, or the 36
    // alone, lower-cased); "" when `jobUuid` is not one.
    static std::string Key(const std::string& jobUuid) { return JobCardText::Key(jobUuid); }

    // The job's record; nothing when there is none, or when it is refused.
    static std::optional<Entry> Read(const std::string& jobUuid);
    // False (logged) when it could not be written to disk, or `jobUuid` is no uuid.
    static bool Write(const std::string& jobUuid, const Entry& entry);
    // Nothing when there is no record.
    static void Remove(const std::string& jobUuid);
    // The records (by their keys, the job uuids) of the jobs still printing
    // whose run on `printer` left a counter mark.
    static std::vector<std::pair<std::string, Entry>> MarkedOn(const std::string& printer);
    // Removes the records last written before `cutoff`; the count removed.
    static unsigned int DropWrittenBefore(std::chrono::system_clock::time_point cutoff);

private:
    static std::string _Path(const std::string& key);
};

} // namespace slice::print
