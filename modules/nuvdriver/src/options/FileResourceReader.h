#pragma once

#include "options/IResourceReader.h"

namespace driver::options {

// Reads custom resource files "/etc/printers/<printer>/<key>": width, height,
// bits per pixel (little-endian 32-bit words), then the pixel bytes.
class FileResourceReader : public IResourceReader
{
public:
    explicit FileResourceReader(char* printer);
    ~FileResourceReader() override;
    FileResourceReader(const FileResourceReader&) = delete;
    FileResourceReader& operator=(const FileResourceReader&) = delete;

    bool read(char* key, unsigned int* width, unsigned int* height, unsigned int* size, int* bitsPerPixel,
              unsigned char** data) override;

    // The split of one loaded file, shared with the fuzzer.
    static bool split(const unsigned char* file, unsigned int length, unsigned int* width,
                      unsigned int* height, unsigned int* size, int* bitsPerPixel, unsigned char** data);

private:
    char* printer_;
};

} // namespace driver::options
