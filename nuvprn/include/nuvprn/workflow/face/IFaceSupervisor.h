#pragma once

#include <nuvprn/processor/PrinterFamily.h>

namespace nuvprn::processor::raw::graphic {
class MediaDefinition;
namespace rectangle {
class StdLGRect;
}
} // namespace nuvprn::processor::raw::graphic

namespace nuvprn::processor::raw::input {
class IResourceReader;
}

namespace nuvprn::processor::raw::option {
class IGDataOptions;
}

namespace nuvprn::processor::raw::output {
class IOutputWriter;
}

namespace nuvprn::processor::raw::workflow::face {

// Resource slots of one face.
enum class FaceResourceReader : int
{
    Overlay = 0,
    SecondOverlay = 1,
    Black = 2,
    Silver = 3, // Montaro only
    ColorProfile = 4,
    Uv = 5,
};

// Everything printed on one side of a card: builds the face's panel rasters
// from its image and resources, then writes the face into the stream.
class IFaceSupervisor
{
public:
    virtual ~IFaceSupervisor() = default;
    // Takes the new face options when non-null.
    virtual void updateOptionsManager(option::IGDataOptions* options) = 0;
    // Builds every panel raster of the face; false on any failure.
    virtual bool runGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                        unsigned int height, int depth,
                                        graphic::rectangle::StdLGRect* textRectangles,
                                        unsigned int faceNumber) = 0;
    // Inserts or replaces the reader of a slot.
    virtual void setResourceReader(FaceResourceReader slot, input::IResourceReader* reader) = 0;
    virtual void setPrintingMode(int mode) = 0;
    virtual void setIsLegacyDriver(bool legacy) = 0;
    // Writes head, panels and tail; 0 on success, 61 on any failure.
    virtual int sendFace(output::IOutputWriter* writer, void* context, unsigned char* head, int headLength,
                         unsigned char* tail, int tailLength) = 0;
};

// Builds the face supervisor of a family; null for a family it does not know.
class FaceSupervisorFactory
{
public:
    static IFaceSupervisor* build(option::IGDataOptions* options, graphic::MediaDefinition* media,
                                  PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::workflow::face
