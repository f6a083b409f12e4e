#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nuvcore {

// Base64 without line breaks, as carried inside the service's JSON-RPC
// requests and replies and inside one-file-per-setting files.
class Base64Utils
{
public:
    // `length` bytes from `data` as Base64 text padded with "=". With
    // `secondAlphabet` the suite's own permutation of the 64 characters is
    // used instead of the standard RFC 4648 order; decode() cannot read that
    // back. An empty input, or a null `data`, gives an empty text.
    static std::string encode(const unsigned char* data, std::size_t length, bool secondAlphabet);

    // The bytes of standard Base64 `text`. Never fails: decoding stops at the
    // first "=" or any other character outside the alphabet (a space or a line
    // break too) and ignores the rest. A trailing group of 2 or 3 characters
    // gives 1 or 2 bytes, a single leftover character gives none.
    static std::vector<unsigned char> decode(const std::string& text);

    // The bytes of well-formed standard Base64 `text`, or false (with `bytes`
    // left empty) when it is not: any character outside the alphabet other
    // than blanks and line breaks (which are skipped, as in wrapped text), a
    // "=" that is not one of at most two padding characters at the end, a
    // padded text whose length is no multiple of 4, or a single character
    // left over in the last group. An empty text is well formed.
    static bool decodeStrict(const std::string& text, std::vector<unsigned char>& bytes);
};

} // namespace nuvcore
