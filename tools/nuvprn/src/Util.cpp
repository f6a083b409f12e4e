/*
 * Reads an input from its current position to its end into one allocator buffer, going through a
 * vector first so that the text conversion can shrink the data before the final size is allocated.
 */
#include "Util.h"

#include <nuvprn/alloc/Allocator.h>

#include <cstring>
#include <vector>

bool Util::loadBinaryFile(FILE* file, unsigned char** data, unsigned int* size, bool binary)
{
    if (file == nullptr || data == nullptr || size == nullptr) {
        return false;
    }
    *data = nullptr;
    *size = 0;
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) {
        std::fputs("Util::loadBinaryFile - ERROR: failed to read input file\n", stderr);
        return false;
    }
    const long end = std::ftell(file);
    // Nothing left to read counts as success with null and 0; the caller decides whether that is
    // an error.
    if (end == start) {
        return true;
    }
    if (end < start || std::fseek(file, start, SEEK_SET) != 0) {
        std::fputs("Util::loadBinaryFile - ERROR: failed to read input file\n", stderr);
        return false;
    }
    // Checked before the vector is allocated; the limit also keeps the size within an unsigned
    // int.
    if (end - start > kMaxInputSize) {
        std::fputs("Util::loadBinaryFile - ERROR: failed to read input file\n", stderr);
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(end - start));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        std::fputs("Util::loadBinaryFile - ERROR: failed to read input file\n", stderr);
        return false;
    }
    if (!binary) {
        std::vector<unsigned char> text;
        text.reserve(bytes.size());
        for (unsigned char c : bytes) {
            // "RC YMCKO" followed by CR LF becomes "RCYMCKO" and a NUL, so each line ends as a C
            // string.
            if (c != ' ' && c != '\r') {
                text.push_back(c == '\n' ? '\0' : c);
            }
        }
        bytes.swap(text);
        // Text of only spaces and CRs ends up like an empty file, with no buffer allocated.
        if (bytes.empty()) {
            return true;
        }
    }
    unsigned char* buffer = nuvprn::alloc::Allocator::alloc(static_cast<unsigned>(bytes.size()));
    if (buffer == nullptr) {
        std::fputs("Util::loadBinaryFile - ERROR: mem allocation failed\n", stderr);
        return false;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    *data = buffer;
    *size = static_cast<unsigned>(bytes.size());
    return true;
}
