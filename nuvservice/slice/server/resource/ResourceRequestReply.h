#pragma once

#include "slice/server/resource/AbstractResourceRequestReply.h"

namespace sliceServer {

// Reply header: u32 code at 0, the resource id at 4 (cut at 220 bytes, the
// rest NUL), u32 data size at 224; little-endian.
class ResourceRequestReply : public AbstractResourceRequestReply
{
public:
    static constexpr std::size_t kSize = 228;
    static constexpr std::size_t kTextSize = 220;

    std::string get(const std::string& id, std::uint32_t code, unsigned long dataSize) override;
};

} // namespace sliceServer
