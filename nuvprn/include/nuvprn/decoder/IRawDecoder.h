#pragma once

#include <string>

namespace nuvprn::processor::raw::decoder {

// Reads a print file of one printer family back into panel images and its
// command text.
class IRawDecoder
{
public:
    virtual ~IRawDecoder() = default;
    // Writes one image per panel and face at the output location; 0 on
    // success.
    virtual int decodePrn(const char* path, const char* output) = 0;
    // The print file's commands as text, with the binary data left out (and
    // marked where it was when `markers`).
    virtual std::string prnCleaner(const char* path, bool markers) = 0;
    // The base path of the decoded files of `path` at `output`.
    virtual std::string toPath(const char* path, const char* output) = 0;
};

} // namespace nuvprn::processor::raw::decoder
