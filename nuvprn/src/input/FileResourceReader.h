#pragma once

#include <nuvprn/input/IResourceReader.h>
#include <nuvprn/processor/PrinterFamily.h>

#include <string>

namespace nuvprn::processor::raw::input {

// A resource named by a file path of the job's options: a bitmap (1- or
// 8-bit, parsed to the media) or the raw bytes of a colour profile. The path
// is outside input: it is opened only when it lies, links resolved, inside
// the suite's printer folders or colour profile folder (under NUVARA_ROOT),
// and a path that does not fit kPathCapacity is refused, never cut.
class FileResourceReader : public IResourceReader
{
public:
    static constexpr size_t kPathCapacity = 512; // with the terminating NUL
    // Largest raw resource read (a colour profile).
    static constexpr long kMaxRawSize = 16L * 1024 * 1024;
    // The folders a resource may come from, as the system knows them.
    static constexpr const char* kResourceFolders[] = {"/etc/printers", "/Library/ColorSync/Profiles"};

    // `path` must be accepted by isAcceptedPath.
    FileResourceReader(const char* path, PrinterFamily::PrinterFamilyName family, bool bitmap);
    ~FileResourceReader() override;
    FileResourceReader(const FileResourceReader&) = delete;
    FileResourceReader& operator=(const FileResourceReader&) = delete;

    // Bitmap readers serve data types 9 and 7 only. Null with size 0 for a
    // path outside the resource folders, a file that cannot be read, an
    // empty or oversized raw file, or a bitmap that does not parse.
    unsigned char* read(graphic::MediaDefinition* media, datamanager::Data::DataType type,
                        unsigned int* size) override;

    // True for a non-null path shorter than kPathCapacity.
    static bool isAcceptedPath(const char* path);
    // The real path of `path` (resolved under NUVARA_ROOT, links followed)
    // when it lies inside one of kResourceFolders; empty otherwise.
    static std::string resolveInsideResourceFolders(const char* path);

private:
    void release();

    char path_[kPathCapacity] = {};
    PrinterFamily::PrinterFamilyName family_;
    bool bitmap_;
    unsigned char* result_ = nullptr;
};

} // namespace nuvprn::processor::raw::input
