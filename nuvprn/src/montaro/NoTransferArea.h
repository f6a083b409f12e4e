#pragma once

namespace nuvprn::processor::raw::montaro {

// The areas of a face where the image must not be transferred, read from the
// text of the "IFNoTransferAreas" / "IBNoTransferAreas" setting, and the
// Montaro command that announces them (at most kMaxAreas areas).
class NoTransferArea
{
public:
    static constexpr int kMaxAreas = 5;
    // A number of the area text has at most this many digits.
    static constexpr int kMaxDigits = 9;

    struct Area
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Over `areas` (not owned; it must outlive the object, may be null).
    explicit NoTransferArea(const char* areas);
    virtual ~NoTransferArea();
    NoTransferArea(const NoTransferArea&) = delete;
    NoTransferArea& operator=(const NoTransferArea&) = delete;

    // The command in a new buffer from alloc::Allocator owned by the caller;
    // null and 0 without an area or when the allocation fails. Keeps the count
    // at kMaxAreas at most.
    virtual void getNoTransferAreaCmd(unsigned char** out, int* outLength);
    // The count of areas added (it may exceed kMaxAreas until the command is
    // built).
    virtual int getNoTransferAreasCount();

    // Reads the areas of the text, last area first; an invalid area is
    // skipped and an unreadable character ends the reading (a WARNING each).
    void parse();
    // Adds one area given as bottom y1, right x1, top y0, left x0; a valid area
    // goes into slot count mod kMaxAreas.
    void addArea(const int* numbers);
    // The slot's area (index below kMaxAreas).
    const Area& area(int index) const { return areas_[index]; }

private:
    const char* text_;
    int count_ = 0;
    Area areas_[kMaxAreas];
};

} // namespace nuvprn::processor::raw::montaro
