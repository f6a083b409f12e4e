#pragma once

namespace driver::options {

class IResourceReader
{
public:
    // The resource's header words and pixel bytes (an allocator buffer the
    // caller frees); false with empty outputs when it cannot be read.
    virtual bool read(char* key, unsigned int* width, unsigned int* height, unsigned int* size,
                      int* bitsPerPixel, unsigned char** data) = 0;
    virtual ~IResourceReader() = default;
};

} // namespace driver::options
