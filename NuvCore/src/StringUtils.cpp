#include <nuvcore/StringUtils.h>

#include <cstring>

namespace nuvcore {

std::vector<std::string> StringUtils::split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string::size_type cut = 0;
    for (auto found = text.find(separator); found != std::string::npos; found = text.find(separator, cut)) {
        pieces.emplace_back(text, cut, found - cut);
        cut = found + 1;
    }
    pieces.emplace_back(text, cut);
    return pieces;
}

namespace {

std::wstring widen(const char* text, std::size_t length)
{
    std::wstring wide;
    wide.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        wide.push_back(static_cast<wchar_t>(static_cast<signed char>(text[i])));
    }
    return wide;
}

} // namespace

std::wstring StringUtils::toWString(const std::string& text)
{
    return widen(text.data(), text.size());
}

std::wstring StringUtils::toWString(const char* text)
{
    if (text == nullptr) {
        return {};
    }
    return widen(text, std::strlen(text));
}

std::string StringUtils::toString(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) {
        narrow.push_back(
            static_cast<char>(static_cast<unsigned char>(static_cast<unsigned long>(c) & 0xFFu)));
    }
    return narrow;
}

} // namespace nuvcore
