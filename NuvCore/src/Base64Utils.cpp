#include <nuvcore/Base64Utils.h>

#include <array>
#include <cstdint>

namespace nuvcore {

namespace {

constexpr char kStandardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The suite's own order: the standard alphabet read backwards. Only the encoder
// offers it, and no caller of the suite selects it.
constexpr char kSecondAlphabet[] = "/+9876543210zyxwvutsrqponmlkjihgfedcbaZYXWVUTSRQPONMLKJIHGFEDCBA";

static_assert(sizeof(kStandardAlphabet) == 65 && sizeof(kSecondAlphabet) == 65);

constexpr std::int8_t kNotBase64 = -1;

constexpr std::array<std::int8_t, 256> makeDecodeTable()
{
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) {
        entry = kNotBase64;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kStandardAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = makeDecodeTable();

inline std::uint32_t sextet(const std::string& text, std::size_t at)
{
    return static_cast<std::uint32_t>(kDecodeTable[static_cast<unsigned char>(text[at])]);
}

} // namespace

std::string Base64Utils::encode(const unsigned char* data, std::size_t length, bool secondAlphabet)
{
    if (data == nullptr || length == 0) {
        return {};
    }
    const char* alphabet = secondAlphabet ? kSecondAlphabet : kStandardAlphabet;

    std::string text((length + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        const std::uint32_t group =
            (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        *out++ = alphabet[(group >> 18) & 0x3F];
        *out++ = alphabet[(group >> 12) & 0x3F];
        *out++ = alphabet[(group >> 6) & 0x3F];
        *out++ = alphabet[group & 0x3F];
    }
    const std::size_t rest = length - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{data[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{data[i + 1]} << 8;
        }
        *out++ = alphabet[(group >> 18) & 0x3F];
        *out++ = alphabet[(group >> 12) & 0x3F];
        if (rest == 2) {
            *out++ = alphabet[(group >> 6) & 0x3F];
        }
        // The rest of the group is already "=".
    }
    return text;
}

std::vector<unsigned char> Base64Utils::decode(const std::string& text)
{
    std::size_t accepted = 0;
    while (accepted < text.size() && kDecodeTable[static_cast<unsigned char>(text[accepted])] != kNotBase64) {
        ++accepted;
    }

    const std::size_t groups = accepted / 4;
    const std::size_t rest = accepted % 4;
    std::vector<unsigned char> bytes(groups * 3 + (rest >= 2 ? rest - 1 : 0));
    unsigned char* out = bytes.data();

    std::size_t i = 0;
    for (; i + 4 <= accepted; i += 4) {
        const std::uint32_t group = (sextet(text, i) << 18) | (sextet(text, i + 1) << 12) |
                                    (sextet(text, i + 2) << 6) | sextet(text, i + 3);
        *out++ = static_cast<unsigned char>(group >> 16);
        *out++ = static_cast<unsigned char>(group >> 8);
        *out++ = static_cast<unsigned char>(group);
    }
    if (rest >= 2) {
        std::uint32_t group = (sextet(text, i) << 18) | (sextet(text, i + 1) << 12);
        if (rest == 3) {
            group |= sextet(text, i + 2) << 6;
        }
        *out++ = static_cast<unsigned char>(group >> 16);
        if (rest == 3) {
            *out++ = static_cast<unsigned char>(group >> 8);
        }
    }
    return bytes;
}

bool Base64Utils::decodeStrict(const std::string& text, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    std::string compact;
    compact.reserve(text.size());
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0 || kDecodeTable[static_cast<unsigned char>(c)] == kNotBase64) {
            return false;
        }
        compact.push_back(c);
    }
    if (padding > 2 || (padding > 0 && (compact.size() + padding) % 4 != 0) || compact.size() % 4 == 1) {
        return false;
    }
    bytes = decode(compact);
    return true;
}

} // namespace nuvcore
