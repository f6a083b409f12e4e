/*
 * Walks a print stream forward and stores its panel planes in the managers. findDb stops just
 * behind the size field of an item, parseDbHeader reads the four bytes that follow, getPanelSize
 * gives the plane's length, and loadPanelData skips the prefix and stores or skips the plane. The
 * steps share the position of file_, so they must run in that order, and each must consume exactly
 * its own bytes. status_ carries the reason when a step fails.
 */
#include "input/MtarCR80DBParser.h"

#include "graphic/MediaDefinition.h"
#include <nuvprn/log/InternalLog.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace nuvprn::processor::raw::input {

using log::InternalLog;

MtarCR80DBParser::MtarCR80DBParser(datamanager::IGDataMemoryManager* colour,
                                   datamanager::IGDataMemoryManager* monochrome,
                                   datamanager::IGDataMemoryManager* uv,
                                   datamanager::IGDataMemoryManager* silver)
    : AbstractCR80DBParser(colour, monochrome, uv, silver, nullptr)
{
    InternalLog::print(
        log::TRACE,
        L"[RAWPROCESSOR] [MtarCR80DBParser::MtarCR80DBParser] [Object LifeLine] [+MtarCR80DBParser (%lx)]",
        log::logPtr(this));
}

MtarCR80DBParser::~MtarCR80DBParser()
{
    InternalLog::print(
        log::TRACE,
        L"[RAWPROCESSOR] [MtarCR80DBParser::~MtarCR80DBParser] [Object LifeLine] [-MtarCR80DBParser (%lx)]",
        log::logPtr(this));
}

bool MtarCR80DBParser::findDb()
{
    std::string line;
    int commas = 0;
    std::string field; // the second field, blanks left out
    for (int c = std::fgetc(file_);; c = std::fgetc(file_)) {
        // The end of the file and a 0xFF byte both set END_OF_DATA; the FACE_END exit below leaves
        // status_ alone, which tells the two false results apart.
        if (c == EOF || c == 0xFF) {
            status_ = END_OF_DATA;
            return false;
        }
        // A piece of kMaxLine characters counts as a line, which bounds `line` when the data holds
        // no newline.
        const bool lineEnd = c == '\n' || static_cast<int>(line.size()) >= kMaxLine;
        if (!lineEnd) {
            line += static_cast<char>(c);
            if (c == ',') {
                // The order of the tests matters: std::stoul throws on text without digits, and at
                // most 8 digits always fit an unsigned long. For "B,2662436," the match comes at
                // the second comma, with the stream at the 'D' of the header.
                if (++commas == 2 && !field.empty() && field.size() <= 8 &&
                    field.find_first_not_of("0123456789") == std::string::npos &&
                    std::stoul(field) == kItemSize) {
                    return true;
                }
            } else if (commas == 1 && std::isspace(c) == 0) {
                field += static_cast<char>(c);
            }
            // Compared once, when the line is exactly 10 characters long, so the marker must open
            // the line.
            if (line.size() == 1 + std::strlen(",FACE_END") &&
                line.compare(0, line.size(), "D,FACE_END") == 0) {
                return false;
            }
            continue;
        }
        line.clear();
        field.clear();
        commas = 0;
    }
}

bool MtarCR80DBParser::parseDbHeader(char* panel, int* depth)
{
    // Set first so that every early return reports a format error; OK replaces it once the letter
    // is known.
    status_ = FORMAT_ERROR;
    if (std::fgetc(file_) != 'D' || std::fgetc(file_) != 'b') {
        return false;
    }
    const int letter = std::fgetc(file_);
    if (std::fgetc(file_) != ',') {
        return false;
    }
    // Comes before the panel is sized, because getPanelSize and the loaders take their dimensions
    // from media_.
    media_->setResolution(600, 600, 1024, 650);
    switch (letter) {
    case 'c':
    case 'm':
    case 'y':
        *depth = 8;
        break;
    case 'k':
    case 'o':
    case 's':
        *depth = 1;
        break;
    default:
        return false;
    }
    *panel = static_cast<char>(letter);
    status_ = OK;
    return true;
}

unsigned MtarCR80DBParser::getPanelSize(char panel, int)
{
    // std::strchr also finds the terminating NUL, hence the separate test. Depth plays no part:
    // 1-bit panels also arrive as one byte per pixel.
    if (std::strchr("ckmosy", panel) != nullptr && panel != '\0') {
        return media_->pixelCount;
    }
    status_ = FORMAT_ERROR;
    return 0;
}

bool MtarCR80DBParser::loadColorDb(char panel, unsigned size, int)
{
    return loadPlane(panel, size, '\n');
}

bool MtarCR80DBParser::loadPacked(datamanager::IGDataMemoryManager* manager, unsigned size)
{
    if (!available(size, 1)) {
        return false;
    }
    std::vector<unsigned char> plane(size);
    // The plane and its closing newline are read before the target is allocated, so a short item
    // leaves the manager unallocated by this call.
    if (!readExact(plane.data(), size) || !expectByte('\n') || !allocate(manager, media_->oneBitSize, 0)) {
        return false;
    }
    const unsigned width = media_->width;
    // Rounds a row up to whole 32-bit words: 2048 pixels give 256 bytes, 1000 give 128 rather than
    // 125.
    const unsigned rowBytes = (width + 31) / 32 * 4;
    unsigned char* target = manager->getBuffer(0);
    const unsigned targetSize = manager->getSize();
    for (unsigned y = 0; y < media_->height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const unsigned source = y * width + x;
            const unsigned byte = y * rowBytes + x / 8;
            // Pixels beyond the plane read or the target buffer are dropped. Bits are only set
            // here, never cleared; x = 10 sets 0x20 in byte 1 of its row.
            if (source < size && byte < targetSize && plane[source] != 0) {
                target[byte] = static_cast<unsigned char>(target[byte] | (0x80 >> (x % 8)));
            }
        }
    }
    return true;
}

bool MtarCR80DBParser::loadMonochromeDb(unsigned size)
{
    return loadPacked(monochrome_, size);
}

bool MtarCR80DBParser::loadUvDb(unsigned size)
{
    // The plane stays 8-bit. Its size is compared with the allocated buffer before the read, so
    // the read cannot run past it.
    return available(size, 1) && allocate(third_, media_->pixelCount, 0) && size <= third_->getSize() &&
           readExact(third_->getBuffer(0), size) && expectByte('\n');
}

bool MtarCR80DBParser::loadPanelData(char panel, int depth, unsigned size)
{
    if (!skip(kPrefixSize)) {
        return false;
    }
    switch (panel) {
    case 'c':
    case 'm':
    case 'y':
        // Without a manager the plane and its newline (size + 1 bytes) are still passed over,
        // which leaves the stream at the next item for findDb.
        return colour_ != nullptr ? loadColorDb(panel, size, depth) : skip(size + 1);
    case 'k':
        return monochrome_ != nullptr ? loadMonochromeDb(size) : skip(size + 1);
    case 'o':
        return third_ != nullptr ? loadUvDb(size) : skip(size + 1);
    case 's':
        return fourth_ != nullptr ? loadPacked(fourth_, size) : skip(size + 1);
    default:
        status_ = FORMAT_ERROR;
        return false;
    }
}

} // namespace nuvprn::processor::raw::input
