#pragma once

#include <cstddef>
#include <string>

namespace nuvprn::log {

// The optional dumps of the processor: the produced print file, appended to
// "<dump directory>/nuvunidrv.prn", and per-page bitmaps. Both are off at
// start; the print-file dump is on only when switched on and when that file
// already exists in "/etc/printers/logs/". Process-wide and guarded.
class PrnLog
{
public:
    static constexpr const char* PRN_FILE_NAME = "nuvunidrv.prn";
    static constexpr const char* BMP_FILE_NAME = "nuvx0page%d.bmp";
    static constexpr const char* RESIZED_BMP_FILE_NAME = "nuvx0_resized_page%d.bmp";
    // Characters of a bitmap file name, terminator included.
    static constexpr std::size_t kMaxBmpNameSize = 260;

    // Sets both switches and the dump directory: `directory` as a real path, or
    // the log folder when null; a directory that is empty or only "/" switches
    // both dumps off.
    static void setParamters(bool prnFile, bool bmpFile, const char* directory);
    // Appends the bytes to the print-file dump; true only when the dump is on
    // and every byte was written.
    static bool pushPrn(unsigned char* data, unsigned long length);
    // Deletes the print-file dump when its path is set.
    static void removePrnFile();
    // "<dump directory>/nuvx0page<page>.bmp" (or the resized name), as a real
    // path (inside NUVARA_ROOT when it is set).
    static std::string getBmpPath(int page, bool resized);
    static bool isPrnFileRequired();
    static bool isBmpFileRequired();
    // The dump directory and the print-file dump path (empty when unset), as
    // real paths.
    static std::string getPrnDirectory();
    static std::string getPrnFilePath();
};

} // namespace nuvprn::log
