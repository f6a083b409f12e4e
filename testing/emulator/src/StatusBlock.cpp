/*
 * Turns the status words into two forms, a binary block with a session number and a plain hex
 * text. Both write cfg, inf, war and err in that order, then as many extension words as the
 * clamped count allows.
 */
#include "nuvemu/StatusBlock.h"

#include <algorithm>
#include <cstdio>

namespace nuvemu {

namespace {

void putWord(std::string& out, std::uint32_t word)
{
    out.push_back(static_cast<char>((word >> 24) & 0xFF));
    out.push_back(static_cast<char>((word >> 16) & 0xFF));
    out.push_back(static_cast<char>((word >> 8) & 0xFF));
    out.push_back(static_cast<char>(word & 0xFF));
}

// The clamp keeps a negative or oversized count from indexing past ex.
int reportedExtensions(const StatusWords& words)
{
    return std::clamp(words.extensionCount, 0, StatusBlock::kMaxExtensions);
}

} // namespace

// Each part starts with its length in bytes: 16 for four words, 2 for the session, 4 per
// extension. Two extensions give 17 + 3 + 2 * 5 = 30 bytes, high byte first.
std::string StatusBlock::encode(const StatusWords& words, std::uint16_t session)
{
    std::string out;
    const int extensions = reportedExtensions(words);
    out.reserve(kBaseSize + kEntrySize * static_cast<std::size_t>(extensions));
    out.push_back(16);
    putWord(out, words.cfg);
    putWord(out, words.inf);
    putWord(out, words.war);
    putWord(out, words.err);
    out.push_back(2);
    out.push_back(static_cast<char>((session >> 8) & 0xFF));
    out.push_back(static_cast<char>(session & 0xFF));
    for (int i = 0; i < extensions; ++i) {
        out.push_back(4);
        putWord(out, words.ex[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::string StatusBlock::hexText(const StatusWords& words)
{
    std::string out;
    // Eight hex digits and the terminating NUL.
    char group[9];
    auto add = [&](std::uint32_t word) {
        std::snprintf(group, sizeof group, "%08X", static_cast<unsigned>(word));
        out += group;
    };
    add(words.cfg);
    add(words.inf);
    add(words.war);
    add(words.err);
    const int extensions = reportedExtensions(words);
    for (int i = 0; i < extensions; ++i) {
        add(words.ex[static_cast<std::size_t>(i)]);
    }
    return out;
}

} // namespace nuvemu
