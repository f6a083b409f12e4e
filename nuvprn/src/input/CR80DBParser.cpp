/*
 * Reads the text headers of "Db", "Dbx" and "Dbxs" panels and loads each panel into the manager
 * for its letter. The base class calls findDb(), which leaves the stream just after "Db";
 * parseDbHeader() continues from there, sets the media and yields the letter and depth.
 * getPanelSize() turns these into a byte count, and loadPanelData() reads or skips that many
 * bytes. Each step relies on the stream position left by the one before.
 */
#include "input/CR80DBParser.h"

#include "graphic/MediaDefinition.h"
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/option/IGDataOptions.h>

#include <cctype>

namespace nuvprn::processor::raw::input {

using log::InternalLog;

CR80DBParser::CR80DBParser(datamanager::IGDataMemoryManager* colour,
                           datamanager::IGDataMemoryManager* monochrome,
                           datamanager::IGDataMemoryManager* overlay,
                           datamanager::IGDataMemoryManager* secondOverlay,
                           datamanager::IGDataMemoryManager* uv)
    : AbstractCR80DBParser(colour, monochrome, overlay, secondOverlay, uv)
{
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [CR80DBParser::CR80DBParser] [Object LifeLine] [+CR80DBParser (%lx)]",
                       log::logPtr(this));
}

CR80DBParser::~CR80DBParser()
{
    InternalLog::print(
        log::TRACE, L"[RAWPROCESSOR] [CR80DBParser::~CR80DBParser] [Object LifeLine] [-CR80DBParser (%lx)]",
        log::logPtr(this));
}

bool CR80DBParser::findDb()
{
    // Looks at overlapping pairs of bytes; starting from EOF, the first byte read cannot complete
    // a pair. Bytes that form no known pair, such as the CR left after a skipped panel, are passed
    // over.
    int previous = EOF;
    for (int c = std::fgetc(file_);; previous = c, c = std::fgetc(file_)) {
        if (c == EOF || c == 0xFF) {
            status_ = END_OF_DATA;
            return false;
        }
        if (previous == 'D' && c == 'b') {
            return true;
        }
        // Either closing command ends the batch with status_ still OK, which parse() reports as
        // success.
        if (previous == 'S' && (c == 'e' || c == 'v')) {
            return false;
        }
    }
}

bool CR80DBParser::readNumber(int* value)
{
    int number = 0;
    int digits = 0;
    int c = std::fgetc(file_);
    for (; c != EOF && std::isdigit(c) != 0; c = std::fgetc(file_)) {
        number = number * 10 + (c - '0');
        ++digits;
        // Stopping above the limit keeps the value at 2569 or less, so it cannot overflow, yet
        // still admits four digits. In "1016;" the value passes 256 only at the last digit and the
        // ';' follows, so it is accepted. In "3000;" it passes at 300, the next character is '0'
        // and the number is refused.
        if (number > kNumberLimit) {
            c = std::fgetc(file_);
            break;
        }
    }
    *value = number;
    return digits > 0 && c == ';';
}

bool CR80DBParser::parseDbHeader(char* panel, int* depth)
{
    // Set in advance so that every early return below reports a format error; only a complete
    // header restores OK.
    status_ = FORMAT_ERROR;
    // The plain "Db" form carries no media, so it gets 300 dpi and the standard card. The extended
    // forms replace this after their checks.
    media_->setResolution(300, 300, 1016, 648);
    enum
    {
        DB,
        DBX,
        DBXS
    } form = DB;
    int c = std::fgetc(file_);
    if (c == 'x') {
        c = std::fgetc(file_);
        if (c == 's') {
            form = DBXS;
            c = std::fgetc(file_);
        } else {
            form = DBX;
        }
    }
    if (c != ';') {
        return false;
    }
    const int letter = std::fgetc(file_);
    int levels = 0;
    // The fields are read in stream order by short-circuit evaluation, so these calls cannot be
    // reordered. For "Dbxs;y;256;300;300;1016;648;" the letter is y and levels is 256, then come
    // both resolutions, the width and the height.
    if (letter == EOF || std::fgetc(file_) != ';' || !readNumber(&levels)) {
        return false;
    }
    if (form != DB) {
        int dpiX = 0;
        int dpiY = 0;
        int width = 1016;
        int height = 648;
        if (!readNumber(&dpiX) || !readNumber(&dpiY) ||
            (form == DBXS && (!readNumber(&width) || !readNumber(&height)))) {
            return false;
        }
        // readNumber() lets through 0 and values up to 2569, so the ranges are checked here,
        // before the media and the buffer sizes derived from it change.
        if (dpiX < 1 || dpiY < 1 || dpiX > static_cast<int>(kMaxDpi) || dpiY > static_cast<int>(kMaxDpi) ||
            width < 1 || height < 1 || width > static_cast<int>(kMaxCardWidth) ||
            height > static_cast<int>(kMaxCardHeight)) {
            InternalLog::print(log::WARNING,
                               L"[RAWPROCESSOR] [CR80DBParser::parseDbHeader] [WARNING - media %d x %d "
                               L"dpi, card %d x %d refused (at most %u dpi, %u x %u)]",
                               dpiX, dpiY, width, height, kMaxDpi, kMaxCardWidth, kMaxCardHeight);
            return false;
        }
        media_->setResolution(static_cast<unsigned>(dpiX), static_cast<unsigned>(dpiY),
                              static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
    switch (letter) {
    case 'k':
    case 'l':
    case 'o':
        if (levels != 2) {
            return false;
        }
        *depth = 1;
        break;
    case 'c':
    case 'm':
    case 'y':
        if (levels != 128 && levels != 256) {
            // The depth is the number of bits that hold the levels: 7 for 128 and 8 for 256.
            return false;
        }
        *depth = levels == 128 ? 7 : 8;
        break;
    case 'f':
        if (levels != 256 || form == DB) {
            return false;
        }
        *depth = 8;
        break;
    default:
        return false;
    }
    *panel = static_cast<char>(letter);
    status_ = OK;
    return true;
}

unsigned CR80DBParser::getPanelSize(char panel, int depth)
{
    const unsigned plane = media_->pixelCount;
    switch (panel) {
    case 'k':
    case 'l':
    case 'o':
        return plane / 8;
    case 'c':
    case 'm':
    case 'y':
        // Seven bits per pixel take seven eighths of a byte each. With a pixelCount of 8000 that
        // is 7 * 1000 = 7000 bytes, against 8000 at depth 8 and 1000 for a one-bit panel.
        return depth == 7 ? 7 * (plane / 8) : plane;
    case 'f':
        return plane;
    default:
        status_ = FORMAT_ERROR;
        return 0;
    }
}

bool CR80DBParser::loadPanel(datamanager::IGDataMemoryManager* manager, unsigned size, unsigned allocation)
{
    // The order matters: the bytes must be present before memory is taken, and the size must fit
    // the manager before anything is written to its buffer. Any part of the allocation beyond the
    // panel stays 0.
    return available(size, 1) && allocate(manager, allocation, 0) && size <= manager->getSize() &&
           readExact(manager->getBuffer(0), size) && expectByte('\r');
}

bool CR80DBParser::loadColorDb(char panel, unsigned size, int depth)
{
    if (!loadPlane(panel, size, '\r')) {
        return false;
    }
    // The option is set only once a 7-bit plane has loaded; an 8-bit plane leaves it as it was.
    if (depth == 7 && options_ != nullptr) {
        options_->setOption(option::NuvGdiOptions::DB_COLOR_LEVELS, 4);
    }
    return true;
}

bool CR80DBParser::loadMonochromeDb(unsigned size)
{
    return loadPanel(monochrome_, size, media_->oneBitSize);
}

bool CR80DBParser::loadUvDb(unsigned size)
{
    return loadPanel(fifth_, size, media_->pixelCount);
}

bool CR80DBParser::loadPanelData(char panel, int depth, unsigned size)
{
    switch (panel) {
    case 'c':
    case 'm':
    case 'y':
        // An unwanted panel has to be jumped over by its size, because its bytes could contain
        // "Db" or 0xFF, which findDb() would take for a command or the end of the data. The CR
        // after it remains for findDb() to pass over.
        return colour_ != nullptr ? loadColorDb(panel, size, depth) : skip(size);
    case 'k':
        return monochrome_ != nullptr ? loadMonochromeDb(size) : skip(size);
    case 'o':
        return third_ != nullptr ? loadPanel(third_, size, media_->oneBitSize) : skip(size);
    case 'l':
        return fourth_ != nullptr ? loadPanel(fourth_, size, media_->oneBitSize) : skip(size);
    case 'f':
        return fifth_ != nullptr ? loadUvDb(size) : skip(size);
    default:
        status_ = FORMAT_ERROR;
        return false;
    }
}

} // namespace nuvprn::processor::raw::input
