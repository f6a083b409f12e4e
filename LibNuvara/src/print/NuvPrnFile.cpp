/*
 * Splits the two families' print files into commands, tags and binary payloads, and finds where a
 * standard file can be cut in two. Each parse call returns one item and moves cursor_ past it, so
 * a caller loops until false. The returned pointers lead into bytes_ without a terminating null,
 * so they need the length and hold only while bytes_ stays unchanged.
 */
#include "print/NuvPrnFile.h"

#include <cstring>

namespace nuvara {

namespace {

// Reads a decimal size at `at`; false without a digit or beyond `limit`.
bool readSize(const std::string& bytes, unsigned long at, unsigned long limit, unsigned long* size,
              unsigned long* end)
{
    unsigned long value = 0;
    unsigned long i = at;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
        value = value * 10 + static_cast<unsigned long>(bytes[i] - '0');
        // Checking after each digit keeps the number small before the next multiplication: with
        // limit 50, "123" stops at 123 and the outputs stay untouched.
        if (value > limit)
            return false;
        ++i;
    }
    if (i == at)
        return false;
    *size = value;
    *end = i;
    return true;
}

} // namespace

bool NuvPrnFile::parse(char** tag, char** data, unsigned long* length) const
{
    static constexpr char kBinary[] = "<BINARY Size=";
    static constexpr char kBinaryEnd[] = "</BINARY>";
    char* base = const_cast<char*>(bytes_.data());
    while (cursor_ < bytes_.size()) {
        const unsigned long at = cursor_;
        if (bytes_[at] == '\x1b') {
            const auto cr = bytes_.find('\r', at + 1);
            if (cr == std::string::npos)
                return false;
            *tag = nullptr;
            *data = base + at;
            *length = cr + 1 - at;
            cursor_ = cr + 1;
            return true;
        }
        if (bytes_[at] != '<')
            return false;
        const auto close = bytes_.find('>', at + 1);
        if (close == std::string::npos)
            return false;
        if (bytes_.compare(at, sizeof kBinary - 1, kBinary) == 0) {
            unsigned long size = 0, end = 0;
            const unsigned long payload = close + 1;
            // The size may not exceed the bytes left, and its digits must run right up to the ">".
            // In "<BINARY Size=3>abc" the digits end at offset 14, the payload starts at 15 and
            // the cursor moves to 18, so payload bytes are never read as tags.
            if (!readSize(bytes_, at + sizeof kBinary - 1, bytes_.size() - payload, &size, &end) ||
                end != close)
                return false;
            *tag = nullptr;
            *data = base + payload;
            *length = size;
            cursor_ = payload + size;
            return true;
        }
        cursor_ = close + 1;
        // The closing tag carries nothing for the caller, so the loop moves on to the next item.
        if (bytes_.compare(at, sizeof kBinaryEnd - 1, kBinaryEnd) == 0)
            continue;
        *tag = base + at;
        *data = nullptr;
        *length = close + 1 - at;
        return true;
    }
    return false;
}

int NuvPrnFile::indexOfPcla0() const
{
    // Eight bytes with ESC and CR. The hex escape ends before "P" because that is no hex digit.
    static constexpr char kPcla0[] = "\x1bPcla;0\r";
    // The whole tail is searched, the file's last 8 bytes included.
    if (bytes_.size() < 8)
        return -1;
    // Searching backwards makes the first match the last one in the file; cursor_ is not touched.
    for (long at = static_cast<long>(bytes_.size()) - 8; at >= 0; --at) {
        if (std::memcmp(bytes_.data() + at, kPcla0, 8) == 0)
            return static_cast<int>(at);
    }
    return -1;
}

bool MtarPrnFile::parse(char** declaration, char** data, unsigned long* length) const
{
    char* base = const_cast<char*>(bytes_.data());
    if (cursor_ >= bytes_.size())
        return false;
    const unsigned long at = cursor_;
    if (bytes_[at] == 'D') {
        const auto lf = bytes_.find('\n', at);
        if (lf == std::string::npos || lf < at + 2)
            return false;
        *declaration = base + at + 2;
        *data = nullptr;
        *length = lf - (at + 2);
        cursor_ = lf + 1;
        return true;
    }
    if (bytes_[at] != 'B' || bytes_.compare(at, 2, "B,") != 0)
        return false;
    unsigned long size = 0, end = 0;
    if (!readSize(bytes_, at + 2, bytes_.size(), &size, &end))
        return false;
    const unsigned long payload = end + 1; // past the separator ending the number
    // The payload must lie within the file.
    if (payload > bytes_.size() || size > bytes_.size() - payload)
        return false;
    unsigned long start = payload;
    unsigned long count = size;
    // A size of at least 5 keeps offset 3 inside the payload and leaves a byte after the prefix.
    // "Db1,xy" has size 6 and yields "xy" with count 2.
    if (size >= 5 && bytes_.compare(payload, 2, "Db") == 0 && bytes_[payload + 3] == ',') {
        start += 4;
        count -= 4;
    }
    *declaration = nullptr;
    *data = base + start;
    *length = count;
    // Moves by the full size, not the shortened count, plus one byte after the payload. At the end
    // of the file this may pass the size by one, which the test at the top accepts.
    cursor_ = payload + size + 1;
    return true;
}

} // namespace nuvara
