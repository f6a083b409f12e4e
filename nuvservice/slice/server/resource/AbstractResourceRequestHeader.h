#pragma once

#include <cstdint>
#include <string>

namespace sliceServer {

// The 448-byte request header of the resource socket and its readers.
class AbstractResourceRequestHeader
{
public:
    virtual ~AbstractResourceRequestHeader() = default;
    // The header's bytes, to be filled by the connection.
    virtual unsigned char* buffer() = 0;
    virtual unsigned long size() const = 0;
    virtual std::uint32_t requestType() const = 0;
    virtual std::uint32_t dataSize() const = 0;
    // The texts up to their first NUL byte, never past their 220 bytes.
    virtual std::string instanceName() const = 0;
    virtual std::string resourceId() const = 0;
    virtual bool isResourceIdDefined() const = 0;
    virtual bool isResourcePersistent() const = 0;
    // "Resource request: [type = ..., size = ..., dataSize = ..., resource ID = ..., instance name = ...]".
    virtual std::string toStr() const = 0;
};

} // namespace sliceServer
