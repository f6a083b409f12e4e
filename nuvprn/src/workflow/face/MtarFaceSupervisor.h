#pragma once

#include "workflow/face/AbstractFaceSupervisor.h"

namespace nuvprn::processor::raw::workflow::face {

// The face supervisor of the Montaro retransfer family: YMC, black, UV (held
// as the overlay panel) and silver panels, written as the builders' own
// self-describing items without framing. The legacy-driver flag has no effect.
class MtarFaceSupervisor : public AbstractFaceSupervisor
{
public:
    MtarFaceSupervisor(option::IGDataOptions* options, graphic::MediaDefinition* media);
    ~MtarFaceSupervisor() override;

    bool runGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                unsigned int height, int depth, graphic::rectangle::StdLGRect* textRectangles,
                                unsigned int faceNumber) override;
    // 0, or 61 at the first short write or panel failure (logged).
    int sendFace(output::IOutputWriter* writer, void* context, unsigned char* head, int headLength,
                 unsigned char* tail, int tailLength) override;

    bool runMainGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                    unsigned int height) override;
    bool runMonochromeProcessing(graphic::rectangle::StdLGRect* textRectangles,
                                 input::IResourceReader* blackReader) override;
    // The UV panel: 23 a cleared panel, 24 from the bitmap of the overlay reader.
    bool runOverlayProcessing(input::IResourceReader* reader) override;
    // Loads the UV bitmap.
    bool setOverlay(unsigned char* data, unsigned int size, unsigned int width, unsigned int height) override;
    bool setBlack(unsigned char* data, unsigned int size, unsigned int width, unsigned int height) override;
    bool ProcessSupervisor(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel) override;
    // Data type 6 for a colour image, 9 for a one-bit image.
    MonoDeviceSupervisor* getInputGDataSupervisor(bool colorInput, bool colorFace,
                                                  option::IGDataOptions* options) override;

    bool runSilverProcessing(input::IResourceReader* reader);
    bool setSilver(unsigned char* data, unsigned int size, unsigned int width, unsigned int height);

    MonoDeviceSupervisor* getSilverSupervisor() { return silverSupervisor_; }

protected:
    void faceProjections(bool colorFace, goperation::CoordinateFunction* x,
                         goperation::CoordinateFunction* y) override;

private:
    MonoDeviceSupervisor* silverSupervisor_ = nullptr;
};

} // namespace nuvprn::processor::raw::workflow::face
