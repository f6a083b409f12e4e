#pragma once

#include "nuvemu/Exchange.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// The print-file stream of the text family as the printer reads it: commands
// (ESC, text, CR), tags ("<CARD>", "</FACE>", ...) and binary sections
// ("<BINARY Size=<n>>", n bytes of panel downloads, "</BINARY>"). NULs, CRs
// and line feeds between items are skipped; other stray bytes are a data item.
class PrintStream
{
public:
    static constexpr std::size_t kMaxTag = 256;
    static constexpr std::size_t kMaxCommandText = 4096;

    struct Item
    {
        Frame frame;        // Command: the text; Data: the tag, the section's bytes or stray bytes
        std::size_t offset; // where the item begins in the stream
        bool binary = false;
    };

    // True when the request, after its leading commands, holds a tag: a
    // print stream rather than a block of commands.
    static bool isPrintStream(std::string_view request);
    static std::vector<Item> decode(std::string_view stream);
    // The request cut after each NUL that lies outside a binary section: the
    // blocks as the client wrote them, each with its NUL.
    static std::vector<std::string_view> blocks(std::string_view request);
    // The panel letters of a binary section, in order. Each panel is ESC and a
    // "Db;", "Dbx;" or "Dbxs;" header, its data (as long as the header's card
    // size, resolution and levels make it) and CR; a panel whose length cannot
    // be told runs to the end of the section.
    static std::string panels(std::string_view section);
    static std::size_t commandLength(std::string_view stream, std::size_t pos); // ESC to CR inclusive, or 0
    // Where the payload of a section whose tag ends at `afterTag` begins: past
    // the NULs that end the client's block there (the tag written on its own),
    // which the announced size does not count. A payload begins with a panel
    // header or magnetic text, never with a NUL.
    static std::size_t payloadStart(std::string_view stream, std::size_t afterTag);

private:
    static std::size_t tagLength(std::string_view stream, std::size_t pos); // '<' to '>' inclusive, or 0
};

} // namespace nuvemu
