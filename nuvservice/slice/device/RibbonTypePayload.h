#pragma once

#include <cstddef>
#include <optional>

namespace slice::device {

// The payload a printer's ribbon type is stored under in the Resource slice:
// the type as decimal text.
class RibbonTypePayload
{
public:
    // The most of a payload that is read: a decimal int and a few blanks
    // before it; what follows the number is ignored anyway.
    static constexpr std::size_t kTextLimit = 64;

    // The leading decimal number of the payload's first kTextLimit bytes
    // (blanks and a sign allowed before it, anything after it ignored);
    // nullopt when there is none or it does not fit an int. Pure.
    static std::optional<int> Parse(const unsigned char* data, std::size_t size);
};

} // namespace slice::device
