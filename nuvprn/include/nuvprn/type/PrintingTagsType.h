#pragma once

namespace nuvprn::type {

// The places of the print file where collected commands are sent: index of
// the eight tagged command buffers of a job. The underlying type is fixed so
// that any int converts to it and the callers' range checks stay meaningful
// (without it a value outside 0 to 7 is not a valid enumeration value, and
// the compiler may drop the checks).
enum PrintingTagsType : int
{
    CARD_HEAD = 0,
    CARD_TAIL = 1,
    FRONT_FACE_HEAD = 2,
    FRONT_FACE_TAIL = 3,
    BACK_FACE_HEAD = 4,
    BACK_FACE_TAIL = 5,
    DOCUMENT_HEAD = 6,
    DOCUMENT_TAIL = 7,
};
constexpr int kPrintingTagsCount = 8;

} // namespace nuvprn::type
