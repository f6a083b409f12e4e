#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace nuvcore {

// The reply record of the resource socket, received as these 228 raw bytes
// (little-endian, no padding), followed by dataSize data bytes.
//
// returnCode 0 is success; the service's failure codes are listed below.
struct ResourceReply
{
    static constexpr std::size_t kTextSize = 220;
    // The most reply data a client accepts: dataSize comes from the peer and is
    // checked against this before anything is allocated. Room for a whole
    // parked print block.
    static constexpr std::uint32_t kMaxDataSize = 64u * 1024u * 1024u;

    enum Code : std::uint32_t
    {
        OK = 0,
        NO_INSTANCE = 1, // no printer for the instance name
        NO_RESOURCE = 2, // read or delete failed: no such resource
        NO_DATA = 4,     // no data sent
        INVALID_BUNDLE = 5,
        STORE_FAILED = 6,
        DATA_NOT_RECEIVED = 7, // data not received, or a stored resource without data
    };

    std::uint32_t returnCode;
    char resourceId[kTextSize]; // the resource the reply is about
    std::uint32_t dataSize;     // data bytes that follow the record
};

static_assert(sizeof(ResourceReply) == 228, "the resource reply record is 228 bytes on the wire");
static_assert(offsetof(ResourceReply, resourceId) == 4 && offsetof(ResourceReply, dataSize) == 224,
              "resource reply fields at their wire offsets");
static_assert(std::endian::native == std::endian::little, "the resource records travel in host order");

} // namespace nuvcore
