#pragma once

#include "graphic/pixel/PixelLevels.h"
#include "graphic/rectangle/ILGRectIterator.h"
#include <nuvprn/rectangle/StdLGRect.h>

namespace nuvprn::processor::raw::graphic::rectangle {

// Walks a face's text rectangle list (not owned) for one black extraction.
// While a rectangle is visited its own black level (when not 0) is the
// job's black level; after the last one the level saved by init is back.
class StdLGRectIterator : public ILGRectIterator
{
public:
    // `levels` are the job's pixel levels whose black level the rectangles
    // set (none: the rectangles change no level).
    explicit StdLGRectIterator(StdLGRect* list, pixel::PixelLevels* levels = nullptr);
    ~StdLGRectIterator() override;
    StdLGRectIterator(const StdLGRectIterator&) = delete;
    StdLGRectIterator& operator=(const StdLGRectIterator&) = delete;

    // Logs the list and saves the current black level; true.
    bool init() override;
    // True while a rectangle is current; at the end the saved level is back.
    bool isUncompleted() override;
    // The current rectangle (null when its node holds none), its black level
    // put in force.
    GRect* getRect() override;
    void next() override;
    // Turns every rectangle of the list into panel coordinates.
    void orientationTransform(type::CardOrientation orientation, unsigned width, unsigned height) override;
    // Mirrors every rectangle vertically in a panel of `height` rows.
    void standardTransform(unsigned height) override;
    void debug() override;

    // 1 for the Montaro face supervisor's lists.
    void setPrinterFamily(PrinterFamily::PrinterFamilyName family) { family_ = family; }

private:
    void setBlackLevel(unsigned char level);

    StdLGRect* list_;
    GrectListNode* current_;
    pixel::PixelLevels* levels_;
    unsigned char savedBlackLevel_ = 0;
    PrinterFamily::PrinterFamilyName family_ = PrinterFamily::STANDARD_FAMILY;
};

} // namespace nuvprn::processor::raw::graphic::rectangle
