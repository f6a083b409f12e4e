#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace nuvcore {

// Kinds of request on the service's resource socket.
enum ResourceRequestType : std::uint32_t
{
    RESOURCE_READ = 0,   // reply data: the stored bundle's payload
    RESOURCE_CREATE = 1, // data: one bundle record, stored under resourceId
    RESOURCE_WRITE = 2,  // as create
    RESOURCE_DELETE = 3,
    RESOURCE_EXISTS = 4, // code only, no data
};

// The request record of the resource socket, sent as these 448 raw bytes
// (little-endian, no padding), followed by dataSize data bytes. The two texts
// are NUL-padded and not terminated when they fill their 220 bytes.
struct ResourceRequest
{
    static constexpr std::size_t kTextSize = 220;

    std::uint32_t requestType;    // a ResourceRequestType
    char instanceName[kTextSize]; // the store instance: the printer's name
    char resourceId[kTextSize];
    std::uint32_t dataSize; // data bytes that follow the record
};

static_assert(sizeof(ResourceRequest) == 448, "the resource request record is 448 bytes on the wire");
static_assert(offsetof(ResourceRequest, instanceName) == 4 && offsetof(ResourceRequest, resourceId) == 224 &&
                  offsetof(ResourceRequest, dataSize) == 444,
              "resource request fields at their wire offsets");
static_assert(std::endian::native == std::endian::little, "the resource records travel in host order");

} // namespace nuvcore
