#include "workflow/document/AbstractDocumentSupervisor.h"

#include "log/LifeLine.h"
#include "log/PrnLog.h"
#include "workflow/SinkRetry.h"
#include "workflow/card/CardSupervisorFactory.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstdarg>
#include <cstdio>

namespace nuvprn::processor::raw::workflow::document {

using log::InternalLog;
using log::logPtr;
using option::NuvGdiOptions;

namespace {

// A document tail whose eighth byte is zero is not sent.
constexpr unsigned kTailMarkerIndex = 7;

} // namespace

AbstractDocumentSupervisor::AbstractDocumentSupervisor(option::JobOptions* options,
                                                       input::ResourceReaders* readers,
                                                       output::ExternalBufferAggregator* aggregator,
                                                       graphic::rectangle::StdLGRectManager* rectangles,
                                                       graphic::MediaDefinition* media,
                                                       card::FaceSupervisorBuilder faces)
    : readers_(readers), jobOptions_(options), aggregator_(aggregator),
      ownRectangles_(new graphic::rectangle::StdLGRectManager()), templateRectangles_(rectangles),
      media_(media), faces_(std::move(faces))
{
    ownRectangles_->create(nullptr);
    log::LifeLine::allocated(L"AbstractDocumentSupervisor::AbstractDocumentSupervisor", L"StdLGRectManager",
                             ownRectangles_);
}

AbstractDocumentSupervisor::~AbstractDocumentSupervisor()
{
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [%ls::~%ls] [Object LifeLine] [Start destruction : %ls (%lx)]",
                       className_, className_, className_, logPtr(this));
    clearCard();
    log::LifeLine::freed(L"AbstractDocumentSupervisor::~AbstractDocumentSupervisor", L"StdLGRectManager",
                         ownRectangles_);
    delete ownRectangles_;
    InternalLog::print(log::TRACE, L"[RAWPROCESSOR] [%ls::~%ls] [Object LifeLine] [-%ls (%lx)]", className_,
                       className_, className_, logPtr(this));
}

int AbstractDocumentSupervisor::option(option::IGDataOptions* set, NuvGdiOptions::Keys key)
{
    return set != nullptr ? set->getOption(key) : 0;
}

option::IGDataOptions* AbstractDocumentSupervisor::documentOptions() const
{
    return jobOptions_ != nullptr ? jobOptions_->getDocumentOptions() : nullptr;
}

option::IGDataOptions* AbstractDocumentSupervisor::cardOptions() const
{
    return jobOptions_ != nullptr ? jobOptions_->getCardOptions() : nullptr;
}

option::IGDataOptions* AbstractDocumentSupervisor::frontOptions() const
{
    return jobOptions_ != nullptr ? jobOptions_->getFrontFaceOptions() : nullptr;
}

option::IGDataOptions* AbstractDocumentSupervisor::backOptions() const
{
    return jobOptions_ != nullptr ? jobOptions_->getBackFaceOptions() : nullptr;
}

bool AbstractDocumentSupervisor::add(int location, unsigned short weight, const void* data, unsigned size)
{
    output::InternalBufferAggregator* list = aggregator_ != nullptr ? aggregator_->get(location) : nullptr;
    if (list == nullptr || size > output::InternalBufferAggregator::kMaxTotal ||
        !list->add(static_cast<unsigned char*>(const_cast<void*>(data)), static_cast<int>(size), weight,
                   type::AggregatePersistence::KEPT, false)) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [%ls::addCommandBuffer] [ERROR - command of %u bytes refused at "
                           L"location %d]",
                           className_, size, location);
        return false;
    }
    return true;
}

bool AbstractDocumentSupervisor::addFormatted(int location, unsigned short weight, const char* format, ...)
{
    char command[kCommandSize];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(command, sizeof command, format, arguments);
    va_end(arguments);
    if (length < 0 || length >= kCommandSize) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [%ls::fillAggregators] [ERROR - command too long (%d)]",
                           className_, length);
        return false;
    }
    return add(location, weight, command, static_cast<unsigned>(length));
}

int AbstractDocumentSupervisor::newFace(writer::IWriter<unsigned char*>* writer, void* context,
                                        unsigned char* pixels, unsigned length, unsigned width,
                                        unsigned height, int bitsPerPixel, bool lastFace)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [%ls::newFace] (prt:%lx)]", className_, logPtr(this));
    if (cardSupervisor_ == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [%ls::newFace] [WARNING - NULL cardSupervisor (prt:%lx)]",
                           className_, logPtr(this));
        return kWorkflowFailure;
    }
    if (fillFailed_) {
        // A card without the document's commands would be a broken stream.
        InternalLog::print(
            log::WARNING, L"[RAWPROCESSOR] [%ls::newFace] [WARNING - document commands incomplete (prt:%lx)]",
            className_, logPtr(this));
        return kWorkflowFailure;
    }
    const int state = cardSupervisor_->newFace(writer, context, pixels, length, width, height, bitsPerPixel,
                                               lastFace, faceCounter_);
    ++faceCounter_;
    switch (state) {
    case card::ICardSupervisor::SENT:
        InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [%ls::newFace] [(prt:%lx) - Sent State]", className_,
                           logPtr(this));
        cardSent_ = true;
        ++cardsSent_;
        resetCard();
        return 0;
    case card::ICardSupervisor::IN_PROGRESS:
        InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [%ls::newFace] [(prt:%lx) - InProgress State]",
                           className_, logPtr(this));
        return 0;
    case card::ICardSupervisor::FAILED:
        break;
    default:
        InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [%ls::newFace] [(prt:%lx) - Undefined State]",
                           className_, logPtr(this));
        return 0;
    }
    InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [%ls::newFace] [(prt:%lx) - Error State]", className_,
                       logPtr(this));
    const int status = cardSupervisor_->getCommunicationStatus();
    if (status == 0) {
        return kWorkflowFailure;
    }
    if (status == 1) {
        // The caller may hand the same face again.
        --faceCounter_;
    }
    return status;
}

void AbstractDocumentSupervisor::updateOptionsManager(option::JobOptions* options)
{
    jobOptions_ = options;
    if (cardSupervisor_ != nullptr) {
        cardSupervisor_->updateOptionsManager(options);
    }
    fillAggregators();
    // The new conversion emptied the locations. Its tracks go with the next
    // card, unless this run has sent no card yet and began past the job's
    // first one: options given before a run's first card are those the
    // earlier cards were printed with.
    tracksOnCard_ = false;
    if (cardsBefore_ == 0 || cardsSent_ > 0) {
        carryTracks();
    }
}

void AbstractDocumentSupervisor::setCardsBefore(unsigned cards)
{
    cardsBefore_ = cards;
    if (cards == 0 && cardsSent_ == 0) {
        carryTracks();
    }
}

void AbstractDocumentSupervisor::markCopyOfFirstCard()
{
    carryTracks();
}

void AbstractDocumentSupervisor::carryTracks()
{
    if (tracksOnCard_ || aggregator_ == nullptr || !aggregator_->hasTrackCardCommands()) {
        return;
    }
    tracksOnCard_ = true;
    if (!aggregator_->addTrackCardCommands()) {
        // A card without its tracks would come out as if it had been encoded.
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [%ls::carryTracks] [ERROR - magnetic track commands refused]",
                           className_);
        fillFailed_ = true;
    }
}

bool AbstractDocumentSupervisor::addRectangle(graphic::rectangle::GRect* rectangle)
{
    if (cardSupervisor_ == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [%ls::addRectangle] [WARNING - NULL cardSupervisor]", className_);
        delete rectangle;
        return false;
    }
    return cardSupervisor_->addRectangle(rectangle);
}

bool AbstractDocumentSupervisor::addCommandBuffer(type::PrintingTagsType location, unsigned char* data,
                                                  int size, unsigned short weight)
{
    if (size < 0 || location < 0 || location >= type::kPrintingTagsCount) {
        return false;
    }
    return add(location, weight, data, static_cast<unsigned>(size));
}

bool AbstractDocumentSupervisor::endDoc(writer::IWriter<unsigned char*>* writer)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [%ls::endDoc] [(prt:%lx)]", className_, logPtr(this));
    if (!cardSent_) {
        return true;
    }
    output::InternalBufferAggregator* tail =
        aggregator_ != nullptr ? aggregator_->get(type::DOCUMENT_TAIL) : nullptr;
    if (tail == nullptr || tail->getTotal() == 0) {
        return true;
    }
    unsigned size = 0;
    unsigned char* buffer = tail->aggregate(&size);
    if (buffer == nullptr) {
        return false;
    }
    // Only a tail that has an eighth byte is tested; a shorter one (the
    // legacy driver's ESC CR) is sent.
    if (size > kTailMarkerIndex && buffer[kTailMarkerIndex] == 0) {
        alloc::Allocator::dealloc(buffer);
        return true;
    }
    bool written = false;
    if (writer != nullptr) {
        log::PrnLog::pushPrn(buffer, size);
        unsigned taken = 0;
        const int result = retryWhileBusy([&] { return writer->Write(buffer, size, &taken); });
        written = result == 0 && taken == size;
        if (!written) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [%ls::endDoc] [WARNING - document tail not written (%d, %u of "
                L"%u bytes)]",
                className_, result, taken, size);
        }
    }
    aggregator_->destroy(type::DOCUMENT_TAIL);
    alloc::Allocator::dealloc(buffer);
    return written;
}

void AbstractDocumentSupervisor::setCopyCount(int copies)
{
    copyCount_ = copies;
    if (cardSupervisor_ != nullptr) {
        cardSupervisor_->setCopyCount(copies);
    }
}

bool AbstractDocumentSupervisor::addMagTrackData(unsigned char track, unsigned char* data, unsigned length)
{
    static constexpr NuvGdiOptions::Keys kCodings[] = {
        NuvGdiOptions::MAG_T1_ENCODING, NuvGdiOptions::MAG_T2_ENCODING, NuvGdiOptions::MAG_T3_ENCODING};
    if (track < '1' || track > '3' || data == nullptr || length == 0 || cardSupervisor_ == nullptr) {
        return false;
    }
    const auto coding = static_cast<unsigned char>(option(documentOptions(), kCodings[track - '1']));
    cardSupervisor_->addMagTrackData(track, coding, data, length);
    return true;
}

void AbstractDocumentSupervisor::setIsLegacyDriver(bool legacy)
{
    legacyDriver_ = legacy;
    if (cardSupervisor_ != nullptr) {
        cardSupervisor_->setIsLegacyDriver(legacy);
    }
}

void AbstractDocumentSupervisor::resetCard()
{
    clearCard();
    createCard();
}

void AbstractDocumentSupervisor::clearCard()
{
    if (cardSupervisor_ != nullptr) {
        log::LifeLine::freed(L"AbstractDocumentSupervisor::clearCard", L"cardSupervisor", cardSupervisor_);
        delete cardSupervisor_;
        cardSupervisor_ = nullptr;
    }
}

void AbstractDocumentSupervisor::createCard()
{
    if (cardSupervisor_ != nullptr) {
        log::LifeLine::freed(L"AbstractDocumentSupervisor::createCard", L"cardSupervisor", cardSupervisor_);
        delete cardSupervisor_;
        cardSupervisor_ = nullptr;
    }
    tracksOnCard_ = false;
    ownRectangles_->create(templateRectangles_);
    if (jobOptions_ == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [%ls::createCard] [WARNING NULL JobOptions \tPTR: %lx]",
                           className_, logPtr(this));
    }
    cardSupervisor_ =
        card::CardSupervisorFactory::build(cardOptions(), frontOptions(), backOptions(), aggregator_,
                                           readers_, ownRectangles_, media_, family_, faces_);
    if (cardSupervisor_ == nullptr) {
        return;
    }
    cardSupervisor_->setCopyCount(copyCount_);
    cardSupervisor_->setPrintingMode(option(documentOptions(), NuvGdiOptions::PRINTING_MODE));
    cardSupervisor_->setIsLegacyDriver(legacyDriver_);
}

void AbstractDocumentSupervisor::fillAggregators()
{
    bool stored = fillDocAggregators();
    stored = fillCardAggregators() && stored;
    stored = fillFrontFaceAggregators() && stored;
    stored = fillBackFaceAggregators() && stored;
    fillFailed_ = !stored;
}

} // namespace nuvprn::processor::raw::workflow::document
