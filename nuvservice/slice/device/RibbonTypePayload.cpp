#include "slice/device/RibbonTypePayload.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace slice::device {

std::optional<int> RibbonTypePayload::Parse(const unsigned char* data, std::size_t size)
{
    if (data == nullptr) {
        return std::nullopt;
    }
    const std::string text(reinterpret_cast<const char*>(data), std::min(size, kTextLimit));
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    // The number is the optional sign and the digits that follow it; a '+'
    // is skipped, a '-' is read with the digits.
    const std::size_t sign = at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    int value = 0;
    const char* first = text.data() + (negative ? sign : digits);
    const char* last = text.data() + at;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace slice::device
