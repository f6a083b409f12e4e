#include "com/io/CardDataMask.h"

namespace nuvara {

std::string maskCardData(const char* data, std::size_t length)
{
    if (data == nullptr) {
        return {};
    }
    std::string text(data, length);
    const std::size_t start = !text.empty() && text[0] == '\x1B' ? 1 : 0;
    // The Wi-Fi passphrase and enterprise password: a fixed mask, whatever
    // their length; the framing after them stays.
    for (const char* secret : {"Pwifi;WPP0;", "Pwifi;EPSW;"}) {
        const std::size_t prefix = std::char_traits<char>::length(secret);
        if (text.compare(start, prefix, secret) == 0) {
            std::size_t end = start + prefix;
            while (end < text.size() && text[end] != '\r' && text[end] != '\0') {
                ++end;
            }
            return text.substr(0, start + prefix) + "********" + text.substr(end);
        }
    }
    if (text.compare(start, 3, "Dm;") != 0) {
        return text;
    }
    const std::size_t separator = text.find(';', start + 3);
    if (separator == std::string::npos) {
        return text;
    }
    for (std::size_t i = separator + 1; i < text.size() && text[i] != '\r' && text[i] != '\0'; ++i) {
        text[i] = '*';
    }
    return text;
}

} // namespace nuvara
