#pragma once

#include "goperation/IGRasterOperation.h"
#include "graphic/pixel/PixelLevels.h"
#include <nuvprn/datamanager/Data.h>
#include <nuvprn/option/NuvGdiOptions.h>
#include <nuvprn/workflow/face/IFaceSupervisor.h>

#include <functional>
#include <initializer_list>
#include <map>

namespace nuvprn::processor::raw::output {
class IGDataOutputBuilder;
}

namespace nuvprn::processor::raw::workflow {
class IGDataSupervisor;
class MonoDeviceSupervisor;
} // namespace nuvprn::processor::raw::workflow

namespace nuvprn::processor::raw::workflow::face {

// What the face supervisors of both families share: the panel supervisors of
// the YMC, black and overlay panels (made by the family class), the face's
// options and media (neither owned), the resource readers (not owned), the
// printing mode and the legacy-driver flag, and the pixel levels of the face.
//
// The levels are the face's own: every panel and image supervisor of the face
// classifies its pixels with them, so that two jobs processed in one process
// never use each other's threshold, black or dark level. One thread at a time.
class AbstractFaceSupervisor : public IFaceSupervisor
{
public:
    ~AbstractFaceSupervisor() override;
    AbstractFaceSupervisor(const AbstractFaceSupervisor&) = delete;
    AbstractFaceSupervisor& operator=(const AbstractFaceSupervisor&) = delete;

    void updateOptionsManager(option::IGDataOptions* options) override;
    void setResourceReader(FaceResourceReader slot, input::IResourceReader* reader) override;
    void setPrintingMode(int mode) override;
    void setIsLegacyDriver(bool legacy) override;

    // Rasterises the face image into the YMC panel (colour face) or the black
    // panel (monochrome face); false on any failure.
    virtual bool runMainGraphicalProcessing(unsigned char* image, unsigned int size, unsigned int width,
                                            unsigned int height) = 0;
    // Fills the black panel of a colour face by its black management.
    virtual bool runMonochromeProcessing(graphic::rectangle::StdLGRect* textRectangles,
                                         input::IResourceReader* blackReader) = 0;
    // Fills the overlay panel (the UV panel of the Montaro family).
    virtual bool runOverlayProcessing(input::IResourceReader* reader) = 0;
    // Load a bitmap (data, size in bytes, width, height) into a panel; a
    // bitmap that does not load switches the panel's management off.
    virtual bool setOverlay(unsigned char* data, unsigned int size, unsigned int width,
                            unsigned int height) = 0;
    virtual bool setBlack(unsigned char* data, unsigned int size, unsigned int width,
                          unsigned int height) = 0;
    // Writes one panel; false on a short write or a panel that cannot be built.
    virtual bool ProcessSupervisor(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel) = 0;
    // A new image supervisor for the face image, owned by the caller.
    virtual MonoDeviceSupervisor* getInputGDataSupervisor(bool colorInput, bool colorFace,
                                                          option::IGDataOptions* options) = 0;

    // The orientation of the face image last processed.
    type::CardOrientation getFaceOrientation() const { return faceOrientation_; }
    // The levels the face's pixels are classified with.
    const graphic::pixel::PixelLevels& getPixelLevels() const { return levels_; }
    MonoDeviceSupervisor* getYMCSupervisor() { return ymcSupervisor_; }
    MonoDeviceSupervisor* getBlackSupervisor() { return blackSupervisor_; }
    MonoDeviceSupervisor* getOverlaySupervisor() { return overlaySupervisor_; }
    int getPrintingMode() const { return printingMode_; }
    bool isLegacyDriver() const { return legacyDriver_; }

protected:
    // Face colour modes (FACE_COLOR_MODE; INPUT_COLOR_MODE uses the same values).
    static constexpr int kColorFace = 12; // YMC
    static constexpr int kBlackFace = 13; // black only

    AbstractFaceSupervisor(option::IGDataOptions* options, graphic::MediaDefinition* media,
                           const wchar_t* className);

    // The face option's value, 0 without options.
    int value(option::NuvGdiOptions::Keys key) const;
    void setValue(option::NuvGdiOptions::Keys key, int value);
    // The slot's reader; an absent slot is entered with no reader.
    input::IResourceReader* reader(FaceResourceReader slot);

    // Steps shared by both families before the main processing: the input
    // image kind, the pixel levels (each limited to 255) and the face number.
    void startFace(int depth, unsigned int faceNumber);
    // A new panel or image supervisor of the face, bound to the face's levels.
    MonoDeviceSupervisor* newSupervisor(datamanager::Data::DataType type,
                                        PrinterFamily::PrinterFamilyName family,
                                        option::IGDataOptions* options);
    // The orientation rule of a loaded image: with `rotated` 0 becomes 1 and 2
    // becomes 3, otherwise 1 becomes 0 and 3 becomes 2.
    void adjustOrientation(IGDataSupervisor* image, bool rotated);
    // Saves the image raster to the print-file log's bitmap of the face when
    // that log asks for bitmaps.
    void saveFaceBitmap(MonoDeviceSupervisor* image);
    // Reads a resource of the data type at the media's size; null when nothing
    // was read (a warning names the operation). `size` is `claimed`, or the
    // count read when that is smaller, so that a loader never reads past what
    // the reader gave.
    unsigned char* readResource(input::IResourceReader* source, datamanager::Data::DataType type,
                                unsigned long long claimed, const wchar_t* operation, unsigned int* size);
    // The byte count of the media's one-bit raster: rows of ((width + 31) div 32) × 4 bytes.
    unsigned long long oneBitRasterSize() const;
    // The pixel operation and raster operation type of the main processing:
    // a colour image on a monochrome face is halftoned into black and white.
    static void mainOperation(bool colorFace, bool colorInput, int halftoning, int* type,
                              goperation::PixelFunction* pixelFunction);

    // The main processing of both families: the face image, loaded by the
    // family's image supervisor, into the YMC panel (colour face) or the
    // black panel through the family's hooks and projections.
    bool rasteriseFaceImage(unsigned char* image, unsigned int size, unsigned int width, unsigned int height);
    // Before the image is loaded: the family's own steps (they may replace
    // the image bytes, which stay the caller's). False fails the face.
    virtual bool beforeFaceImage(MonoDeviceSupervisor* target, bool colorFace, unsigned char** image,
                                 unsigned int size, unsigned int width, unsigned int height);
    // The projections from the target panel to the image for the face
    // orientation.
    virtual void faceProjections(bool colorFace, goperation::CoordinateFunction* x,
                                 goperation::CoordinateFunction* y) = 0;

    // Loads a panel bitmap (data, size, width, height) into its panel.
    using PanelLoader = std::function<bool(unsigned char*, unsigned int, unsigned int, unsigned int)>;
    // A panel from a reader's resource of the data type (at most `claimed`
    // bytes of it) at the media's size. False without reader or panel, or
    // when nothing was read (a warning names the operation).
    bool loadResource(MonoDeviceSupervisor* panel, input::IResourceReader* source,
                      datamanager::Data::DataType type, unsigned long long claimed, const wchar_t* operation,
                      const PanelLoader& load);
    // A panel by its management value: `full` gives it a new raster (every
    // dot set with `fill`), `fromBitmap` loads the reader's resource as
    // loadResource does; any other value fails.
    bool runPanelProcessing(int management, int full, bool fill, int fromBitmap, MonoDeviceSupervisor* panel,
                            input::IResourceReader* source, datamanager::Data::DataType type,
                            unsigned long long claimed, const wchar_t* operation, const PanelLoader& load);
    // Black management 16: the black panel from the black reader's one-bit
    // bitmap.
    bool blackFromBitmap(input::IResourceReader* blackReader, const wchar_t* operation);
    // The other black managements: the YMC panel's black points into the
    // black panel, inside the text rectangles for 15 (turned with the face
    // orientation), everywhere for 14 and for 15 without rectangles (which
    // switches black management off).
    bool extractBlack(graphic::rectangle::StdLGRect* textRectangles, PrinterFamily::PrinterFamilyName family,
                      goperation::CoordinateFunction x, goperation::CoordinateFunction y, bool exclude,
                      const wchar_t* operation);

    // A panel bitmap and how it is copied into its panel.
    struct PanelBitmap
    {
        MonoDeviceSupervisor* panel;
        datamanager::Data::DataType imageType;
        PrinterFamily::PrinterFamilyName family;
        bool fill;    // the panel's raster starts with every dot set
        bool adjust;  // the orientation rule applies to the loaded image
        bool rotated; // the rule's condition
        goperation::CoordinateFunction x;
        goperation::CoordinateFunction y;
        option::NuvGdiOptions::Keys management;
        const wchar_t* operation;
        const wchar_t* newRasterError = nullptr; // logged when the panel's raster cannot be made
        const wchar_t* setRasterError = nullptr; // logged when the bitmap does not load
    };
    // Copies a bitmap into its panel through an image supervisor; a bitmap
    // that does not load switches the panel's management off.
    bool loadPanel(const PanelBitmap& target, unsigned char* data, unsigned int size, unsigned int width,
                   unsigned int height);

    // One panel of a face's stream: sent when `send` holds, after `before`
    // (when given) wrote what goes in front of it; `error` is logged when
    // either fails.
    struct FacePanel
    {
        bool send;
        IGDataSupervisor* panel;
        const wchar_t* error;
        std::function<bool()> before = nullptr;
    };
    // The face head, the panels in order and the face tail: 0, or 61 at the
    // first failure (logged); what was written stays written.
    int writeFace(output::IOutputWriter* writer, void* context, unsigned char* head, int headLength,
                  unsigned char* tail, int tailLength, std::initializer_list<FacePanel> panels);

    // Writes all bytes; false on a short write or a negative length.
    static bool writeAll(output::IOutputWriter* writer, void* context, const void* data, long length);
    // Writes the builder's chunks bare; `sizeFirst` asks the chunk size before
    // the chunk. False on a short write or when the chunks do not add up to
    // the builder's output size.
    static bool writeChunks(output::IOutputWriter* writer, void* context,
                            output::IGDataOutputBuilder* builder, unsigned outputSize, bool sizeFirst);
    // The panel's new output builder (owned by the caller), or null when the
    // panel has none.
    static output::IGDataOutputBuilder* outputBuilderOf(IGDataSupervisor* panel, bool* failed);
    // Writes one panel's output: as a binary section ("<BINARY Size=n>", the
    // chunks, "</BINARY>") when `framed`, else the chunks bare; nothing for a
    // panel without output. False without writer or panel, or on a short
    // write.
    static bool writePanel(output::IOutputWriter* writer, void* context, IGDataSupervisor* panel, bool framed,
                           bool sizeFirst, const wchar_t* operation);
    // Deletes a temporary object of an operation (logged) and clears the pointer.
    template <class T>
    static void release(const wchar_t* operation, const wchar_t* member, T*& object)
    {
        if (object != nullptr) {
            freed(operation, member, object);
            delete object;
            object = nullptr;
        }
    }
    static void freed(const wchar_t* operation, const wchar_t* member, const void* object);
    void logError(const wchar_t* operation, const wchar_t* text);

    type::CardOrientation faceOrientation_ = type::ORIENTATION_0;
    MonoDeviceSupervisor* ymcSupervisor_ = nullptr;
    MonoDeviceSupervisor* blackSupervisor_ = nullptr;
    MonoDeviceSupervisor* overlaySupervisor_ = nullptr;
    option::IGDataOptions* options_;
    graphic::MediaDefinition* media_;
    const wchar_t* className_;
    unsigned int faceNumber_ = 0;
    std::map<FaceResourceReader, input::IResourceReader*> readers_;
    int printingMode_ = 29;
    bool legacyDriver_ = false;
    graphic::pixel::PixelLevels levels_;
};

} // namespace nuvprn::processor::raw::workflow::face
