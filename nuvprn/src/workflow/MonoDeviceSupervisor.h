#pragma once

#include "datamanager/IGDataManager.h"
#include "goperation/IGDataSupervisor.h"
#include "gprocessor/GDProcessorIFactory.h"
#include "output/IGDataOutputBuilder.h"
#include <nuvprn/datamanager/IGDataMemoryManager.h>
#include <nuvprn/input/IGDataParser.h>

#include <vector>

namespace nuvprn::processor::raw::workflow {

// One panel or resource raster of a data type: its media, memory, data
// manager, option set, working pixel and processor factory. Any of the given
// objects may be null; the supervisor then makes and owns its own. One thread
// at a time (the working pixel is shared by every getPixel(x, y)).
class MonoDeviceSupervisor : public IGDataSupervisor
{
public:
    // The card of a family without options: 1024 × 650 dots (Montaro) or
    // 1016 × 648, at 300 dpi.
    MonoDeviceSupervisor(datamanager::Data::DataType type, graphic::MediaDefinition* media,
                         PrinterFamily::PrinterFamilyName family, datamanager::IGDataMemoryManager* memory,
                         datamanager::IGDataManager* data, option::IGDataOptions* options);
    ~MonoDeviceSupervisor() override;
    MonoDeviceSupervisor(const MonoDeviceSupervisor&) = delete;
    MonoDeviceSupervisor& operator=(const MonoDeviceSupervisor&) = delete;

    option::IGDataOptions* getIGDataOptions() override { return options_; }
    // A new builder owned by the caller, initialised with the output chain;
    // null when the type has none, and null with `*failed` set when the
    // builder cannot be initialised (the panel cannot be sent).
    output::IGDataOutputBuilder* getIGDataOutputBuilder(bool* failed = nullptr);
    void setOrientation(type::CardOrientation orientation, graphic::MediaDefinition* media) override;
    type::CardOrientation getOrientation() override;
    void setPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    graphic::pixel::IPixel* getPixel(int x, int y) override;
    void getPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    int getWidth() override;
    int getHeight() override;
    graphic::MediaDefinition* getMedia() override { return media_; }
    // Parses a file: `source` is an open FILE* with `stream`, else a path;
    // then runs the input chain. False on any failure.
    bool load(void* source, bool stream);
    // Writes the builder's output to a file, 24-bit rows padded to 4 bytes.
    bool save(const char* path);
    // A new supervisor owned by the caller with copies of the memory and the
    // options and a data manager of its own over that memory (same
    // orientation), sharing the media.
    MonoDeviceSupervisor* clone();
    // Parses a raster in memory, then runs the input chain.
    bool setRaster(unsigned char* buffer, unsigned size, unsigned width, unsigned height);
    // Sets the key when there is an option set.
    void setOption(option::NuvGdiOptions::Keys key, int value);
    bool newRaster(graphic::MediaDefinition* media, bool black) override;
    // Runs the input chain; true without one.
    bool preProcessing();

    graphic::pixel::PixelLevels* getPixelLevels() override { return levels_; }
    // Binds the working pixel to the job's levels (null: the initial ones).
    void setPixelLevels(graphic::pixel::PixelLevels* levels);
    // True for the one-bit panels' working pixel.
    bool hasMonochromePixels() override;
    bool readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                  unsigned char* cs) override;
    bool writeLine(int x, int y, bool alongX, int count, const unsigned char* ys, const unsigned char* ms,
                   const unsigned char* cs) override;
    bool writeLines(int x, int y, bool alongX, int count, int lines, long pitch, const unsigned char* ys,
                    const unsigned char* ms, const unsigned char* cs) override;

private:
    // The input chain's result on the parsed data; the parser is deleted.
    bool afterParse(input::IGDataParser* parser, bool parsed, const wchar_t* operation);
    // The lines' inks as one-bit pixels store them: 255 wherever there is ink, else 0, in a
    // buffer of the supervisor's (`lines` lines of `count`, `pitch` apart in the inks given).
    const unsigned char* inkLines(int count, int lines, long pitch, const unsigned char* ys,
                                  const unsigned char* ms, const unsigned char* cs);
    // The input chain's result (true without one); the chain is deleted.
    bool runInputChain(const wchar_t* operation);

    datamanager::IGDataManager* data_ = nullptr;
    option::IGDataOptions* options_ = nullptr;
    datamanager::IGDataMemoryManager* memory_ = nullptr;
    bool ownsData_ = false;
    bool ownsOptions_ = false;
    bool ownsMemory_ = false;
    bool ownsMedia_ = false;
    gprocessor::GDProcessorIFactory* factory_ = nullptr;
    datamanager::Data::DataType type_;
    graphic::pixel::IPixel* commonPixel_ = nullptr;
    graphic::MediaDefinition* media_ = nullptr;
    PrinterFamily::PrinterFamilyName family_;
    graphic::pixel::PixelLevels* levels_ = nullptr;
    std::vector<unsigned char> inked_;
};

} // namespace nuvprn::processor::raw::workflow
