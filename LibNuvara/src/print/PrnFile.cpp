/*
 * Appends bytes to the in-memory print file, either from a buffer or from another print file.
 */
#include "print/PrnFile.h"

namespace nuvara {

int PrnFile::Write(unsigned char* data, unsigned length, unsigned* written)
{
    // Null data counts as zero bytes taken, yet the call still returns 0, so callers that care
    // must check *written.
    if (length > 0 && data != nullptr)
        bytes_.append(reinterpret_cast<const char*>(data), length);
    else
        length = 0;
    if (written != nullptr)
        *written = length;
    return 0;
}

int PrnFile::Write(const PrnFile& other)
{
    // A copy: `other` may be this very file.
    std::string bytes = other.bytes_;
    unsigned written = 0;
    const int code =
        Write(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()), &written);
    if (code != 0)
        return code;
    return written < bytes.size() ? 1 : 0;
}

} // namespace nuvara
