/*
 * Lets a test drive the unexpected-event handler without a spooler, a clock or real observers.
 * Each call is answered at once from the public fields, and calls with effects append to the logs,
 * which the test compares afterwards. There is no locking, so the handler's calls and the test's
 * access must not overlap across threads.
 */
#pragma once

#include <nuvcore/print/Global.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nuvtest {

// The unexpected-event handler's surroundings, answered from fields the test
// sets, with every action run, notification and spooler call kept in order.
class FakeHandlerServices : public nuvprint::job::unexpected::IUnexpectedEventHandlerServices
{
public:
    nuvprint::job::unexpected::CheckpointActionOutcome
    runAction(int action, const nuvprint::job::unexpected::DeviceStatusMap*) override
    {
        actions.push_back(action);
        // The first value is true unless the test listed the action in failingActions, and the
        // second is false in either case. The action is logged even when it fails.
        return {failingActions.count(action) == 0, false};
    }
    void notifyObservers(nuvcore::print::IJobEvent* jobEvent) override
    {
        types.push_back(static_cast<int>(jobEvent->getType()));
        auto* data = jobEvent->getPrintJobTaskData();
        // An event without task data, or without this key, adds an empty string, so notified and
        // types stay the same length and index i in both means the same notification.
        notified.push_back(
            data == nullptr ? "" : data->getValue(nuvcore::print::Global::JOB_ADDITIONAL_INFO1, ""));
    }
    bool isOptionPresent(const std::string& option) override { return options.count(option) != 0; }
    bool isJobInDeletingState(const std::string& queue, unsigned jobId) override
    {
        // Logged as queue, space, id: queue "Q1" and job 7 give "Q1 7". The answer is the same for
        // every job.
        deletingQueries.push_back(queue + " " + std::to_string(jobId));
        return deleting;
    }
    bool isJobProcessing(const std::string&, unsigned) override { return processing; }
    void deleteJobFromSpooler(const std::string& queue, unsigned jobId, bool atOnce) override
    {
        // For queue "Q1" and job 7 this logs "Q1 7 now" if atOnce is set, else "Q1 7 when
        // completed"; the deleting and processing flags do not change.
        spoolerDeletes.push_back(queue + " " + std::to_string(jobId) + (atOnce ? " now" : " when completed"));
    }
    bool readRecord(std::map<std::string, std::string>* out) override
    {
        // Without a record, `out` is left as the caller passed it.
        if (!record)
            return false;
        *out = *record;
        return true;
    }
    // Time stands still until the test changes `now`, so timeouts can be checked without waiting.
    std::int64_t nowSeconds() override { return now; }

    std::set<int> failingActions;
    std::set<std::string> options;
    bool deleting = false;
    bool processing = false;
    std::optional<std::map<std::string, std::string>> record;
    std::int64_t now = 0;

    std::vector<int> actions;
    std::vector<std::string> notified; // "Info1" of each notification
    std::vector<int> types;
    std::vector<std::string> deletingQueries;
    std::vector<std::string> spoolerDeletes;
};

} // namespace nuvtest
