#pragma once

#include <nuvservice/nuvprint/print/job/monitor/ILanguageMonitor.h>
#include <nuvtest/JobJournal.h>

#include <memory>
#include <mutex>
#include <string>

namespace nuvtest {

// A language monitor that keeps the command stream written into it and
// records "monitor Initialize", "monitor StartDoc", "monitor Write <bytes>"
// and "monitor EndDoc", answering as the journal is told.
class RecordingLanguageMonitor : public nuvprint::job::monitor::ILanguageMonitor,
                                 public nuvprn::writer::IWriter<unsigned char*>
{
public:
    explicit RecordingLanguageMonitor(std::shared_ptr<JobJournal> journal) : journal_(std::move(journal)) {}
    ~RecordingLanguageMonitor() override { journal_->add("monitor gone"); }

    int Initialize(Poco::Event*, const std::string* deviceName,
                   nuvcore::type::dictionary::StringStringDictionary*, nuvcore::slice::IOutSliceEntryPoint*,
                   nuvcore::IObservable<nuvcore::print::IJobEvent*>*,
                   nuvprint::job::unexpected::IUnexpectedEventManager*) override
    {
        return journal_->record("monitor Initialize", deviceName != nullptr ? *deviceName : "null");
    }
    int StartDoc() override { return journal_->record("monitor StartDoc"); }
    int EndDoc() override { return journal_->record("monitor EndDoc"); }
    nuvprn::writer::IWriter<unsigned char*>* GetWriterCallblack() override { return this; }
    int Write(unsigned char* data, unsigned int length, unsigned int* written) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stream_.append(reinterpret_cast<const char*>(data), length);
        }
        if (written != nullptr)
            *written = length;
        return journal_->record("monitor Write", std::string(reinterpret_cast<const char*>(data), length));
    }
    std::optional<unsigned int> cardsDelivered() const override { return journal_->delivered(); }
    std::optional<long long> readCardCounterNow() override
    {
        const std::optional<long long> now = journal_->counter();
        journal_->record("monitor readCardCounterNow", now ? std::to_string(*now) : "untold");
        return now;
    }

private:
    std::shared_ptr<JobJournal> journal_;
    std::mutex mutex_;
    std::string stream_;
};

} // namespace nuvtest
