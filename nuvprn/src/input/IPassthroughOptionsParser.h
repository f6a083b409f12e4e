#pragma once

#include <nuvprn/type/PrintingTagsType.h>

namespace nuvprn::processor::raw::input {

// Splits a passthrough text into raw printer commands, each with its location,
// priority weight and persistence.
class IPassthroughOptionsParser
{
public:
    // Starts over on `size` bytes of `text` (not copied: it must outlive the
    // parsing); false, and nothing to parse, for null text or size 0.
    virtual bool begin(const unsigned char* text, int size) = 0;
    // Parses the next item; true when a command is available. A syntax error
    // or an empty command ends the parsing (false, and false afterwards).
    virtual bool next() = 0;
    // The location of the current command (a type::PrintingTagsType, 0 to
    // 7), 8 when there is none.
    virtual int getPrintingTag() = 0;
    // The current command inside the text (not NUL-terminated), or null.
    virtual const unsigned char* getCommand() = 0;
    virtual int getCommandSize() = 0;
    virtual int getPriority() = 0;
    // 1 removed after the next sent card, 0 kept.
    virtual int getPersistence() = 0;
    virtual ~IPassthroughOptionsParser() = default;
};

} // namespace nuvprn::processor::raw::input
