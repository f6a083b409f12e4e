#pragma once

#include <nuvprn/decoder/IRawDecoder.h>

#include <cstdint>

// The print-file library's decode operations over a family's decoder (null:
// no decoder, result 1). Results are the library's codes.
class PrnDecoding
{
public:
    // Panel images, then the command text (with markers) in
    // "<toPath>_commands.txt": 0, 1 when decoding fails, 2 when the text file
    // cannot be created or fully written.
    static int decode(nuvprn::processor::raw::decoder::IRawDecoder* decoder, const char* path,
                      const char* output);
    // The command text (with markers) in "<toPath>_commands.txt": 0, 1
    // without a decoder, 2 when the file cannot be created or fully written.
    static int writeCommands(nuvprn::processor::raw::decoder::IRawDecoder* decoder, const char* path,
                             const char* output);
    // Panel images only: 0, or 1 when decoding fails.
    static int decodeImages(nuvprn::processor::raw::decoder::IRawDecoder* decoder, const char* path,
                            const char* output);
    // Buffer given: panel images, then the command text copied into the
    // buffer and its length stored (5 when *length is smaller). Null buffer:
    // only the text's length is stored, and the result is 1.
    static int decodeToBuffer(nuvprn::processor::raw::decoder::IRawDecoder* decoder, const char* path,
                              const char* output, unsigned char* buffer, std::uint64_t* length);
};

// The length of the first `length` characters of `text` without their
// trailing carriage returns and line feeds (0 for a null text).
unsigned long line_len(const char* text, unsigned long length);
