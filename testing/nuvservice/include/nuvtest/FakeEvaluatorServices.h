/*
 * Stands in for a printer's services in evaluator tests: the test fills the answer fields, runs
 * the evaluator, then reads the logs and counters. Nothing is locked, so the calls and the test's
 * own access must not overlap across threads.
 */
#pragma once

#include <nuvservice/nuvprint/print/job/unexpected/IUnexpectedEventEvaluator.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace nuvtest {

// What an evaluator chain asks about its printer, answered from fields the
// test sets, with every question and record write kept in order.
class FakeEvaluatorServices : public nuvprint::job::unexpected::IEvaluatorServices
{
public:
    bool isOptionPresent(const std::string& option) override
    {
        // Logged before the possible throw, so a failing query still shows up in optionQueries.
        optionQueries.push_back(option);
        if (optionsFail)
            throw std::runtime_error("option query failed");
        return options.count(option) != 0;
    }
    bool readRecord(std::map<std::string, std::string>* out) override
    {
        ++recordReads;
        // With no record set, the read is counted but `out` stays untouched.
        if (!record)
            return false;
        *out = *record;
        return true;
    }
    void writeRecord(const std::map<std::string, std::string>& written) override
    {
        writes.push_back(written);
        // A write replaces the record only if there is one, and later reads then return it;
        // otherwise it is just logged and reads keep failing.
        if (record)
            record = written;
    }
    std::string ribbonMode() override
    {
        ++settingReads;
        return ribbon;
    }
    bool isStatusOn(nuvcore::type::DeviceStatusEnum status) override
    {
        // Statuses are logged and matched as ints, so statusesOn must hold the enum's numeric
        // values.
        statusQueries.push_back(static_cast<int>(status));
        return statusesOn.count(static_cast<int>(status)) != 0;
    }

    std::set<std::string> options;
    bool optionsFail = false;
    std::optional<std::map<std::string, std::string>> record;
    std::string ribbon;
    std::set<int> statusesOn;

    std::vector<std::string> optionQueries;
    std::vector<int> statusQueries;
    std::vector<std::map<std::string, std::string>> writes;
    int recordReads = 0;
    int settingReads = 0;
};

} // namespace nuvtest
