#pragma once

#include "montaro/MtarCommand.h"
#include "output/GDataOutputBuilderBase.h"

#include <string>

namespace nuvprn::processor::raw::output {

// The Montaro family's binary items: a command item "B,<length>," with a
// command of the family's table and a line feed, and a data item
// "B,<length>,Db<letter>," with the panel data header, one byte per pixel and
// a line feed. Items are made only for the Montaro card at a resolution other
// than 300 × 300; on other media nothing is written.
class AbstractMtarGDataOutputBuilder : public GDataOutputBuilderBase
{
public:
    // The longest text part of an item.
    static constexpr unsigned kMaxItemText = 32;

protected:
    AbstractMtarGDataOutputBuilder(const wchar_t* name, option::IGDataOptions* options,
                                   datamanager::IGDataMemoryManager* memory, graphic::MediaDefinition* media);
    // Whether the media is one the family's items describe.
    bool supported() const;
    // The command item of a tag (empty when it cannot be made).
    static std::string commandItem(montaro::MtarCommand::Tag tag);
    // The byte count of a data item of `length` panel bytes.
    static unsigned dataItemSize(unsigned length);
    // Writes the data item of `length` bytes at `offset` of the panel memory
    // to `out`; its byte count.
    unsigned writeDataItem(unsigned char* out, char letter, unsigned offset, unsigned length);
};

} // namespace nuvprn::processor::raw::output
