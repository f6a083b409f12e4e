/*
 * Cuts a print-file byte stream into commands, tags, binary sections and stray bytes, and reads
 * the panel letters out of a section. decode and blocks walk the stream with the same helpers for
 * the length of a command, a tag and a section, so they agree on where binary data ends and do not
 * look for commands or NULs inside it. decode copies the bytes into its items, while blocks
 * returns views that live only as long as the caller's request.
 */
#include "PrintStream.h"

#include "TextUtil.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace nuvemu {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kCr = 0x0D;
constexpr std::string_view kBinary = "<BINARY Size=";
constexpr std::string_view kBinaryEnd = "</BINARY>";

// Card size in 300-dpi dots and resolution of a panel header without them.
constexpr std::uint64_t kCardWidth = 1016;
constexpr std::uint64_t kCardHeight = 648;
constexpr std::uint64_t kDpi = 300;
constexpr std::uint64_t kMaxDots = 9999;
constexpr std::uint64_t kMaxDpi = 1200;

// How many bytes of a binary section after its tag are taken: the announced
// size, as far as the bytes go; all that is left when the size is unreadable.
std::size_t sectionBytes(std::string_view tag, std::size_t left, bool* whole)
{
    // The tag ends in '>', which the -1 leaves out: "<BINARY Size=12>" has 16 characters, 13 of
    // them prefix, so the two characters "12" are read.
    const auto size = text::decimal(tag.substr(kBinary.size(), tag.size() - kBinary.size() - 1),
                                    std::numeric_limits<std::uint32_t>::max());
    *whole = size && *size <= left;
    // An announced 100 with 40 bytes left takes 40 and reports the section as not whole; an
    // unreadable size also reports not whole.
    return size ? std::min<std::size_t>(*size, left) : left;
}

bool skippable(char c)
{
    return c == '\0' || c == kCr || c == '\n';
}

// Data bytes of a panel, or nothing when its header does not tell.
std::optional<std::uint64_t> panelBytes(const std::vector<std::string_view>& fields)
{
    const std::string_view kind = fields[0];
    const std::size_t needed = kind == "Db" ? 3 : (kind == "Dbx" ? 5 : 7);
    if (fields.size() < needed) {
        return std::nullopt;
    }
    std::uint64_t dpiX = kDpi;
    std::uint64_t dpiY = kDpi;
    std::uint64_t width = kCardWidth;
    std::uint64_t height = kCardHeight;
    if (kind != "Db") {
        const auto x = text::decimal(fields[3], kMaxDpi);
        const auto y = text::decimal(fields[4], kMaxDpi);
        if (!x || !y) {
            return std::nullopt;
        }
        dpiX = *x;
        dpiY = *y;
    }
    if (kind == "Dbxs") {
        const auto w = text::decimal(fields[5], kMaxDots);
        const auto h = text::decimal(fields[6], kMaxDots);
        if (!w || !h) {
            return std::nullopt;
        }
        width = *w;
        height = *h;
    }
    // Scales the card from 300 dpi to the header's resolution, rounding each side up: 5 dots at
    // 200 dpi give (1000 + 299) / 300 = 4. The default card at 300 dpi has 1016 * 648 = 658368
    // pixels.
    const std::uint64_t pixels = ((width * dpiX + kDpi - 1) / kDpi) * ((height * dpiY + kDpi - 1) / kDpi);
    const auto levels = text::decimal(fields[2], 256);
    if (!levels) {
        return std::nullopt;
    }
    switch (*levels) {
    case 256:
        return pixels;
    case 128:
        // Seven bits for each pixel: 658368 pixels give 82296 * 7 = 576072 bytes. Dividing first
        // drops a remainder of fewer than eight pixels.
        return pixels / 8 * 7;
    case 2:
        return pixels / 8;
    default:
        return std::nullopt;
    }
}

} // namespace

std::size_t PrintStream::payloadStart(std::string_view stream, std::size_t afterTag)
{
    // Stops at the end of the stream at the latest, so callers can subtract the result from the
    // size without wrapping.
    while (afterTag < stream.size() && stream[afterTag] == '\0') {
        ++afterTag;
    }
    return afterTag;
}

std::size_t PrintStream::tagLength(std::string_view stream, std::size_t pos)
{
    if (pos + 2 >= stream.size() || stream[pos] != '<') {
        return 0;
    }
    const char first = stream[pos + 1];
    if (!(first == '/' || (first >= 'A' && first <= 'Z'))) {
        return 0;
    }
    // The search is bounded, so a '<' with no '>' within kMaxTag bytes is no tag and decode treats
    // it as stray.
    const std::size_t end = stream.substr(pos, kMaxTag).find('>');
    return end == std::string_view::npos ? 0 : end + 1;
}

std::size_t PrintStream::commandLength(std::string_view stream, std::size_t pos)
{
    if (pos + 1 >= stream.size() || stream[pos] != kEsc) {
        return 0;
    }
    // The 2 makes room for the ESC and the CR around the longest text. A command whose CR has not
    // arrived gives 0.
    const std::size_t end = stream.substr(pos, kMaxCommandText + 2).find(kCr);
    return end == std::string_view::npos ? 0 : end + 1;
}

bool PrintStream::isPrintStream(std::string_view request)
{
    std::size_t pos = 0;
    while (pos < request.size()) {
        if (skippable(request[pos])) {
            ++pos;
        } else if (const std::size_t n = commandLength(request, pos)) {
            pos += n;
        } else {
            // The first thing that is neither filler nor a command decides. A request of commands
            // alone runs off the loop and is no print stream.
            return tagLength(request, pos) != 0;
        }
    }
    return false;
}

std::vector<std::string_view> PrintStream::blocks(std::string_view request)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < request.size()) {
        if (request[pos] == '\0') {
            out.push_back(request.substr(start, pos + 1 - start));
            start = ++pos;
        } else if (const std::size_t n = commandLength(request, pos)) {
            // Stepping over the whole command means that a NUL between ESC and CR does not cut a
            // block.
            pos += n;
        } else if (const std::size_t t = tagLength(request, pos)) {
            const std::string_view tag = request.substr(pos, t);
            pos += t;
            if (tag.starts_with(kBinary)) {
                pos = payloadStart(request, pos);
                bool whole = false;
                pos += sectionBytes(tag, request.size() - pos, &whole);
            }
        } else {
            ++pos;
        }
    }
    // Keeps a last block that has no NUL; a request ending in NUL adds no empty block.
    if (start < request.size()) {
        out.push_back(request.substr(start));
    }
    return out;
}

std::vector<PrintStream::Item> PrintStream::decode(std::string_view stream)
{
    std::vector<Item> items;
    std::size_t pos = 0;
    while (pos < stream.size()) {
        const std::size_t start = pos;
        if (skippable(stream[pos])) {
            ++pos;
            continue;
        }
        if (const std::size_t n = commandLength(stream, pos)) {
            // n counts ESC and CR, so n - 2 bytes from pos + 1 are the text alone.
            Item item{Frame{Frame::Kind::Command, std::string(stream.substr(pos + 1, n - 2)), true, {}},
                      start};
            pos += n;
            items.push_back(std::move(item));
            continue;
        }
        if (const std::size_t n = tagLength(stream, pos)) {
            const std::string_view tag = stream.substr(pos, n);
            pos += n;
            if (tag == kBinaryEnd) {
                continue;
            }
            if (tag.starts_with(kBinary)) {
                pos = payloadStart(stream, pos);
                bool whole = false;
                const std::size_t take = sectionBytes(tag, stream.size() - pos, &whole);
                // The offset is that of the tag, not of the payload, and the tag itself is not
                // part of the frame's bytes.
                items.push_back(Item{
                    Frame{Frame::Kind::Data, std::string(stream.substr(pos, take)), whole, {}}, start, true});
                pos += take;
                continue;
            }
            items.push_back(Item{Frame{Frame::Kind::Data, std::string(tag), true, {}}, start});
            continue;
        }
        // Stray bytes up to the next item.
        ++pos;
        // The first stray byte was passed unchecked above: it may be an ESC or '<' that began
        // nothing valid, and testing it here would stop the loop without progress.
        while (pos < stream.size() && stream[pos] != kEsc && stream[pos] != '<' && !skippable(stream[pos])) {
            ++pos;
        }
        items.push_back(
            Item{Frame{Frame::Kind::Data, std::string(stream.substr(start, pos - start)), false, {}}, start});
    }
    return items;
}

std::string PrintStream::panels(std::string_view section)
{
    std::string letters;
    std::size_t pos = 0;
    while (pos + 5 < section.size() && section[pos] == kEsc && section.substr(pos + 1, 2) == "Db") {
        // The header is the fields up to the last ';' that its kind has.
        const std::string_view rest = section.substr(pos + 1, 64);
        std::vector<std::string_view> fields = text::split(rest, ';');
        if (fields.size() < 3 || fields[1].size() != 1) {
            break;
        }
        const std::string_view kind = fields[0];
        const std::size_t count = kind == "Db" ? 3 : (kind == "Dbx" ? 5 : (kind == "Dbxs" ? 7 : 0));
        // There must be one field more than the header has, which proves that the last header
        // field was closed by its ';'. Panel data may add further fields.
        if (count == 0 || fields.size() <= count) {
            break;
        }
        // Starts at 1 for the ESC; each field adds its ';'. "Db;y;128;" gives 1 + 3 + 2 + 4 = 10.
        std::size_t header = 1;
        for (std::size_t i = 0; i < count; ++i) {
            header += fields[i].size() + 1;
        }
        fields.resize(count);
        // Added before the length check, so a panel that is cut short or of unknown length still
        // counts.
        letters += fields[1];
        const auto bytes = panelBytes(fields);
        const std::size_t left = section.size() - pos;
        if (!bytes || *bytes + header + 1 > left) {
            break;
        }
        // The last 1 steps over the closing CR, whose value is not checked. A default-size
        // "Db;y;128;" panel moves pos by 10 + 576072 + 1.
        pos += header + static_cast<std::size_t>(*bytes) + 1;
    }
    return letters;
}

} // namespace nuvemu
