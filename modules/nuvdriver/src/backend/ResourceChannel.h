#pragma once

#include <cstdint>
#include <string>

namespace driver::backend {

// Stores bundles through the service's resource socket, one connection per
// request: a 448-byte request record and the bundle, then a 228-byte reply
// record (little-endian words, NUL-padded 220-byte texts).
class ResourceChannel
{
public:
    static constexpr std::size_t kRequestSize = 448;
    static constexpr std::size_t kReplySize = 228;
    static constexpr std::size_t kTextSize = 220;
    static constexpr std::uint32_t kCreate = 1;

    explicit ResourceChannel(std::string socketPath) : path_(std::move(socketPath)) {}

    // Creates a resource holding the whole bundle for the printer `instance`,
    // under a new id that the service makes. Returns the service's reply code
    // (0 stored, `id` set), or -1 when the request could not be made: a name
    // too long for its field, no connection, a short write or reply.
    int create(const std::string& instance, const unsigned char* bundle, std::uint32_t size,
               std::string& id) const;

private:
    std::string path_;
};

} // namespace driver::backend
