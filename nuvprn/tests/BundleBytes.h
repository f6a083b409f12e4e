#pragma once

// Bundle stream bytes for the tests: records built by hand, so that the code
// under test is checked against the wire format and not against itself.

#include <cstdint>
#include <string>
#include <vector>

namespace nuvprn::test {

using Bytes = std::vector<unsigned char>;

inline void appendWord(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// One record: total length (payload + 8), type, payload.
inline Bytes record(std::uint32_t type, const Bytes& payload)
{
    Bytes bytes;
    appendWord(bytes, static_cast<std::uint32_t>(payload.size() + 8));
    appendWord(bytes, type);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

inline Bytes record(std::uint32_t type, const std::string& payload)
{
    return record(type, Bytes(payload.begin(), payload.end()));
}

// An image payload: width, height, bits per pixel, then the pixels.
inline Bytes image(std::uint32_t width, std::uint32_t height, std::int32_t bitsPerPixel, const Bytes& pixels)
{
    Bytes bytes;
    appendWord(bytes, width);
    appendWord(bytes, height);
    appendWord(bytes, static_cast<std::uint32_t>(bitsPerPixel));
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

} // namespace nuvprn::test
