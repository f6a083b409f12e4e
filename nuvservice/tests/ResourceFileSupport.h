#pragma once

// Records of the permanent resources file and bundles for the resource
// storage, manager and slice tests.

#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/Bundle.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace resourcetest {

inline std::string le32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// One record as the file holds it: id LF, target LF, u32 LE payload size + 8,
// u32 LE type, the payload, LF.
inline std::string record(const std::string& id, const std::string& target, std::uint32_t type,
                          const std::string& payload)
{
    return id + "\n" + target + "\n" + le32(static_cast<std::uint32_t>(payload.size() + 8)) + le32(type) +
           payload + "\n";
}

// A new bundle that owns a buffer holding the payload.
inline nuvcore::Bundle* bundle(const std::string& payload,
                               std::uint32_t type = nuvcore::Bundle::RESOURCE_DATA)
{
    const auto total = static_cast<unsigned int>(payload.size() + 8);
    unsigned char* buffer = nuvcore::Allocator::alloc(total);
    const std::string head = le32(total) + le32(type);
    std::memcpy(buffer, head.data(), 8);
    std::memcpy(buffer + 8, payload.data(), payload.size());
    return new nuvcore::Bundle(buffer, total, nuvcore::Bundle::Destructibility::Owned);
}

inline std::string payloadOf(const nuvcore::Bundle* bundle)
{
    if (bundle == nullptr || bundle->getBuffer() == nullptr)
        return "";
    return std::string(reinterpret_cast<const char*>(bundle->getBuffer()), bundle->getSize());
}

} // namespace resourcetest
