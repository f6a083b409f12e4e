/*
 * Stands in for the stages behind the raw processor, so a test can pick their answers and read
 * back what reached them. FakeParts makes each stage on request and notes it in a PartsLog, which
 * it shares with its converters and supervisors. A conversion copies the option values and reader
 * slots from the log into the job's own objects, so a test fills the log before the options are
 * converted. The supervisor turns faces and the document end into short marker texts in the writer
 * and keeps its own record of each.
 */
#pragma once

// Test doubles of the processor's later stages: option sets whose values the
// test sets, resource readers that record their slots, a converter with a
// chosen result, and a document supervisor that writes what it is given into
// the writer and records every call.

#include <nuvprn/processor/IRawProcessorParts.h>
#include <nuvprn/rectangle/GRect.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvprn::test {

namespace raw = nuvprn::processor::raw;

class FakeOptions : public raw::option::IGDataOptions
{
public:
    // A key that was not set reads as 0, the same as a key set to 0. The lookup uses find()
    // because operator[] would insert the key and change the map that tests can inspect.
    int getOption(raw::option::NuvGdiOptions::Keys key) override
    {
        auto found = values.find(key);
        return found == values.end() ? 0 : found->second;
    }
    void cleanUp() override { values.clear(); }
    bool setOption(raw::option::NuvGdiOptions::Keys key, int value) override
    {
        values[key] = value;
        return true;
    }
    void removeOption(raw::option::NuvGdiOptions::Keys key) override { values.erase(key); }
    // The copy has its own map, so later changes to either set don't show in the other. It comes
    // from new, and the caller has to delete it.
    raw::option::IGDataOptions* clone() override { return new FakeOptions(*this); }
    std::map<unsigned, int> values;
};

class FakeJobOptions : public raw::option::JobOptions
{
public:
    // Only counts the call; the four option sets keep their values.
    void cleanUp() override { ++cleanUps; }
    // The getters hand out addresses of members, so the sets live exactly as long as this object
    // and must not be deleted by the receiver.
    raw::option::IGDataOptions* getDocumentOptions() override { return &document; }
    raw::option::IGDataOptions* getCardOptions() override { return &card; }
    raw::option::IGDataOptions* getFrontFaceOptions() override { return withFront ? &front : nullptr; }
    raw::option::IGDataOptions* getBackFaceOptions() override { return &back; }

    FakeOptions document, card, front, back;
    // Set to false, it makes getFrontFaceOptions() return null, which gives a test a job without
    // front options.
    bool withFront = true;
    int cleanUps = 0;
};

class FakeReader : public raw::input::IResourceReader
{
public:
    FakeReader(void* source, ResourceReaderType kind) : source(source), kind(kind) {}
    // Yields no data whatever is asked for. The size is written unconditionally, so the caller
    // must pass a valid pointer.
    unsigned char* read(raw::graphic::MediaDefinition*, raw::datamanager::Data::DataType,
                        unsigned* size) override
    {
        *size = 0;
        return nullptr;
    }
    // Just the pointer is kept, so what it points to has to outlive any use of it through this
    // reader.
    void* source;
    ResourceReaderType kind;
};

class FakeReaders : public raw::input::ResourceReaders
{
public:
    ~FakeReaders() override
    {
        // The map owns its readers; set() creates them with new.
        for (auto& [slot, reader] : readers) {
            delete reader;
        }
    }
    raw::input::IResourceReader* get(ResourceType slot) override
    {
        auto found = readers.find(slot);
        return found == readers.end() ? nullptr : found->second;
    }
    bool set(void* source, ResourceType slot, raw::input::IResourceReader::ResourceReaderType kind) override
    {
        // Frees the reader that the assignment below would otherwise overwrite and leak. For an
        // empty slot get() returns null, and deleting null does nothing.
        delete get(slot);
        readers[slot] = new FakeReader(source, kind);
        return true;
    }
    // The downcast holds because set() stores FakeReader objects; anything put into the public map
    // directly must be one too. An empty slot gives null.
    FakeReader* reader(int slot) { return static_cast<FakeReader*>(get(static_cast<ResourceType>(slot))); }

    std::map<int, raw::input::IResourceReader*> readers;
};

class FakeSupervisor : public raw::workflow::document::IDocumentSupervisor
{
public:
    // Records the pixels as text with their geometry: the bytes "abc" at 10 by 20 and 24 bits
    // become "abc@10x20x24", and the writer receives "<FACE abc>". The length bounds the text, so
    // zero bytes among the pixels are kept. The writer must not be null. The marker is written
    // before faceResult is returned, so a face set to fail still leaves its text in the output.
    int newFace(nuvprn::writer::IWriter<unsigned char*>* writer, void*, unsigned char* pixels,
                unsigned length, unsigned width, unsigned height, int bitsPerPixel, bool) override
    {
        faces.push_back(std::string(reinterpret_cast<char*>(pixels), length) + "@" + std::to_string(width) +
                        "x" + std::to_string(height) + "x" + std::to_string(bitsPerPixel));
        std::string face = "<FACE " + std::string(reinterpret_cast<char*>(pixels), length) + ">";
        unsigned written = 0;
        writer->Write(reinterpret_cast<unsigned char*>(face.data()), static_cast<unsigned>(face.size()),
                      &written);
        return faceResult;
    }
    void updateOptionsManager(raw::option::JobOptions*) override { ++updates; }
    // Takes ownership even when acceptRectangles is false, so the caller must not delete a
    // rectangle that was refused.
    bool addRectangle(raw::graphic::rectangle::GRect* rect) override
    {
        rects.emplace_back(rect);
        return acceptRectangles;
    }
    bool endDoc(nuvprn::writer::IWriter<unsigned char*>* writer) override
    {
        // Counts the attempt before looking at the writer, so a call with a null writer, which
        // returns false, is counted as well.
        ++endDocs;
        std::string end = "<END>";
        unsigned written = 0;
        return writer != nullptr && writer->Write(reinterpret_cast<unsigned char*>(end.data()),
                                                  static_cast<unsigned>(end.size()), &written) == 0;
    }
    void setCopyCount(int copies) override { copyCounts.push_back(copies); }
    bool addCommandBuffer(nuvprn::type::PrintingTagsType, unsigned char*, int, unsigned short) override
    {
        // Command buffers are refused and leave no record.
        return false;
    }
    void setIsLegacyDriver(bool) override {}
    // The track is a character, '1' to '3', not a number: track '2' with the data "123" is
    // recorded as "2:123". Tracks outside that range are recorded too, and then refused by the
    // result.
    bool addMagTrackData(unsigned char track, unsigned char* data, unsigned length) override
    {
        tracks.push_back(std::string(1, static_cast<char>(track)) + ":" +
                         std::string(reinterpret_cast<char*>(data), length));
        // Looks one byte past the data, so the caller's buffer must hold at least length + 1
        // bytes. The flag describes the latest call only.
        trackEndsWithZero = data[length] == 0;
        return track >= '1' && track <= '3';
    }

    std::vector<std::string> faces;
    std::vector<std::unique_ptr<raw::graphic::rectangle::GRect>> rects;
    std::vector<std::string> tracks;
    std::vector<int> copyCounts;
    int faceResult = 0;
    bool acceptRectangles = true;
    bool trackEndsWithZero = false;
    int updates = 0;
    int endDocs = 0;
};

// What the fake parts saw and what they will answer; shared with the test,
// which keeps it after the processor is gone.
struct PartsLog
{
    int convertResult = 0;
    std::vector<std::string> defaultOptions;
    std::vector<bool> headers; // whether each converter got a page header
    std::vector<raw::MediaGeometry> media;
    // These four pointers own nothing. The supervisor's is reset to null when that object is
    // destroyed; the others keep their last value, so use them only while the parts are alive.
    raw::output::ExternalBufferAggregator* aggregator = nullptr;
    FakeJobOptions* jobOptions = nullptr;
    FakeReaders* readers = nullptr;
    FakeSupervisor* supervisor = nullptr;
    int supervisorsBuilt = 0;
    int supervisorsDestroyed = 0;
    int mediaDestroyed = 0;
    // Readers the options "name": the converter puts a file reader in these slots.
    std::vector<int> fileReaderSlots;
    // Applied to the job options by each conversion.
    std::map<unsigned, int> frontOptions{{2, 300}, {3, 300}, {5, 1016}, {6, 648}};
    // Empty by default, so after a conversion each back option reads as 0.
    std::map<unsigned, int> backOptions;
    std::map<unsigned, int> documentOptions;
};

class FakeParts : public raw::IRawProcessorParts
{
public:
    explicit FakeParts(std::shared_ptr<PartsLog> log) : log_(std::move(log)) {}

    raw::option::JobOptions* createJobOptions() override { return log_->jobOptions = new FakeJobOptions(); }
    raw::input::ResourceReaders* createResourceReaders(raw::PrinterFamily::PrinterFamilyName) override
    {
        return log_->readers = new FakeReaders();
    }
    // The job options and readers passed in must be those made by this factory, since both are
    // cast to the fake types. The default options are copied into the log and must not be null,
    // while a null header is allowed and logged as false.
    raw::option::IOptionsConverter*
    createOptionsConverter(bundle::Bundle*, raw::option::JobOptions* jobOptions,
                           raw::output::ExternalBufferAggregator* aggregator,
                           raw::graphic::rectangle::StdLGRectManager*, cups_page_header2_t* header,
                           raw::PrinterFamily::PrinterFamilyName, std::string* defaultOptions,
                           raw::input::ResourceReaders* readers) override
    {
        log_->aggregator = aggregator;
        log_->defaultOptions.push_back(*defaultOptions);
        log_->headers.push_back(header != nullptr);
        return new Converter(log_, static_cast<FakeJobOptions*>(jobOptions),
                             static_cast<FakeReaders*>(readers));
    }
    // Media passed in comes back unchanged, so repeated calls keep one object while the log gains
    // a geometry each time.
    raw::graphic::MediaDefinition* buildMedia(raw::graphic::MediaDefinition* media,
                                              const raw::MediaGeometry& geometry) override
    {
        log_->media.push_back(geometry);
        // The media type belongs to the raster stages; any object stands for it here.
        return media != nullptr ? media : reinterpret_cast<raw::graphic::MediaDefinition*>(new int(0));
    }
    void destroyMedia(raw::graphic::MediaDefinition* media) override
    {
        ++log_->mediaDestroyed;
        // Matches the new int in buildMedia(), so only media made there may be passed. A null
        // pointer is harmless but still counted.
        delete reinterpret_cast<int*>(media);
    }
    raw::workflow::document::IDocumentSupervisor*
    buildDocumentSupervisor(raw::option::JobOptions*, raw::input::ResourceReaders*,
                            raw::output::ExternalBufferAggregator*,
                            raw::graphic::rectangle::StdLGRectManager*, raw::graphic::MediaDefinition* media,
                            raw::PrinterFamily::PrinterFamilyName) override
    {
        // Counted before the media check, so a refused build raises this number without ever
        // adding to supervisorsDestroyed.
        ++log_->supervisorsBuilt;
        if (media == nullptr) {
            return nullptr;
        }
        return log_->supervisor = new Supervisor(log_);
    }

private:
    class Converter : public raw::option::IOptionsConverter
    {
    public:
        Converter(std::shared_ptr<PartsLog> log, FakeJobOptions* options, FakeReaders* readers)
            : log_(std::move(log)), options_(options), readers_(readers)
        {
        }
        // Replaces the maps as a whole, so values a test put straight into the option sets are
        // lost here. The result is returned last: even a conversion set to fail has already
        // changed the options and readers.
        int convert() override
        {
            options_->front.values = log_->frontOptions;
            options_->back.values = log_->backOptions;
            options_->document.values = log_->documentOptions;
            for (int slot : log_->fileReaderSlots) {
                // Static because the readers keep this pointer after convert() has returned.
                static char path[] = "/opt/nuvara/resource.bmp";
                readers_->set(path, static_cast<raw::input::ResourceReaders::ResourceType>(slot),
                              raw::input::IResourceReader::FILE_READER);
            }
            return log_->convertResult;
        }

    private:
        std::shared_ptr<PartsLog> log_;
        FakeJobOptions* options_;
        FakeReaders* readers_;
    };

    class Supervisor : public FakeSupervisor
    {
    public:
        explicit Supervisor(std::shared_ptr<PartsLog> log) : log_(std::move(log)) {}
        ~Supervisor() override
        {
            ++log_->supervisorsDestroyed;
            log_->supervisor = nullptr;
        }

    private:
        std::shared_ptr<PartsLog> log_;
    };

    std::shared_ptr<PartsLog> log_;
};

} // namespace nuvprn::test
