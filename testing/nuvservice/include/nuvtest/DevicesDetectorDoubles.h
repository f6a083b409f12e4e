#pragma once

// A devices finder that answers what the test scripts and a sink that records
// what the devices detector reports, for the detector's tests.

#include <nuvservice/slice/devices/DevicesDetector.h>
#include <nuvservice/slice/devices/IDevicesFinder.h>

#include <nuvara/com/Device.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nuvtest {

// Answers the scripted answers one per call, then the last one again and
// again; counts the calls. It can hold a call until the test releases it.
class ScriptedDevicesFinder : public slice::devices::IDevicesFinder
{
public:
    std::vector<nuvara::Device> FindAll() override
    {
        std::vector<nuvara::Device> answer;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (held_) {
                ++waiting_;
                changed_.notify_all();
                changed_.wait(lock, [&] { return !held_; });
                --waiting_;
            }
            if (!script_.empty()) {
                last_ = script_.front();
                script_.pop_front();
            }
            answer = last_;
            ++calls_;
            changed_.notify_all();
        }
        std::this_thread::yield();
        return answer;
    }

    // These answers next, in order; the last one stays.
    void script(std::vector<std::vector<nuvara::Device>> answers)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        script_.assign(answers.begin(), answers.end());
    }
    int calls() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    // Waits until the finder has been asked `count` more times than now, so
    // that every scripted answer of before has been reported whole.
    bool awaitMoreCalls(int count, std::chrono::milliseconds guard = std::chrono::seconds(10)) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        const int wanted = calls_ + count;
        return changed_.wait_for(lock, guard, [&] { return calls_ >= wanted; });
    }

    // From now on a call waits in the finder until release(), as a slow
    // printing system would keep a detection cycle.
    void hold()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = true;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Waits until a call waits in the finder.
    bool awaitHeldCall(std::chrono::milliseconds guard = std::chrono::seconds(10)) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, guard, [&] { return waiting_ > 0; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<std::vector<nuvara::Device>> script_;
    std::vector<nuvara::Device> last_;
    int calls_ = 0;
    bool held_ = false;
    int waiting_ = 0;
};

// Records every report as a line: "Added <name>", "Updated <name>
// <ManagedModeState> <DisplayName>", "Removed <name>", and keeps a copy of
// every added dictionary.
class RecordingDevicesSink : public slice::devices::DevicesDetector::Sink
{
public:
    using Dictionary = nuvcore::type::dictionary::StringStringDictionary;

    int OnAddingItem(Dictionary* item) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back("Added " + item->getValue("Name", ""));
        added_.push_back(item->clone());
        return 0;
    }
    int OnRemovingItem(std::string name) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back("Removed " + name);
        return 0;
    }
    int OnUpdatingItem(std::string name, Dictionary* item) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back("Updated " + name + " " + item->getValue("ManagedModeState", "") + " " +
                          item->getValue("DisplayName", ""));
        return 0;
    }
    ~RecordingDevicesSink() override
    {
        for (Dictionary* item : added_) {
            delete item;
        }
    }

    std::vector<std::string> takeEvents()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        out.swap(events_);
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<Dictionary*> added_;
};

} // namespace nuvtest
