/*
 * Trims, splits and converts short pieces of text, and reads and edits blocks of "key: value"
 * lines. The number parsers share digits(), which returns either the whole text as a number within
 * the limit or nothing, so callers need not look for partly read input. The views that trim(),
 * split() and words() return point into the caller's text and must not outlive it.
 */
#include "TextUtil.h"

#include <charconv>
#include <cstdlib>

namespace nuvemu::text {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::uint64_t> digits(std::string_view text, int base, std::uint64_t max)
{
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        const int d = hexDigit(c);
        // hexDigit() serves both bases: 'a' is worth 10, which base 16 accepts and base 10
        // refuses.
        if (d < 0 || d >= base) {
            return std::nullopt;
        }
    }
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Digits that do not fit 64 bits are reported through `ec`; smaller values still have to
    // respect `max`.
    if (ec != std::errc() || end != text.data() + text.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a,,b" gives three, and an empty text
// gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Runs of blanks count as one gap and make no empty pieces: "  a  b " gives "a" and "b".
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i])) {
            ++i;
        }
        if (i > start) {
            out.push_back(text.substr(start, i - start));
        }
    }
    return out;
}

std::optional<std::uint64_t> decimal(std::string_view text, std::uint64_t max)
{
    return digits(text, 10, max);
}

std::optional<std::uint64_t> number(std::string_view text, std::uint64_t max)
{
    // "0x1F" gives 31. A bare "0x" is too short for this branch and fails below at its 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return digits(text.substr(2), 16, max);
    }
    return digits(text, 10, max);
}

std::optional<std::string> hexBytes(std::string_view text)
{
    if (text.empty() || text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The first digit is the high half: "4F" becomes 4 * 16 + 15 = 79.
        out.push_back(static_cast<char>(high * 16 + low));
    }
    return out;
}

std::string toHex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // char may be signed; as an unsigned byte 0xA5 shifts to 0x0A and gives "A5" instead of a
        // negative index.
        const auto b = static_cast<unsigned char>(c);
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

// The value of `key` in "key: value" lines, "" when absent.
std::string counter(const std::string& lines, std::string_view key)
{
    for (std::string_view line : text::split(lines, '\n')) {
        line = text::trim(line);
        const std::size_t colon = line.find(':');
        // Only the first colon separates, so a value may contain colons. The first line with the
        // key wins.
        if (colon != std::string_view::npos && text::trim(line.substr(0, colon)) == key) {
            return std::string(text::trim(line.substr(colon + 1)));
        }
    }
    return {};
}

long long counterValue(const std::string& lines, std::string_view key)
{
    // atoll() reads leading digits and gives 0 for an absent or non-numeric value.
    return std::atoll(counter(lines, key).c_str());
}

// Replaces the value of `key`, or adds the line when it is absent.
void setCounter(std::string& lines, std::string_view key, long long value)
{
    std::string out;
    bool found = false;
    for (std::string_view line : text::split(lines, '\n')) {
        const std::size_t colon = line.find(':');
        // Only the first line with the key is replaced; later duplicates stay as they are.
        if (!found && colon != std::string_view::npos && text::trim(line.substr(0, colon)) == key) {
            out += std::string(key) + ": " + std::to_string(value);
            found = true;
        } else {
            out += line;
        }
        out += '\n';
    }
    if (!found) {
        out += std::string(key) + ": " + std::to_string(value) + '\n';
    }
    // Each piece got a newline, one more than the text had. Adding "b" with 2 to "a: 1" builds "a:
    // 1\nb: 2\n", and this takes off the last one.
    out.pop_back();
    lines = std::move(out);
}

} // namespace nuvemu::text
