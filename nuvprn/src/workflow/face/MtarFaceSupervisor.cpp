#include "workflow/face/MtarFaceSupervisor.h"

#include "goperation/GRasterOperationFactory.h"
#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "graphic/MediaDefinition.h"
#include "graphic/Projections.h"
#include "graphic/rectangle/StdLGRectIterator.h"
#include "input/IResourceReader.h"
#include "log/InternalLog.h"
#include "log/LifeLine.h"
#include "output/IGDataOutputBuilder.h"
#include "output/IOutputWriter.h"
#include "workflow/MonoDeviceSupervisor.h"

namespace nuvprn::processor::raw::workflow::face {

using goperation::GRasterOperationFactory;
using goperation::IGRasterOperation;
using goperation::PixelOperation;
using log::InternalLog;
using log::logPtr;
namespace Data = datamanager::Data;
using K = option::NuvGdiOptions;

namespace {

constexpr int kFailure = 61;
constexpr int kColorFace = 12;
constexpr int kBlackFace = 13;
constexpr int kSilverFromBitmap = 27;

} // namespace

MtarFaceSupervisor::MtarFaceSupervisor(option::IGDataOptions* options, graphic::MediaDefinition* media)
    : AbstractFaceSupervisor(options, media, L"MtarFaceSupervisor")
{
    log::LifeLine::construct(L"MtarFaceSupervisor", this);
    const wchar_t* operation = L"MtarFaceSupervisor::MtarFaceSupervisor";
    ymcSupervisor_ = newSupervisor(Data::COLOR_PANEL, PrinterFamily::MONTARO_FAMILY, options_);
    log::LifeLine::allocated(operation, L"YMCSupervisor", ymcSupervisor_);
    blackSupervisor_ = newSupervisor(Data::MONO_PANEL, PrinterFamily::MONTARO_FAMILY, options_);
    log::LifeLine::allocated(operation, L"monoSupervisor", blackSupervisor_);
    // The UV panel takes the overlay panel's place (its items carry the letter o).
    overlaySupervisor_ = newSupervisor(Data::OVERLAY_PANEL, PrinterFamily::MONTARO_FAMILY, options_);
    log::LifeLine::allocated(operation, L"uvSupervisor", overlaySupervisor_);
    silverSupervisor_ = newSupervisor(Data::SILVER_PANEL, PrinterFamily::MONTARO_FAMILY, options_);
    log::LifeLine::allocated(operation, L"silverSupervisor", silverSupervisor_);
}

MtarFaceSupervisor::~MtarFaceSupervisor()
{
    log::LifeLine::startDestruction(L"MtarFaceSupervisor", this);
    release(L"MtarFaceSupervisor::~MtarFaceSupervisor", L"silverSupervisor", silverSupervisor_);
    log::LifeLine::destruct(L"MtarFaceSupervisor", this);
}

bool MtarFaceSupervisor::runGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                                unsigned int height, int depth,
                                                graphic::rectangle::StdLGRect* textRectangles,
                                                unsigned int faceNumber)
{
    InternalLog::print(log::DEBUG,
                       L"[RAWPROCESSOR] [MtarFaceSupervisor::runGraphicalProcessing] [(ptr:%lx) - image:%lx "
                       L"sz:%u w:%u h:%u bpp:%d face:%u]",
                       logPtr(this), logPtr(image), size, width, height, depth, faceNumber);
    startFace(depth, faceNumber);
    if (!runMainGraphicalProcessing(image, size, width, height)) {
        return false;
    }
    if (value(K::FACE_COLOR_MODE) == kColorFace && value(K::BLACK_MANAGEMENT) != 0 &&
        !runMonochromeProcessing(textRectangles, reader(FaceResourceReader::Black))) {
        return false;
    }
    // The UV bitmap comes through the face's overlay reader.
    if (value(K::UV_MANAGEMENT) != 0 && !runOverlayProcessing(reader(FaceResourceReader::Overlay))) {
        return false;
    }
    if (value(K::SILVER_MANAGEMENT) == kSilverFromBitmap &&
        !runSilverProcessing(reader(FaceResourceReader::Silver))) {
        return false;
    }
    return true;
}

MonoDeviceSupervisor* MtarFaceSupervisor::getInputGDataSupervisor(bool colorInput, bool,
                                                                  option::IGDataOptions* options)
{
    MonoDeviceSupervisor* image =
        newSupervisor(colorInput ? Data::COLOR_BMP_24 : Data::BMP_1, PrinterFamily::MONTARO_FAMILY, options);
    log::LifeLine::allocated(L"MtarFaceSupervisor::getInputGDataSupervisor", L"bmpSupervisor", image);
    return image;
}

bool MtarFaceSupervisor::runMainGraphicalProcessing(unsigned char* image, unsigned int size,
                                                    unsigned int width, unsigned int height)
{
    const wchar_t* operation = L"MtarFaceSupervisor::runMainGraphicalProcessing";
    const bool colorFace = value(K::FACE_COLOR_MODE) == kColorFace;
    const bool colorInput = value(K::INPUT_COLOR_MODE) == kColorFace;
    int type = 0;
    goperation::PixelFunction pixelFunction = nullptr;
    mainOperation(colorFace, colorInput, value(K::HALFTONING), &type, &pixelFunction);

    MonoDeviceSupervisor* source = getInputGDataSupervisor(colorInput, colorFace, options_);
    MonoDeviceSupervisor* target = colorFace ? ymcSupervisor_ : blackSupervisor_;
    IGRasterOperation* raster =
        target != nullptr ? GRasterOperationFactory::build(target, type, nullptr) : nullptr;
    if (source == nullptr || raster == nullptr || !source->setRaster(image, size, width, height)) {
        release(operation, L"bmpSupervisor", source);
        release(operation, L"IGRasterOperation", raster);
        return false;
    }

    adjustOrientation(source, value(K::ROTATE_180) == 1);
    faceOrientation_ = source->getOrientation();
    const bool turned = faceOrientation_ == type::ORIENTATION_2 || faceOrientation_ == type::ORIENTATION_3;
    goperation::CoordinateFunction x = turned ? graphic::negLproj1 : graphic::proj1;
    goperation::CoordinateFunction y = nullptr;
    if (colorFace) {
        y = turned ? graphic::negLproj2 : graphic::proj2;
    } else {
        y = turned ? graphic::proj2 : graphic::negLproj2;
    }
    saveFaceBitmap(source);

    bool result = target->newRaster(source->getMedia(), false);
    if (result) {
        result = raster->apply(source, pixelFunction, nullptr, x, y, false);
        result = target->preProcessing() && result;
    }
    release(operation, L"bmpSupervisor", source);
    release(operation, L"IGRasterOperation", raster);
    return result;
}

bool MtarFaceSupervisor::runMonochromeProcessing(graphic::rectangle::StdLGRect* textRectangles,
                                                 input::IResourceReader* blackReader)
{
    const wchar_t* operation = L"MtarFaceSupervisor::runMonochromeProcessing";
    const int management = value(K::BLACK_MANAGEMENT);
    if (management == 16) {
        if (blackReader == nullptr || blackSupervisor_ == nullptr) {
            return false;
        }
        unsigned int size = 0;
        unsigned char* bits =
            readResource(blackReader, Data::BMP_1, oneBitRasterSize(), L"runMonochromeProcessing", &size);
        return bits != nullptr && setBlack(bits, size, media_->width, media_->height);
    }

    IGRasterOperation* raster =
        blackSupervisor_ != nullptr ? GRasterOperationFactory::build(blackSupervisor_, 3, nullptr) : nullptr;
    graphic::rectangle::StdLGRectIterator* iterator = nullptr;
    if (management == 15) {
        if (textRectangles != nullptr && textRectangles->getHead() != nullptr) {
            iterator = new graphic::rectangle::StdLGRectIterator(textRectangles, &levels_);
            iterator->setPrinterFamily(PrinterFamily::MONTARO_FAMILY);
            log::LifeLine::allocated(operation, L"StdLGRectIterator", iterator);
        } else {
            setValue(K::BLACK_MANAGEMENT, 0);
        }
    }
    if (raster == nullptr || !blackSupervisor_->newRaster(media_, false)) {
        release(operation, L"IGRasterOperation", raster);
        release(operation, L"StdLGRectIterator", iterator);
        return false;
    }
    if (iterator != nullptr) {
        if (media_ == nullptr) {
            InternalLog::print(log::WARNING,
                               L"[RAWPROCESSOR] [MtarFaceSupervisor::runMonochromeProcessing] [WARNING - "
                               L"(ptr:%lx) : NULL MEDIA]",
                               logPtr(this));
        } else {
            iterator->orientationTransform(faceOrientation_, media_->width, media_->height);
        }
    }
    // Inside the rectangles only, whatever the region printing mode says.
    const bool result = raster->apply(ymcSupervisor_, PixelOperation::copyBlackPoint, iterator,
                                      graphic::proj1, graphic::negLproj2, false);
    release(operation, L"IGRasterOperation", raster);
    release(operation, L"StdLGRectIterator", iterator);
    return result;
}

bool MtarFaceSupervisor::runOverlayProcessing(input::IResourceReader* source)
{
    switch (value(K::UV_MANAGEMENT)) {
    case 23: // the whole face
        return overlaySupervisor_ != nullptr && overlaySupervisor_->newRaster(media_, false);
    case 24: { // from the bitmap
        if (source == nullptr || overlaySupervisor_ == nullptr) {
            return false;
        }
        unsigned int size = 0;
        unsigned char* bits = readResource(source, Data::BMP_1, media_ != nullptr ? media_->pixelCount : 0,
                                           L"runUvProcessing", &size);
        return bits != nullptr && setOverlay(bits, size, media_->width, media_->height);
    }
    default:
        return false;
    }
}

bool MtarFaceSupervisor::runSilverProcessing(input::IResourceReader* source)
{
    if (source == nullptr || silverSupervisor_ == nullptr) {
        return false;
    }
    unsigned int size = 0;
    unsigned char* bits =
        readResource(source, Data::BMP_1, oneBitRasterSize(), L"runSilverProcessing", &size);
    return bits != nullptr && setSilver(bits, size, media_->width, media_->height);
}

bool MtarFaceSupervisor::loadPanel(MonoDeviceSupervisor* panel, bool rotated,
                                   option::NuvGdiOptions::Keys management, const wchar_t* operation,
                                   unsigned char* data, unsigned int size, unsigned int width,
                                   unsigned int height)
{
    if (panel == nullptr) {
        return false;
    }
    // Every panel bitmap of the face is a one-bit image: the Montaro bitmap
    // parser refuses 24-bit data meant for a monochrome panel.
    MonoDeviceSupervisor* image = newSupervisor(Data::BMP_1, PrinterFamily::MONTARO_FAMILY, nullptr);
    IGRasterOperation* raster = new goperation::StandardRasterOperation(panel);
    bool result = false;
    if (!panel->newRaster(media_, false) || !image->setRaster(data, size, width, height)) {
        setValue(management, 0);
    } else {
        adjustOrientation(image, rotated);
        result =
            raster->apply(image, PixelOperation::copy, nullptr, graphic::proj1, graphic::negLproj2, false);
    }
    release(operation, L"bmpSupervisor", image);
    release(operation, L"IGRasterOperation", raster);
    return result;
}

bool MtarFaceSupervisor::setOverlay(unsigned char* data, unsigned int size, unsigned int width,
                                    unsigned int height)
{
    return loadPanel(overlaySupervisor_,
                     value(K::ROTATE_180) == 1 && printingMode_ == K::REWRITABLE_2IN1_RIBBON,
                     K::UV_MANAGEMENT, L"MtarFaceSupervisor::setOverlay", data, size, width, height);
}

bool MtarFaceSupervisor::setBlack(unsigned char* data, unsigned int size, unsigned int width,
                                  unsigned int height)
{
    return loadPanel(blackSupervisor_, value(K::ROTATE_180) == 1, K::BLACK_MANAGEMENT,
                     L"MtarFaceSupervisor::setBlack", data, size, width, height);
}

bool MtarFaceSupervisor::setSilver(unsigned char* data, unsigned int size, unsigned int width,
                                   unsigned int height)
{
    return loadPanel(silverSupervisor_, value(K::ROTATE_180) == 1, K::SILVER_MANAGEMENT,
                     L"MtarFaceSupervisor::setSilver", data, size, width, height);
}

bool MtarFaceSupervisor::sendPanel(output::IOutputWriter* writer, void* context, MonoDeviceSupervisor* panel,
                                   const wchar_t* error)
{
    if (!ProcessSupervisor(writer, context, panel)) {
        logError(L"sendFace", error);
        return false;
    }
    return true;
}

int MtarFaceSupervisor::sendFace(output::IOutputWriter* writer, void* context, unsigned char* head,
                                 int headLength, unsigned char* tail, int tailLength)
{
    if (writer == nullptr || head == nullptr || tail == nullptr) {
        return kFailure;
    }
    if (!writeAll(writer, context, head, headLength)) {
        logError(L"sendFace", L"ERROR - Face head writing error");
        return kFailure;
    }
    const int faceMode = value(K::FACE_COLOR_MODE);
    if (faceMode == kColorFace &&
        !sendPanel(writer, context, ymcSupervisor_, L"ERROR - YMC Panel processing error")) {
        return kFailure;
    }
    if ((value(K::BLACK_MANAGEMENT) != 0 || faceMode == kBlackFace) &&
        !sendPanel(writer, context, blackSupervisor_, L"ERROR - Black panel processing error")) {
        return kFailure;
    }
    if (value(K::UV_MANAGEMENT) != 0 &&
        !sendPanel(writer, context, overlaySupervisor_, L"ERROR - Uv panel processing error")) {
        return kFailure;
    }
    if (value(K::SILVER_MANAGEMENT) == kSilverFromBitmap &&
        !sendPanel(writer, context, silverSupervisor_, L"ERROR - Silver panel processing error")) {
        return kFailure;
    }
    if (!writeAll(writer, context, tail, tailLength)) {
        logError(L"sendFace", L"ERROR - Face tail writing error");
        return kFailure;
    }
    return 0;
}

bool MtarFaceSupervisor::ProcessSupervisor(output::IOutputWriter* writer, void* context,
                                           IGDataSupervisor* panel)
{
    if (writer == nullptr || panel == nullptr) {
        return false;
    }
    output::IGDataOutputBuilder* builder = outputBuilderOf(panel);
    if (builder == nullptr) {
        return true;
    }
    const unsigned outputSize = builder->getOutputSize();
    const bool result = outputSize == 0 || writeChunks(writer, context, builder, outputSize, true);
    release(L"MtarFaceSupervisor::ProcessSupervisor", L"outbuilder", builder);
    return result;
}

} // namespace nuvprn::processor::raw::workflow::face
