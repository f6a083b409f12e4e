#pragma once

namespace nuvprn::processor::raw::option::converter {

// The text rectangles of the job's two faces (the document's rectangle
// manager), as the text-region converter fills them.
class ITextRectangles
{
public:
    enum AddResult
    {
        ADDED = 0,
        NO_LIST = 1, // the face has no rectangle list
        FAILED = 2,  // the list refused the rectangle
    };
    virtual ~ITextRectangles() = default;
    // Adds one rectangle (columns x1 <= x < x2, rows y1 <= y < y2, black level
    // byte, band id) to the list of face 0 (front) or 1 (back).
    virtual AddResult add(int face, unsigned x1, unsigned x2, unsigned y1, unsigned y2, unsigned char tag,
                          int band) = 0;
};

} // namespace nuvprn::processor::raw::option::converter
