// The system's error texts, apart from the rest of Utils: the platform layer
// (nuvplatform) uses them without the device library.
#include "Utils.h"

#include <cerrno>
#include <cstring>

namespace nuvara {

namespace {

// XSI strerror_r (macOS) answers a status and fills the buffer; the GNU one
// answers the text, which need not be the buffer.
[[maybe_unused]] const char* strerrorText(int, const char* buffer)
{
    return buffer[0] != '\0' ? buffer : "Unknown error";
}

[[maybe_unused]] const char* strerrorText(const char* result, const char*)
{
    return result;
}

} // namespace

std::string Utils::errorText(int error)
{
    char buffer[256] = {};
    return strerrorText(strerror_r(error, buffer, sizeof buffer), buffer);
}

std::string Utils::stderror()
{
    const int saved = errno;
    std::string text = errorText(saved);
    errno = saved;
    return text;
}

} // namespace nuvara
