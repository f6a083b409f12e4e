#pragma once

#include <cstdint>
#include <string>

namespace sliceServer {

// Builds the 228-byte reply header of the resource socket.
class AbstractResourceRequestReply
{
public:
    virtual ~AbstractResourceRequestReply() = default;
    // `code` is a nuvcore::ResourceReply::Code.
    virtual std::string get(const std::string& id, std::uint32_t code, unsigned long dataSize) = 0;
};

} // namespace sliceServer
