/*
 * Keeps an encoded image as plain bytes, loaded from a file or memory and given back unchanged;
 * nothing here decodes or checks the format.
 */
#include "print/Image.h"

#include <nuvara/utils/FileUtils.h>

#include <algorithm>

namespace nuvara {

class ImagePrivate
{
public:
    std::vector<unsigned char> bytes;
};

Image::Image() : d(std::make_unique<ImagePrivate>()) {}

Image::Image(const char* path) : Image()
{
    // The result is dropped, so after construction isEmpty() is the way to learn that loading
    // failed.
    drawImage(path, 0);
}

Image::Image(const char* data, unsigned long length) : Image()
{
    drawImage(data, length, 0);
}

Image::Image(const Image& other) : d(std::make_unique<ImagePrivate>(*other.d)) {}

Image& Image::operator=(const Image& other)
{
    if (this != &other)
        d->bytes = other.d->bytes;
    return *this;
}

// Defined here because unique_ptr needs the complete ImagePrivate to delete it.
Image::~Image() = default;

bool Image::drawImage(const char* path, int)
{
    if (path == nullptr)
        return false;
    std::vector<char> file;
    if (!FileUtils::readFile(path, &file))
        return false;
    d->bytes.assign(file.begin(), file.end());
    // An empty file has already replaced the old bytes at this point, and the answer is false.
    return !d->bytes.empty();
}

bool Image::drawImage(const char* data, unsigned long length, int)
{
    d->bytes.clear();
    if (data == nullptr || length == 0)
        return false;
    d->bytes.assign(data, data + length);
    return true;
}

bool Image::isEmpty() const
{
    return d->bytes.empty();
}

bool Image::render(const char* path) const
{
    if (isEmpty() || path == nullptr)
        return false;
    return FileUtils::writeFile(path, reinterpret_cast<const char*>(d->bytes.data()), d->bytes.size());
}

bool Image::render(char* out, unsigned long* length) const
{
    if (isEmpty())
        return false;
    // There is no check of the room at out. A caller can pass null first to get the length, then
    // call again with a large enough buffer.
    if (out != nullptr)
        std::copy(d->bytes.begin(), d->bytes.end(), out);
    if (length != nullptr)
        *length = d->bytes.size();
    return true;
}

bool Image::render(std::vector<unsigned char>* out) const
{
    if (isEmpty() || out == nullptr)
        return false;
    *out = d->bytes;
    return true;
}

} // namespace nuvara
