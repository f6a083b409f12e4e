#pragma once

#include "output/ExternalBufferAggregator.h"
#include "rectangle/StdLGRectManager.h"
#include <nuvprn/processor/IJobProcessor.h>
#include <nuvprn/processor/IRawProcessorParts.h>

#include <memory>
#include <string>
#include <vector>

namespace nuvprn::processor::raw {

// The raw job processor: keeps the job's page header (a copy), options and
// custom panel resources (pointers), converts the options, sizes the card,
// binds the resources to the readers, creates the family's document
// supervisor and hands it each face, track, passthrough block and text
// rectangle. Destroying it ends the document (endDoc into the writer).
// Results as IJobProcessor says; each refusal writes one WARNING line.
class RawProcessor : public IJobProcessor
{
public:
    // A page header bundle's payload must hold a whole CUPS page header.
    static constexpr unsigned kPageHeaderSize = sizeof(cups_page_header2_t);
    // Image layout header of a bitmap bundle: width, height, bits per pixel.
    static constexpr unsigned kImageHeaderSize = 12;
    // Data bytes of one magnetic track handed to the supervisor.
    static constexpr unsigned kMaxTrackData = 255;
    static constexpr unsigned short kPassthroughKey = 8000;

    RawProcessor(PrinterFamily::PrinterFamilyName family, std::shared_ptr<IRawProcessorParts> parts);
    ~RawProcessor() override;
    RawProcessor(const RawProcessor&) = delete;
    RawProcessor& operator=(const RawProcessor&) = delete;

    int initialize(writer::IWriter<unsigned char*>* writer) override;
    int processNewFace() override;
    unsigned cardsSent() const override;
    void setCardsBefore(unsigned cards) override;
    void markCopyOfFirstCard() override;
    int setOptions(bundle::Bundle* bundle) override;
    int setDefaultOptions(std::string* text) override;
    int setBitmap(bundle::Bundle* bundle) override;
    int setOverlay(bundle::Bundle* bundle) override;
    int setBlack(bundle::Bundle* bundle) override;
    int setSilver(bundle::Bundle* bundle) override;
    int setUv(bundle::Bundle* bundle) override;
    int addMagneticData(bundle::Bundle* bundle) override;
    int addPassthroughData(bundle::Bundle* bundle) override;
    int addTextRectangle(bundle::Bundle* bundle) override;
    int setPublicDevMode(bundle::Bundle* bundle) override;
    int setColorProfile(bundle::Bundle* bundle) override;

    // Switches both print-file dumps off; the converter is not used.
    void managePrnLog(option::IOptionsConverter* converter);

    // The copy count the last successful setOptions gave the supervisor.
    int getCopyCount() const { return copyCount_; }
    graphic::MediaDefinition* getMedia() const { return media_; }
    const MediaGeometry& getMediaGeometry() const { return geometry_; }

private:
    int setResource(const wchar_t* operation, bundle::Bundle* bundle, std::uint32_t type,
                    std::vector<bundle::Bundle*>& list, bool afterRepeatedHeader);
    bool BuildMedia();
    void setCustomResourcesFromBundles();
    // Binds the list's bundles, in order, to the qualifying slots, in order.
    void bindList(const std::vector<bundle::Bundle*>& list,
                  const std::vector<input::ResourceReaders::ResourceType>& slots,
                  const std::vector<bool>& qualifies);
    cups_page_header2_t* pageHeader();
    int refuse(const wchar_t* operation, bundle::Bundle* bundle);

    PrinterFamily::PrinterFamilyName family_;
    std::shared_ptr<IRawProcessorParts> parts_;
    writer::IWriter<unsigned char*>* writer_ = nullptr;
    option::JobOptions* jobOptions_ = nullptr;
    std::string defaultOptions_;
    input::ResourceReaders* readers_ = nullptr;
    output::ExternalBufferAggregator* aggregator_ = nullptr;
    workflow::document::IDocumentSupervisor* documentSupervisor_ = nullptr;
    graphic::rectangle::StdLGRectManager rectangles_;
    graphic::MediaDefinition* media_ = nullptr;
    graphic::MediaDefinition* mediaObject_ = nullptr;
    MediaGeometry geometry_;
    bundle::Bundle* bitmap_ = nullptr;
    std::vector<bundle::Bundle*> overlays_;
    std::vector<bundle::Bundle*> blacks_;
    std::vector<bundle::Bundle*> silvers_;
    std::vector<bundle::Bundle*> uvs_;
    std::vector<bundle::Bundle*> colorProfiles_;
    bundle::Bundle* pageHeader_ = nullptr;
    bool pageHeaderRepeated_ = false;
    int copyCount_ = 0;
    unsigned cardsBefore_ = 0;
};

} // namespace nuvprn::processor::raw
