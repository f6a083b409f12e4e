#pragma once

namespace nuvprn::type {

// The places of the print file where collected commands are sent: index of
// the eight tagged command buffers of a job.
enum PrintingTagsType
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
