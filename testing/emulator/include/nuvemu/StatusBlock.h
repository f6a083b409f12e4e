#pragma once

#include "nuvemu/StatusWords.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace nuvemu {

// The two forms in which a text-protocol printer reports its status.
//
// Binary block (appended to every reply): the length byte 16, CFG, INF, WAR
// and ERR big-endian, the length byte 2 and the big-endian 16-bit session,
// then one entry per extension word: the length byte 4 and the big-endian
// word. 20 bytes without extensions, 40 with all four.
//
// Hexadecimal text (the reply to "Rpst"): "%08X" of CFG, INF, WAR, ERR and of
// each extension word that is reported, without the session.
class StatusBlock
{
public:
    static constexpr std::size_t kBaseSize = 20;
    static constexpr std::size_t kEntrySize = 5;
    static constexpr int kMaxExtensions = 4;

    // Extension counts outside 0-4 are clamped.
    static std::string encode(const StatusWords& words, std::uint16_t session);
    static std::string hexText(const StatusWords& words);
};

} // namespace nuvemu
