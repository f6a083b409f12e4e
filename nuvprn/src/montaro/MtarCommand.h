#pragma once

namespace nuvprn::processor::raw::montaro {

// The Montaro family's binary request frames for print data: 0x1C, a request
// code, a 32-bit big-endian length, then the payload. Static operations only;
// every result comes from alloc::Allocator and belongs to the caller, who
// frees it with Allocator::dealloc.
class MtarCommand
{
public:
    enum Tag
    {
        STATUS = 0,
        REQUEST_SENSE = 1,
        START_PRINT = 2,
        RESET = 3,
        COPIES_COUNT = 4,
        FLIP = 5,
        PRE_TRANSFER_COLOR = 6,
        PRE_TRANSFER_MONOCHROME = 7,
        PRE_TRANSFER_UV = 8,
        TRANSFER_DATA = 9,
        HOLOGRAM = 10,
        PRE_TRANSFER_SILVER = 11,
    };

    struct Entry
    {
        Tag tag;
        int length;
        const unsigned char* bytes;
    };

    static constexpr int kCommandsCount = 12;
    // The command templates, searched in this order; the first entry of a tag
    // is used.
    static const Entry commandsMap[kCommandsCount];

    // The largest track data that one encoding command carries: its header
    // length byte covers 5 + 3 digits + the data.
    static constexpr unsigned kMaxMagDataLength = 247;

    // The template of `tag` followed by the `length` bytes of `data` (the
    // template alone without data or with a length of 0 or less); the length
    // field is left as the template states it. An unknown tag leaves `out`
    // and `outLength` untouched; a failed allocation gives null and 0.
    static void getCommand(unsigned char** out, int* outLength, Tag tag, const unsigned char* data,
                           int length);
    // The magnetic encoding command of one track: ESC 'M', the track byte,
    // ',', the decimal data length, '.', the data. Null and 0 for null data
    // with a positive length, more than kMaxMagDataLength bytes or a failed
    // allocation.
    static void getMagEncodingCommand(unsigned char** out, int* outLength, const unsigned char* data,
                                      unsigned length, unsigned char track);
    // The no-transfer area command of an area list text ("x0xy0xx1xy1", areas
    // separated by ':' or ';'); null and 0 when the text is null or holds no
    // valid area.
    static void getNoTransferAreaCommand(unsigned char** out, int* outLength, const char* areas);
};

} // namespace nuvprn::processor::raw::montaro
