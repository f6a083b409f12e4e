#pragma once

namespace nuvprn::processor::raw::option::converter {

// Where the converters put printer commands: the job's eight weighted
// command lists, indexed by location (0 card head, 1 card tail, 2 front-face
// head, 3 front-face tail, 4 back-face head, 5 back-face tail, 6 document
// head, 7 document tail). The raw processor hands the job's command buffer
// aggregator in behind this interface.
class ICommandLocations
{
public:
    virtual ~ICommandLocations() = default;
    // Stores a copy of `size` bytes at the location with a weight (higher
    // first) and a persistence (0 kept, 1 removed after each sent card, 2
    // written only with the cards that carry the job's magnetic tracks: the
    // job's first card and each copy of it); with `frame` the entry is ESC,
    // the bytes and CR. False when the location does not exist or the entry
    // cannot be stored.
    virtual bool add(int location, const unsigned char* data, int size, unsigned short weight,
                     int persistence, bool frame) = 0;
};

} // namespace nuvprn::processor::raw::option::converter
