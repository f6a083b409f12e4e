#include "workflow/face/FaceSupervisor.h"

#include "goperation/GRasterOperationFactory.h"
#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "graphic/ColorProfileProcessor.h"
#include "graphic/MediaDefinition.h"
#include "graphic/Projections.h"
#include "graphic/rectangle/StdLGRectIterator.h"
#include "input/IResourceReader.h"
#include "invariant/GDInvariantProcessorFactory.h"
#include "log/InternalLog.h"
#include "log/LifeLine.h"
#include "output/IGDataOutputBuilder.h"
#include "output/IOutputWriter.h"
#include "workflow/MonoDeviceSupervisor.h"

#include <cstdio>
#include <cstring>

namespace nuvprn::processor::raw::workflow::face {

using goperation::GRasterOperationFactory;
using goperation::IGRasterOperation;
using goperation::PixelOperation;
using goperation::invariant::GDInvariantProcessorIFactory;
using goperation::invariant::IGDInvariantProcessor;
using log::InternalLog;
using log::logPtr;
namespace Data = datamanager::Data;
using K = option::NuvGdiOptions;

namespace {

constexpr int kFailure = 61;
constexpr int kColorFace = 12;
constexpr int kBlackFace = 13;

} // namespace

FaceSupervisor::FaceSupervisor(option::IGDataOptions* options, graphic::MediaDefinition* media,
                               PrinterFamily::PrinterFamilyName family)
    : AbstractFaceSupervisor(options, media, L"FaceSupervisor"), family_(family)
{
    log::LifeLine::construct(L"FaceSupervisor", this);
    const wchar_t* operation = L"FaceSupervisor::FaceSupervisor";
    invariantFactory_ = new goperation::invariant::GDInvariantProcessorFactory();
    log::LifeLine::allocated(operation, L"GDInvariantProcessorFactory", invariantFactory_);
    ymcSupervisor_ = newSupervisor(Data::COLOR_PANEL, PrinterFamily::STANDARD_FAMILY, options_);
    log::LifeLine::allocated(operation, L"YMCSupervisor", ymcSupervisor_);
    blackSupervisor_ = newSupervisor(Data::MONO_PANEL, PrinterFamily::STANDARD_FAMILY, options_);
    log::LifeLine::allocated(operation, L"monoSupervisor", blackSupervisor_);
    overlaySupervisor_ = newSupervisor(Data::OVERLAY_PANEL, PrinterFamily::STANDARD_FAMILY, options_);
    log::LifeLine::allocated(operation, L"overlaySupervisor", overlaySupervisor_);
    overlaySecondSupervisor_ =
        newSupervisor(Data::SECOND_OVERLAY_PANEL, PrinterFamily::STANDARD_FAMILY, options_);
    log::LifeLine::allocated(operation, L"overlaySecondSupervisor", overlaySecondSupervisor_);
    uvSupervisor_ = newSupervisor(Data::UV_PANEL, PrinterFamily::STANDARD_FAMILY, options_);
    log::LifeLine::allocated(operation, L"UVSupervisor", uvSupervisor_);
}

FaceSupervisor::~FaceSupervisor()
{
    log::LifeLine::startDestruction(L"FaceSupervisor", this);
    const wchar_t* operation = L"FaceSupervisor::~FaceSupervisor";
    release(operation, L"overlaySecondSupervisor", overlaySecondSupervisor_);
    release(operation, L"UVSupervisor", uvSupervisor_);
    release(operation, L"colorInvariantProcessor", colorInvariant_);
    release(operation, L"monoInvariantProcessor", monoInvariant_);
    release(operation, L"GDInvariantProcessorFactory", invariantFactory_);
    log::LifeLine::destruct(L"FaceSupervisor", this);
}

bool FaceSupervisor::runGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                            unsigned int height, int depth,
                                            graphic::rectangle::StdLGRect* textRectangles,
                                            unsigned int faceNumber)
{
    InternalLog::print(
        log::DEBUG,
        L"[RAWPROCESSOR] [FaceSupervisor::runGraphicalProcessing] [(ptr:%lx) - image:%lx sz:%u "
        L"w:%u h:%u bpp:%d face:%u]",
        logPtr(this), logPtr(image), size, width, height, depth, faceNumber);
    startFace(depth, faceNumber);
    if (!runMainGraphicalProcessing(image, size, width, height)) {
        return false;
    }
    if (value(K::FACE_COLOR_MODE) == kColorFace) {
        if (value(K::BLACK_MANAGEMENT) != 0 &&
            !runMonochromeProcessing(textRectangles, reader(FaceResourceReader::Black))) {
            return false;
        }
        if (colorInvariant_ != nullptr) {
            feedInvariant(ymcSupervisor_, colorInvariant_, graphic::proj1, graphic::negLproj2);
        }
    }
    if (monoInvariant_ != nullptr) {
        feedInvariant(blackSupervisor_, monoInvariant_, graphic::negLproj1, graphic::proj2);
    }
    if (value(K::OVERLAY_MANAGEMENT) != 0 && !runOverlayProcessing(reader(FaceResourceReader::Overlay))) {
        return false;
    }
    if (value(K::OVERLAY_SECOND_MANAGEMENT) != 0 &&
        !runOverlaySecondProcessing(reader(FaceResourceReader::SecondOverlay))) {
        return false;
    }
    if (value(K::UV_MANAGEMENT) != 0 && !runUvProcessing(reader(FaceResourceReader::Uv))) {
        return false;
    }
    return true;
}

void FaceSupervisor::feedInvariant(MonoDeviceSupervisor* panel, IGDInvariantProcessor* processor,
                                   goperation::CoordinateFunction x, goperation::CoordinateFunction y)
{
    const wchar_t* operation = L"FaceSupervisor::runGraphicalProcessing";
    IGRasterOperation* feed = GRasterOperationFactory::build(panel, 1, processor);
    // The walk reads the panel only: it is its own source.
    if (feed == nullptr || !feed->apply(panel, PixelOperation::copy, nullptr, x, y, false)) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [FaceSupervisor::runGraphicalProcessing] [WARNING - invariant of "
                           L"panel %lx not measured]",
                           logPtr(panel));
    }
    release(operation, L"IGRasterOperation", feed);
}

void FaceSupervisor::buildInvariant(int kind, graphic::MediaDefinition* media)
{
    const wchar_t* operation = L"FaceSupervisor::buildInvariant";
    IGDInvariantProcessor* processor = invariantFactory_->build(
        options_, media, static_cast<GDInvariantProcessorIFactory::IProcessorType>(kind));
    IGDInvariantProcessor*& slot =
        kind == GDInvariantProcessorIFactory::COLOR_CHAIN ? colorInvariant_ : monoInvariant_;
    release(operation,
            kind == GDInvariantProcessorIFactory::COLOR_CHAIN ? L"colorInvariantProcessor"
                                                              : L"monoInvariantProcessor",
            slot);
    slot = processor;
}

MonoDeviceSupervisor* FaceSupervisor::getInputGDataSupervisor(bool colorInput, bool colorFace,
                                                              option::IGDataOptions* options)
{
    const Data::DataType type =
        colorInput ? (colorFace ? Data::COLOR_BMP_24 : Data::COLOR_BMP_24_MONO) : Data::BMP_1;
    MonoDeviceSupervisor* image = newSupervisor(type, PrinterFamily::STANDARD_FAMILY, options);
    log::LifeLine::allocated(L"FaceSupervisor::getInputGDataSupervisor", L"bmpSupervisor", image);
    return image;
}

bool FaceSupervisor::runMainGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                                unsigned int height)
{
    const wchar_t* operation = L"FaceSupervisor::runMainGraphicalProcessing";
    const bool colorFace = value(K::FACE_COLOR_MODE) == kColorFace;
    const bool colorInput = value(K::INPUT_COLOR_MODE) == kColorFace;
    int type = 0;
    goperation::PixelFunction pixelFunction = nullptr;
    mainOperation(colorFace, colorInput, value(K::HALFTONING), &type, &pixelFunction);

    MonoDeviceSupervisor* source = getInputGDataSupervisor(colorInput, colorFace, options_);
    MonoDeviceSupervisor* target = colorFace ? ymcSupervisor_ : blackSupervisor_;
    buildInvariant(colorFace ? GDInvariantProcessorIFactory::COLOR_CHAIN
                             : GDInvariantProcessorIFactory::MONO_CHAIN,
                   target != nullptr ? target->getMedia() : nullptr);
    IGRasterOperation* raster =
        target != nullptr ? GRasterOperationFactory::build(target, type, nullptr) : nullptr;
    if (source == nullptr || raster == nullptr) {
        release(operation, L"bmpSupervisor", source);
        release(operation, L"IGRasterOperation", raster);
        return false;
    }

    const int profileMode = value(K::COLOR_PROFILE_MODE);
    if ((profileMode == K::DRIVER_PROFILE || profileMode == K::CUSTOM_PROFILE) &&
        !runColorProfileProcessing(&image, size, width, height)) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [FaceSupervisor::runMainGraphicalProcessing] [Color profile ignored]");
    }
    if (!source->setRaster(image, size, width, height)) {
        release(operation, L"bmpSupervisor", source);
        release(operation, L"IGRasterOperation", raster);
        return false;
    }

    adjustOrientation(source, value(K::ROTATE_180) == 1);
    faceOrientation_ = source->getOrientation();
    const bool turned =
        (faceOrientation_ == type::ORIENTATION_2 || faceOrientation_ == type::ORIENTATION_3) &&
        value(K::ORIENTATION_CC90) != 0;
    goperation::CoordinateFunction x = nullptr;
    goperation::CoordinateFunction y = nullptr;
    if (colorFace) {
        x = turned ? graphic::negLproj1 : graphic::proj1;
        y = turned ? graphic::proj2 : graphic::negLproj2;
    } else {
        x = turned ? graphic::proj1 : graphic::negLproj1;
        y = turned ? graphic::negLproj2 : graphic::proj2;
        target->setOrientation(type::ORIENTATION_2, media_);
    }
    saveFaceBitmap(source);

    bool result = target->newRaster(source->getMedia(), false);
    if (result) {
        result = raster->apply(source, pixelFunction, nullptr, x, y, false);
        // The panel's own input chain finishes it; a chain that fails leaves
        // the panel half-processed, so the face fails too.
        result = target->preProcessing() && result;
    }
    release(operation, L"bmpSupervisor", source);
    release(operation, L"IGRasterOperation", raster);
    return result;
}

bool FaceSupervisor::runColorProfileProcessing(unsigned char** image, unsigned int size, unsigned int width,
                                               unsigned int height)
{
    input::IResourceReader* profileReader = reader(FaceResourceReader::ColorProfile);
    if (image == nullptr || *image == nullptr || size == 0 || profileReader == nullptr) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid data or parameters]");
        return false;
    }
    if (size < static_cast<unsigned long long>(width) * height * 3) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid "
                           L"graphical data format - Color profile ignored]");
        return true;
    }
    unsigned int length = 0;
    unsigned char* profile = profileReader->read(media_, Data::COLOR_PROFILE, &length);
    if (profile == nullptr || length == 0) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [FaceSupervisor::runColorProfileProcessing] [Invalid color profile data]");
        return false;
    }
    const int rendering = value(K::COLOR_PROFILE_RENDERING);
    gprocessor::ColorProfileProcessor processor;
    processor.setOutputProfile(profile, length);
    processor.setRendering(rendering == 37   ? gprocessor::ColorProfileProcessor::PERCEPTUAL
                           : rendering == 38 ? gprocessor::ColorProfileProcessor::SATURATION
                                             : gprocessor::ColorProfileProcessor::NONE);
    return processor.process(image, size, width, height);
}

bool FaceSupervisor::runMonochromeProcessing(graphic::rectangle::StdLGRect* textRectangles,
                                             input::IResourceReader* blackReader)
{
    const wchar_t* operation = L"FaceSupervisor::runMonochromeProcessing";
    const int management = value(K::BLACK_MANAGEMENT);
    if (management == 16) {
        if (blackReader == nullptr || blackSupervisor_ == nullptr) {
            return false;
        }
        buildInvariant(GDInvariantProcessorIFactory::MONO_CHAIN, blackSupervisor_->getMedia());
        unsigned int size = 0;
        unsigned char* bits =
            readResource(blackReader, Data::BMP_1, oneBitRasterSize(), L"runMonochromeProcessing", &size);
        return bits != nullptr && setBlack(bits, size, media_->width, media_->height);
    }

    buildInvariant(GDInvariantProcessorIFactory::MONO_CHAIN,
                   blackSupervisor_ != nullptr ? blackSupervisor_->getMedia() : nullptr);
    IGRasterOperation* raster =
        blackSupervisor_ != nullptr ? GRasterOperationFactory::build(blackSupervisor_, 3, nullptr) : nullptr;
    graphic::rectangle::StdLGRectIterator* iterator = nullptr;
    if (management == 15) {
        if (textRectangles != nullptr && textRectangles->getHead() != nullptr) {
            iterator = new graphic::rectangle::StdLGRectIterator(textRectangles, &levels_);
            log::LifeLine::allocated(operation, L"StdLGRectIterator", iterator);
        } else {
            // Text in black without text: the whole card's black points are
            // extracted, and the panel is not sent.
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
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [FaceSupervisor::runMonochromeProcessing] [WARNING - (ptr:%lx) : "
                L"NULL MEDIA]",
                logPtr(this));
        } else {
            iterator->orientationTransform(faceOrientation_, media_->width, media_->height);
        }
    }
    const bool result =
        raster->apply(ymcSupervisor_, PixelOperation::copyBlackPoint, iterator, graphic::negLproj1,
                      graphic::negLproj2, value(K::REGION_PRINTING_MODE) == 47);
    release(operation, L"IGRasterOperation", raster);
    release(operation, L"StdLGRectIterator", iterator);
    return result;
}

bool FaceSupervisor::runBitmapPanelProcessing(option::NuvGdiOptions::Keys management,
                                              MonoDeviceSupervisor* panel, input::IResourceReader* source,
                                              const wchar_t* operation,
                                              bool (FaceSupervisor::*load)(unsigned char*, unsigned int,
                                                                           unsigned int, unsigned int))
{
    switch (value(management)) {
    case 21: // the whole face
        return panel != nullptr && panel->newRaster(media_, true);
    case 22: { // from the bitmap
        if (source == nullptr || panel == nullptr) {
            return false;
        }
        unsigned int size = 0;
        unsigned char* bits = readResource(source, Data::BMP_1, oneBitRasterSize(), operation, &size);
        return bits != nullptr && (this->*load)(bits, size, media_->width, media_->height);
    }
    default:
        return false;
    }
}

bool FaceSupervisor::runOverlayProcessing(input::IResourceReader* source)
{
    return runBitmapPanelProcessing(K::OVERLAY_MANAGEMENT, overlaySupervisor_, source,
                                    L"runOverlayProcessing", &FaceSupervisor::setOverlay);
}

bool FaceSupervisor::runOverlaySecondProcessing(input::IResourceReader* source)
{
    return runBitmapPanelProcessing(K::OVERLAY_SECOND_MANAGEMENT, overlaySecondSupervisor_, source,
                                    L"runOverlaySecondProcessing", &FaceSupervisor::setOverlaySecond);
}

bool FaceSupervisor::runUvProcessing(input::IResourceReader* source)
{
    switch (value(K::UV_MANAGEMENT)) {
    case 23: // the whole face
        return uvSupervisor_ != nullptr && uvSupervisor_->newRaster(media_, false);
    case 24: { // from the bitmap
        if (source == nullptr || uvSupervisor_ == nullptr) {
            return false;
        }
        unsigned int size = 0;
        unsigned char* data = readResource(source, Data::BMP_8, media_ != nullptr ? media_->pixelCount : 0,
                                           L"runUvProcessing", &size);
        return data != nullptr && setUv(data, size, media_->width, media_->height);
    }
    default:
        return false;
    }
}

bool FaceSupervisor::loadPanel(const PanelBitmap& target, unsigned char* data, unsigned int size,
                               unsigned int width, unsigned int height)
{
    if (target.panel == nullptr) {
        return false;
    }
    MonoDeviceSupervisor* image = newSupervisor(target.imageType, PrinterFamily::STANDARD_FAMILY, nullptr);
    IGRasterOperation* raster = new goperation::StandardRasterOperation(target.panel);
    const bool uv = target.management == K::UV_MANAGEMENT;
    bool loaded = target.panel->newRaster(media_, target.fill);
    if (!loaded && uv) {
        InternalLog::print(
            log::ERROR,
            L"[RAWPROCESSOR] [FaceSupervisor::setUv] [ERR] Error calling UVSupervisor::newRaster");
    }
    if (loaded && !image->setRaster(data, size, width, height)) {
        loaded = false;
        if (uv) {
            InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [FaceSupervisor::setUv] [ERR] Error calling "
                                           L"uvBmpSupervisor::setRaster");
        }
    }
    bool result = false;
    if (!loaded) {
        // The panel is switched off for the rest of the job.
        setValue(target.management, 0);
    } else {
        if (target.orientation != BitmapOrientation::AS_LOADED) {
            adjustOrientation(image, value(K::ROTATE_180) == 1 &&
                                         (target.orientation == BitmapOrientation::ROTATE_180 ||
                                          printingMode_ == K::REWRITABLE_2IN1_RIBBON));
        }
        result = raster->apply(image, PixelOperation::copy, nullptr, target.x, target.y, false);
    }
    release(target.operation, L"bmpSupervisor", image);
    release(target.operation, L"IGRasterOperation", raster);
    return result;
}

bool FaceSupervisor::setOverlay(unsigned char* data, unsigned int size, unsigned int width,
                                unsigned int height)
{
    return loadPanel({overlaySupervisor_, Data::BMP_1, false, BitmapOrientation::ROTATE_180_REWRITABLE,
                      graphic::negLproj1, graphic::proj2, K::OVERLAY_MANAGEMENT,
                      L"FaceSupervisor::setOverlay"},
                     data, size, width, height);
}

bool FaceSupervisor::setOverlaySecond(unsigned char* data, unsigned int size, unsigned int width,
                                      unsigned int height)
{
    return loadPanel({overlaySecondSupervisor_, Data::BMP_1, false, BitmapOrientation::AS_LOADED,
                      graphic::negLproj1, graphic::proj2, K::OVERLAY_SECOND_MANAGEMENT,
                      L"FaceSupervisor::setOverlaySecond"},
                     data, size, width, height);
}

bool FaceSupervisor::setBlack(unsigned char* data, unsigned int size, unsigned int width, unsigned int height)
{
    return loadPanel({blackSupervisor_, Data::BMP_1, false, BitmapOrientation::ROTATE_180, graphic::negLproj1,
                      graphic::proj2, K::BLACK_MANAGEMENT, L"FaceSupervisor::setBlack"},
                     data, size, width, height);
}

bool FaceSupervisor::setUv(unsigned char* data, unsigned int size, unsigned int width, unsigned int height)
{
    return loadPanel({uvSupervisor_, Data::BMP_8, true, BitmapOrientation::AS_LOADED, graphic::proj1,
                      graphic::negLproj2, K::UV_MANAGEMENT, L"FaceSupervisor::setUv"},
                     data, size, width, height);
}

void FaceSupervisor::sendInvariant(output::IOutputWriter* writer, void* context,
                                   IGDInvariantProcessor* processor, const wchar_t* warning)
{
    const char* text = processor != nullptr ? processor->getInvariant() : nullptr;
    if (text != nullptr && !writeAll(writer, context, text, static_cast<long>(std::strlen(text)))) {
        InternalLog::print(log::WARNING, L"[RAWPROCESSOR] [FaceSupervisor::sendFace] [%ls]", warning);
    }
}

bool FaceSupervisor::sendPanel(output::IOutputWriter* writer, void* context, MonoDeviceSupervisor* panel,
                               const wchar_t* error)
{
    if (!ProcessSupervisor(writer, context, panel)) {
        logError(L"sendFace", error);
        return false;
    }
    return true;
}

bool FaceSupervisor::sendRetransferUv(output::IOutputWriter* writer, void* context)
{
    const wchar_t* error = L"ERROR - Uv panel processing error";
    output::IGDataOutputBuilder* builder = outputBuilderOf(uvSupervisor_);
    const bool output = builder != nullptr && builder->getOutputSize() != 0;
    release(L"FaceSupervisor::sendFace", L"outbuilder", builder);
    if (output) {
        char text[64];
        const int length = std::snprintf(text, sizeof(text), "<RETRANSFER>%cSret;;N%c%cSi;f%c</RETRANSFER>",
                                         0x1B, 0x0D, 0x1B, 0x0D);
        if (!writeAll(writer, context, text, length)) {
            logError(L"sendFace", error);
            return false;
        }
    }
    return sendPanel(writer, context, uvSupervisor_, error);
}

int FaceSupervisor::sendFace(output::IOutputWriter* writer, void* context, unsigned char* head,
                             int headLength, unsigned char* tail, int tailLength)
{
    if (legacyDriver_) {
        return sendFaceLegacyPrinter(writer, context, head, headLength, tail, tailLength);
    }
    if (writer == nullptr || head == nullptr || tail == nullptr) {
        return kFailure;
    }
    if (!writeAll(writer, context, head, headLength)) {
        logError(L"sendFace", L"ERROR - Face head writing error");
        return kFailure;
    }
    const int faceMode = value(K::FACE_COLOR_MODE);
    if (faceMode == kColorFace) {
        sendInvariant(writer, context, colorInvariant_,
                      L"WARNING - Unable to send graphical color invariant");
        if (!sendPanel(writer, context, ymcSupervisor_, L"ERROR - YMC Panel processing error")) {
            return kFailure;
        }
    }
    const bool uv = value(K::UV_MANAGEMENT) != 0;
    const bool uvPremium = value(K::UV_PREMIUM) == 1;
    if (uv && !uvPremium &&
        !sendPanel(writer, context, uvSupervisor_, L"ERROR - Uv panel processing error")) {
        return kFailure;
    }
    if (value(K::BLACK_MANAGEMENT) != 0 || faceMode == kBlackFace) {
        sendInvariant(writer, context, monoInvariant_, L"WARNING - Unable to send graphical mono invariant");
        if (!sendPanel(writer, context, blackSupervisor_, L"ERROR - Black panel processing error")) {
            return kFailure;
        }
    }
    if (uv && uvPremium && !sendRetransferUv(writer, context)) {
        return kFailure;
    }
    if (value(K::OVERLAY_MANAGEMENT) != 0 &&
        !sendPanel(writer, context, overlaySupervisor_, L"ERROR - Overlay panel processing error")) {
        return kFailure;
    }
    if (value(K::OVERLAY_SECOND_MANAGEMENT) != 0 &&
        !sendPanel(writer, context, overlaySecondSupervisor_,
                   L"ERROR - Overlay second panel processing error")) {
        return kFailure;
    }
    if (!writeAll(writer, context, tail, tailLength)) {
        logError(L"sendFace", L"ERROR - Face tail writing error");
        return kFailure;
    }
    return 0;
}

int FaceSupervisor::sendFaceLegacyPrinter(output::IOutputWriter* writer, void* context, unsigned char* head,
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
    if (value(K::OVERLAY_MANAGEMENT) != 0 &&
        !sendPanel(writer, context, overlaySupervisor_, L"ERROR - Overlay panel processing error")) {
        return kFailure;
    }
    if (!writeAll(writer, context, tail, tailLength)) {
        logError(L"sendFace", L"ERROR - Face tail writing error");
        return kFailure;
    }
    return 0;
}

bool FaceSupervisor::ProcessSupervisor(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel)
{
    if (legacyDriver_) {
        return ProcessSupervisorLegacyDriver(writer, context, panel);
    }
    if (writer == nullptr || panel == nullptr) {
        return false;
    }
    output::IGDataOutputBuilder* builder = outputBuilderOf(panel);
    if (builder == nullptr) {
        return true;
    }
    const unsigned outputSize = builder->getOutputSize();
    bool result = true;
    if (outputSize != 0) {
        char marker[48];
        const int length = std::snprintf(marker, sizeof(marker), "<BINARY Size=%lu>",
                                         static_cast<unsigned long>(outputSize));
        result = writeAll(writer, context, marker, length) &&
                 writeChunks(writer, context, builder, outputSize, false);
    }
    release(L"FaceSupervisor::ProcessSupervisor", L"outbuilder", builder);
    if (!result || outputSize == 0) {
        return result;
    }
    static constexpr char kEnd[] = "</BINARY>";
    return writeAll(writer, context, kEnd, sizeof(kEnd) - 1);
}

bool FaceSupervisor::ProcessSupervisorLegacyDriver(output::IOutputWriter* writer, void* context,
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
    const bool result = outputSize == 0 || writeChunks(writer, context, builder, outputSize, false);
    release(L"FaceSupervisor::ProcessSupervisorLegacyDriver", L"outbuilder", builder);
    return result;
}

} // namespace nuvprn::processor::raw::workflow::face
