// The text side of the decoder: the command text of a print file and the
// no-transfer zone listings of both families.
#include <nuvprn/decoder/RawDecoder.h>

#include "writer/BinaryFile.h"
#include <nuvprn/log/InternalLog.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <vector>

namespace nuvprn::processor::raw::decoder {

using log::InternalLog;

namespace {

// The panel headers of a binary section, built once for the program.
const std::regex kDbHeader("^Db;(?:y|m|c|k|o|s|l);(?:2|32|64|128|256);", std::regex::ECMAScript);
// The first two fields are those of kDbHeader, followed by two numbers from fixed lists, as in
// "Dbx;k;2;600;300;".
const std::regex kDbxHeader("^Dbx;(?:y|m|c|k|o|s|l);(?:2|32|64|128|256);(?:300|600|1200);(?:260|300|600);",
                            std::regex::ECMAScript);
// The longest match, such as "Dbxs;k;256;1200;600;1234;1234;", has 30 characters, so
// kMaxHeaderLength must not be smaller than that.
const std::regex kDbxsHeader("^Dbxs;(?:y|m|c|k|o|s|l);(?:2|32|64|128|256);(?:300|600|1200);(?:260|300|600);"
                             "\\d{1,4};\\d{1,4};",
                             std::regex::ECMAScript);

// Both tags are seven bytes long, which lets kTagLength serve for either comparison.
constexpr char kBinaryStart[] = "<BINARY";
constexpr char kBinaryEnd[] = "BINARY>";
constexpr std::size_t kTagLength = 7;
// Digits of a section size: more cannot be a size this system writes.
constexpr std::size_t kMaxSizeDigits = 12;
// "Size=" and its digits lie within this many bytes after "<BINARY".
constexpr std::size_t kMaxSizeField = 32;
constexpr int kMaxZonesPerFace = 5;
// Area numbers of a Montaro no-transfer command: at most this many digits.
constexpr std::size_t kMaxAreaDigits = 9;

// Called after each byte of a section when markers are wanted, so the cheap length and ';' tests
// come before the regular expressions. The whole text must match: "Db;k;" is refused and "Db;k;2;"
// is accepted.
bool isHeader(const std::string& pending)
{
    return pending.size() > 3 && pending.back() == ';' &&
           (std::regex_match(pending, kDbHeader) || std::regex_match(pending, kDbxHeader) ||
            std::regex_match(pending, kDbxsHeader));
}

// The size announced by "<BINARY Size=N>" at `at`; `previous` when it
// carries no digits.
unsigned long long sectionSize(const unsigned char* bytes, std::size_t size, std::size_t at,
                               unsigned long long previous)
{
    // Bytes that are not digits are passed over, so " Size=12000>" gives 12000. The scan ends at
    // '>', and with at most twelve digits the value cannot overflow.
    unsigned long long value = 0;
    std::size_t digits = 0;
    const std::size_t end = std::min(size, at + kTagLength + kMaxSizeField);
    for (std::size_t p = at + kTagLength; p < end && bytes[p] != '>'; ++p) {
        if (bytes[p] >= '0' && bytes[p] <= '9' && digits < kMaxSizeDigits) {
            value = value * 10 + (bytes[p] - '0');
            ++digits;
        }
    }
    return digits > 0 ? value : previous;
}

// A decimal number as atoi reads it, kept inside the int range.
int toInt(const std::string& text)
{
    // Text without a leading number gives 0. strtoll stops at the long long limits, and the clamp
    // then brings the value into the int range.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    // Empty pieces in the middle are kept, but a trailing separator adds none: "a;;b;" gives "a",
    // "" and "b".
    while (std::getline(stream, piece, separator)) {
        pieces.push_back(piece);
    }
    return pieces;
}

// The "Winh;" zones of one face's command text, at most five.
std::vector<std::vector<int>> faceZones(const std::string& face)
{
    std::vector<std::vector<int>> zones;
    for (const std::string& line : split(face, '\n')) {
        if (line.compare(0, 5, "Winh;") != 0 || zones.size() >= kMaxZonesPerFace) {
            continue;
        }
        const std::vector<std::string> fields = split(line, ';');
        std::vector<int> zone(4, 0);
        // Missing fields stay 0 and surplus ones are ignored: "Winh;10;20" gives 10, 20, 0, 0.
        for (std::size_t i = 0; i < 4 && i + 1 < fields.size(); ++i) {
            zone[i] = toInt(fields[i + 1]);
        }
        zones.push_back(zone);
    }
    return zones;
}

bool plainNumber(const std::string& text)
{
    // Signs and blanks are refused. The digit limit keeps std::stoll from throwing and the later
    // sums far from overflow.
    return !text.empty() && text.size() <= kMaxAreaDigits &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// The block of one Montaro no-transfer command of `length` bytes (without its
// final LF); false when the command has no ESC 'P' where its areas start.
bool montaroBlock(const unsigned char* command, std::size_t length, int card, bool back, std::string& listing)
{
    // 6 header bytes, ESC 'P', the count, ',' and at least the final '.'.
    constexpr std::size_t kMinLength = 11;
    constexpr std::size_t kEscapeAt = 6;
    // Also guarantees that the subtraction for the last index below cannot wrap around.
    if (length < kMinLength) {
        return false;
    }
    std::size_t escape = kEscapeAt;
    // Searches forward from byte 6, so a longer header is tolerated. The bound leaves room to read
    // the byte after ESC.
    while (escape + 1 < length && !(command[escape] == 0x1B && command[escape + 1] == 'P')) {
        ++escape;
    }
    if (escape + 1 >= length) {
        return false;
    }
    // The areas follow ESC, 'P', the count and its comma; the '.' ends them.
    const std::size_t first = escape + 4;
    // Index of the closing '.', which is left out of the areas. When nothing lies between the
    // comma and the '.', the areas are empty.
    const std::size_t last = length - 1;
    const std::string areas = first < last ? std::string(reinterpret_cast<const char*>(command) + first,
                                                         reinterpret_cast<const char*>(command) + last)
                                           : std::string();
    // The heading is added before the areas are checked, so a command without a usable area still
    // appears and still counts as a face for the caller.
    listing +=
        "\r\n Card " + std::to_string(card) + ": No-transfer Zones (" + (back ? "BACK" : "FRONT") + "):\n\n";
    const std::vector<std::string> values = split(areas, ',');
    int zone = 0;
    // Areas are groups of four values, and an incomplete last group is dropped. A group with a bad
    // number is skipped without using up a zone number.
    for (std::size_t i = 0; i + 3 < values.size(); i += 4) {
        if (!plainNumber(values[i]) || !plainNumber(values[i + 1]) || !plainNumber(values[i + 2]) ||
            !plainNumber(values[i + 3])) {
            continue;
        }
        const long long x = std::stoll(values[i]);
        const long long y = std::stoll(values[i + 1]);
        // The third and fourth values are extents and are added to the start: 10,20,30,40 is
        // listed as "Zone 1: 10, 20, 40, 60".
        listing += "\t Zone " + std::to_string(++zone) + ": " + std::to_string(x) + ", " + std::to_string(y) +
                   ", " + std::to_string(x + std::stoll(values[i + 2])) + ", " +
                   std::to_string(y + std::stoll(values[i + 3])) + "\n";
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text)
{
    // Mode "w" replaces a listing left by an earlier decode.
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts because buffered text may fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

bool readWhole(const char* path, std::vector<unsigned char>& bytes)
{
    // A null path, a failed read and a file beyond kMaxPrintFileSize all give false.
    return path != nullptr &&
           writer::BinaryFile::read(path, RawDecoder::kMaxPrintFileSize, bytes) == writer::BinaryFile::OK;
}

} // namespace

bool RawDecoder::isValidChar(char c)
{
    // Tabs and other control characters are refused. Bytes from 0x80 up fail whether char is
    // signed or not, being either negative or above 0x7E.
    return c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7E);
}

// One pass over the bytes with two states. Outside a binary section the valid characters are kept;
// inside, nothing is kept unless markers are wanted, and then each panel header found becomes a
// line of its own and its payload is jumped over.
std::string RawDecoder::cleanCommands(const unsigned char* bytes, std::size_t size, bool markers)
{
    std::string text;
    if (bytes == nullptr) {
        return text;
    }
    bool inside = false;
    std::string pending;
    std::size_t pendingStart = 0;
    // Lives across sections, because a start tag without digits keeps the size that is still held
    // here.
    unsigned long long binarySize = 0;
    std::size_t p = 0;
    while (p < size) {
        const char c = static_cast<char>(bytes[p]);
        // The length test keeps memcmp inside the buffer. A start tag within a section is ignored,
        // since only the end tag can change the state there.
        if (!inside && c == '<' && p + kTagLength < size &&
            std::memcmp(bytes + p, kBinaryStart, kTagLength) == 0) {
            inside = true;
            pending.clear();
            if (markers) {
                text += "<BINARY>";
            }
            binarySize = sectionSize(bytes, size, p, binarySize);
        }
        if (!inside) {
            if (isValidChar(c)) {
                // A CR LF pair therefore yields two line feeds; the empty line between them does
                // no harm when the zones are read line by line.
                text += c == '\r' ? '\n' : c;
            }
        } else if (markers) {
            // No header has a second 'D', so each 'D' can restart the candidate without losing a
            // real header. Its position is the base for the payload jump.
            if (c == 'D') {
                pending.clear();
                pendingStart = p;
            }
            // Once the candidate is full it stops growing until the next 'D', which bounds the
            // work on payload bytes.
            if (isValidChar(c) && pending.size() < kMaxHeaderLength) {
                pending += c;
            }
            if (isHeader(pending)) {
                text += pending + '\n';
                // The character after the first ';' names the panel: 'k' in "Db;k;2;".
                const char panel = pending[pending.find(';') + 1];
                unsigned long long payload = binarySize;
                // The y, m and c panels share the announced size. With 3000 each of them jumps
                // 1000 bytes, and the size is kept until c has used it. Another panel takes the
                // whole size and clears it at once.
                if (panel == 'y' || panel == 'm' || panel == 'c') {
                    payload = binarySize / 3;
                    if (panel == 'c') {
                        binarySize = 0;
                    }
                } else {
                    binarySize = 0;
                }
                pending.clear();
                // The payload is counted from the header's 'D'; a size too
                // small for the header still moves the scan forward.
                const unsigned long long next = pendingStart + payload;
                // Limited to the buffer size, so an announced size larger than the file ends the
                // scan. A header whose 'D' is at 100 with a payload of 1000 continues at 1100.
                p = next > p ? static_cast<std::size_t>(std::min<unsigned long long>(next, size)) : p + 1;
                continue;
            }
        }
        // The end tag is recognised backwards from its '>'. The state changes after that byte was
        // handled as inside, so no part of the tag reaches the text.
        if (inside && c == '>' && p + 1 >= kTagLength &&
            std::memcmp(bytes + p + 1 - kTagLength, kBinaryEnd, kTagLength) == 0) {
            inside = false;
            pending.clear();
            if (markers) {
                text += "</BINARY>";
            }
        }
        ++p;
    }
    return text;
}

std::string RawDecoder::prnCleaner(const char* printFile, bool markers)
{
    std::vector<unsigned char> bytes;
    // An unreadable file gives the same empty text as a file without commands; the log line tells
    // them apart.
    if (!readWhole(printFile, bytes)) {
        InternalLog::print(log::ERROR, L"[RAWPROCESSOR] [RawDecoder::prnCleaner] [Cannot open Prn file  %hs]",
                           printFile != nullptr ? printFile : "");
        return std::string();
    }
    return cleanCommands(bytes.data(), bytes.size(), markers);
}

std::string RawDecoder::findPrnSection(std::string text, std::string tag, int start)
{
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    // A negative start counts as 0, and one beyond the text finds nothing instead of making the
    // search fail.
    const std::size_t from = start > 0 ? static_cast<std::size_t>(start) : 0;
    const std::size_t opening = from <= text.size() ? text.find(open, from) : std::string::npos;
    const std::size_t closing = from <= text.size() ? text.find(close, from) : std::string::npos;
    if (opening == std::string::npos || closing == std::string::npos) {
        InternalLog::print(
            log::DEBUG,
            L"[RAWPROCESSOR] [RawDecoder::findPrnSection] [Can't find any <%hs>...</%hs> in parsed "
            L"prn]",
            tag.c_str(), tag.c_str());
        // Empty also stands for a section with no content, so callers cannot tell the two cases
        // apart.
        return std::string();
    }
    const std::size_t begin = opening + open.size();
    // Both tags are searched from the same start, so the closing one may lie before the opening
    // one. The length would then wrap around, and the rest of the text is returned instead.
    return closing >= begin ? text.substr(begin, closing - begin) : text.substr(begin);
}

std::string RawDecoder::standardZoneListing(const std::string& text)
{
    std::string listing;
    std::size_t position = 0;
    // Walks the cards in order, numbering them from 1 whether or not they have zones. The first
    // card that is missing or empty, or has no front face, ends the listing.
    for (int card = 1;; ++card) {
        const std::string cardText =
            findPrnSection(text, "CARD", static_cast<int>(std::min<std::size_t>(position, INT_MAX)));
        if (cardText.empty()) {
            break;
        }
        const std::string front = findPrnSection(cardText, "FACE", 0);
        if (front.empty()) {
            break;
        }
        const std::size_t frontEnd = cardText.find("</FACE>");
        // The back is the next FACE section after the front's closing tag, which is seven
        // characters long. A card with one face gets an empty back and so no zones there.
        const std::string back =
            frontEnd == std::string::npos
                ? std::string()
                : findPrnSection(cardText, "FACE",
                                 static_cast<int>(std::min<std::size_t>(frontEnd + 7, INT_MAX)));
        const std::string faces[2] = {front, back};
        for (int face = 0; face < 2; ++face) {
            const std::vector<std::vector<int>> zones = faceZones(faces[face]);
            // A face without zones gets no heading.
            if (zones.empty()) {
                continue;
            }
            listing += "Card " + std::to_string(card) +
                       (face == 0 ? " No-transfer Zones (FRONT):\n\n" : " No-transfer Zones (BACK):\n\n");
            for (std::size_t k = 0; k < zones.size(); ++k) {
                // The four values are listed as they stand in the command; nothing is added up as
                // montaroBlock does.
                listing += "\t Zone " + std::to_string(k + 1) + ": " + std::to_string(zones[k][0]) + ", " +
                           std::to_string(zones[k][1]) + ", " + std::to_string(zones[k][2]) + ", " +
                           std::to_string(zones[k][3]) + "\n";
            }
            listing += "\n";
        }
        // Finds the end of the current card again, since findPrnSection returns its text but not
        // its position. Without moving on, the same card would be read for ever.
        const std::size_t opening = text.find("<CARD>", position);
        const std::size_t closing = opening == std::string::npos ? opening : text.find("</CARD>", opening);
        if (closing == std::string::npos) {
            break;
        }
        position = closing + 7;
    }
    return listing;
}

// Goes line by line looking for "B,<length>," and an item of that many bytes. Items of a known
// kind are jumped over whole, because their bytes may contain line feeds or another "B,".
std::string RawDecoder::montaroZoneListing(const unsigned char* bytes, std::size_t size)
{
    std::string listing;
    if (bytes == nullptr) {
        return listing;
    }
    // Digits of an item size: more cannot be a size this system writes.
    constexpr std::size_t kMaxItemDigits = 10;
    int card = 1;
    bool back = false;
    std::size_t line = 0;
    while (line < size) {
        const unsigned char* found =
            static_cast<const unsigned char*>(std::memchr(bytes + line, '\n', size - line));
        const std::size_t lineEnd = found != nullptr ? static_cast<std::size_t>(found - bytes) : size;
        // For a last line without a line feed this lies past the end and stops the loop.
        std::size_t next = lineEnd + 1;
        for (std::size_t q = line; q + 1 < lineEnd; ++q) {
            if (bytes[q] != 'B' || bytes[q + 1] != ',') {
                continue;
            }
            std::size_t r = q + 2;
            unsigned long long length = 0;
            while (r < lineEnd && r - (q + 2) < kMaxItemDigits && bytes[r] >= '0' && bytes[r] <= '9') {
                length = length * 10 + (bytes[r++] - '0');
            }
            // At least one digit and a comma are needed. A number of eleven digits is refused
            // here, as its last digit stands where the comma should be.
            if (r == q + 2 || r >= lineEnd || bytes[r] != ',') {
                continue;
            }
            const std::size_t item = r + 1;
            if (item + 2 > size) {
                break;
            }
            const bool panel = bytes[item] == 'D' && bytes[item + 1] == 'b';
            const bool zones = bytes[item] == 0x1C && bytes[item + 1] == 0x50;
            // Another kind of item is not jumped over; the search goes on in the same line.
            if (!panel && !zones) {
                continue;
            }
            // Compared by subtraction so that a huge length cannot overflow; item is at most size
            // - 2 here.
            if (length > size - item) {
                // An item cut short: nothing after it can be read.
                next = size;
                break;
            }
            // Commands are taken as front and back in turn: the first three are card 1 front, card
            // 1 back and card 2 front. One that montaroBlock refuses does not advance the side.
            if (zones && montaroBlock(bytes + item, static_cast<std::size_t>(length), card, back, listing)) {
                card += back ? 1 : 0;
                back = !back;
            }
            // An item at 40 with length 100 continues at 140, whatever line feeds it contains.
            next = item + static_cast<std::size_t>(length);
            break;
        }
        line = next;
    }
    return listing;
}

void RawDecoder::parseNoTransferZones(const char* printFile, const char* prefix)
{
    // Cleaned without markers, so that just the command text with its CARD and FACE tags is
    // searched.
    const std::string listing = standardZoneListing(prnCleaner(printFile, false));
    // Without zones, or when the print file cannot be read, no file is created and an older
    // listing stays as it is.
    if (listing.empty()) {
        return;
    }
    const std::string path = std::string(prefix != nullptr ? prefix : "") + "_noTransferZones.txt";
    if (!writeText(path, listing)) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [RawDecoder::parseNoTransferZones] [Can't open file %hs]",
                           path.c_str());
    }
}

void RawDecoder::MtarParseNoTransferZones(const char* printFile, const char* prefix)
{
    std::vector<unsigned char> bytes;
    if (!readWhole(printFile, bytes)) {
        return;
    }
    // Works on the raw bytes: cleaning would drop the control bytes 0x1B and 0x1C that mark the
    // commands, and the item lengths would no longer fit.
    const std::string listing = montaroZoneListing(bytes.data(), bytes.size());
    if (!listing.empty()) {
        writeText(std::string(prefix != nullptr ? prefix : "") + "_noTransferZones.txt", listing);
    }
}

} // namespace nuvprn::processor::raw::decoder
