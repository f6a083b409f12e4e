#pragma once

#include <memory>
#include <vector>

namespace nuvara {

class ImagePrivate;

// An encoded card image (a bitmap file or the library's raw bitmap form) held
// as bytes. Copies are deep.
class Image
{
public:
    Image();
    explicit Image(const char* path);
    Image(const char* data, unsigned long length);
    Image(const Image& other);
    Image& operator=(const Image& other);
    virtual ~Image();

    // Takes the bytes of the file; false, keeping the old bytes, for a null
    // path or a file that cannot be read. True when the file had bytes.
    bool drawImage(const char* path, int unused);
    // Replaces the bytes with a copy of `data`; false when nothing was copied.
    bool drawImage(const char* data, unsigned long length, int unused);
    bool isEmpty() const;

    // Writes the bytes to a file; false when empty or the write fails.
    bool render(const char* path) const;
    // Copies the bytes to `out` when it is not null and the length to
    // *length when that is not null; false when empty.
    bool render(char* out, unsigned long* length) const;
    bool render(std::vector<unsigned char>* out) const;

private:
    std::unique_ptr<ImagePrivate> d;
};

} // namespace nuvara
