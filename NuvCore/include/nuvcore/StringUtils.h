#pragma once

#include <string>
#include <vector>

namespace nuvcore {

// Text helpers shared by the suite. None of them fails or throws (beyond
// std::bad_alloc).
class StringUtils
{
public:
    // The pieces of `text` between occurrences of `separator`. Always one piece
    // more than there are separators: empty pieces are kept, an empty text gives
    // one empty piece, a trailing separator gives a trailing empty piece.
    static std::vector<std::string> split(const std::string& text, char separator);

    // One wide character per byte, the byte read as a signed 8-bit value and
    // sign-extended (0x80..0xFF become -128..-1). No character encoding is
    // decoded; toString(toWString(s)) == s for every byte string. A null pointer
    // gives an empty text.
    static std::wstring toWString(const std::string& text);
    static std::wstring toWString(const char* text);

    // One byte per wide character: its low 8 bits.
    static std::string toString(const std::wstring& text);
};

} // namespace nuvcore
