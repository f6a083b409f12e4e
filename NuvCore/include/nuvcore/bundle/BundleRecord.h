#pragma once

#include <cstdint>
#include <initializer_list>

namespace nuvcore {

// The header of one bundle record, shared by every reader and writer of the
// bundle stream: a little-endian u32 total length (the 8-byte header
// included), a little-endian u32 type, then total - 8 payload bytes. Words are
// read and written byte by byte: a record may sit at any offset of a stream.
class BundleRecord
{
public:
    static constexpr unsigned int kHeaderSize = 8;

    static std::uint32_t readLittleEndian32(const unsigned char* bytes);
    static void writeLittleEndian32(unsigned char* bytes, std::uint32_t value);
    // True when the `length` bytes at `record` hold a whole record with a
    // payload: length at least 9 and a total between 8 and length. Then
    // `payloadSize` is total - 8 and `type` the type word; otherwise both are
    // left alone. A null record is refused.
    static bool readHeader(const unsigned char* record, unsigned int length, unsigned int& payloadSize,
                           std::uint32_t& type);
    // Writes the words one after another, little-endian, from `bytes`.
    static void writeWords(unsigned char* bytes, std::initializer_list<std::uint32_t> words);
    // Writes the header of a record of payloadSize + 8 bytes.
    static void writeHeader(unsigned char* record, unsigned int payloadSize, std::uint32_t type);
};

} // namespace nuvcore
