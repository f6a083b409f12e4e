#pragma once

#include <cstdint>
#include <vector>

namespace nuvprn::writer {

// Whole-file reads and writes of the print-file library, byte for byte.
class BinaryFile
{
public:
    enum Result
    {
        OK = 0,
        CANNOT_OPEN = 1,
        TOO_LARGE = 2,
        SHORT = 3,
    };
    // The file's bytes into `bytes`; TOO_LARGE (nothing read) above maxSize.
    static Result read(const char* path, long maxSize, std::vector<unsigned char>& bytes);
    // Creates or truncates the file and writes the bytes; SHORT when a write
    // or the close fails.
    static Result write(const char* path, const unsigned char* data, std::uint64_t length);
};

} // namespace nuvprn::writer
