/*
 * Reads or writes a whole file through C stdio and closes the handle on every path once it is
 * open.
 */
#include "writer/BinaryFile.h"

#include <cstdio>

namespace nuvprn::writer {

BinaryFile::Result BinaryFile::read(const char* path, long maxSize, std::vector<unsigned char>& bytes)
{
    std::FILE* file = path == nullptr ? nullptr : std::fopen(path, "rb");
    if (file == nullptr) {
        return CANNOT_OPEN;
    }
    // SHORT stands unless a later step replaces it. A failed seek leaves length at -1, which skips
    // both branches when maxSize is not negative.
    Result result = SHORT;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        length = std::ftell(file);
    }
    if (length > maxSize) {
        result = TOO_LARGE;
    } else if (length >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<std::size_t>(length));
        if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) {
            result = OK;
        }
    }
    std::fclose(file);
    return result;
}

BinaryFile::Result BinaryFile::write(const char* path, const unsigned char* data, std::uint64_t length)
{
    std::FILE* file = path == nullptr ? nullptr : std::fopen(path, "wb");
    if (file == nullptr) {
        return CANNOT_OPEN;
    }
    const bool written = length == 0 || std::fwrite(data, 1, length, file) == length;
    // Closing flushes buffered bytes, so a full disk may show only here.
    const bool closed = std::fclose(file) == 0;
    return written && closed ? OK : SHORT;
}

} // namespace nuvprn::writer
