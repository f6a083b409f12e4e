/*
 * Collects the text of one log statement and passes it to the logger as a single message. The
 * append functions turn each value into text at the end of one shared buffer, with numbers
 * converted independently of the locale. write() moves that buffer away, so it belongs after the
 * last append.
 */
#include <nuvcore/Log.h>

#include <cctype>
#include <charconv>
#include <cstdint>

namespace nuvcore {

void LogStream::appendBool(bool value)
{
    buffer_ += value ? "true" : "false";
}

// The cast is needed because isprint() is undefined for negative char values other than EOF. A
// newline is written as a dot.
void LogStream::appendChar(char value)
{
    buffer_ += std::isprint(static_cast<unsigned char>(value)) ? value : '.';
}

void LogStream::appendSigned(long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    buffer_.append(digits, result.ptr);
}

void LogStream::appendUnsigned(unsigned long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    buffer_.append(digits, result.ptr);
}

void LogStream::appendDouble(double value)
{
    // Fixed notation of the largest double takes 309 digits before the point.
    char digits[330];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed, 6);
    if (result.ec == std::errc()) {
        buffer_.append(digits, result.ptr);
    }
}

void LogStream::appendText(const char* text)
{
    buffer_ += text != nullptr ? text : "(NULL)";
}

// Digits are filled from the right and padded to sixteen, so address 0x1A2B is written as
// 0x0000000000001A2B.
void LogStream::appendPointer(const void* pointer)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto address = reinterpret_cast<std::uintptr_t>(pointer);
    char digits[2 + 16] = {'0', 'x'};
    for (int i = 17; i >= 2; --i) {
        digits[i] = kHex[address & 0xF];
        address >>= 4;
    }
    buffer_.append(digits, sizeof(digits));
}

void LogStream::write() noexcept
{
    try {
        // Text from the first null character on is dropped, so the five characters a, b, null, c,
        // d are logged as "ab".
        const std::size_t end = buffer_.find('\0');
        if (end != std::string::npos) {
            buffer_.resize(end);
        }
        context_.logger->log(context_.priority, context_.file, context_.line, std::move(buffer_));
    } catch (...) {
        // Log::log does not throw; this only guards the destructor.
    }
}

} // namespace nuvcore
