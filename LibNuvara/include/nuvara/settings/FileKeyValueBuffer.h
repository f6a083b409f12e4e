#pragma once

#include <nuvara/settings/NuvaraKeyValueBuffer.h>

#include <nuvara/com/Brand.h>

#include <cstdint>
#include <string>

namespace nuvara {

// A key/value buffer bound to one file of a printer's configuration folder,
// in the text form with a line feed as separator: alternating key and value
// lines, each ended by a line feed.
//
// The buffer follows its file lazily: load() re-reads it only when the last
// successful load or save is more than 1000 ms old, and save() replaces the
// whole file (last writer wins between processes). Members lock the buffer.
class FileKeyValueBuffer : public NuvaraKeyValueBuffer
{
public:
    // Empty, separator LF, then a forced load (its result is not kept).
    explicit FileKeyValueBuffer(const std::string& path);
    ~FileKeyValueBuffer() override;

    FileKeyValueBuffer(const FileKeyValueBuffer&) = delete;
    FileKeyValueBuffer& operator=(const FileKeyValueBuffer&) = delete;

    // load(false).
    bool load() override;
    // Reads the file into the buffer, unless force is false and the last
    // successful load or save was at most 1000 ms ago (then true at once).
    // False, content unchanged, when the file cannot be opened or read.
    bool load(bool force);
    // Writes the buffer to a temporary file beside the file and renames it
    // over the file, so readers meet the old or the new text, never a mix.
    // The file keeps its group, mode and access list. False when any step
    // fails; the file then holds its old text and the next load() re-reads it.
    bool save() override;

    const std::string& path() const;

    // Makes sure folder/fileName exists, created empty with the folder's
    // group, mode 0660 and the access entry when missing.
    static bool _ensureFileExists(const std::string& folder, const std::string& fileName);

    // The process-wide buffer of fileName in the configuration folder of the
    // printer, or null when the folder or the file cannot be provided (a
    // printer named by URI, a missing brand root, a name that is not a plain
    // folder entry). The same file always gives the same buffer; it lives
    // until the process ends and callers never free it. Thread-safe.
    static NuvaraKeyValueBuffer* get(const std::string& printerName, Brand brand,
                                     const std::string& fileName);

protected:
    // The monotonic clock in milliseconds.
    virtual std::int64_t _currentMilliseconds() const;

private:
    const std::string path_;
    // Clock reading of the last successful load or save; 0 when there was
    // none since construction or the last save failed.
    std::int64_t syncStamp_ = 0;
};

} // namespace nuvara
