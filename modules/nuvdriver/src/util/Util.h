#pragma once

#include <vector>

namespace driver::util {

class Util
{
public:
    // The whole file in a new allocator buffer; null and 0 for a null path, a
    // file that cannot be opened or read whole, or an empty file.
    static void loadBinaryFile(const char* path, unsigned char** data, unsigned int* size);
    // The last complete printer status frame of back-channel data (answer, 0,
    // answer length, 0x10, status block, extension items), or empty.
    // *statusOffset is the position of the 0x10 marker in the result.
    static std::vector<unsigned char> parserBackChannelBuffer(int length, char* buffer, int* statusOffset);
};

// Appends the bytes to the file, creating it when needed.
void writeBinaryFile(const char* path, unsigned char* data, unsigned int size);

} // namespace driver::util
