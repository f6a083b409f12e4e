#pragma once

// The body of the stored ribbon type harness, shared by the libFuzzer
// harness and the corpus replay of the unit tests. Input: the payload as the
// Resource slice gives it back. The parse must agree with strtol over the
// payload's first RibbonTypePayload::kTextLimit bytes (a number that does
// not fit an int is none), and nothing past that limit may change it.

#include "slice/device/RibbonTypePayload.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace ribbonfuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline std::optional<int> expected(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data),
                           size < slice::device::RibbonTypePayload::kTextLimit
                               ? size
                               : slice::device::RibbonTypePayload::kTextLimit);
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    using slice::device::RibbonTypePayload;
    const std::optional<int> parsed = RibbonTypePayload::Parse(data, size);
    check(parsed == expected(data, size));
    if (size > RibbonTypePayload::kTextLimit)
        check(parsed == RibbonTypePayload::Parse(data, RibbonTypePayload::kTextLimit));
}

} // namespace ribbonfuzz
