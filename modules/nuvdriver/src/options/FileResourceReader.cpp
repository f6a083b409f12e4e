/*
 * Loads a printer's resource file and separates its 12-byte header from the pixel bytes. read()
 * checks the names, builds the path and loads the file, then split() decodes the bytes without
 * touching the disk. Both clear every output first, so a failed call leaves zeros and a null data
 * pointer.
 */
#include "options/FileResourceReader.h"

#include "alloc/Allocator.h"
#include "log/NuvLog.h"
#include "util/LittleEndian.h"
#include "util/SystemPath.h"
#include "util/Util.h"

#include <cstring>
#include <string>

namespace driver::options {

// Only the pointer is stored, so the printer name must outlive this reader.
FileResourceReader::FileResourceReader(char* printer) : printer_(printer)
{
    NuvLog::print(LOG_DEBUG_T, "Object LifeLine] +FileResourceReader (%lx) printer:%s",
                  reinterpret_cast<unsigned long>(this), printer != nullptr ? printer : "(null)");
}

FileResourceReader::~FileResourceReader()
{
    NuvLog::print(LOG_DEBUG_T, "Object LifeLine] -FileResourceReader (%lx)",
                  reinterpret_cast<unsigned long>(this));
}

bool FileResourceReader::split(const unsigned char* file, unsigned int length, unsigned int* width,
                               unsigned int* height, unsigned int* size, int* bitsPerPixel,
                               unsigned char** data)
{
    *width = *height = *size = 0;
    *bitsPerPixel = 0;
    *data = nullptr;
    if (file == nullptr || length < 12) {
        return false;
    }
    unsigned char* pixels = nullptr;
    // A file of exactly 12 bytes succeeds with size 0 and null data. A 112-byte file gives size
    // 100, taken from the file length and not from the dimensions.
    if (length > 12) {
        pixels = alloc::Allocator::alloc(length - 12);
        if (pixels == nullptr) {
            return false;
        }
        std::memcpy(pixels, file + 12, length - 12);
    }
    *width = util::getLe32(file);
    *height = util::getLe32(file + 4);
    *bitsPerPixel = static_cast<int>(util::getLe32(file + 8));
    *size = length - 12;
    *data = pixels;
    return true;
}

bool FileResourceReader::read(char* key, unsigned int* width, unsigned int* height, unsigned int* size,
                              int* bitsPerPixel, unsigned char** data)
{
    *width = *height = *size = 0;
    *bitsPerPixel = 0;
    *data = nullptr;
    if (key == nullptr) {
        return false;
    }
    unsigned char* file = nullptr;
    unsigned int length = 0;
    // Both names become parts of the path, so they are checked first. If either is rejected, file
    // stays null and split() reports the failure.
    if (util::isSafeFileName(printer_) && util::isSafeFileName(key)) {
        const std::string path = util::systemPath(std::string("/etc/printers/") + printer_ + "/" + key);
        util::Util::loadBinaryFile(path.c_str(), &file, &length);
    }
    const bool ok = split(file, length, width, height, size, bitsPerPixel, data);
    if (file != nullptr) {
        // split() has copied the pixels into their own buffer, so the loaded file can be released
        // whether or not it succeeded.
        alloc::Allocator::dealloc(file);
    }
    if (!ok) {
        NuvLog::print(LOG_DEBUG_T, "[FileResourceReader::read] Unable to get external resource");
    }
    return ok;
}

} // namespace driver::options
