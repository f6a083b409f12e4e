/*
 * Builds the 228-byte reply header as a string; reply data is announced by its size but not
 * appended here.
 */
#include "slice/server/resource/ResourceRequestReply.h"

#include <nuvcore/Log.h>

#include <algorithm>

namespace sliceServer {

namespace {

void putWord(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    // Lowest byte first whatever the host's byte order: 300 is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string ResourceRequestReply::get(const std::string& id, std::uint32_t code, unsigned long dataSize)
{
    nuvcore::LogMessage("NuvService", code == 0 ? Poco::Message::PRIO_TRACE : Poco::Message::PRIO_DEBUG,
                        __FILE__, __LINE__)
            .log()
        << "[SliceServer] [ResourceRequestReply::get] [Sending answer with code: " << code
        << ", for resource: " << id << ", with data size: " << dataSize << "]";
    // The zero fill pads a short id. An id of 220 bytes or more leaves no NUL before the size at
    // 224.
    std::string bytes(kSize, '\0');
    putWord(bytes, 0, code);
    std::copy_n(id.begin(), std::min(id.size(), kTextSize), bytes.begin() + 4);
    putWord(bytes, 224, static_cast<std::uint32_t>(dataSize));
    return bytes;
}

} // namespace sliceServer
