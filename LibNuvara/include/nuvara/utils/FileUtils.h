#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace nuvara {

// Whole-file reads and writes in binary mode. Paths are used as given: a caller
// that names a fixed system path resolves it first (nuvcore::SystemPaths).
class FileUtils
{
public:
    // Replaces *out with every byte of the file. False, with *out untouched, when
    // out is null or the file cannot be opened or read to its end.
    static bool readFile(const std::string& path, std::vector<char>* out);

    // On success *out holds a new array of *length bytes that the caller frees
    // with delete[]. False, with both left untouched, when either pointer is
    // null or the file cannot be opened or read to its end.
    static bool readFile(const std::string& path, char** out, unsigned long* length);

    // Creates the file or cuts it to zero, then writes all bytes. False when the
    // file cannot be opened, when data is null with a non-zero length, or when
    // writing or closing reports an error.
    static bool writeFile(const std::string& path, const char* data, unsigned long length);
    static bool writeFile(const std::string& path, const std::string& text);

    // A new output stream on the file (created or cut to zero, binary), owned by
    // the caller; returned even when opening failed, so the caller tests it.
    static std::ofstream* openFile(const std::string& path);
};

} // namespace nuvara
