#pragma once

#include "workflow/face/AbstractFaceSupervisor.h"

namespace nuvprn::processor::raw::goperation::invariant {
class GDInvariantProcessorFactory;
class IGDInvariantProcessor;
} // namespace nuvprn::processor::raw::goperation::invariant

namespace nuvprn::processor::raw::workflow::face {

// The face supervisor of the standard family: five panels (YMC, black,
// overlay, second overlay, UV), the colour and monochrome invariant texts,
// the colour profile of the face image, and the face written as binary
// sections (bare chunks for a legacy driver).
class FaceSupervisor : public AbstractFaceSupervisor
{
public:
    // The family is kept and not otherwise used.
    FaceSupervisor(option::IGDataOptions* options, graphic::MediaDefinition* media,
                   PrinterFamily::PrinterFamilyName family);
    ~FaceSupervisor() override;

    bool runGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                unsigned int height, int depth, graphic::rectangle::StdLGRect* textRectangles,
                                unsigned int faceNumber) override;
    // 0, or 61 at the first short write or panel failure (logged); what was
    // written stays written.
    int sendFace(output::IOutputWriter* writer, void* context, unsigned char* head, int headLength,
                 unsigned char* tail, int tailLength) override;

    bool runMainGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                    unsigned int height) override;
    bool runMonochromeProcessing(graphic::rectangle::StdLGRect* textRectangles,
                                 input::IResourceReader* blackReader) override;
    bool runOverlayProcessing(input::IResourceReader* reader) override;
    bool setOverlay(unsigned char* data, unsigned int size, unsigned int width, unsigned int height) override;
    bool setBlack(unsigned char* data, unsigned int size, unsigned int width, unsigned int height) override;
    // "<BINARY Size=n>", the builder's chunks, "</BINARY>"; nothing for a
    // panel without output.
    bool ProcessSupervisor(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel) override;
    // Data type 6 for a colour image on a colour face, 8 for a colour image on
    // a monochrome face, 9 for a one-bit image.
    MonoDeviceSupervisor* getInputGDataSupervisor(bool colorInput, bool colorFace,
                                                  option::IGDataOptions* options) override;

    bool runOverlaySecondProcessing(input::IResourceReader* reader);
    bool setOverlaySecond(unsigned char* data, unsigned int size, unsigned int width, unsigned int height);
    bool runUvProcessing(input::IResourceReader* reader);
    bool setUv(unsigned char* data, unsigned int size, unsigned int width, unsigned int height);
    // Converts the face image with the face's colour profile, in place. False
    // for missing data, reader or profile; true, untouched, for an image
    // shorter than width × height × 3 bytes.
    bool runColorProfileProcessing(unsigned char** image, unsigned int size, unsigned int width,
                                   unsigned int height);
    int sendFaceLegacyPrinter(output::IOutputWriter* writer, void* context, unsigned char* head,
                              int headLength, unsigned char* tail, int tailLength);
    bool ProcessSupervisorLegacyDriver(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel);

    MonoDeviceSupervisor* getOverlaySecondSupervisor() { return overlaySecondSupervisor_; }
    MonoDeviceSupervisor* getUvSupervisor() { return uvSupervisor_; }
    goperation::invariant::IGDInvariantProcessor* getColorInvariant() { return colorInvariant_; }
    goperation::invariant::IGDInvariantProcessor* getMonoInvariant() { return monoInvariant_; }
    PrinterFamily::PrinterFamilyName getFamily() const { return family_; }

protected:
    // The invariant processor of the target panel and the face's colour
    // profile. A custom profile that cannot be read fails the face; the
    // driver's profile is left out when it is missing.
    bool beforeFaceImage(MonoDeviceSupervisor* target, bool colorFace, unsigned char** image,
                         unsigned int size, unsigned int width, unsigned int height) override;
    void faceProjections(bool colorFace, goperation::CoordinateFunction* x,
                         goperation::CoordinateFunction* y) override;

private:
    // Replaces the invariant processor of the kind.
    void buildInvariant(int kind, graphic::MediaDefinition* media);
    // Feeds a panel to an invariant processor, read through the projections.
    void feedInvariant(MonoDeviceSupervisor* panel, goperation::invariant::IGDInvariantProcessor* processor,
                       goperation::CoordinateFunction x, goperation::CoordinateFunction y);
    // Writes an invariant text when there is one; a short write is only
    // logged, so the answer is always true.
    bool sendInvariant(output::IOutputWriter* writer, void* context,
                       goperation::invariant::IGDInvariantProcessor* processor, const wchar_t* warning);
    // The retransfer text in front of the UV panel when it has output.
    bool sendRetransfer(output::IOutputWriter* writer, void* context);

    goperation::invariant::GDInvariantProcessorFactory* invariantFactory_ = nullptr;
    goperation::invariant::IGDInvariantProcessor* colorInvariant_ = nullptr;
    goperation::invariant::IGDInvariantProcessor* monoInvariant_ = nullptr;
    MonoDeviceSupervisor* overlaySecondSupervisor_ = nullptr;
    MonoDeviceSupervisor* uvSupervisor_ = nullptr;
    PrinterFamily::PrinterFamilyName family_;
};

} // namespace nuvprn::processor::raw::workflow::face
