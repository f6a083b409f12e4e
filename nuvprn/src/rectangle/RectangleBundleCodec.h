#pragma once

#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/rectangle/StdLGRect.h>

namespace nuvprn::processor::raw::graphic::rectangle {

// Reads a RECTANGLE bundle: 20-byte records of five signed 32-bit
// little-endian values (left, top, right, bottom, band identifier).
class RectangleBundleCodec
{
public:
    static constexpr unsigned kRecordSize = 20;
    // A new list of the records' rectangles (merged by band as StdLGRect::Add
    // does; black level 0); null for a null bundle, a payload that is not a
    // whole number of records, or no payload pointer. The caller owns it.
    static StdLGRect* decode(bundle::Bundle* bundle);
};

} // namespace nuvprn::processor::raw::graphic::rectangle
