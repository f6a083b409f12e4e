/*
 * Turns a face image into panel rasters and writes those panels to the printer stream. startFace
 * sets the input colour mode and pixel levels, rasteriseFaceImage then fills the YMC or black
 * panel and records the face orientation, and extractBlack can afterwards take the black points
 * out of the YMC panel using that orientation. Panels supplied as separate bitmaps go through
 * loadResource and loadPanel. writeFace finally sends head, panels and tail in that order. The
 * steps communicate through the options object, which is read and also written here, so their
 * order matters.
 */
#include "workflow/face/AbstractFaceSupervisor.h"

#include "goperation/GRasterOperationFactory.h"
#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "graphic/MediaDefinition.h"
#include "graphic/rectangle/StdLGRectIterator.h"
#include "log/LifeLine.h"
#include "log/PrnLog.h"
#include "output/IGDataOutputBuilder.h"
#include "workflow/MonoDeviceSupervisor.h"
#include <nuvprn/input/IResourceReader.h>
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/output/IOutputWriter.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace nuvprn::processor::raw::workflow::face {

using log::InternalLog;
using log::logPtr;
using K = option::NuvGdiOptions;

namespace {

// Limits instead of casting directly: 300 becomes 255, where a bare cast would wrap it to 44, and
// -5 becomes 0.
unsigned char level(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

} // namespace

AbstractFaceSupervisor::AbstractFaceSupervisor(option::IGDataOptions* options,
                                               graphic::MediaDefinition* media, const wchar_t* className)
    : options_(options), media_(media), className_(className)
{
    log::LifeLine::construct(L"AbstractFaceSupervisor", this);
}

// The three panels are deleted here although the family class creates them, so a derived
// destructor must not delete them without clearing the pointers. Options, media and readers are
// left alone.
AbstractFaceSupervisor::~AbstractFaceSupervisor()
{
    log::LifeLine::startDestruction(L"AbstractFaceSupervisor", this);
    const wchar_t* operation = L"AbstractFaceSupervisor::~AbstractFaceSupervisor";
    release(operation, L"YMCSupervisor", ymcSupervisor_);
    release(operation, L"monoSupervisor", blackSupervisor_);
    release(operation, L"overlaySupervisor", overlaySupervisor_);
    log::LifeLine::destruct(L"AbstractFaceSupervisor", this);
}

void AbstractFaceSupervisor::freed(const wchar_t* operation, const wchar_t* member, const void* object)
{
    log::LifeLine::freed(operation, member, object);
}

void AbstractFaceSupervisor::updateOptionsManager(option::IGDataOptions* options)
{
    // Null keeps the current options, so this call cannot detach them.
    if (options != nullptr) {
        options_ = options;
    }
}

void AbstractFaceSupervisor::setResourceReader(FaceResourceReader slot, input::IResourceReader* reader)
{
    readers_[slot] = reader;
}

void AbstractFaceSupervisor::setPrintingMode(int mode)
{
    printingMode_ = mode;
}

void AbstractFaceSupervisor::setIsLegacyDriver(bool legacy)
{
    legacyDriver_ = legacy;
}

int AbstractFaceSupervisor::value(option::NuvGdiOptions::Keys key) const
{
    return options_ != nullptr ? options_->getOption(key) : 0;
}

// Writes into the options object itself, so the change is visible to whoever else holds it.
// Without options the value is dropped silently and a later value() returns 0.
void AbstractFaceSupervisor::setValue(option::NuvGdiOptions::Keys key, int value)
{
    if (options_ != nullptr) {
        options_->setOption(key, value);
    }
}

input::IResourceReader* AbstractFaceSupervisor::reader(FaceResourceReader slot)
{
    return readers_[slot];
}

void AbstractFaceSupervisor::startFace(int depth, unsigned int faceNumber)
{
    // Has to run before rasteriseFaceImage, which reads this mode back to choose the image
    // supervisor and the pixel operation. A depth of 24 counts as colour; any other depth is
    // treated as black only.
    setValue(K::INPUT_COLOR_MODE, depth == 24 ? kColorFace : kBlackFace);
    levels_.Threshold = level(value(K::THRESHOLD));
    levels_.BlackLevel = level(value(K::BLACK_LEVEL));
    levels_.DarkLevel = level(value(K::DARK_LEVEL));
    InternalLog::print(log::DEBUG,
                       L"[RAWPROCESSOR] [%ls::runGraphicalProcessing] [Threshold - %u BlackLevel - %u "
                       L"DarkLevel - %u]",
                       className_, static_cast<unsigned>(levels_.Threshold),
                       static_cast<unsigned>(levels_.BlackLevel), static_cast<unsigned>(levels_.DarkLevel));
    faceNumber_ = faceNumber;
}

MonoDeviceSupervisor* AbstractFaceSupervisor::newSupervisor(datamanager::Data::DataType type,
                                                            PrinterFamily::PrinterFamilyName family,
                                                            option::IGDataOptions* options)
{
    auto* supervisor = new MonoDeviceSupervisor(type, media_, family, nullptr, nullptr, options);
    supervisor->setPixelLevels(&levels_);
    return supervisor;
}

// An orientation already on the wanted side is kept, so repeating the call with the same flag
// changes nothing: with `rotated`, 0 becomes 1 and a second call leaves it at 1.
void AbstractFaceSupervisor::adjustOrientation(IGDataSupervisor* image, bool rotated)
{
    type::CardOrientation orientation = image->getOrientation();
    if (rotated) {
        orientation = orientation == type::ORIENTATION_0   ? type::ORIENTATION_1
                      : orientation == type::ORIENTATION_2 ? type::ORIENTATION_3
                                                           : orientation;
    } else {
        orientation = orientation == type::ORIENTATION_1   ? type::ORIENTATION_0
                      : orientation == type::ORIENTATION_3 ? type::ORIENTATION_2
                                                           : orientation;
    }
    image->setOrientation(orientation, media_);
}

void AbstractFaceSupervisor::saveFaceBitmap(MonoDeviceSupervisor* image)
{
    if (!log::PrnLog::isBmpFileRequired()) {
        return;
    }
    const std::string path = log::PrnLog::getBmpPath(static_cast<int>(faceNumber_), true);
    // A bitmap that cannot be saved only gives a warning; the face goes on printing.
    if (!image->save(path.c_str())) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [%ls::runMainGraphicalProcessing] [WARNING - %hs not saved]",
                           className_, path.c_str());
    }
}

unsigned long long AbstractFaceSupervisor::oneBitRasterSize() const
{
    if (media_ == nullptr) {
        return 0;
    }
    // Rows are padded to whole 32-bit words: a width of 1016 gives (1016 + 31) / 32 = 32 words, or
    // 128 bytes, and 648 such rows give 82944 bytes. The cast comes first so that the product is
    // formed in 64 bits.
    return (static_cast<unsigned long long>(media_->width) + 31) / 32 * 4 * media_->height;
}

unsigned char* AbstractFaceSupervisor::readResource(input::IResourceReader* source,
                                                    datamanager::Data::DataType type,
                                                    unsigned long long claimed, const wchar_t* operation,
                                                    unsigned int* size)
{
    unsigned int read = 0;
    unsigned char* data =
        source != nullptr && media_ != nullptr ? source->read(media_, type, &read) : nullptr;
    // A buffer with a zero count is treated as a failed read too, so a non-null result comes with
    // at least one byte read.
    if (data == nullptr || read == 0) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [%ls::%ls] [WARNING - Failed (reading external data)]",
                           className_, operation);
        *size = 0;
        return nullptr;
    }
    *size = static_cast<unsigned int>(std::min<unsigned long long>(claimed, read));
    // With 82944 claimed, a read of 80000 gives 80000 and a read of 90000 gives 82944.
    return data;
}

void AbstractFaceSupervisor::mainOperation(bool colorFace, bool colorInput, int halftoning, int* type,
                                           goperation::PixelFunction* pixelFunction)
{
    // A colour face keeps its pixels, and a monochrome image needs no conversion, so both are
    // copied as they are. Only a colour image on a monochrome face goes on to the halftoning
    // choice; for example 18 selects type 5, and an unlisted value selects type 0.
    if (colorFace || !colorInput) {
        *type = 2;
        *pixelFunction = goperation::PixelOperation::copy;
        return;
    }
    *pixelFunction = goperation::PixelOperation::copyColorBW;
    switch (halftoning) {
    case 17: // dithering
        *type = 6;
        break;
    case 18: // error diffusion
        *type = 5;
        break;
    case 19: // threshold
        *type = 7;
        break;
    case 20: // clustered dithering
        *type = 8;
        break;
    default:
        *type = 0;
        break;
    }
}

// The default accepts the face and leaves the image pointer as it is.
bool AbstractFaceSupervisor::beforeFaceImage(MonoDeviceSupervisor*, bool, unsigned char**, unsigned int,
                                             unsigned int, unsigned int)
{
    return true;
}

// Works in stages that each depend on the one before: load the image, settle its orientation and
// projections, make the target raster, copy the pixels, finish the panel. A failed stage skips the
// later ones but still reaches the releases at the end.
bool AbstractFaceSupervisor::rasteriseFaceImage(unsigned char* image, unsigned int size, unsigned int width,
                                                unsigned int height)
{
    const std::wstring operation = std::wstring(className_) + L"::runMainGraphicalProcessing";
    const bool colorFace = value(K::FACE_COLOR_MODE) == kColorFace;
    const bool colorInput = value(K::INPUT_COLOR_MODE) == kColorFace;
    int type = 0;
    goperation::PixelFunction pixelFunction = nullptr;
    mainOperation(colorFace, colorInput, value(K::HALFTONING), &type, &pixelFunction);

    MonoDeviceSupervisor* source = getInputGDataSupervisor(colorInput, colorFace, options_);
    MonoDeviceSupervisor* target = colorFace ? ymcSupervisor_ : blackSupervisor_;
    // A missing target panel leaves the raster operation null, and the test below then fails the
    // face before `target` is used.
    goperation::IGRasterOperation* raster =
        target != nullptr ? goperation::GRasterOperationFactory::build(target, type, nullptr) : nullptr;
    bool result = source != nullptr && raster != nullptr;
    if (result) {
        // The hook must come first because it may point `image` at other bytes, which setRaster
        // then loads. It gets size, width and height by value, so replacement bytes have to fit
        // the same three numbers.
        result = beforeFaceImage(target, colorFace, &image, size, width, height) &&
                 source->setRaster(image, size, width, height);
    }
    goperation::CoordinateFunction x = nullptr;
    goperation::CoordinateFunction y = nullptr;
    if (result) {
        // The orientation is settled before it is stored, and stored before the projections are
        // asked for, since those are chosen for the face orientation. extractBlack uses the stored
        // value later to turn the text rectangles.
        adjustOrientation(source, value(K::ROTATE_180) == 1);
        faceOrientation_ = source->getOrientation();
        faceProjections(colorFace, &x, &y);
        saveFaceBitmap(source);
        // The target raster takes its media from the loaded image, not from media_.
        result = target->newRaster(source->getMedia(), false);
    }
    if (result) {
        result = raster->apply(source, pixelFunction, nullptr, x, y, false);
        // The panel's own input chain finishes it; a chain that fails leaves
        // the panel half-processed, so the face fails too.
        result = target->preProcessing() && result;
    }
    release(operation.c_str(), L"bmpSupervisor", source);
    release(operation.c_str(), L"IGRasterOperation", raster);
    return result;
}

bool AbstractFaceSupervisor::loadResource(MonoDeviceSupervisor* panel, input::IResourceReader* source,
                                          datamanager::Data::DataType type, unsigned long long claimed,
                                          const wchar_t* operation, const PanelLoader& load)
{
    if (source == nullptr || panel == nullptr) {
        return false;
    }
    unsigned int size = 0;
    unsigned char* data = readResource(source, type, claimed, operation, &size);
    // readResource returns null when there is no media, so media_ is only dereferenced once `data`
    // is known to be set.
    return data != nullptr && load(data, size, media_->width, media_->height);
}

bool AbstractFaceSupervisor::runPanelProcessing(int management, int full, bool fill, int fromBitmap,
                                                MonoDeviceSupervisor* panel, input::IResourceReader* source,
                                                datamanager::Data::DataType type, unsigned long long claimed,
                                                const wchar_t* operation, const PanelLoader& load)
{
    // `full` is compared first and needs no reader; it would win if both values were equal.
    if (management == full) {
        return panel != nullptr && panel->newRaster(media_, fill);
    }
    if (management == fromBitmap) {
        return loadResource(panel, source, type, claimed, operation, load);
    }
    return false;
}

// Goes through the virtual setBlack, so the family class decides how the bitmap is copied, while
// the size and data type are fixed here.
bool AbstractFaceSupervisor::blackFromBitmap(input::IResourceReader* blackReader, const wchar_t* operation)
{
    return loadResource(blackSupervisor_, blackReader, datamanager::Data::BMP_1, oneBitRasterSize(),
                        operation,
                        [this](unsigned char* data, unsigned int size, unsigned int width,
                               unsigned int height) { return setBlack(data, size, width, height); });
}

// Reads the YMC panel and faceOrientation_, so it belongs after rasteriseFaceImage has filled them
// for a colour face. The black panel gets a new raster first, which drops what it held.
bool AbstractFaceSupervisor::extractBlack(graphic::rectangle::StdLGRect* textRectangles,
                                          PrinterFamily::PrinterFamilyName family,
                                          goperation::CoordinateFunction x, goperation::CoordinateFunction y,
                                          bool exclude, const wchar_t* operation)
{
    goperation::IGRasterOperation* raster =
        blackSupervisor_ != nullptr ? goperation::GRasterOperationFactory::build(blackSupervisor_, 3, nullptr)
                                    : nullptr;
    graphic::rectangle::StdLGRectIterator* iterator = nullptr;
    // Only 15 builds an iterator. For other values it stays null, and apply then works without
    // rectangles.
    if (value(K::BLACK_MANAGEMENT) == 15) {
        if (textRectangles != nullptr && textRectangles->getHead() != nullptr) {
            iterator = new graphic::rectangle::StdLGRectIterator(textRectangles, &levels_);
            iterator->setPrinterFamily(family);
            log::LifeLine::allocated(operation, L"StdLGRectIterator", iterator);
        } else {
            // Text in black without text: the whole card's black points are
            // extracted, and the panel is not sent.
            setValue(K::BLACK_MANAGEMENT, 0);
        }
    }
    bool result = raster != nullptr && blackSupervisor_->newRaster(media_, false);
    if (result && iterator != nullptr) {
        if (media_ == nullptr) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [%ls::runMonochromeProcessing] [WARNING - (ptr:%lx) : NULL MEDIA]",
                className_, logPtr(this));
        } else {
            // The rectangles are turned to match the orientation recorded for the face image
            // before apply walks them; otherwise black would be taken from the wrong areas of a
            // rotated card.
            iterator->orientationTransform(faceOrientation_, media_->width, media_->height);
        }
    }
    if (result) {
        result = raster->apply(ymcSupervisor_, goperation::PixelOperation::copyBlackPoint, iterator, x, y,
                               exclude);
    }
    release(operation, L"IGRasterOperation", raster);
    release(operation, L"StdLGRectIterator", iterator);
    return result;
}

// Makes the panel's raster, loads the bitmap into a temporary image supervisor and copies it
// across. Both temporaries are released on success and failure alike.
bool AbstractFaceSupervisor::loadPanel(const PanelBitmap& target, unsigned char* data, unsigned int size,
                                       unsigned int width, unsigned int height)
{
    if (target.panel == nullptr) {
        return false;
    }
    MonoDeviceSupervisor* image = newSupervisor(target.imageType, target.family, nullptr);
    goperation::IGRasterOperation* raster = new goperation::StandardRasterOperation(target.panel);
    bool loaded = target.panel->newRaster(media_, target.fill);
    if (!loaded && target.newRasterError != nullptr) {
        InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [%ls] [ERR] %ls", target.operation,
                           target.newRasterError);
    }
    // The bitmap is tried only when the panel has its raster, so at most one of the two messages
    // is logged. Either failure leads to the switch-off below.
    if (loaded && !image->setRaster(data, size, width, height)) {
        loaded = false;
        if (target.setRasterError != nullptr) {
            InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [%ls] [ERR] %ls", target.operation,
                               target.setRasterError);
        }
    }
    bool result = false;
    if (!loaded) {
        // The panel is switched off for the rest of the job.
        setValue(target.management, 0);
    } else {
        if (target.adjust) {
            adjustOrientation(image, target.rotated);
        }
        // A failed copy returns false but leaves the management option on, unlike a failed load.
        result = raster->apply(image, goperation::PixelOperation::copy, nullptr, target.x, target.y, false);
    }
    release(target.operation, L"bmpSupervisor", image);
    release(target.operation, L"IGRasterOperation", raster);
    return result;
}

int AbstractFaceSupervisor::writeFace(output::IOutputWriter* writer, void* context, unsigned char* head,
                                      int headLength, unsigned char* tail, int tailLength,
                                      std::initializer_list<FacePanel> panels)
{
    constexpr int failure = 61;
    // Head and tail must be non-null even when their length is 0; an empty one needs a valid
    // pointer.
    if (writer == nullptr || head == nullptr || tail == nullptr) {
        return failure;
    }
    if (!writeAll(writer, context, head, headLength)) {
        logError(L"sendFace", L"ERROR - Face head writing error");
        return failure;
    }
    for (const FacePanel& panel : panels) {
        if (!panel.send) {
            continue;
        }
        // `before` runs first because its bytes precede the panel's; if it fails, the panel is not
        // written. Panels with `send` false skip both.
        if ((panel.before && !panel.before()) || !ProcessSupervisor(writer, context, panel.panel)) {
            logError(L"sendFace", panel.error);
            return failure;
        }
    }
    if (!writeAll(writer, context, tail, tailLength)) {
        logError(L"sendFace", L"ERROR - Face tail writing error");
        return failure;
    }
    return 0;
}

bool AbstractFaceSupervisor::writeAll(output::IOutputWriter* writer, void* context, const void* data,
                                      long length)
{
    if (length < 0 || (length > 0 && data == nullptr)) {
        return false;
    }
    // An empty write succeeds without calling the writer, so `data` may be null or unset in that
    // case.
    if (length == 0) {
        return true;
    }
    return writer->write(context, const_cast<void*>(data), static_cast<unsigned>(length)) == length;
}

// The current chunk is handled before next() is called, so a builder with a single chunk is
// written too. Null or empty chunks are passed over without ending the loop.
bool AbstractFaceSupervisor::writeChunks(output::IOutputWriter* writer, void* context,
                                         output::IGDataOutputBuilder* builder, unsigned outputSize,
                                         bool sizeFirst)
{
    unsigned long long written = 0;
    do {
        unsigned size = 0;
        unsigned char* chunk = nullptr;
        if (sizeFirst) {
            size = builder->getSize();
            chunk = builder->getBuffer();
        } else {
            chunk = builder->getBuffer();
            size = builder->getSize();
        }
        if (chunk != nullptr && size != 0) {
            if (writer->write(context, chunk, size) != static_cast<int>(size)) {
                return false;
            }
            written += size;
        }
    } while (builder->next());
    // A builder that stops short would leave the printer waiting for bytes
    // that never come (or, framed, reading the next panel as this one's).
    if (written != outputSize) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [AbstractFaceSupervisor::writeChunks] [ERROR - %llu bytes of %u "
                           L"written]",
                           written, outputSize);
        return false;
    }
    return true;
}

output::IGDataOutputBuilder* AbstractFaceSupervisor::outputBuilderOf(IGDataSupervisor* panel, bool* failed)
{
    *failed = false;
    auto* supervisor = dynamic_cast<MonoDeviceSupervisor*>(panel);
    // Null has two meanings, told apart by `failed`: a panel of another type or without output
    // leaves it false, and a builder that could not be made sets it.
    return supervisor != nullptr ? supervisor->getIGDataOutputBuilder(failed) : nullptr;
}

bool AbstractFaceSupervisor::writePanel(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel,
                                        bool framed, bool sizeFirst, const wchar_t* operation)
{
    if (writer == nullptr || panel == nullptr) {
        return false;
    }
    bool failed = false;
    output::IGDataOutputBuilder* builder = outputBuilderOf(panel, &failed);
    if (builder == nullptr) {
        if (failed) {
            InternalLog::print(
                log::ERROR, L"[RAWPROCESSOR] [%ls] [ERROR - the panel's output cannot be built]", operation);
        }
        // A panel without output counts as written, so writeFace carries on with the next one.
        return !failed;
    }
    // Kept in a local because it is needed in the opening marker, in the check of the chunk total,
    // and again after the builder has been deleted.
    const unsigned outputSize = builder->getOutputSize();
    bool result = true;
    if (outputSize != 0) {
        char marker[48];
        const int length = framed ? std::snprintf(marker, sizeof(marker), "<BINARY Size=%lu>",
                                                  static_cast<unsigned long>(outputSize))
                                  : 0;
        // Unframed, `length` is 0 and writeAll returns before looking at the unset marker. Framed,
        // an output size of 1000 sends "<BINARY Size=1000>" ahead of the chunks.
        result = writeAll(writer, context, marker, length) &&
                 writeChunks(writer, context, builder, outputSize, sizeFirst);
    }
    release(operation, L"outbuilder", builder);
    // The closing marker is sent only after an opening marker and complete chunks; after a failed
    // write the section stays open and false is returned.
    if (!result || outputSize == 0 || !framed) {
        return result;
    }
    static constexpr char kEnd[] = "</BINARY>";
    // The array is 10 bytes with its terminating zero; subtracting 1 sends just the 9 characters.
    return writeAll(writer, context, kEnd, sizeof(kEnd) - 1);
}

void AbstractFaceSupervisor::logError(const wchar_t* operation, const wchar_t* text)
{
    InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [%ls::%ls] [%ls]", className_, operation, text);
}

} // namespace nuvprn::processor::raw::workflow::face
