#include "workflow/card/AbstractCardSupervisor.h"

#include "graphic/MediaDefinition.h"
#include "log/LifeLine.h"
#include "output/BufferedOutputWriter.h"
#include "workflow/SinkRetry.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <climits>

namespace nuvprn::processor::raw::workflow::card {

using input::ResourceReaders;
using log::InternalLog;
using log::logPtr;
using option::NuvGdiOptions;
using type::AggregatePersistence;

AbstractCardSupervisor::AbstractCardSupervisor(const wchar_t* className, option::IGDataOptions* cardOptions,
                                               graphic::rectangle::StdLGRectManager* rectangles,
                                               output::ExternalBufferAggregator* aggregator,
                                               input::ResourceReaders* readers)
    : cardOptions_(cardOptions), rectangles_(rectangles), aggregator_(aggregator), readers_(readers),
      className_(className)
{
    log::LifeLine::construct(L"AbstractCardSupervisor", this);
}

AbstractCardSupervisor::~AbstractCardSupervisor()
{
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [AbstractCardSupervisor::~AbstractCardSupervisor] [Object LifeLine] "
                       L"[Start destruction : AstractCardSupervisor (%lx)]",
                       logPtr(this));
    delete front_;
    delete back_;
    delete output_;
    if (rectangles_ != nullptr) {
        // The card's rectangles go with it; the document supervisor copies
        // the template's again for the next card.
        log::LifeLine::freed(L"StdLGRectManager::cleanUp", L"StdLGRect", rectangles_->getFrontList());
        log::LifeLine::freed(L"StdLGRectManager::cleanUp", L"StdLGRect", rectangles_->getBackList());
        rectangles_->create(nullptr);
    }
    log::LifeLine::destruct(L"AbstractCardSupervisor", this);
}

void AbstractCardSupervisor::buildParts(option::IGDataOptions* frontOptions,
                                        option::IGDataOptions* backOptions, graphic::MediaDefinition* media,
                                        PrinterFamily::PrinterFamilyName family,
                                        const FaceSupervisorBuilder& faces)
{
    output_ = new output::BufferedOutputWriter(ComputeBufferSizeUpperBound(frontOptions));
    log::LifeLine::allocated(L"AbstractCardSupervisor::AbstractCardSupervisor", L"BufferedOutputWriter",
                             output_);
    if (faces) {
        front_ = faces(frontOptions, media, family);
        back_ = faces(backOptions, media, family);
    }
    if (front_ == nullptr || back_ == nullptr) {
        InternalLog::print(
            log::WARNING, L"[RAWPROCESSOR] [%ls::%ls] [WARNING - no face supervisor for family %d (prt:%lx)]",
            className_, className_, static_cast<int>(family), logPtr(this));
    }
}

unsigned long long AbstractCardSupervisor::facePixels(option::IGDataOptions* faceOptions, unsigned cardWidth,
                                                      unsigned cardHeight)
{
    unsigned dpiX = 300;
    unsigned dpiY = 300;
    if (faceOptions != nullptr) {
        dpiX = static_cast<unsigned>(faceOptions->getOption(NuvGdiOptions::DPI_X));
        dpiY = static_cast<unsigned>(faceOptions->getOption(NuvGdiOptions::DPI_Y));
        cardWidth = static_cast<unsigned>(faceOptions->getOption(NuvGdiOptions::CARD_WIDTH));
        cardHeight = static_cast<unsigned>(faceOptions->getOption(NuvGdiOptions::CARD_HEIGHT));
    }
    auto* media = new graphic::MediaDefinition();
    log::LifeLine::allocated(L"AbstractCardSupervisor::ComputeBufferSizeUpperBound", L"MediaDefinition",
                             media);
    media->setResolution(dpiX, dpiY, cardWidth, cardHeight);
    const unsigned long long pixels = static_cast<unsigned long long>(media->width) * media->height;
    log::LifeLine::freed(L"AbstractCardSupervisor::ComputeBufferSizeUpperBound", L"MediaDefinition", media);
    delete media;
    return pixels;
}

unsigned AbstractCardSupervisor::cardBound(unsigned long long faceBound) const
{
    const bool bothFaces = cardOptions_ == nullptr || cardOptions_->getOption(NuvGdiOptions::DUPLEX) == 6;
    const unsigned long long bound = bothFaces ? 2 * faceBound : faceBound;
    if (bound > UINT_MAX) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [%ls::ComputeBufferSizeUpperBound] [WARNING - a card of %llu bytes "
            L"cannot be buffered]",
            className_, bound);
        return 0;
    }
    return static_cast<unsigned>(bound);
}

bool AbstractCardSupervisor::processFace(face::IFaceSupervisor* supervisor, type::CardFace face,
                                         unsigned char* data, unsigned size, unsigned width, unsigned height,
                                         int bitsPerPixel, graphic::rectangle::StdLGRect* rectangles,
                                         unsigned faceIndex)
{
    if (supervisor == nullptr) {
        return false;
    }
    setResourcesReaders(face);
    supervisor->setPrintingMode(printingMode_);
    return supervisor->runGraphicalProcessing(data, size, width, height, bitsPerPixel, rectangles, faceIndex);
}

int AbstractCardSupervisor::sendAndAnswer(writer::IWriter<unsigned char*>* writer, void* context,
                                          DuplexModeType mode)
{
    communicationStatus_ = sendCard(writer, context, mode);
    return communicationStatus_ == 0 ? SENT : FAILED;
}

int AbstractCardSupervisor::newFace(writer::IWriter<unsigned char*>* writer, void* context,
                                    unsigned char* data, unsigned size, unsigned width, unsigned height,
                                    int bitsPerPixel, bool lastFace, unsigned faceIndex)
{
    const bool duplex = cardOptions_ != nullptr && cardOptions_->getOption(NuvGdiOptions::DUPLEX) != 0;
    graphic::rectangle::StdLGRect* frontList = rectangles_ != nullptr ? rectangles_->getFrontList() : nullptr;
    graphic::rectangle::StdLGRect* backList = rectangles_ != nullptr ? rectangles_->getBackList() : nullptr;
    auto failed = [this] {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [CardSupervisor::newFace] [WARNING - (prt:%lx) - error graphical "
                           L"processing]",
                           logPtr(this));
        return static_cast<int>(FAILED);
    };

    if (!duplex || (lastFace && currentFace_ == type::FRONT)) {
        InternalLog::print(log::DEBUG,
                           duplex
                               ? L"[RAWPROCESSOR] [CardSupervisor::newFace] [(prt:%lx) - DUPLEX MODE - FRONT "
                                 L"FACE]"
                               : L"[RAWPROCESSOR] [CardSupervisor::newFace] [(prt:%lx) - SIMPLEX MODE]",
                           logPtr(this));
        if (!addMagEncodingCommands(currentFace_) ||
            !processFace(front_, type::FRONT, data, size, width, height, bitsPerPixel, frontList,
                         faceIndex)) {
            return failed();
        }
        return sendAndAnswer(writer, context, FRONT_ONLY) == SENT ? SENT : failed();
    }
    if (currentFace_ == type::FRONT) {
        InternalLog::print(log::DEBUG,
                           L"[RAWPROCESSOR] [CardSupervisor::newFace] [(prt:%lx) - DUPLEX MODE - FRONT FACE]",
                           logPtr(this));
        if (!addMagEncodingCommands(type::FRONT)) {
            return failed();
        }
        currentFace_ = type::BACK;
        if (!processFace(front_, type::FRONT, data, size, width, height, bitsPerPixel, frontList,
                         faceIndex)) {
            return failed();
        }
        return IN_PROGRESS;
    }
    if (data == nullptr) {
        // No back bitmap: the card goes out with its front face only.
        return sendAndAnswer(writer, context, FRONT_ONLY) == SENT ? SENT : failed();
    }
    InternalLog::print(log::DEBUG,
                       L"[RAWPROCESSOR] [CardSupervisor::newFace] [(prt:%lx) - DUPLEX MODE - BACK FACE]",
                       logPtr(this));
    if (!addMagEncodingCommands(type::BACK)) {
        return failed();
    }
    currentFace_ = type::FRONT;
    if (!processFace(back_, type::BACK, data, size, width, height, bitsPerPixel, backList, faceIndex)) {
        return failed();
    }
    return sendAndAnswer(writer, context, BOTH_FACES) == SENT ? SENT : failed();
}

void AbstractCardSupervisor::updateOptionsManager(option::JobOptions* options)
{
    if (options == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCardSupervisor::updateOptionsManager] [WARNING NULL "
                           L"JobOptions (prt:%lx)]",
                           logPtr(this));
        return;
    }
    if (options->getCardOptions() != nullptr) {
        cardOptions_ = options->getCardOptions();
    }
    if (front_ != nullptr) {
        front_->updateOptionsManager(options->getFrontFaceOptions());
    }
    if (back_ != nullptr) {
        back_->updateOptionsManager(options->getBackFaceOptions());
    }
}

bool AbstractCardSupervisor::addRectangle(graphic::rectangle::GRect* rectangle)
{
    const bool front = currentFace_ == type::FRONT;
    if ((front && ignoreFrontRectangles_) || (!front && ignoreBackRectangles_)) {
        delete rectangle;
        return true;
    }
    graphic::rectangle::StdLGRect* list = nullptr;
    if (rectangles_ != nullptr) {
        list = front ? rectangles_->getFrontList() : rectangles_->getBackList();
    }
    if (list == nullptr) {
        delete rectangle;
        InternalLog::print(log::WARNING, L"[RAWPROCESSOR] [StdLGRectManager::Add] [WARNING - NULL list]");
        return false;
    }
    return list->Add(rectangle);
}

bool AbstractCardSupervisor::addCommand(int location, const void* data, unsigned size, unsigned short weight,
                                        AggregatePersistence::AggregatePersistenceType persistence)
{
    output::InternalBufferAggregator* list = aggregator_ != nullptr ? aggregator_->get(location) : nullptr;
    if (list == nullptr || size > output::InternalBufferAggregator::kMaxTotal) {
        return false;
    }
    return list->add(static_cast<unsigned char*>(const_cast<void*>(data)), static_cast<int>(size), weight,
                     persistence, false);
}

bool AbstractCardSupervisor::addCommandBuffer(unsigned char* data, int size, unsigned short weight)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [AbstractCardSupervisor::addCommandBuffer] [(prt:%lx)]",
                       logPtr(this));
    if (size < 0) {
        return false;
    }
    const int location = currentFace_ == type::BACK ? type::BACK_FACE_HEAD : type::FRONT_FACE_HEAD;
    return addCommand(location, data, static_cast<unsigned>(size), weight, AggregatePersistence::KEPT);
}

void AbstractCardSupervisor::setCopyCount(int copies)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [AbstractCardSupervisor::setCopyCount] [CopyCount: %d]",
                       copies);
    copyCount_ = copies < 2 ? 1 : copies;
}

void AbstractCardSupervisor::setIsLegacyDriver(bool legacy)
{
    InternalLog::print(log::DEBUG,
                       L"[RAWPROCESSOR] [AbstractCardSupervisor::setIsLegacyDriver] [isLegacyDriver: %d]",
                       legacy ? 1 : 0);
    legacyDriver_ = legacy;
    if (front_ != nullptr) {
        front_->setIsLegacyDriver(legacy);
    }
    if (back_ != nullptr) {
        back_->setIsLegacyDriver(legacy);
    }
}

void AbstractCardSupervisor::setPrintingMode(int mode)
{
    if (mode == NuvGdiOptions::D2T2_RIBBON || mode == NuvGdiOptions::REWRITABLE_2IN1_RIBBON) {
        printingMode_ = mode;
    }
}

bool AbstractCardSupervisor::addMagTrackData(unsigned char track, unsigned char coding, unsigned char* data,
                                             unsigned size)
{
    if (track < '1' || track > '3' || data == nullptr || size == 0) {
        InternalLog::print(log::DEBUG,
                           L"[RAWPROCESSOR] [AbstractCardSupervisor::addMagTrackData] [Unable to add "
                           L"Magnetic - Invalid data]");
        return false;
    }
    Track& stored = tracks_[track];
    stored.coding = coding;
    stored.data.assign(data, data + size);
    return true;
}

void AbstractCardSupervisor::setResourcesReaders(type::CardFace face)
{
    if ((face != type::FRONT && face != type::BACK) || readers_ == nullptr) {
        return;
    }
    face::IFaceSupervisor* supervisor = face == type::FRONT ? front_ : back_;
    if (supervisor == nullptr) {
        return;
    }
    const bool rewritable = printingMode_ == NuvGdiOptions::REWRITABLE_2IN1_RIBBON;
    const bool front = face == type::FRONT;
    auto reader = [&](ResourceReaders::ResourceType frontType, ResourceReaders::ResourceType backType) {
        return readers_->get(front ? frontType : backType);
    };
    using Slot = face::FaceResourceReader;
    supervisor->setResourceReader(
        Slot::Overlay, rewritable
                           ? reader(ResourceReaders::FRONT_REWRITABLE, ResourceReaders::BACK_REWRITABLE)
                           : reader(ResourceReaders::FRONT_OVERLAY, ResourceReaders::BACK_OVERLAY));
    supervisor->setResourceReader(Slot::Black,
                                  reader(ResourceReaders::FRONT_BLACK, ResourceReaders::BACK_BLACK));
    supervisor->setResourceReader(Slot::ColorProfile, reader(ResourceReaders::FRONT_COLOR_PROFILE,
                                                             ResourceReaders::BACK_COLOR_PROFILE));
    if (!rewritable) {
        supervisor->setResourceReader(Slot::SecondOverlay, reader(ResourceReaders::FRONT_SECOND_OVERLAY,
                                                                  ResourceReaders::BACK_SECOND_OVERLAY));
    }
    supervisor->setResourceReader(Slot::Silver,
                                  reader(ResourceReaders::FRONT_SILVER, ResourceReaders::BACK_SILVER));
    supervisor->setResourceReader(Slot::Uv, reader(ResourceReaders::FRONT_UV, ResourceReaders::BACK_UV));
}

void AbstractCardSupervisor::cleanUpMemory(unsigned char* sections[kSectionCount])
{
    for (int i = 0; i < kSectionCount; ++i) {
        alloc::Allocator::dealloc(sections[i]);
        sections[i] = nullptr;
    }
}

int AbstractCardSupervisor::failCard(const wchar_t* warning, int result,
                                     unsigned char* sections[kSectionCount])
{
    InternalLog::print(log::WARNING, L"[RAWPROCESSOR] [CardSupervisor::sendCard] [WARNING - (prt:%lx) - %ls]",
                       logPtr(this), warning);
    cleanUpMemory(sections);
    // Nothing of a failed attempt stays behind: a later attempt of the same
    // card starts from an empty buffer.
    if (output_ != nullptr) {
        output_->resetBuffer(true);
    }
    return result;
}

int AbstractCardSupervisor::sendCard(writer::IWriter<unsigned char*>* writer, void* context,
                                     DuplexModeType mode)
{
    unsigned char* sections[kSectionCount] = {};
    unsigned sizes[kSectionCount] = {};
    if (output_ == nullptr || aggregator_ == nullptr) {
        return failCard(L"error aggregate", kWorkflowFailure, sections);
    }
    output_->setWriter(writer);

    const int lastRequired = mode == BOTH_FACES ? type::BACK_FACE_TAIL : type::FRONT_FACE_TAIL;
    for (int location = type::CARD_HEAD; location <= lastRequired; ++location) {
        output::InternalBufferAggregator* list = aggregator_->get(location);
        sections[location] = list != nullptr ? list->aggregate(&sizes[location]) : nullptr;
        if (sections[location] == nullptr) {
            return failCard(L"error aggregate", kWorkflowFailure, sections);
        }
    }

    // The document head goes out once per option set, with the first copy.
    bool headerWritten = false;
    unsigned headerPosition = 0;
    output::InternalBufferAggregator* documentHead = aggregator_->get(type::DOCUMENT_HEAD);
    if (documentHead != nullptr && documentHead->getFirst() != nullptr) {
        sections[type::DOCUMENT_HEAD] = documentHead->aggregate(&sizes[type::DOCUMENT_HEAD]);
        if (sections[type::DOCUMENT_HEAD] == nullptr) {
            return failCard(L"error aggregate", kWorkflowFailure, sections);
        }
        headerPosition = output_->getFilledBufferSize();
        if (output_->write(context, sections[type::DOCUMENT_HEAD], sizes[type::DOCUMENT_HEAD]) !=
            static_cast<int>(sizes[type::DOCUMENT_HEAD])) {
            return failCard(L"error aggregate", kWorkflowFailure, sections);
        }
        headerWritten = true;
    }

    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [CardSupervisor::sendCard] [CopyCount Loop: %d]",
                       copyCount_);
    auto writeSection = [&](int location) {
        return output_->write(context, sections[location], sizes[location]) ==
               static_cast<int>(sizes[location]);
    };
    auto sendFace = [&](face::IFaceSupervisor* face, int head, int tail) {
        if (face == nullptr) {
            return kWorkflowFailure;
        }
        return face->sendFace(output_, context, sections[head], static_cast<int>(sizes[head]), sections[tail],
                              static_cast<int>(sizes[tail]));
    };
    if (!writeSection(type::CARD_HEAD)) {
        return failCard(L"error write", kWorkflowFailure, sections);
    }
    int faceResult = sendFace(front_, type::FRONT_FACE_HEAD, type::FRONT_FACE_TAIL);
    if (faceResult == 0 && mode == BOTH_FACES) {
        faceResult = sendFace(back_, type::BACK_FACE_HEAD, type::BACK_FACE_TAIL);
    }
    if (faceResult != 0) {
        return failCard(L"error sendface", faceResult, sections);
    }
    if (!writeSection(type::CARD_TAIL)) {
        return failCard(L"error write", kWorkflowFailure, sections);
    }

    for (int copy = 0; copy < copyCount_; ++copy) {
        int result = 0;
        if (headerWritten && copy == 1 &&
            output_->unwrite(context, headerPosition, sizes[type::DOCUMENT_HEAD]) !=
                static_cast<int>(sizes[type::DOCUMENT_HEAD])) {
            result = kWorkflowFailure;
        }
        if (result == 0) {
            result = retryWhileBusy([&] { return output_->flush(context); });
        }
        if (result == kSinkBusy) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [CardSupervisor::sendCard] [WARNING - (prt:%lx) - writer still "
                L"busy after %d retries]",
                logPtr(this), kMaxBusyRetries);
            result = kWorkflowFailure;
        }
        if (result != 0) {
            return failCard(L"error flush", result, sections);
        }
        if (headerWritten && copy == 0) {
            // The head went out: once per option set.
            aggregator_->destroy(type::DOCUMENT_HEAD);
        }
    }

    for (int location = type::CARD_HEAD; location <= type::BACK_FACE_TAIL; ++location) {
        if (output::InternalBufferAggregator* list = aggregator_->get(location)) {
            list->RemoveMortal();
        }
    }
    cleanUpMemory(sections);
    output_->resetBuffer(false);
    return 0;
}

} // namespace nuvprn::processor::raw::workflow::card
