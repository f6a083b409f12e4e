/*
 * Reads whole files, appends to files and picks printer status frames out of back-channel data.
 * The functions share no state. loadBinaryFile passes its allocator buffer to the caller, while
 * parserBackChannelBuffer copies the frame into a vector and leaves its input unchanged.
 */
#include "util/Util.h"

#include "alloc/Allocator.h"
#include "log/NuvLog.h"

#include <cstdint>
#include <cstdio>

namespace driver::util {

void Util::loadBinaryFile(const char* path, unsigned char** data, unsigned int* size)
{
    *data = nullptr;
    *size = 0;
    if (path == nullptr) {
        return;
    }
    FILE* file = fopen(path, "rb");
    if (file == nullptr) {
        return;
    }
    long length = -1;
    if (fseek(file, 0, SEEK_END) == 0) {
        length = ftell(file);
    }
    // Refusing more than UINT32_MAX keeps the casts to unsigned int below from cutting the length.
    if (length <= 0 || static_cast<unsigned long>(length) > UINT32_MAX || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        return;
    }
    unsigned char* buffer = alloc::Allocator::alloc(static_cast<unsigned int>(length));
    if (buffer == nullptr) {
        fclose(file);
        return;
    }
    const size_t read = fread(buffer, 1, static_cast<size_t>(length), file);
    fclose(file);
    if (read != static_cast<size_t>(length)) {
        NuvLog::print(LOG_DEBUG_T, "[Util::loadBinaryFile ] [failed to read input file (%s)]", path);
        alloc::Allocator::dealloc(buffer);
        return;
    }
    *data = buffer;
    *size = static_cast<unsigned int>(length);
}

void writeBinaryFile(const char* path, unsigned char* data, unsigned int size)
{
    if (data == nullptr || path == nullptr) {
        return;
    }
    FILE* file = fopen(path, "ab");
    if (file == nullptr) {
        return;
    }
    fwrite(data, 1, size, file);
    fclose(file);
}

std::vector<unsigned char> Util::parserBackChannelBuffer(int length, char* buffer, int* statusOffset)
{
    std::vector<unsigned char> frame;
    if (buffer == nullptr || length <= 0) {
        return frame;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    const long total = length;
    // The marker needs at least 15 bytes after it; search from the last such place backwards.
    for (long p = total - 16; p >= 0; --p) {
        if (bytes[p] != 16) {
            continue;
        }
        if (p < 3 || bytes[p - 3] != 0) {
            continue;
        }
        // The answer length stands low byte first right before the marker. For a marker at p = 9
        // and n = 2, the answer fills bytes 4 and 5, byte 6 is the zero and the frame starts at 9
        // - 2 - 3 = 4. With n at p - 2 or more, it would start before the buffer.
        const long n = bytes[p - 2] | (bytes[p - 1] << 8);
        if (n != 0 && n >= p - 2) {
            continue;
        }
        // The fixed part runs to 19 bytes after the marker, more than the loop's start position
        // guarantees.
        if (!(p + 19 < total) || bytes[p + 17] != 2) {
            continue;
        }
        std::vector<unsigned char> candidate(bytes + (p - n - 3), bytes + p + 1);
        candidate.insert(candidate.end(), bytes + p + 1, bytes + p + 20);
        long next = p + 20;
        bool cut = false;
        while (next < total && bytes[next] == 4) {
            if (next + 5 > total) {
                cut = true;
                break;
            }
            candidate.insert(candidate.end(), bytes + next, bytes + next + 5);
            next += 5;
        }
        // A frame whose last item is cut is dropped whole, and the search goes on to an earlier
        // one.
        if (cut) {
            continue;
        }
        if (statusOffset != nullptr) {
            *statusOffset = static_cast<int>(n + 3);
        }
        return candidate;
    }
    return frame;
}

} // namespace driver::util
