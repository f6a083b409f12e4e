/*
 * Turns typed bundles into calls on a document supervisor that prints card faces. The setters
 * collect the header, default options and resources; setOptions then converts the options, defines
 * the media and creates the supervisor, so what it reads has to be set before it. Faces, magnetic
 * tracks and text rectangles are refused until that supervisor exists. The header is cloned, while
 * resource and bitmap bundles are kept as plain pointers that are not deleted here, so they must
 * outlive their last use.
 */
#include "processor/RawProcessor.h"

#include "log/LifeLine.h"
#include "log/PixelTracker.h"
#include "log/PrnLog.h"
#include "rectangle/RectangleBundleCodec.h"
#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/log/InternalLog.h>

#include <nuvcore/bundle/BundleRecord.h>

#include <cstddef>
#include <cstring>
#include <memory>

namespace nuvprn::processor::raw {

using bundle::Bundle;
using Type = bundle::BufferBundleEncoder::DeclarationType;
using input::ResourceReaders;
using log::InternalLog;
using log::logPtr;
using option::NuvGdiOptions;

namespace {

void traceCall(const wchar_t* operation, const void* processor)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [RawProcessor::%ls] [call from %lx]", operation,
                       logPtr(processor));
}

// A null bundle fails the test as well, so callers can read the bundle once it has passed.
bool isOfType(Bundle* bundle, std::uint32_t type)
{
    return bundle != nullptr && bundle->getType() == type;
}

} // namespace

// A processor without parts can still be built, but it gets no options or readers, and setOptions
// then refuses each valid options bundle because no converter can be made.
RawProcessor::RawProcessor(PrinterFamily::PrinterFamilyName family, std::shared_ptr<IRawProcessorParts> parts)
    : family_(family), parts_(std::move(parts))
{
    log::LifeLine::construct(L"RawProcessor", this);
    aggregator_ = new output::ExternalBufferAggregator();
    rectangles_.create(nullptr);
    if (parts_ != nullptr) {
        jobOptions_ = parts_->createJobOptions();
        readers_ = parts_->createResourceReaders(family_);
    } else {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::RawProcessor] [WARNING - no processing stages for family "
            L"%d: jobs cannot be processed]",
            static_cast<int>(family_));
    }
}

RawProcessor::~RawProcessor()
{
    log::LifeLine::startDestruction(L"RawProcessor", this);
    // The document is closed while everything the supervisor points into is still alive. The
    // writer is passed here too, so it has to outlive the processor.
    if (documentSupervisor_ != nullptr) {
        documentSupervisor_->endDoc(writer_);
    }
    log::PixelTracker::clearTrackedPixels();
    // The supervisor goes first: it points into the options, readers,
    // aggregator and media below.
    delete documentSupervisor_;
    delete pageHeader_;
    delete aggregator_;
    delete jobOptions_;
    delete readers_;
    // A media object comes from parts_->buildMedia, so parts_ is set whenever this pointer is, and
    // the parts that made the object also destroy it.
    if (mediaObject_ != nullptr) {
        parts_->destroyMedia(mediaObject_);
    }
    log::LifeLine::destruct(L"RawProcessor", this);
}

// Logs the refusal and returns the failure code, which lets a caller refuse in one statement. The
// bundle may be null, as it is not dereferenced here.
int RawProcessor::refuse(const wchar_t* operation, Bundle* bundle)
{
    InternalLog::print(log::WARNING,
                       L"[RAWPROCESSOR] [RawProcessor::%ls] [WARNING invalid bundle (%lx) bundle: %lx]",
                       operation, logPtr(this), logPtr(bundle));
    return 1;
}

int RawProcessor::initialize(writer::IWriter<unsigned char*>* writer)
{
    traceCall(L"initialize", this);
    // A null writer is refused and leaves an earlier one in place; a later valid writer replaces
    // it.
    if (writer == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [RawProcessor::initialize] [WARNING NULL writer (%lx)]",
                           logPtr(this));
        return 1;
    }
    writer_ = writer;
    return 0;
}

int RawProcessor::setDefaultOptions(std::string* text)
{
    traceCall(L"setDefaultOptions", this);
    if (text == nullptr) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::setDefaultOptions] [WARNING NULL default options (%lx)]",
            logPtr(this));
        return 1;
    }
    // Copied, so the caller's string may go away. The converter gets the address of this copy, so
    // a text set after setOptions has no effect on that conversion.
    defaultOptions_ = *text;
    return 0;
}

int RawProcessor::setPublicDevMode(Bundle* bundle)
{
    traceCall(L"setPublicDevMode", this);
    // The header's fields are read straight from the payload: a shorter one
    // is refused before anything is read.
    if (!isOfType(bundle, Type::PUBLIC_DEVMODE) || bundle->getBuffer() == nullptr ||
        bundle->getSize() < kPageHeaderSize) {
        // This extra line is for a bundle of the right type whose payload is short or missing; a
        // null bundle or one of another type gets just the general refusal.
        if (bundle != nullptr && bundle->getType() == Type::PUBLIC_DEVMODE) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [RawProcessor::setPublicDevMode] [WARNING page header of %u bytes, "
                L"%u needed]",
                bundle->getSize(), kPageHeaderSize);
        }
        return refuse(L"setPublicDevMode", bundle);
    }
    // A second valid header is dropped with 0, yet it changes the state: from then on options and
    // all resources but UV are ignored, so the settings already made stay in force.
    if (pageHeader_ != nullptr) {
        pageHeaderRepeated_ = true;
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [RawProcessor::setPublicDevMode] [WARNING public dev mode "
                           L"already set, ignore it and further settings]");
        return 0;
    }
    // A clone is kept because each later setOptions call reads the header again, after the
    // caller's bundle may be gone. The destructor deletes the clone.
    Bundle* copy = bundle->clone();
    if (copy == nullptr || copy->getBuffer() == nullptr) {
        // Covers both failures, as deleting a null pointer does nothing.
        delete copy;
        return refuse(L"setPublicDevMode", bundle);
    }
    pageHeader_ = copy;
    return 0;
}

cups_page_header2_t* RawProcessor::pageHeader()
{
    // The payload of an allocator buffer lies 8 bytes in: aligned for the
    // header's 32-bit fields.
    return pageHeader_ == nullptr ? nullptr
                                  : reinterpret_cast<cups_page_header2_t*>(pageHeader_->getBuffer());
}

// Shared by the resource setters. It appends the bundle to its list, and the order of arrival
// later decides which slot the bundle is bound to. Nothing reaches the readers until setOptions
// runs. The list stores the pointer itself, so the bundle must stay alive as long as a reader may
// use it.
int RawProcessor::setResource(const wchar_t* operation, Bundle* bundle, std::uint32_t type,
                              std::vector<Bundle*>& list, bool afterRepeatedHeader)
{
    traceCall(operation, this);
    // Tested before the type, so in this state even a null or wrongly typed bundle is ignored with
    // 0 instead of being refused.
    if (pageHeaderRepeated_ && !afterRepeatedHeader) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::%ls] [WARNING ignore bundle because public dev mode was "
            L"set twice]\r\n",
            operation);
        return 0;
    }
    if (!isOfType(bundle, type)) {
        return refuse(operation, bundle);
    }
    list.push_back(bundle);
    return 0;
}

int RawProcessor::setOverlay(Bundle* bundle)
{
    return setResource(L"setOverlay", bundle, Type::OVERLAY, overlays_, false);
}

int RawProcessor::setBlack(Bundle* bundle)
{
    return setResource(L"setBlack", bundle, Type::BLACK, blacks_, false);
}

int RawProcessor::setSilver(Bundle* bundle)
{
    return setResource(L"setSilver", bundle, Type::SILVER, silvers_, false);
}

int RawProcessor::setColorProfile(Bundle* bundle)
{
    return setResource(L"setColorProfile", bundle, Type::COLOR_PROFILE, colorProfiles_, false);
}

int RawProcessor::setUv(Bundle* bundle)
{
    // The last argument lets UV bundles into the list even after a repeated header, unlike the
    // other resources.
    return setResource(L"setUv", bundle, Type::UV, uvs_, true);
}

// Prepares the job for printing, in an order that matters. The conversion supplies the options
// that BuildMedia reads and the readers that the resource binding looks at, and the supervisor is
// built last over all of them. A failure returns before the supervisor is created or updated. A
// repeated call goes through the same steps but keeps the existing supervisor.
int RawProcessor::setOptions(Bundle* bundle)
{
    traceCall(L"setOptions", this);
    if (pageHeaderRepeated_) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [RawProcessor::setOptions] [WARNING ignore bundle because "
                           L"public dev mode was set twice]\r\n");
        return 0;
    }
    if (!isOfType(bundle, Type::OPTIONS)) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::setOptions] [WARNING invalid bundle (%lx) bundle: %lx]\r\n",
            logPtr(this), logPtr(bundle));
        return 1;
    }
    // Both are emptied before the converter receives them, so that a repeated call does not build
    // on the results of the previous one.
    aggregator_->cleanUp();
    if (jobOptions_ != nullptr) {
        jobOptions_->cleanUp();
    }
    std::unique_ptr<option::IOptionsConverter> converter;
    if (parts_ != nullptr) {
        converter.reset(parts_->createOptionsConverter(bundle, jobOptions_, aggregator_, &rectangles_,
                                                       pageHeader(), family_, &defaultOptions_, readers_));
    }
    // Any failure of the conversion (missing options, a refused command,
    // a track beyond its capacity) keeps the job from printing.
    if (converter == nullptr || converter->convert() != 0) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::setOptions] [WARNING Option conversion failed (%lx)]",
            logPtr(this));
        return 1;
    }
    // A converter exists only when parts_ does, so parts_ is used without a test from here on, in
    // BuildMedia as well.
    if (!BuildMedia()) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::setOptions] [WARNING media definition failed (%lx)]",
            logPtr(this));
        return 1;
    }
    // This has to follow the conversion, because a bundle mostly goes to a slot that the options
    // have already given a reader.
    setCustomResourcesFromBundles();
    if (documentSupervisor_ != nullptr) {
        // The supervisor keeps its pointers to the options, readers, aggregator and rectangles,
        // which are emptied or refilled but not replaced by this class, so just the options have
        // to be announced again.
        documentSupervisor_->updateOptionsManager(jobOptions_);
    } else {
        log::PrnLog::removePrnFile();
        documentSupervisor_ = parts_->buildDocumentSupervisor(jobOptions_, readers_, aggregator_,
                                                              &rectangles_, media_, family_);
        if (documentSupervisor_ != nullptr) {
            // Delivers a count that setCardsBefore may have received before there was a
            // supervisor.
            documentSupervisor_->setCardsBefore(cardsBefore_);
        }
    }
    // The header's count is used from 2 up to INT32_MAX, the largest value that fits the int. A
    // NumCopies of 3 gives 3, while 0, 1 and 0x80000000 all give 1, as does a missing header.
    int copies = 1;
    if (pageHeader_ != nullptr) {
        std::uint32_t numCopies = 0;
        // The read stays inside the payload, because setPublicDevMode accepts no header shorter
        // than kPageHeaderSize.
        std::memcpy(&numCopies, pageHeader_->getBuffer() + offsetof(cups_page_header2_t, NumCopies),
                    sizeof numCopies);
        if (numCopies >= 2 && numCopies <= INT32_MAX) {
            copies = static_cast<int>(numCopies);
        }
    }
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [RawProcessor::setOptions] [Copies count: %d]", copies);
    copyCount_ = copies;
    if (documentSupervisor_ != nullptr) {
        documentSupervisor_->setCopyCount(copies);
    }
    managePrnLog(converter.get());
    return 0;
}

void RawProcessor::managePrnLog(option::IOptionsConverter*)
{
    log::PrnLog::setParamters(false, false, nullptr);
}

// Defines the media from the front face's options alone. Each failure sets media_ to null, while
// mediaObject_ keeps an object made earlier, so that a later call can reuse it and the destructor
// can still destroy it.
bool RawProcessor::BuildMedia()
{
    option::IGDataOptions* front = jobOptions_ != nullptr ? jobOptions_->getFrontFaceOptions() : nullptr;
    if (front == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [RawProcessor::BuildMedia] [WARNING - NULL Options]");
        media_ = nullptr;
        return false;
    }
    const int dpiX = front->getOption(NuvGdiOptions::HORIZONTAL_RESOLUTION);
    const int dpiY = front->getOption(NuvGdiOptions::VERTICAL_RESOLUTION);
    const int cardWidth = front->getOption(NuvGdiOptions::CARD_WIDTH);
    const int cardHeight = front->getOption(NuvGdiOptions::CARD_HEIGHT);
    MediaGeometry geometry;
    // Negative values have to be caught before the casts, which would turn -1 into 4294967295.
    // Zero and values above the limits are left to fromResolution.
    if (dpiX < 0 || dpiY < 0 || cardWidth < 0 || cardHeight < 0 ||
        !MediaGeometry::fromResolution(static_cast<unsigned>(dpiX), static_cast<unsigned>(dpiY),
                                       static_cast<unsigned>(cardWidth), static_cast<unsigned>(cardHeight),
                                       geometry)) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::BuildMedia] [WARNING - media out of range: dpiX:%d, "
            L"dpiY:%d, CRWidth:%d, CRHeight:%d]",
            dpiX, dpiY, cardWidth, cardHeight);
        media_ = nullptr;
        return false;
    }
    // Noted before the call, since mediaObject_ is overwritten afterwards; the allocation is
    // logged just for the first object, not when an existing one is passed in again.
    const bool created = mediaObject_ == nullptr;
    graphic::MediaDefinition* media = parts_->buildMedia(mediaObject_, geometry);
    if (media == nullptr) {
        media_ = nullptr;
        return false;
    }
    if (created) {
        log::LifeLine::allocated(L"RawProcessor::BuildMedia", L"MediaDefinition", media);
    }
    mediaObject_ = media;
    media_ = media;
    geometry_ = geometry;
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [RawProcessor::BuildMedia] [Success]");
    return true;
}

// Hands the bundles out in list order to the slots that qualify. A slot that does not qualify uses
// up no bundle: with a front and a back slot, the flags false and true, and one bundle, that
// bundle goes to the back. Surplus bundles and surplus slots are left as they are. The flags must
// be at least as many as the slots.
void RawProcessor::bindList(const std::vector<Bundle*>& list,
                            const std::vector<ResourceReaders::ResourceType>& slots,
                            const std::vector<bool>& qualifies)
{
    std::size_t next = 0;
    for (std::size_t i = 0; i < slots.size() && next < list.size(); ++i) {
        if (qualifies[i]) {
            readers_->set(list[next++], slots[i], input::IResourceReader::BUNDLE_READER);
        }
    }
}

// Binds the collected resource bundles to reader slots. A slot normally takes a bundle only if the
// options already put a reader there, so the options decide which faces use a resource and the
// bundles supply its content. Without bundles, the readers from the options stay untouched.
void RawProcessor::setCustomResourcesFromBundles()
{
    if (readers_ == nullptr || jobOptions_ == nullptr ||
        (overlays_.empty() && blacks_.empty() && silvers_.empty() && uvs_.empty() &&
         colorProfiles_.empty())) {
        return;
    }
    // Which slots the options gave a file reader, before any is replaced.
    bool held[ResourceReaders::kResourceTypeCount];
    for (int slot = 0; slot < ResourceReaders::kResourceTypeCount; ++slot) {
        held[slot] = readers_->get(static_cast<ResourceReaders::ResourceType>(slot)) != nullptr;
    }
    auto qualifying = [&](const std::vector<ResourceReaders::ResourceType>& slots) {
        std::vector<bool> flags;
        for (ResourceReaders::ResourceType slot : slots) {
            flags.push_back(held[slot]);
        }
        return flags;
    };
    auto bind = [&](const std::vector<Bundle*>& list,
                    const std::vector<ResourceReaders::ResourceType>& slots) {
        bindList(list, slots, qualifying(slots));
    };

    option::IGDataOptions* document = jobOptions_->getDocumentOptions();
    const bool rewritable = document != nullptr && document->getOption(NuvGdiOptions::PRINT_TECHNOLOGY) ==
                                                       NuvGdiOptions::REWRITABLE_2IN1_RIBBON;
    // The rewritable ribbon has two slots of its own in place of the four overlay slots. The order
    // matters: if just FRONT_OVERLAY and BACK_OVERLAY hold readers, the first overlay bundle goes
    // to the front and the second to the back.
    const std::vector<ResourceReaders::ResourceType> overlaySlots =
        rewritable ? std::vector{ResourceReaders::FRONT_REWRITABLE, ResourceReaders::BACK_REWRITABLE}
                   : std::vector{ResourceReaders::FRONT_OVERLAY, ResourceReaders::FRONT_SECOND_OVERLAY,
                                 ResourceReaders::BACK_OVERLAY, ResourceReaders::BACK_SECOND_OVERLAY};
    bind(overlays_, overlaySlots);
    const std::vector blackSlots{ResourceReaders::FRONT_BLACK, ResourceReaders::BACK_BLACK};
    bind(blacks_, blackSlots);
    const std::vector silverSlots{ResourceReaders::FRONT_SILVER, ResourceReaders::BACK_SILVER};
    bind(silvers_, silverSlots);
    const std::vector uvSlots{ResourceReaders::FRONT_UV, ResourceReaders::BACK_UV};
    bind(uvs_, uvSlots);

    auto driverProfile = [](option::IGDataOptions* face) {
        return face != nullptr &&
               face->getOption(NuvGdiOptions::COLOR_PROFILE_KIND) == NuvGdiOptions::DRIVER_PROFILE;
    };
    const std::vector profileSlots{ResourceReaders::FRONT_COLOR_PROFILE, ResourceReaders::BACK_COLOR_PROFILE};
    std::vector<bool> profileFlags = qualifying(profileSlots);
    // A colour profile slot also qualifies without a reader when its face asks for the driver
    // profile. Index 0 is the front and 1 the back, matching profileSlots. With the driver profile
    // on the back alone and no readers held, the first profile bundle goes to the back.
    profileFlags[0] = profileFlags[0] || driverProfile(jobOptions_->getFrontFaceOptions());
    profileFlags[1] = profileFlags[1] || driverProfile(jobOptions_->getBackFaceOptions());
    bindList(colorProfiles_, profileSlots, profileFlags);
}

int RawProcessor::setBitmap(Bundle* bundle)
{
    traceCall(L"setBitmap", this);
    if (!isOfType(bundle, Type::BITMAP)) {
        return refuse(L"setBitmap", bundle);
    }
    // Each new bitmap replaces the pointer to the one before. The payload is not examined until
    // processNewFace, so the bundle has to stay alive until then.
    bitmap_ = bundle;
    return 0;
}

// Decodes the current bitmap and passes it to the supervisor as one face. The payload begins with
// the width, the height and the bits per pixel, each a little-endian 32-bit value at offsets 0, 4
// and 8, and the pixels start at kImageHeaderSize. Failures found here return 61; otherwise the
// supervisor's result is returned. bitmap_ stays set, so another call without a new setBitmap
// sends the same bitmap again.
int RawProcessor::processNewFace()
{
    traceCall(L"processNewFace", this);
    // A payload of exactly the header's size is refused as well, so at least one pixel byte is
    // left and the subtraction below cannot wrap.
    if (bitmap_ == nullptr || bitmap_->getBuffer() == nullptr || bitmap_->getSize() <= kImageHeaderSize) {
        InternalLog::print(log::WARNING, L"[BitmapBundleCodec::decode] [WARNING invalid bitmap bundle]");
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::processNewFace] [WARNING bitmap decoding failed (%lx)]",
            logPtr(this));
        return 61;
    }
    unsigned char* payload = bitmap_->getBuffer();
    const unsigned width = nuvcore::BundleRecord::readLittleEndian32(payload);
    const unsigned height = nuvcore::BundleRecord::readLittleEndian32(payload + 4);
    const int bitsPerPixel = static_cast<int>(nuvcore::BundleRecord::readLittleEndian32(payload + 8));
    InternalLog::print(log::DEBUG, L"[BitmapBundleCodec::decode] [BITMAP  Width:%lu Height:%lu bpp:%d]",
                       static_cast<unsigned long>(width), static_cast<unsigned long>(height), bitsPerPixel);
    if (documentSupervisor_ == nullptr) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::processNewFace] [WARNING NULL documentSupervisor (%lx)]",
            logPtr(this));
        return 61;
    }
    // The pixels are passed as a pointer into the bundle's payload, without a copy made here.
    return documentSupervisor_->newFace(writer_, nullptr, payload + kImageHeaderSize,
                                        bitmap_->getSize() - kImageHeaderSize, width, height, bitsPerPixel,
                                        false);
}

unsigned RawProcessor::cardsSent() const
{
    // Before the first successful setOptions there is no supervisor, and the count is 0.
    return documentSupervisor_ != nullptr ? documentSupervisor_->cardsSent() : 0;
}

void RawProcessor::setCardsBefore(unsigned cards)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [RawProcessor::setCardsBefore] [%u cards printed before]",
                       cards);
    // Kept for a supervisor still to be built and passed on at once to an existing one, so this
    // may be called before or after setOptions.
    cardsBefore_ = cards;
    if (documentSupervisor_ != nullptr) {
        documentSupervisor_->setCardsBefore(cards);
    }
}

void RawProcessor::markCopyOfFirstCard()
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [RawProcessor::markCopyOfFirstCard]");
    // Without a supervisor the mark is dropped and not remembered, so unlike setCardsBefore this
    // call has to come after setOptions.
    if (documentSupervisor_ != nullptr) {
        documentSupervisor_->markCopyOfFirstCard();
    }
}

// Passes one magnetic track to the supervisor. The first payload byte names the track and the rest
// is its data, so a payload of one byte is accepted as a track with no data.
int RawProcessor::addMagneticData(Bundle* bundle)
{
    traceCall(L"addMagneticData", this);
    // A payload without its track byte is refused as well.
    if (!isOfType(bundle, Type::MAGNETIC_TRACK) || bundle->getBuffer() == nullptr || bundle->getSize() == 0) {
        return refuse(L"addMagneticData", bundle);
    }
    if (documentSupervisor_ == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [RawProcessorAddMagneticData] [WARNING - NULL docSupervisor]");
        return 1;
    }
    const unsigned char track = bundle->getBuffer()[0];
    // An empty payload was refused above, so size - 1 cannot wrap. Longer data is cut without an
    // error: a payload of kMaxTrackData + 10 bytes yields kMaxTrackData bytes.
    const unsigned count = bundle->getSize() - 1 < kMaxTrackData ? bundle->getSize() - 1 : kMaxTrackData;
    // Zero-filled and one byte longer than the data, so the data always ends
    // with a zero byte.
    unsigned char data[kMaxTrackData + 1] = {};
    std::memcpy(data, bundle->getBuffer() + 1, count);
    InternalLog::print(log::DEBUG,
                       L"[RAWPROCESSOR] [MagneticTracBundleCodec::decode] [MAGNETIC TRACK\tslot:%c]",
                       static_cast<wchar_t>(track));
    if (!documentSupervisor_->addMagTrackData(track, data, count)) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessorAddMagneticData] [WARNING - Unable to add magnetic data]");
    }
    return 0;
}

int RawProcessor::addPassthroughData(Bundle* bundle)
{
    traceCall(L"addPassthroughData", this);
    // The upper limit is INT_MAX, which keeps the cast to int below from turning negative; add
    // would refuse a negative size.
    if (!isOfType(bundle, Type::PASSTHROUGH) || bundle->getBuffer() == nullptr || bundle->getSize() == 0 ||
        bundle->getSize() > output::InternalBufferAggregator::kMaxTotal) {
        return refuse(L"addPassthroughData", bundle);
    }
    // The data goes straight into the front face's head list, so unlike tracks and rectangles it
    // needs no supervisor.
    output::InternalBufferAggregator* frontHead =
        aggregator_ != nullptr ? aggregator_->get(type::FRONT_FACE_HEAD) : nullptr;
    if (frontHead == nullptr) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::addPassthroughData] [WARNING NULL aggregator (%lx)]",
            logPtr(this));
        return 1;
    }
    // add copies the bytes, so the bundle is not needed afterwards. They are stored unframed,
    // exactly as received, at the place that kPassthroughKey gives them among the descending keys.
    // The persistence marks them for RemoveMortal, so they do not stay for later cards once it has
    // run. A refusal by add, such as a total beyond its limit, becomes 1.
    return frontHead->add(bundle->getBuffer(), static_cast<int>(bundle->getSize()), kPassthroughKey,
                          type::AggregatePersistence::REMOVED_AFTER_CARD, false)
               ? 0
               : 1;
}

// Adds each rectangle of the bundle separately. A null or refused rectangle sets the result to 1
// but does not stop the loop, so 1 can also mean that some of the rectangles were added.
int RawProcessor::addTextRectangle(Bundle* bundle)
{
    traceCall(L"addTextRectangle", this);
    if (!isOfType(bundle, Type::RECTANGLE)) {
        return refuse(L"addTextRectangle", bundle);
    }
    if (documentSupervisor_ == nullptr) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [RawProcessor::addTextRectangle] [WARNING - NULL docSupervisor]");
        return 1;
    }
    std::unique_ptr<graphic::rectangle::StdLGRect> list(
        graphic::rectangle::RectangleBundleCodec::decode(bundle));
    if (list == nullptr) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [RawProcessor::addTextRectangle] [WARNING unable to decode bundle:%lx (%lx)]",
            logPtr(bundle), logPtr(this));
        return 1;
    }
    int result = 0;
    for (graphic::rectangle::GrectListNode* node = list->getHead(); node != nullptr; node = node->next) {
        if (node->rect == nullptr) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [RawProcessor::addTextRectangle] [WARNING node rectangle null]");
            result = 1;
            continue;
        }
        // The decoded list is deleted when this method returns, so the supervisor is given a copy
        // instead of the list's own rectangle.
        graphic::rectangle::GRect* rect = node->rect->copy();
        InternalLog::print(
            log::ERROR,
            L"[RAWPROCESSOR] [RawProcessor::addTextRectangle] [Retained rect after error correction "
            L"(%ld, %ld, %ld, %ld), Band ID (%d)]",
            long{rect->left}, long{rect->top}, long{rect->right}, long{rect->bottom}, rect->bandId);
        if (!documentSupervisor_->addRectangle(rect)) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [RawProcessor::addTextRectangle] [WARNING docSupervisor addRectangle "
                L"failed]");
            result = 1;
        }
    }
    return result;
}

} // namespace nuvprn::processor::raw
