#pragma once

// Test doubles of the card supervisors' surroundings: face supervisors that
// record every call and write their head, a panel stand-in and their tail,
// and a sink that records every Write and can answer busy or fail.

#include <nuvprn/output/IOutputWriter.h>
#include <nuvprn/processor/PrinterFamily.h>
#include <nuvprn/rectangle/StdLGRect.h>
#include <nuvprn/workflow/card/FaceSupervisorBuilder.h>
#include <nuvprn/writer/IWriter.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvprn::test {

namespace raw = nuvprn::processor::raw;

// What the face doubles saw and what they will answer; shared with the test.
struct FaceLog
{
    std::vector<std::string> calls;
    bool processResult = true;
    int sendResult = 0;
    // The bytes each face writes between its head and its tail.
    std::string panels = "[panels]";
    // When non-zero, the face writes this many panel bytes instead.
    unsigned panelBytes = 0;
    int built = 0;
    int destroyed = 0;
    // Families asked of the builder, in order.
    std::vector<int> families;
    // Slot -> reader of the last face that received readers, per face name.
    std::map<std::string, std::map<int, raw::input::IResourceReader*>> readers;
    // Face numbers given to runGraphicalProcessing.
    std::vector<unsigned> faceNumbers;
    // Rectangles in the list each runGraphicalProcessing got.
    std::vector<int> rectangleCounts;
};

class RecordingFace : public raw::workflow::face::IFaceSupervisor
{
public:
    RecordingFace(std::shared_ptr<FaceLog> log, std::string name)
        : log_(std::move(log)), name_(std::move(name))
    {
        ++log_->built;
    }
    ~RecordingFace() override { ++log_->destroyed; }

    void updateOptionsManager(raw::option::IGDataOptions* options) override
    {
        log_->calls.push_back(name_ + ".updateOptions" + (options != nullptr ? "" : "(null)"));
    }
    bool runGraphicalProcessing(unsigned char*, unsigned size, unsigned width, unsigned height, int depth,
                                raw::graphic::rectangle::StdLGRect* rectangles, unsigned faceNumber) override
    {
        log_->calls.push_back(name_ + ".process " + std::to_string(size) + " " + std::to_string(width) + "x" +
                              std::to_string(height) + "x" + std::to_string(depth));
        log_->faceNumbers.push_back(faceNumber);
        int count = 0;
        for (auto* node = rectangles != nullptr ? rectangles->getHead() : nullptr; node != nullptr;
             node = node->next) {
            ++count;
        }
        log_->rectangleCounts.push_back(rectangles != nullptr ? count : -1);
        return log_->processResult;
    }
    void setResourceReader(raw::workflow::face::FaceResourceReader slot,
                           raw::input::IResourceReader* reader) override
    {
        log_->calls.push_back(name_ + ".reader " + std::to_string(static_cast<int>(slot)));
        log_->readers[name_][static_cast<int>(slot)] = reader;
    }
    void setPrintingMode(int mode) override
    {
        log_->calls.push_back(name_ + ".mode " + std::to_string(mode));
    }
    void setIsLegacyDriver(bool legacy) override
    {
        log_->calls.push_back(name_ + ".legacy " + std::to_string(legacy ? 1 : 0));
    }
    int sendFace(raw::output::IOutputWriter* writer, void* context, unsigned char* head, int headLength,
                 unsigned char* tail, int tailLength) override
    {
        log_->calls.push_back(name_ + ".send");
        if (log_->sendResult != 0) {
            return log_->sendResult;
        }
        std::string panels = log_->panelBytes != 0 ? std::string(log_->panelBytes, 'P') : log_->panels;
        if (head == nullptr || tail == nullptr ||
            writer->write(context, head, static_cast<unsigned>(headLength)) != headLength ||
            writer->write(context, panels.data(), static_cast<unsigned>(panels.size())) !=
                static_cast<int>(panels.size()) ||
            writer->write(context, tail, static_cast<unsigned>(tailLength)) != tailLength) {
            return 61;
        }
        return 0;
    }

private:
    std::shared_ptr<FaceLog> log_;
    std::string name_;
};

// A builder of recording faces: the first of each pair is the front, the
// second the back, as the card supervisors build them.
inline raw::workflow::card::FaceSupervisorBuilder recordingFaces(std::shared_ptr<FaceLog> log)
{
    return [log](raw::option::IGDataOptions*, raw::graphic::MediaDefinition*,
                 raw::PrinterFamily::PrinterFamilyName family) -> raw::workflow::face::IFaceSupervisor* {
        log->families.push_back(family);
        return new RecordingFace(log, log->built % 2 == 0 ? "front" : "back");
    };
}

// A sink that keeps every Write as one string and answers as told: first
// `busyAnswers` times 63, then `result` (0: everything taken).
class RecordingSink : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    int Write(unsigned char* data, unsigned length, unsigned* written) override
    {
        ++attempts;
        if (busyAnswers > 0) {
            --busyAnswers;
            return 63;
        }
        if (result != 0) {
            return result;
        }
        writes.emplace_back(reinterpret_cast<char*>(data), length);
        *written = length;
        return 0;
    }
    std::string all() const
    {
        std::string bytes;
        for (const std::string& write : writes) {
            bytes += write;
        }
        return bytes;
    }

    std::vector<std::string> writes;
    int attempts = 0;
    int busyAnswers = 0;
    int result = 0;
};

} // namespace nuvprn::test
