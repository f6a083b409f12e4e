/*
 * Loads a resource file into memory, either as raw bytes or as a bitmap decoded by the family's
 * parser. The constructor stores the path, and nothing is opened until read(), which first
 * resolves the path and requires it to lie in one of the resource folders. The loaded bytes belong
 * to the reader through result_, so a returned pointer lasts until the next read() with a non-null
 * size or the reader's destruction. Failures to find, accept or open the file give null with a
 * size of 0.
 */
#include "input/FileResourceReader.h"

#include "datamanager/GDMemoryManager.h"
#include "input/DataParserFactory.h"
#include <nuvcore/SystemPaths.h>
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace nuvprn::processor::raw::input {

using log::InternalLog;

FileResourceReader::FileResourceReader(const char* path, PrinterFamily::PrinterFamilyName family, bool bitmap)
    : family_(family), bitmap_(bitmap)
{
    // The length is already known to be below kPathCapacity, so the copy with its terminator takes
    // at most kPathCapacity bytes. A refused path is not copied, and the constructor reports
    // nothing to its caller.
    if (isAcceptedPath(path)) {
        std::memcpy(path_, path, std::strlen(path) + 1);
    }
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [FileResourceReader::FileResourceReader] [Object LifeLine] "
                       L"[+FileResourceReader (%lx)]",
                       log::logPtr(this));
}

FileResourceReader::~FileResourceReader()
{
    release();
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [FileResourceReader::~FileResourceReader] [Object LifeLine] "
                       L"[-FileResourceReader (%lx)]",
                       log::logPtr(this));
}

void FileResourceReader::release()
{
    alloc::Allocator::dealloc(result_);
    result_ = nullptr;
}

bool FileResourceReader::isAcceptedPath(const char* path)
{
    if (path == nullptr) {
        return false;
    }
    // strnlen() stops at the capacity, so an overlong or unterminated string is not read further.
    // A result equal to the capacity means that no terminator was found in that range; the longest
    // accepted path has kPathCapacity - 1 characters.
    const size_t length = strnlen(path, kPathCapacity);
    if (length >= kPathCapacity) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [FileResourceReader::isAcceptedPath] [WARNING - resource path "
                           L"of %lu or more characters refused (at most %lu)]",
                           static_cast<unsigned long>(length), static_cast<unsigned long>(kPathCapacity - 1));
        return false;
    }
    return true;
}

std::string FileResourceReader::resolveInsideResourceFolders(const char* path)
{
    if (path == nullptr || path[0] != '/') {
        return {};
    }
    std::error_code error;
    // canonical() follows symbolic links and removes ".." parts, so the comparison sees where the
    // file really is. It fails for a path that does not exist, which gives an empty result.
    const std::filesystem::path real = std::filesystem::canonical(nuvcore::SystemPaths::resolve(path), error);
    if (error) {
        return {};
    }
    for (const char* folder : kResourceFolders) {
        // The folder is made canonical too, as it may itself be reached through a link; otherwise
        // the prefixes would not match. A folder that cannot be resolved is passed over and the
        // others are still tried.
        const std::filesystem::path root =
            std::filesystem::canonical(nuvcore::SystemPaths::resolve(folder), error);
        if (error) {
            continue;
        }
        // The closing slash makes the match end at a folder boundary: for a root of /a/res, the
        // file /a/res/x matches but /a/resold/x does not.
        const std::string prefix = root.string() + "/";
        if (real.string().compare(0, prefix.size(), prefix) == 0) {
            return real.string();
        }
    }
    return {};
}

unsigned char* FileResourceReader::read(graphic::MediaDefinition* media, datamanager::Data::DataType type,
                                        unsigned int* size)
{
    if (size == nullptr) {
        return nullptr;
    }
    *size = 0;
    // The previous result is freed before any check, so even a read that fails ends the life of
    // the earlier pointer.
    release();
    if (bitmap_ && type != datamanager::Data::BMP_1 && type != datamanager::Data::BMP_8) {
        return nullptr;
    }
    std::error_code missing;
    if (path_[0] == '\0' || !std::filesystem::exists(nuvcore::SystemPaths::resolve(path_), missing)) {
        InternalLog::print(
            log::ERROR, L"[RAWPROCESSOR] [FileResourceReader::read] [ERROR - resource file not found (%hs)]",
            path_);
        return nullptr;
    }
    // From here on the resolved path is used in place of path_, so the file opened is the one that
    // was compared with the folders.
    std::string real = resolveInsideResourceFolders(path_);
    if (real.empty()) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [FileResourceReader::read] [ERROR - resource outside the "
                           L"resource folders refused (%hs)]",
                           path_);
        return nullptr;
    }
    if (bitmap_) {
        datamanager::GDMemoryManager manager;
        std::unique_ptr<IGDataParser> parser(
            DataParserFactory::build(type, &manager, IGDataParser::ALIGNED_BLOCK, family_));
        if (parser != nullptr && parser->parse(real.data(), nullptr, media) && !parser->isOnError() &&
            manager.getSize() > 0) {
            // The manager is local and is destroyed on leaving this block, so the pixels are
            // copied out for result_ to own.
            result_ = manager.getBufferCopy();
            *size = result_ != nullptr ? manager.getSize() : 0;
        }
        return result_;
    }
    FILE* file = std::fopen(real.c_str(), "rb");
    if (file == nullptr) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [FileResourceReader::read] [ERROR - unable to open file %hs]",
                           real.c_str());
        return nullptr;
    }
    // Stays -1 if seeking fails, so a file whose length cannot be found is refused below along
    // with an empty one.
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        length = std::ftell(file);
        std::fseek(file, 0, SEEK_SET);
    }
    if (length <= 0 || length > kMaxRawSize) {
        if (length > kMaxRawSize) {
            InternalLog::print(log::ERROR,
                               L"[RAWPROCESSOR] [FileResourceReader::read] [ERROR - resource of %ld "
                               L"bytes refused (at most %ld): %hs]",
                               length, kMaxRawSize, real.c_str());
        } else {
            InternalLog::print(log::ERROR,
                               L"[RAWPROCESSOR] [FileResourceReader::read] [ERROR - empty resource file %hs]",
                               real.c_str());
        }
        std::fclose(file);
        return nullptr;
    }
    result_ = alloc::Allocator::alloc(static_cast<unsigned>(length));
    if (result_ != nullptr) {
        const size_t read = std::fread(result_, 1, static_cast<size_t>(length), file);
        // A short read keeps what arrived: if 600 of 1000 bytes are read, the buffer is returned
        // with a size of 600. If none are read, the buffer is released and the result is null with
        // a size of 0.
        if (read != static_cast<size_t>(length)) {
            InternalLog::print(log::ERROR,
                               L"[RAWPROCESSOR] [FileResourceReader::read] [ERROR - unable to read file %hs]",
                               real.c_str());
            if (read == 0) {
                release();
            }
        }
        *size = result_ != nullptr ? static_cast<unsigned>(read) : 0;
    }
    std::fclose(file);
    return result_;
}

} // namespace nuvprn::processor::raw::input
