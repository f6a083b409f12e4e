#pragma once

#include <vector>

namespace nuvprn::processor::raw::option::converter {

// The Montaro family's binary commands that the converters embed: the
// magnetic encoding request of one track and the no-transfer area command.
// The raw processor hands the family's command table in behind this
// interface; without one, Montaro magnetic data and no-transfer areas cannot
// be converted and the conversion fails.
class IMontaroCommands
{
public:
    virtual ~IMontaroCommands() = default;
    // The encoding request for `size` bytes of track text with a coding
    // character (it selects track and standard); empty on failure.
    virtual std::vector<unsigned char> magEncoding(const unsigned char* data, unsigned size,
                                                   unsigned char coding) = 0;
    // The no-transfer area command of an area list text; empty when the text
    // holds no valid area.
    virtual std::vector<unsigned char> noTransferArea(const char* areas) = 0;
};

} // namespace nuvprn::processor::raw::option::converter
