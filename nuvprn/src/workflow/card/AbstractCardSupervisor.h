#pragma once

#include "output/ExternalBufferAggregator.h"
#include "rectangle/StdLGRectManager.h"
#include "utils/Utils.h"
#include "workflow/card/ICardSupervisor.h"
#include <nuvprn/input/ResourceReaders.h>
#include <nuvprn/output/IOutputWriter.h>
#include <nuvprn/workflow/card/FaceSupervisorBuilder.h>

#include <map>
#include <vector>

namespace nuvprn::processor::raw::workflow::card {

// What both families' card supervisors share: the face flow of newFace, the
// card's text rectangles and magnetic tracks, and the assembly of the card's
// sections in the output buffer. None of the given objects is owned, except
// that the destructor frees the rectangle manager's two face lists.
class AbstractCardSupervisor : public ICardSupervisor
{
public:
    // The print workflow's failure code.
    static constexpr int kWorkflowFailure = 61;
    // Sections joined by sendCard: command locations 0 to 6.
    static constexpr int kSectionCount = 7;

    ~AbstractCardSupervisor() override;
    AbstractCardSupervisor(const AbstractCardSupervisor&) = delete;
    AbstractCardSupervisor& operator=(const AbstractCardSupervisor&) = delete;

    int newFace(writer::IWriter<unsigned char*>* writer, void* context, unsigned char* data, unsigned size,
                unsigned width, unsigned height, int bitsPerPixel, bool lastFace,
                unsigned faceIndex) override;
    void updateOptionsManager(option::JobOptions* options) override;
    bool addRectangle(graphic::rectangle::GRect* rectangle) override;
    bool addCommandBuffer(unsigned char* data, int size, unsigned short weight) override;
    void setCopyCount(int copies) override;
    void setIsLegacyDriver(bool legacy) override;
    void setPrintingMode(int mode) override;
    int getCommunicationStatus() override { return communicationStatus_; }
    bool addMagTrackData(unsigned char track, unsigned char coding, unsigned char* data,
                         unsigned size) override;
    int sendCard(writer::IWriter<unsigned char*>* writer, void* context, DuplexModeType mode) override;

    // The output buffer's capacity for a card of these face options: every
    // panel, the commands and, for a duplex card, both faces; 0 when it does
    // not fit in 32 bits.
    virtual unsigned ComputeBufferSizeUpperBound(option::IGDataOptions* faceOptions) = 0;
    // Turns the stored tracks into the family's commands in the face's
    // command locations and forgets them; false when a command could not be
    // built or stored (the card must not go out without it). Nothing for
    // face 2 or without tracks.
    virtual bool addMagEncodingCommands(type::CardFace face) = 0;

    // Gives the face's supervisor its resource readers; face 2 does nothing.
    void setResourcesReaders(type::CardFace face);
    // Frees the joined sections and nulls them.
    static void cleanUpMemory(unsigned char* sections[kSectionCount]);

    // The output buffer's capacity (for the tests of a family's bound).
    unsigned getOutputCapacity() const { return output_ != nullptr ? output_->getBufferSize() : 0; }
    type::CardFace getCurrentFace() const { return currentFace_; }

protected:
    struct Track
    {
        unsigned char coding = 0;
        std::vector<unsigned char> data;
    };

    AbstractCardSupervisor(const wchar_t* className, option::IGDataOptions* cardOptions,
                           graphic::rectangle::StdLGRectManager* rectangles,
                           output::ExternalBufferAggregator* aggregator, input::ResourceReaders* readers);
    // The derived constructor's last step: the output buffer for these front
    // options and the two face supervisors of the family.
    void buildParts(option::IGDataOptions* frontOptions, option::IGDataOptions* backOptions,
                    graphic::MediaDefinition* media, PrinterFamily::PrinterFamilyName family,
                    const FaceSupervisorBuilder& faces);
    // The pixel count of a face at the options' resolution and card size
    // (300 dpi and the given card without options).
    static unsigned long long facePixels(option::IGDataOptions* faceOptions, unsigned cardWidth,
                                         unsigned cardHeight);
    // The bound of one face doubled for a duplex card or missing card
    // options; 0 when it does not fit in 32 bits.
    unsigned cardBound(unsigned long long faceBound) const;
    // Adds a command with the persistence at a location; false without
    // aggregator or location, or when the location refuses it.
    bool addCommand(int location, const void* data, unsigned size, unsigned short weight,
                    type::AggregatePersistence::AggregatePersistenceType persistence);

    option::IGDataOptions* cardOptions_;
    graphic::rectangle::StdLGRectManager* rectangles_;
    output::ExternalBufferAggregator* aggregator_;
    face::IFaceSupervisor* front_ = nullptr;
    face::IFaceSupervisor* back_ = nullptr;
    input::ResourceReaders* readers_;
    type::CardFace currentFace_ = type::FRONT;
    int copyCount_ = 1;
    output::IOutputWriter* output_ = nullptr;
    int communicationStatus_ = 0;
    const wchar_t* className_;
    std::map<unsigned char, Track> tracks_;
    int printingMode_ = option::NuvGdiOptions::D2T2_RIBBON;
    bool ignoreFrontRectangles_ = false;
    bool ignoreBackRectangles_ = false;
    bool legacyDriver_ = false;

private:
    // Processes one face with its supervisor; false on any failure.
    bool processFace(face::IFaceSupervisor* supervisor, type::CardFace face, unsigned char* data,
                     unsigned size, unsigned width, unsigned height, int bitsPerPixel,
                     graphic::rectangle::StdLGRect* rectangles, unsigned faceIndex);
    // Sends the card and keeps the result as the communication status.
    int sendAndAnswer(writer::IWriter<unsigned char*>* writer, void* context, DuplexModeType mode);
    int failCard(const wchar_t* warning, int result, unsigned char* sections[kSectionCount]);
};

} // namespace nuvprn::processor::raw::workflow::card
