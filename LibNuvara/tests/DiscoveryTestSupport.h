#pragma once

// Building discovery answers item by item, for the decoder, connection and
// namespace tests.

#include <cstdint>
#include <string>

namespace discoverytest {

// One item: its length byte, then the bytes.
inline std::string item(const std::string& bytes)
{
    return std::string(1, static_cast<char>(bytes.size())) + bytes;
}

inline std::string word(std::uint16_t value)
{
    return item(std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)});
}

inline std::string text(const std::string& value)
{
    return item(value + std::string(1, '\0'));
}

inline std::string byte(unsigned value)
{
    return item(std::string(1, static_cast<char>(value)));
}

inline std::string address(unsigned a, unsigned b, unsigned c, unsigned d)
{
    return item(
        std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)});
}

// A whole version-1 answer: Corvel 2, K2A00123, corvel-lab, 192.168.1.20, DHCP.
inline std::string answerV1()
{
    return word(1) + word(0x1234) + text("Corvel 2") + text("K2A00123") + text("corvel-lab") +
           address(192, 168, 1, 20) + byte(1);
}

// The same printer answering in version 2 with OEM code 7.
inline std::string answerV2()
{
    return word(2) + word(0x1234) + text("Corvel 2") + text("K2A00123") + text("corvel-lab") +
           address(192, 168, 1, 20) + byte(1) + byte(7);
}

} // namespace discoverytest
