#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace nuvtest {

// What the recording doubles of a print job did, in order, and what they are
// told to answer ("<double> <operation>" to a code; 0 when not told). Shared
// by the doubles of one test; any thread.
class JobJournal
{
public:
    void add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(entry);
    }
    std::vector<std::string> entries() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }
    void answer(const std::string& operation, int code)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[operation] = code;
    }
    // The cards the recording monitor shows delivered; nothing (as a
    // printer that cannot show it) unless told.
    void showDelivered(std::optional<unsigned int> cards)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        delivered_ = cards;
    }
    std::optional<unsigned int> delivered() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return delivered_;
    }
    // The printer's card counter as the recording monitor reads it now;
    // nothing (a printer that cannot tell) unless told.
    void showCounter(std::optional<long long> now)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        counter_ = now;
    }
    std::optional<long long> counter() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return counter_;
    }
    int answerOf(const std::string& operation) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = answers_.find(operation);
        return found == answers_.end() ? 0 : found->second;
    }
    // Runs on the recording thread inside every recorded operation, with
    // its name; set it before the job runs.
    void onOperation(std::function<void(const std::string&)> hook)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hook_ = std::move(hook);
    }
    // Adds the entry, runs the hook and answers as told.
    int record(const std::string& operation, const std::string& detail = "")
    {
        add(detail.empty() ? operation : operation + " " + detail);
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hook = hook_;
        }
        if (hook)
            hook(operation);
        return answerOf(operation);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
    std::map<std::string, int> answers_;
    std::optional<unsigned int> delivered_;
    std::optional<long long> counter_;
    std::function<void(const std::string&)> hook_;
};

} // namespace nuvtest
