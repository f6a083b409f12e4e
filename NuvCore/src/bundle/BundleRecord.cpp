#include <nuvcore/bundle/BundleRecord.h>

namespace nuvcore {

std::uint32_t BundleRecord::readLittleEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void BundleRecord::writeLittleEndian32(unsigned char* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}

void BundleRecord::writeWords(unsigned char* bytes, std::initializer_list<std::uint32_t> words)
{
    for (std::uint32_t word : words) {
        writeLittleEndian32(bytes, word);
        bytes += 4;
    }
}

bool BundleRecord::readHeader(const unsigned char* record, unsigned int length, unsigned int& payloadSize,
                              std::uint32_t& type)
{
    if (record == nullptr || length <= kHeaderSize) {
        return false;
    }
    const std::uint32_t total = readLittleEndian32(record);
    // A total below the header's own size would give a negative payload size.
    if (total < kHeaderSize || total > length) {
        return false;
    }
    payloadSize = total - kHeaderSize;
    type = readLittleEndian32(record + 4);
    return true;
}

void BundleRecord::writeHeader(unsigned char* record, unsigned int payloadSize, std::uint32_t type)
{
    writeLittleEndian32(record, payloadSize + kHeaderSize);
    writeLittleEndian32(record + 4, type);
}

} // namespace nuvcore
