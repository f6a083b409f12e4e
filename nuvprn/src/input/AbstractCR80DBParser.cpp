/*
 * Runs the loop that reads panel after panel of a raster database from a FILE, and holds the
 * checks and byte reading that subclasses build on. The path and memory forms of parsing open a
 * stream and go through parseAndClose() to parse(FILE*), which alternates findDb() and
 * parseDbContent() until findDb() returns false or status_ leaves OK. A subclass supplies the
 * header syntax, the panel sizes and the choice of manager. The reading helpers report a failure
 * both as false and in status_, so callers can simply return.
 */
#include "input/AbstractCR80DBParser.h"

#include "graphic/MediaDefinition.h"
#include <nuvprn/log/InternalLog.h>

#include <cstring>

namespace nuvprn::processor::raw::input {

using log::InternalLog;

AbstractCR80DBParser::AbstractCR80DBParser(datamanager::IGDataMemoryManager* colour,
                                           datamanager::IGDataMemoryManager* monochrome,
                                           datamanager::IGDataMemoryManager* third,
                                           datamanager::IGDataMemoryManager* fourth,
                                           datamanager::IGDataMemoryManager* fifth)
    : colour_(colour), monochrome_(monochrome), third_(third), fourth_(fourth), fifth_(fifth)
{
}

bool AbstractCR80DBParser::parse(char* path, option::IGDataOptions* options, graphic::MediaDefinition* media)
{
    return parseAndClose(path != nullptr ? std::fopen(path, "rb") : nullptr, options, media);
}

bool AbstractCR80DBParser::parseAndClose(FILE* file, option::IGDataOptions* options,
                                         graphic::MediaDefinition* media)
{
    if (file == nullptr) {
        status_ = READ_ERROR;
        return false;
    }
    const bool parsed = parse(file, options, media);
    std::fclose(file);
    return parsed;
}

void AbstractCR80DBParser::parseDbContent()
{
    char panel = 0;
    int depth = 0;
    if (status_ != OK || !parseDbHeader(&panel, &depth)) {
        return;
    }
    // The size depends on the media that parseDbHeader() has just set, so the header must be
    // parsed first. A size of 0 ends the batch as a format error.
    const unsigned size = getPanelSize(panel, depth);
    if (size == 0) {
        status_ = FORMAT_ERROR;
        return;
    }
    if (loadPanelData(panel, depth, size)) {
        dataAvailable_ = true;
    }
}

bool AbstractCR80DBParser::parse(FILE* file, option::IGDataOptions* options, graphic::MediaDefinition* media)
{
    // State left by an earlier parse is cleared first, so the colour buffer is allocated afresh
    // for this batch. The stream stays open here; closing it is left to the caller.
    status_ = OK;
    options_ = options;
    media_ = media;
    colourAllocated_ = false;
    dataAvailable_ = false;
    file_ = file;
    if (file == nullptr || media == nullptr) {
        return false;
    }
    // A panel that fails leaves status_ other than OK, which ends the loop before another search.
    // When findDb() stops at a closing command status_ is still OK and the result is true; at the
    // end of the data it is END_OF_DATA and the result is false, though isOnError() stays false.
    while (status_ == OK && findDb()) {
        parseDbContent();
    }
    file_ = nullptr;
    return status_ == OK;
}

bool AbstractCR80DBParser::parse(unsigned char*, unsigned, unsigned, unsigned, datamanager::Data::DataType,
                                 option::IGDataOptions*, graphic::MediaDefinition*)
{
    status_ = FORMAT_ERROR;
    return false;
}

bool AbstractCR80DBParser::parseBuffer(const unsigned char* bytes, size_t length,
                                       option::IGDataOptions* options, graphic::MediaDefinition* media)
{
    if (bytes == nullptr || length == 0) {
        status_ = END_OF_DATA;
        return false;
    }
    // fmemopen() takes a non-const pointer, hence the cast; mode "rb" only reads from the bytes.
    return parseAndClose(fmemopen(const_cast<unsigned char*>(bytes), length, "rb"), options, media);
}

unsigned AbstractCR80DBParser::getHeight()
{
    return media_ != nullptr ? media_->height : 0;
}

unsigned AbstractCR80DBParser::getWidth()
{
    return media_ != nullptr ? media_->width : 0;
}

bool AbstractCR80DBParser::available(unsigned size, unsigned trailer)
{
    const long position = std::ftell(file_);
    if (position >= 0 && std::fseek(file_, 0, SEEK_END) == 0) {
        const long end = std::ftell(file_);
        // The position is put back before the comparison, so the next read starts at the panel's
        // first byte whatever the outcome.
        std::fseek(file_, position, SEEK_SET);
        if (end >= position &&
            static_cast<unsigned long>(end - position) >= static_cast<unsigned long>(size) + trailer) {
            return true;
        }
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [AbstractCR80DBParser::available] [WARNING - panel of %u "
                           L"bytes, %ld left]",
                           size, end - position);
        status_ = READ_ERROR;
        return false;
    }
    return true; // not seekable: the read itself will tell
}

bool AbstractCR80DBParser::readExact(unsigned char* target, unsigned size)
{
    if (std::fread(target, 1, size, file_) != size) {
        status_ = READ_ERROR;
        return false;
    }
    loaded_ += size;
    return true;
}

bool AbstractCR80DBParser::skip(unsigned size)
{
    if (std::fseek(file_, static_cast<long>(size), SEEK_CUR) != 0) {
        status_ = READ_ERROR;
        return false;
    }
    return true;
}

bool AbstractCR80DBParser::expectByte(int expected)
{
    // EOF is negative and so never equals an expected byte value: a missing trailer fails like a
    // wrong one.
    if (std::fgetc(file_) != expected) {
        status_ = READ_ERROR;
        return false;
    }
    return true;
}

bool AbstractCR80DBParser::allocate(datamanager::IGDataMemoryManager* manager, unsigned size,
                                    unsigned char fill)
{
    if (!manager->allocate(static_cast<int>(size), fill) || manager->getBuffer(0) == nullptr) {
        status_ = BAD_PANEL;
        return false;
    }
    return true;
}

bool AbstractCR80DBParser::loadPlane(char panel, unsigned size, int trailer)
{
    // Planes lie in the buffer in the order y, m, c. With a pixelCount of 1000 they start at 0,
    // 1000 and 2000.
    const int plane = panel == 'y' ? 0 : panel == 'm' ? 1 : panel == 'c' ? 2 : 3;
    if (plane > 2) {
        status_ = BAD_PANEL;
        return false;
    }
    if (!available(size, 1)) {
        return false;
    }
    // One buffer serves the three planes, so it is allocated for the first of them only;
    // allocating again would lose the planes already read. A plane that never arrives keeps the
    // fill of 0.
    if (!colourAllocated_) {
        if (!allocate(colour_, media_->colorSize, 0)) {
            return false;
        }
        colourAllocated_ = true;
    }
    const unsigned offset = static_cast<unsigned>(plane) * media_->pixelCount;
    if (colour_->getSize() < offset + size) {
        status_ = BAD_PANEL;
        return false;
    }
    return readExact(colour_->getBuffer(offset), size) && expectByte(trailer);
}

} // namespace nuvprn::processor::raw::input
