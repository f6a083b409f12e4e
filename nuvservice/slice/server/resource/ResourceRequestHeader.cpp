/*
 * Decodes the fixed 448-byte request header once a caller has filled the buffer. The numbers go
 * through word() and the strings through text(), and each call decodes the raw bytes anew, so
 * there is no parsed copy to keep in step.
 */
#include "slice/server/resource/ResourceRequestHeader.h"

#include <cstring>

namespace sliceServer {

std::uint32_t ResourceRequestHeader::word(std::size_t offset) const
{
    // Each byte is widened before its shift, so a top byte of 0x80 or more never reaches the sign
    // bit of an int. The bytes 00 01 00 00 give 256.
    return static_cast<std::uint32_t>(bytes_[offset]) | static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
}

std::string ResourceRequestHeader::text(std::size_t offset) const
{
    const char* start = reinterpret_cast<const char*>(bytes_.data() + offset);
    // A field filled to its last byte has no NUL; the search ends at kTextSize and the 220 bytes
    // are taken whole.
    const void* nul = std::memchr(start, '\0', kTextSize);
    return std::string(start, nul == nullptr ? kTextSize : static_cast<const char*>(nul) - start);
}

std::uint32_t ResourceRequestHeader::requestType() const
{
    return word(0);
}

std::uint32_t ResourceRequestHeader::dataSize() const
{
    return word(444);
}

std::string ResourceRequestHeader::instanceName() const
{
    return text(4);
}

std::string ResourceRequestHeader::resourceId() const
{
    return text(224);
}

std::string ResourceRequestHeader::toStr() const
{
    return "Resource request: [type = " + std::to_string(requestType()) +
           ", size = " + std::to_string(kSize) + ", dataSize = " + std::to_string(dataSize()) +
           ", resource ID = " + resourceId() + ", instance name = " + instanceName() + "]";
}

} // namespace sliceServer
