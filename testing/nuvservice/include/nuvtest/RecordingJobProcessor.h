#pragma once

#include <nuvprn/processor/IJobProcessor.h>
#include <nuvtest/JobJournal.h>

#include <memory>
#include <string>

namespace nuvtest {

// A print-data processor that writes nothing but its end of document
// ("<END>") into the writer when destroyed, records every call as
// "processor <operation> [type size]" and answers as the journal is told.
class RecordingJobProcessor : public nuvprn::processor::IJobProcessor
{
public:
    explicit RecordingJobProcessor(std::shared_ptr<JobJournal> journal) : journal_(std::move(journal)) {}
    ~RecordingJobProcessor() override
    {
        if (writer_ != nullptr) {
            unsigned char end[] = {'<', 'E', 'N', 'D', '>'};
            unsigned written = 0;
            writer_->Write(end, sizeof end, &written);
        }
        journal_->add("processor gone");
    }

    int initialize(nuvprn::writer::IWriter<unsigned char*>* writer) override
    {
        writer_ = writer;
        return journal_->record("processor initialize");
    }
    // Every face answered 0 sends a card, as on a one-sided job.
    int processNewFace() override
    {
        const int result = journal_->record("processor processNewFace");
        if (result == 0) {
            ++cardsSent_;
        }
        return result;
    }
    unsigned cardsSent() const override { return cardsSent_; }
    void setCardsBefore(unsigned cards) override
    {
        journal_->add("processor setCardsBefore " + std::to_string(cards));
    }
    void markCopyOfFirstCard() override { journal_->add("processor markCopyOfFirstCard"); }
    int setOptions(nuvprn::bundle::Bundle* bundle) override { return take("processor setOptions", bundle); }
    int setDefaultOptions(std::string* text) override
    {
        return journal_->record("processor setDefaultOptions", text != nullptr ? *text : "null");
    }
    int setBitmap(nuvprn::bundle::Bundle* bundle) override { return take("processor setBitmap", bundle); }
    int setOverlay(nuvprn::bundle::Bundle* bundle) override { return take("processor setOverlay", bundle); }
    int setBlack(nuvprn::bundle::Bundle* bundle) override { return take("processor setBlack", bundle); }
    int setSilver(nuvprn::bundle::Bundle* bundle) override { return take("processor setSilver", bundle); }
    int setUv(nuvprn::bundle::Bundle* bundle) override { return take("processor setUv", bundle); }
    int addMagneticData(nuvprn::bundle::Bundle* bundle) override
    {
        return take("processor addMagneticData", bundle);
    }
    int addPassthroughData(nuvprn::bundle::Bundle* bundle) override
    {
        return take("processor addPassthroughData", bundle);
    }
    int addTextRectangle(nuvprn::bundle::Bundle* bundle) override
    {
        return take("processor addTextRectangle", bundle);
    }
    int setPublicDevMode(nuvprn::bundle::Bundle* bundle) override
    {
        return take("processor setPublicDevMode", bundle);
    }
    int setColorProfile(nuvprn::bundle::Bundle* bundle) override
    {
        return take("processor setColorProfile", bundle);
    }

private:
    // The payload's first bytes are read, as a processor would.
    int take(const std::string& operation, nuvprn::bundle::Bundle* bundle)
    {
        if (bundle == nullptr || bundle->isUndefined()) {
            return journal_->record(operation, "undefined");
        }
        std::string payload(reinterpret_cast<const char*>(bundle->getBuffer()), bundle->getSize());
        return journal_->record(operation, std::to_string(bundle->getType()) + " " +
                                               std::to_string(bundle->getSize()) + " " +
                                               payload.substr(0, 16));
    }

    std::shared_ptr<JobJournal> journal_;
    nuvprn::writer::IWriter<unsigned char*>* writer_ = nullptr;
    unsigned cardsSent_ = 0;
};

} // namespace nuvtest
