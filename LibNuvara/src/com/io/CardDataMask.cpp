#include "com/io/CardDataMask.h"

namespace nuvara {

std::string maskCardData(const char* data, std::size_t length)
{
    if (data == nullptr) {
        return {};
    }
    std::string text(data, length);
    const std::size_t start = !text.empty() && text[0] == '\x1B' ? 1 : 0;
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
