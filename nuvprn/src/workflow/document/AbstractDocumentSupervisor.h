#pragma once

#include "graphic/MediaDefinition.h"
#include "output/ExternalBufferAggregator.h"
#include "rectangle/StdLGRectManager.h"
#include "workflow/card/ICardSupervisor.h"
#include <nuvprn/input/ResourceReaders.h>
#include <nuvprn/workflow/card/FaceSupervisorBuilder.h>
#include <nuvprn/workflow/document/IDocumentSupervisor.h>

namespace nuvprn::processor::raw::workflow::document {

// What both families' document supervisors share: the card lifecycle (one
// card supervisor at a time, a new one after every card sent), the text
// rectangles copied for each card from the template, magnetic tracks, the
// document tail. The family classes write the document's commands into the
// eight command locations (fill operations). None of the given objects is
// owned. One thread at a time.
class AbstractDocumentSupervisor : public IDocumentSupervisor
{
public:
    static constexpr int kWorkflowFailure = 61;

    ~AbstractDocumentSupervisor() override;
    AbstractDocumentSupervisor(const AbstractDocumentSupervisor&) = delete;
    AbstractDocumentSupervisor& operator=(const AbstractDocumentSupervisor&) = delete;

    int newFace(writer::IWriter<unsigned char*>* writer, void* context, unsigned char* pixels,
                unsigned length, unsigned width, unsigned height, int bitsPerPixel, bool lastFace) override;
    void updateOptionsManager(option::JobOptions* options) override;
    bool addRectangle(graphic::rectangle::GRect* rectangle) override;
    bool addCommandBuffer(type::PrintingTagsType location, unsigned char* data, int size,
                          unsigned short weight) override;
    // True when no card was sent, or when the document tail was written
    // whole (a sink that stays busy fails it).
    bool endDoc(writer::IWriter<unsigned char*>* writer) override;
    unsigned cardsSent() const override { return cardsSent_; }
    void setCardsBefore(unsigned cards) override;
    void markCopyOfFirstCard() override;
    void setCopyCount(int copies) override;
    bool addMagTrackData(unsigned char track, unsigned char* data, unsigned length) override;
    void setIsLegacyDriver(bool legacy) override;

    // clearCard, then createCard.
    virtual void resetCard();
    virtual void clearCard();
    // A new card supervisor over the current options, a copy of the
    // template's rectangles, the copy count, printing mode and legacy flag.
    virtual void createCard();
    // The four fill operations in order; a command the aggregator refused
    // makes every later face fail until the next fill.
    virtual void fillAggregators();
    // Each answers false when a command it writes could not be stored.
    virtual bool fillDocAggregators() = 0;
    virtual bool fillCardAggregators() = 0;
    virtual bool fillFrontFaceAggregators() = 0;
    virtual bool fillBackFaceAggregators() = 0;

    card::ICardSupervisor* getCardSupervisor() const { return cardSupervisor_; }
    bool isLegacyDriver() const { return legacyDriver_; }

protected:
    AbstractDocumentSupervisor(option::JobOptions* options, input::ResourceReaders* readers,
                               output::ExternalBufferAggregator* aggregator,
                               graphic::rectangle::StdLGRectManager* rectangles,
                               graphic::MediaDefinition* media, card::FaceSupervisorBuilder faces);
    // Adds a command at a location with persistence 0, unframed; false
    // without aggregator or location, or when the location refuses it.
    bool add(int location, unsigned short weight, const void* data, unsigned size);
    // Every command is formatted into a buffer of this size.
    static constexpr int kCommandSize = 256;
    // add() of the printf-formatted command (which may hold zero bytes from
    // "%c"); false as well when it does not fit kCommandSize.
    bool addFormatted(int location, unsigned short weight, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // The option's value in a set, 0 without the set.
    static int option(option::IGDataOptions* set, option::NuvGdiOptions::Keys key);
    option::IGDataOptions* documentOptions() const;
    option::IGDataOptions* cardOptions() const;
    option::IGDataOptions* frontOptions() const;
    option::IGDataOptions* backOptions() const;

    unsigned faceCounter_ = 0;
    input::ResourceReaders* readers_;
    card::ICardSupervisor* cardSupervisor_ = nullptr;
    option::JobOptions* jobOptions_;
    output::ExternalBufferAggregator* aggregator_;
    graphic::rectangle::StdLGRectManager* ownRectangles_;
    graphic::rectangle::StdLGRectManager* templateRectangles_;
    bool cardSent_ = false;
    unsigned cardsSent_ = 0;
    int copyCount_ = 1;
    graphic::MediaDefinition* media_;
    const wchar_t* className_ = L"AbstractDocumentSupervisor";
    PrinterFamily::PrinterFamilyName family_ = PrinterFamily::STANDARD_FAMILY;
    bool legacyDriver_ = false;
    card::FaceSupervisorBuilder faces_;
    // Set when a fill operation could not store one of its commands.
    bool fillFailed_ = false;

private:
    // The tracks of the options with the card being built, once.
    void carryTracks();

    unsigned cardsBefore_ = 0;
    bool tracksOnCard_ = false;
};

} // namespace nuvprn::processor::raw::workflow::document
