#pragma once

#include "slice/server/resource/AbstractResourceRequestHeader.h"

#include <array>

namespace sliceServer {

// Request header: u32 type at 0, instance name (220 bytes) at 4, resource id
// (220 bytes) at 224, u32 data size at 444; little-endian. All zero until
// filled.
class ResourceRequestHeader : public AbstractResourceRequestHeader
{
public:
    static constexpr unsigned long kSize = 448;
    static constexpr unsigned long kTextSize = 220;

    unsigned char* buffer() override { return bytes_.data(); }
    unsigned long size() const override { return kSize; }
    std::uint32_t requestType() const override;
    std::uint32_t dataSize() const override;
    std::string instanceName() const override;
    std::string resourceId() const override;
    bool isResourceIdDefined() const override { return !resourceId().empty(); }
    bool isResourcePersistent() const override { return false; }
    std::string toStr() const override;

private:
    std::uint32_t word(std::size_t offset) const;
    std::string text(std::size_t offset) const;

    std::array<unsigned char, kSize> bytes_{};
};

} // namespace sliceServer
