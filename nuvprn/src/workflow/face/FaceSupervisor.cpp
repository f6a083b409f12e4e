/*
 * Prepares the panels of one card face from an image and optional extra sources, then writes them
 * to the printer in a fixed order. runGraphicalProcessing must come first: it fills the panel
 * supervisors and feeds the finished colour and black panels to the invariant processors. sendFace
 * then reads those same fields, so the two halves communicate only through member state and the
 * option values. Options are read afresh in both halves and have to stay the same between them.
 * Base class helpers do the shared rasterising, loading and writing, while the code here supplies
 * data types, projections, order and error policy.
 */
#include "workflow/face/FaceSupervisor.h"

#include "goperation/GRasterOperationFactory.h"
#include "goperation/PixelOperation.h"
#include "graphic/ColorProfileProcessor.h"
#include "graphic/MediaDefinition.h"
#include "graphic/Projections.h"
#include "invariant/GDInvariantProcessorFactory.h"
#include "log/LifeLine.h"
#include "output/IGDataOutputBuilder.h"
#include "workflow/MonoDeviceSupervisor.h"
#include <nuvprn/input/IResourceReader.h>
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/output/IOutputWriter.h>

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

// Every panel is created with STANDARD_FAMILY, whatever family is passed in, and all of them share
// the same options_. The two invariant processors are not created here: they stay null until
// buildInvariant runs for a face, which is why later code tests them for null.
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

// Releases only the fields this class declares. The YMC, black and overlay supervisors are created
// in the constructor but live in inherited fields, so they are not released here.
FaceSupervisor::~FaceSupervisor()
{
    log::LifeLine::startDestruction(L"FaceSupervisor", this);
    const wchar_t* operation = L"FaceSupervisor::~FaceSupervisor";
    release(operation, L"overlaySecondSupervisor", overlaySecondSupervisor_);
    release(operation, L"UVSupervisor", uvSupervisor_);
    // The processors go before the factory that built them.
    release(operation, L"colorInvariantProcessor", colorInvariant_);
    release(operation, L"monoInvariantProcessor", monoInvariant_);
    release(operation, L"GDInvariantProcessorFactory", invariantFactory_);
    log::LifeLine::destruct(L"FaceSupervisor", this);
}

// Stages run in sequence and the first failure ends the face with false, leaving the panels filled
// so far as they are. Each optional stage tests its option first, so a stage that is switched off
// never asks for its reader. A failed invariant measurement does not count as a failure.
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
    // Only a colour face needs a separate black stage, since on a monochrome face the black panel
    // is the target of the face image itself.
    if (value(K::FACE_COLOR_MODE) == kColorFace) {
        if (value(K::BLACK_MANAGEMENT) != 0 &&
            !runMonochromeProcessing(textRectangles, reader(FaceResourceReader::Black))) {
            return false;
        }
        // Measured after the black stage, so the invariant reflects the YMC panel in its final
        // state, including anything black extraction changed in it.
        if (colorInvariant_ != nullptr) {
            feedInvariant(ymcSupervisor_, colorInvariant_, graphic::proj1, graphic::negLproj2);
        }
    }
    // Kept outside the colour test because the black panel can be filled either by a monochrome
    // face or by the black stage of a colour face.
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

// Walks the panel through a raster operation whose destination is the invariant processor. A
// failure is logged and swallowed, so the face still prints. Log entries carry the name of
// runGraphicalProcessing, the sole caller, not of this method.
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

// The new processor is built before the old one is released, and the slot is then overwritten, so
// at most one processor of each kind is held between calls. If the factory returns null, the slot
// becomes null and the later feeding is skipped.
void FaceSupervisor::buildInvariant(int kind, graphic::MediaDefinition* media)
{
    const wchar_t* operation = L"FaceSupervisor::buildInvariant";
    IGDInvariantProcessor* processor = invariantFactory_->build(
        options_, media, static_cast<GDInvariantProcessorIFactory::IProcessorType>(kind));
    // A reference to the member itself, so the release and the assignment below both act on the
    // chosen field. Any kind other than COLOR_CHAIN lands in the monochrome slot.
    IGDInvariantProcessor*& slot =
        kind == GDInvariantProcessorIFactory::COLOR_CHAIN ? colorInvariant_ : monoInvariant_;
    release(operation,
            kind == GDInvariantProcessorIFactory::COLOR_CHAIN ? L"colorInvariantProcessor"
                                                              : L"monoInvariantProcessor",
            slot);
    slot = processor;
}

// Returns a new supervisor that is stored in no field here, so the caller is the one left holding
// it. For one-bit input colorFace has no effect.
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
    return rasteriseFaceImage(image, size, width, height);
}

// Sets up the invariant processor before touching the image. Profile modes other than driver and
// custom skip the conversion entirely. A false return stops the face, and only the custom profile
// can cause it.
bool FaceSupervisor::beforeFaceImage(MonoDeviceSupervisor* target, bool colorFace, unsigned char** image,
                                     unsigned int size, unsigned int width, unsigned int height)
{
    buildInvariant(colorFace ? GDInvariantProcessorIFactory::COLOR_CHAIN
                             : GDInvariantProcessorIFactory::MONO_CHAIN,
                   target->getMedia());
    const int profileMode = value(K::COLOR_PROFILE_MODE);
    if ((profileMode == K::DRIVER_PROFILE || profileMode == K::CUSTOM_PROFILE) &&
        !runColorProfileProcessing(image, size, width, height)) {
        if (profileMode == K::CUSTOM_PROFILE) {
            InternalLog::print(log::ERROR,
                               L"[RAWPROCESSOR] [FaceSupervisor::runMainGraphicalProcessing] [ERROR - the "
                               L"custom color profile asked for cannot be read: the face is not printed]");
            return false;
        }
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [FaceSupervisor::runMainGraphicalProcessing] [Color profile ignored]");
    }
    return true;
}

// Chooses the pair of projections used to place the face image. The colour and monochrome pairs
// are opposites: the turned pair of one is the straight pair of the other, for example negLproj1
// with proj2 for a turned colour face and for a straight monochrome one. Both axes must change
// together.
void FaceSupervisor::faceProjections(bool colorFace, goperation::CoordinateFunction* x,
                                     goperation::CoordinateFunction* y)
{
    // Needs both conditions: orientation 2 or 3 alone leaves the face straight while
    // ORIENTATION_CC90 is 0.
    const bool turned =
        (faceOrientation_ == type::ORIENTATION_2 || faceOrientation_ == type::ORIENTATION_3) &&
        value(K::ORIENTATION_CC90) != 0;
    if (colorFace) {
        *x = turned ? graphic::negLproj1 : graphic::proj1;
        *y = turned ? graphic::proj2 : graphic::negLproj2;
    } else {
        *x = turned ? graphic::proj1 : graphic::negLproj1;
        *y = turned ? graphic::negLproj2 : graphic::proj2;
        // A side effect beyond the two outputs: on monochrome faces the black panel's orientation
        // is also set here, whether or not the face is turned.
        blackSupervisor_->setOrientation(type::ORIENTATION_2, media_);
    }
}

// False means the profile could not be applied, and beforeFaceImage decides whether that is fatal.
// An image that is too short gives true instead, so even a custom profile then lets the face go on
// with unconverted colours.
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
    // Three bytes per pixel are expected. The product is computed in 64 bits because it can exceed
    // 32: 40000 × 40000 × 3 is 4,800,000,000, which would wrap in an unsigned int and let a short
    // buffer pass.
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
    // 37 selects perceptual and 38 saturation; any other option value falls back to NONE and is
    // not treated as an error.
    processor.setRendering(rendering == 37   ? gprocessor::ColorProfileProcessor::PERCEPTUAL
                           : rendering == 38 ? gprocessor::ColorProfileProcessor::SATURATION
                                             : gprocessor::ColorProfileProcessor::NONE);
    return processor.process(image, size, width, height);
}

// Fills the black panel of a colour face. The monochrome invariant processor is built here because
// beforeFaceImage built only the colour one for such a face; runGraphicalProcessing feeds it once
// the panel is complete.
bool FaceSupervisor::runMonochromeProcessing(graphic::rectangle::StdLGRect* textRectangles,
                                             input::IResourceReader* blackReader)
{
    buildInvariant(GDInvariantProcessorIFactory::MONO_CHAIN,
                   blackSupervisor_ != nullptr ? blackSupervisor_->getMedia() : nullptr);
    // Mode 16 takes the black panel from the reader's bitmap and ignores textRectangles. Any other
    // nonzero mode extracts black instead and ignores the reader.
    if (value(K::BLACK_MANAGEMENT) == 16) {
        return blackFromBitmap(blackReader, L"runMonochromeProcessing");
    }
    return extractBlack(textRectangles, PrinterFamily::STANDARD_FAMILY, graphic::negLproj1,
                        graphic::negLproj2, value(K::REGION_PRINTING_MODE) == 47,
                        L"FaceSupervisor::runMonochromeProcessing");
}

// The lambda routes bitmap data to setOverlay, so an overlay read from a source and one set
// directly go through the same loading rules.
bool FaceSupervisor::runOverlayProcessing(input::IResourceReader* source)
{
    return runPanelProcessing(value(K::OVERLAY_MANAGEMENT), 21, true, 22, overlaySupervisor_, source,
                              Data::BMP_1, oneBitRasterSize(), L"runOverlayProcessing",
                              [this](unsigned char* data, unsigned int size, unsigned int width,
                                     unsigned int height) { return setOverlay(data, size, width, height); });
}

bool FaceSupervisor::runOverlaySecondProcessing(input::IResourceReader* source)
{
    return runPanelProcessing(
        value(K::OVERLAY_SECOND_MANAGEMENT), 21, true, 22, overlaySecondSupervisor_, source, Data::BMP_1,
        oneBitRasterSize(), L"runOverlaySecondProcessing",
        [this](unsigned char* data, unsigned int size, unsigned int width, unsigned int height) {
            return setOverlaySecond(data, size, width, height);
        });
}

// Differs from the overlays in depth: the raster is 8-bit, one byte per pixel, so the media's
// pixel count serves as its size. Without media the size is 0.
bool FaceSupervisor::runUvProcessing(input::IResourceReader* source)
{
    return runPanelProcessing(value(K::UV_MANAGEMENT), 23, false, 24, uvSupervisor_, source, Data::BMP_8,
                              media_ != nullptr ? media_->pixelCount : 0, L"runUvProcessing",
                              [this](unsigned char* data, unsigned int size, unsigned int width,
                                     unsigned int height) { return setUv(data, size, width, height); });
}

// ROTATE_180 counts for the overlay only when the printing mode is REWRITABLE_2IN1_RIBBON, whereas
// setBlack honours it in every mode.
bool FaceSupervisor::setOverlay(unsigned char* data, unsigned int size, unsigned int width,
                                unsigned int height)
{
    return loadPanel({overlaySupervisor_, Data::BMP_1, PrinterFamily::STANDARD_FAMILY, false, true,
                      value(K::ROTATE_180) == 1 && printingMode_ == K::REWRITABLE_2IN1_RIBBON,
                      graphic::negLproj1, graphic::proj2, K::OVERLAY_MANAGEMENT,
                      L"FaceSupervisor::setOverlay"},
                     data, size, width, height);
}

// Uses the same projections as the first overlay, but ROTATE_180 is never consulted for this
// panel.
bool FaceSupervisor::setOverlaySecond(unsigned char* data, unsigned int size, unsigned int width,
                                      unsigned int height)
{
    return loadPanel({overlaySecondSupervisor_, Data::BMP_1, PrinterFamily::STANDARD_FAMILY, false, false,
                      false, graphic::negLproj1, graphic::proj2, K::OVERLAY_SECOND_MANAGEMENT,
                      L"FaceSupervisor::setOverlaySecond"},
                     data, size, width, height);
}

bool FaceSupervisor::setBlack(unsigned char* data, unsigned int size, unsigned int width, unsigned int height)
{
    return loadPanel({blackSupervisor_, Data::BMP_1, PrinterFamily::STANDARD_FAMILY, false, true,
                      value(K::ROTATE_180) == 1, graphic::negLproj1, graphic::proj2, K::BLACK_MANAGEMENT,
                      L"FaceSupervisor::setBlack"},
                     data, size, width, height);
}

// The UV panel uses proj1 with negLproj2, the pair of a straight colour face, while the one-bit
// panels use the opposite pair. Changing one pair alone would turn that panel relative to the
// others.
bool FaceSupervisor::setUv(unsigned char* data, unsigned int size, unsigned int width, unsigned int height)
{
    return loadPanel({uvSupervisor_, Data::BMP_8, PrinterFamily::STANDARD_FAMILY, true, false, false,
                      graphic::proj1, graphic::negLproj2, K::UV_MANAGEMENT, L"FaceSupervisor::setUv",
                      L"Error calling UVSupervisor::newRaster", L"Error calling uvBmpSupervisor::setRaster"},
                     data, size, width, height);
}

// A null processor or a null text writes nothing. The length comes from strlen, so the terminating
// zero is not sent.
bool FaceSupervisor::sendInvariant(output::IOutputWriter* writer, void* context,
                                   IGDInvariantProcessor* processor, const wchar_t* warning)
{
    const char* text = processor != nullptr ? processor->getInvariant() : nullptr;
    if (text != nullptr && !writeAll(writer, context, text, static_cast<long>(std::strlen(text)))) {
        InternalLog::print(log::WARNING, L"[RAWPROCESSOR] [FaceSupervisor::sendFace] [%ls]", warning);
    }
    return true;
}

// Builds the UV output once just to learn whether there is any, and releases that builder before
// writing. A null builder without the failed flag means an empty panel, which is a success with
// nothing written; the flag itself is an error.
bool FaceSupervisor::sendRetransfer(output::IOutputWriter* writer, void* context)
{
    bool failed = false;
    output::IGDataOutputBuilder* builder = outputBuilderOf(uvSupervisor_, &failed);
    if (failed) {
        logError(L"sendRetransfer", L"ERROR - the UV panel's output cannot be built");
        return false;
    }
    const bool output = builder != nullptr && builder->getOutputSize() != 0;
    release(L"FaceSupervisor::sendFace", L"outbuilder", builder);
    if (!output) {
        return true;
    }
    // Two escape sequences, each ended by a carriage return, inside the tags. The text is always
    // 40 characters, so it fits the 64-byte buffer with its terminator, and length can be passed
    // on as the exact count.
    char text[64];
    const int length = std::snprintf(text, sizeof(text), "<RETRANSFER>%cSret;;N%c%cSi;f%c</RETRANSFER>", 0x1B,
                                     0x0D, 0x1B, 0x0D);
    return writeAll(writer, context, text, length);
}

// The order of the entries is the order of the panels on the wire. UV is listed twice under
// conditions that exclude each other, so it is sent at most once: with black enabled, a colour
// face goes YMC, UV, black normally, but YMC, black, UV when UV_PREMIUM is 1. The lambdas capture
// by reference and must run before this method returns.
int FaceSupervisor::sendFace(output::IOutputWriter* writer, void* context, unsigned char* head,
                             int headLength, unsigned char* tail, int tailLength)
{
    if (legacyDriver_) {
        return sendFaceLegacyPrinter(writer, context, head, headLength, tail, tailLength);
    }
    const int faceMode = value(K::FACE_COLOR_MODE);
    const bool uv = value(K::UV_MANAGEMENT) != 0;
    const bool uvPremium = value(K::UV_PREMIUM) == 1;
    const wchar_t* uvError = L"ERROR - Uv panel processing error";
    return writeFace(
        writer, context, head, headLength, tail, tailLength,
        {{faceMode == kColorFace, ymcSupervisor_, L"ERROR - YMC Panel processing error",
          [&] {
              return sendInvariant(writer, context, colorInvariant_,
                                   L"WARNING - Unable to send graphical color invariant");
          }},
         {uv && !uvPremium, uvSupervisor_, uvError},
         {value(K::BLACK_MANAGEMENT) != 0 || faceMode == kBlackFace, blackSupervisor_,
          L"ERROR - Black panel processing error",
          [&] {
              return sendInvariant(writer, context, monoInvariant_,
                                   L"WARNING - Unable to send graphical mono invariant");
          }},
         {uv && uvPremium, uvSupervisor_, uvError, [&] { return sendRetransfer(writer, context); }},
         {value(K::OVERLAY_MANAGEMENT) != 0, overlaySupervisor_, L"ERROR - Overlay panel processing error"},
         {value(K::OVERLAY_SECOND_MANAGEMENT) != 0, overlaySecondSupervisor_,
          L"ERROR - Overlay second panel processing error"}});
}

// Sends at most the YMC, black and overlay panels. UV, the second overlay, the invariant texts and
// the retransfer text are left out for these drivers, even when their options are on.
int FaceSupervisor::sendFaceLegacyPrinter(output::IOutputWriter* writer, void* context, unsigned char* head,
                                          int headLength, unsigned char* tail, int tailLength)
{
    const int faceMode = value(K::FACE_COLOR_MODE);
    return writeFace(
        writer, context, head, headLength, tail, tailLength,
        {{faceMode == kColorFace, ymcSupervisor_, L"ERROR - YMC Panel processing error"},
         {value(K::BLACK_MANAGEMENT) != 0 || faceMode == kBlackFace, blackSupervisor_,
          L"ERROR - Black panel processing error"},
         {value(K::OVERLAY_MANAGEMENT) != 0, overlaySupervisor_, L"ERROR - Overlay panel processing error"}});
}

// The legacy choice is repeated here so that a panel written on its own gets the same framing as
// one sent within a face.
bool FaceSupervisor::ProcessSupervisor(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel)
{
    if (legacyDriver_) {
        return ProcessSupervisorLegacyDriver(writer, context, panel);
    }
    return writePanel(writer, context, panel, true, false, L"FaceSupervisor::ProcessSupervisor");
}

// The first flag is the only setting that differs from ProcessSupervisor: false gives the bare
// chunks without the BINARY tags.
bool FaceSupervisor::ProcessSupervisorLegacyDriver(output::IOutputWriter* writer, void* context,
                                                   IGDataSupervisor* panel)
{
    return writePanel(writer, context, panel, false, false, L"FaceSupervisor::ProcessSupervisorLegacyDriver");
}

} // namespace nuvprn::processor::raw::workflow::face
