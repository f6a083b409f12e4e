#pragma once

#include "datamanager/GenericDataManager.h"

namespace nuvprn::processor::raw::datamanager {

/// The colour panels of the standard family: three planes Y, M, C of one ink byte per pixel, each
/// column by column (offset x × media height + y); ignores the orientation.
class CR80YMCManager : public GenericDataManager
{
public:
    CR80YMCManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media);
    ~CR80YMCManager() override;

    void setPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    void getPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    bool readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                  unsigned char* cs) override;
    bool writeLine(int x, int y, bool alongX, int count, const unsigned char* ys, const unsigned char* ms,
                   const unsigned char* cs, const graphic::pixel::PixelLevels& levels) override;
    /// Each line copied into the three planes (a block of columns of the standard layout is one
    /// run of memory per plane).
    bool writeLines(int x, int y, bool alongX, int count, int lines, long pitch, const unsigned char* ys,
                    const unsigned char* ms, const unsigned char* cs,
                    const graphic::pixel::PixelLevels& levels) override;

protected:
    /// The layout of a three-plane panel: how positions are addressed and in which order the
    /// planes Y, M, C follow one another.
    struct Layout
    {
        const wchar_t* name;
        bool columnMajor;
        bool ymcOrder;     ///< planes Y, M, C (else C, M, Y)
        bool logsGetError; ///< getPixel of a refused position logs
        const wchar_t* setInvalid;
        const wchar_t* setFailed;
        const wchar_t* getInvalid;
    };
    CR80YMCManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media, const Layout& layout);

    unsigned rasterSize() override;
    unsigned char rasterFill(bool black) override;

private:
    /// The first pixel of a line in each plane and the step; false when the line is refused.
    bool planes(int x, int y, bool alongX, int count, unsigned char*& py, unsigned char*& pm,
                unsigned char*& pc, long& step);
    /// The byte offsets of the Y, M and C planes.
    void planeOffsets(unsigned long& yo, unsigned long& mo, unsigned long& co) const;

    Layout layout_;
};

} // namespace nuvprn::processor::raw::datamanager
