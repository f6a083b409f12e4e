/*
 * Builds the panels of one face and writes them out: colour, black, UV and silver, each held by
 * its own supervisor made in the constructor. runGraphicalProcessing fills them in that order and
 * stops at the first failure, then sendFace writes the panels that the options select. Both steps
 * read the same management options, so these must keep their values in between. Bitmap panels
 * reach their supervisor through a callback to setOverlay or setSilver, which describe the panel
 * to loadPanel.
 */
#include "workflow/face/MtarFaceSupervisor.h"

#include "graphic/MediaDefinition.h"
#include "graphic/Projections.h"
#include "log/LifeLine.h"
#include "output/IGDataOutputBuilder.h"
#include "workflow/MonoDeviceSupervisor.h"
#include <nuvprn/input/IResourceReader.h>
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/output/IOutputWriter.h>

namespace nuvprn::processor::raw::workflow::face {

using log::InternalLog;
using log::logPtr;
namespace Data = datamanager::Data;
using K = option::NuvGdiOptions;

namespace {

// Silver is loaded and sent for this value of SILVER_MANAGEMENT and no other.
// runGraphicalProcessing and sendFace both test it and must stay in step, or a panel would be sent
// without being loaded.
constexpr int kSilverFromBitmap = 27;

} // namespace

MtarFaceSupervisor::MtarFaceSupervisor(option::IGDataOptions* options, graphic::MediaDefinition* media)
    : AbstractFaceSupervisor(options, media, L"MtarFaceSupervisor")
{
    log::LifeLine::construct(L"MtarFaceSupervisor", this);
    const wchar_t* operation = L"MtarFaceSupervisor::MtarFaceSupervisor";
    // The colour, black and overlay pointers are inherited members, while the silver one is
    // declared by this class.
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
    // Only the silver supervisor is released here, because it is this class's own member. The
    // three inherited ones are not touched.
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
    // This must come first: the depth and the face number are handed over here, and none of the
    // later steps receives them.
    startFace(depth, faceNumber);
    if (!runMainGraphicalProcessing(image, size, width, height)) {
        return false;
    }
    // The black step is for colour faces only. When a condition is false the step is skipped and
    // counts as success. sendFace still writes the black supervisor for a black face, although
    // this step does not run for it.
    if (value(K::FACE_COLOR_MODE) == kColorFace && value(K::BLACK_MANAGEMENT) != 0 &&
        !runMonochromeProcessing(textRectangles, reader(FaceResourceReader::Black))) {
        return false;
    }
    // The UV bitmap comes through the face's overlay reader.
    if (value(K::UV_MANAGEMENT) != 0 && !runOverlayProcessing(reader(FaceResourceReader::Overlay))) {
        return false;
    }
    // Unlike black and UV, where any non-zero value starts the step, a non-zero silver value other
    // than 27 is skipped.
    if (value(K::SILVER_MANAGEMENT) == kSilverFromBitmap &&
        !runSilverProcessing(reader(FaceResourceReader::Silver))) {
        return false;
    }
    return true;
}

// The second flag is unnamed because only the kind of input image decides the data type. The new
// supervisor is not kept in a member, so the returned pointer is the caller's one handle on it.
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
    return rasteriseFaceImage(image, size, width, height);
}

void MtarFaceSupervisor::faceProjections(bool colorFace, goperation::CoordinateFunction* x,
                                         goperation::CoordinateFunction* y)
{
    // Orientations 2 and 3 exchange both functions for their counterparts. The y function also
    // differs between colour and other faces: an unturned colour face gets proj1 and proj2, an
    // unturned black face proj1 and negLproj2, and a turned black face negLproj1 and proj2.
    const bool turned = faceOrientation_ == type::ORIENTATION_2 || faceOrientation_ == type::ORIENTATION_3;
    *x = turned ? graphic::negLproj1 : graphic::proj1;
    if (colorFace) {
        *y = turned ? graphic::negLproj2 : graphic::proj2;
    } else {
        *y = turned ? graphic::proj2 : graphic::negLproj2;
    }
}

bool MtarFaceSupervisor::runMonochromeProcessing(graphic::rectangle::StdLGRect* textRectangles,
                                                 input::IResourceReader* blackReader)
{
    // With 16 the black panel comes from the reader's bitmap and the rectangles are ignored. Any
    // other value extracts it from the rectangles and leaves the reader unused.
    if (value(K::BLACK_MANAGEMENT) == 16) {
        return blackFromBitmap(blackReader, L"runMonochromeProcessing");
    }
    // Inside the rectangles only, whatever the region printing mode says.
    return extractBlack(textRectangles, PrinterFamily::MONTARO_FAMILY, graphic::proj1, graphic::negLproj2,
                        false, L"MtarFaceSupervisor::runMonochromeProcessing");
}

bool MtarFaceSupervisor::runOverlayProcessing(input::IResourceReader* source)
{
    // Without a media definition the pixel count passed is 0, so the null pointer is never
    // followed. The lambda sends a loaded bitmap on to setOverlay.
    return runPanelProcessing(value(K::UV_MANAGEMENT), 23, false, 24, overlaySupervisor_, source, Data::BMP_1,
                              media_ != nullptr ? media_->pixelCount : 0, L"runUvProcessing",
                              [this](unsigned char* data, unsigned int size, unsigned int width,
                                     unsigned int height) { return setOverlay(data, size, width, height); });
}

bool MtarFaceSupervisor::runSilverProcessing(input::IResourceReader* source)
{
    // The option is not tested here: runGraphicalProcessing checks for 27 before calling, and a
    // direct call tries to load the bitmap whatever the option says.
    return loadResource(silverSupervisor_, source, Data::BMP_1, oneBitRasterSize(), L"runSilverProcessing",
                        [this](unsigned char* data, unsigned int size, unsigned int width,
                               unsigned int height) { return setSilver(data, size, width, height); });
}

// Every panel bitmap of the face is loaded as a one-bit image: the Montaro
// bitmap parser refuses 24-bit data meant for a monochrome panel, and the UV
// bitmap is read as a one-bit image.
bool MtarFaceSupervisor::setOverlay(unsigned char* data, unsigned int size, unsigned int width,
                                    unsigned int height)
{
    // The ROTATE_180 flag counts for this panel only with the 2-in-1 rewritable ribbon. With
    // ROTATE_180 at 1 and another printing mode, UV gets false here while black and silver get
    // true.
    return loadPanel({overlaySupervisor_, Data::BMP_1, PrinterFamily::MONTARO_FAMILY, false, true,
                      value(K::ROTATE_180) == 1 && printingMode_ == K::REWRITABLE_2IN1_RIBBON, graphic::proj1,
                      graphic::negLproj2, K::UV_MANAGEMENT, L"MtarFaceSupervisor::setOverlay"},
                     data, size, width, height);
}

bool MtarFaceSupervisor::setBlack(unsigned char* data, unsigned int size, unsigned int width,
                                  unsigned int height)
{
    // The values are positional, so their order must match the fields of the structure loadPanel
    // takes. BLACK_MANAGEMENT is passed as the option's key, not as its current value.
    return loadPanel({blackSupervisor_, Data::BMP_1, PrinterFamily::MONTARO_FAMILY, false, true,
                      value(K::ROTATE_180) == 1, graphic::proj1, graphic::negLproj2, K::BLACK_MANAGEMENT,
                      L"MtarFaceSupervisor::setBlack"},
                     data, size, width, height);
}

bool MtarFaceSupervisor::setSilver(unsigned char* data, unsigned int size, unsigned int width,
                                   unsigned int height)
{
    // Same settings as for black, apart from the supervisor, the option key and the name used for
    // logging.
    return loadPanel({silverSupervisor_, Data::BMP_1, PrinterFamily::MONTARO_FAMILY, false, true,
                      value(K::ROTATE_180) == 1, graphic::proj1, graphic::negLproj2, K::SILVER_MANAGEMENT,
                      L"MtarFaceSupervisor::setSilver"},
                     data, size, width, height);
}

int MtarFaceSupervisor::sendFace(output::IOutputWriter* writer, void* context, unsigned char* head,
                                 int headLength, unsigned char* tail, int tailLength)
{
    const int faceMode = value(K::FACE_COLOR_MODE);
    // Each entry holds a condition, a panel and the message for its failure, in the order YMC,
    // black, UV, silver. A colour face with black at 16, UV at 0 and silver at 27 selects YMC,
    // black and silver. A black face with all three options at 0 selects black alone. UV and
    // silver do not depend on the face mode.
    return writeFace(
        writer, context, head, headLength, tail, tailLength,
        {{faceMode == kColorFace, ymcSupervisor_, L"ERROR - YMC Panel processing error"},
         {value(K::BLACK_MANAGEMENT) != 0 || faceMode == kBlackFace, blackSupervisor_,
          L"ERROR - Black panel processing error"},
         {value(K::UV_MANAGEMENT) != 0, overlaySupervisor_, L"ERROR - Uv panel processing error"},
         {value(K::SILVER_MANAGEMENT) == kSilverFromBitmap, silverSupervisor_,
          L"ERROR - Silver panel processing error"}});
}

bool MtarFaceSupervisor::ProcessSupervisor(output::IOutputWriter* writer, void* context,
                                           IGDataSupervisor* panel)
{
    // The items describe themselves: nothing goes around them.
    return writePanel(writer, context, panel, false, true, L"MtarFaceSupervisor::ProcessSupervisor");
}

} // namespace nuvprn::processor::raw::workflow::face
