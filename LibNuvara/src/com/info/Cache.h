#pragma once

#include <nuvara/com/Brand.h>
#include <nuvara/com/info/CleaningInfo.h>
#include <nuvara/com/info/ColorRibbonInfo.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/com/info/RetransferFilmInfo.h>

#include <string>

namespace nuvara {

class NuvaraKeyValueBuffer;

// The last printer, ribbon, film and cleaning information read from one
// printer, kept in four key/value files of its configuration folder so that
// it can be answered while the printer cannot be asked.
//
// Each file holds alternate key and value lines in ascending byte order of
// the keys: integers in decimal, booleans "1" or "0", texts as they are; an
// empty text is left out. Keys of a file that a record does not name are kept.
//
// A Cache is a value (printer name and brand) that holds nothing open; the
// file buffers it reaches are shared by the whole process and live until it
// ends. Every member may be called from any thread: the operations on one
// file are serialised, so a reader meets a whole record, never half of two.
// Between processes the last save wins. Nothing is logged here; the buffers
// log their own file errors. A cache without a configuration folder (a
// printer named by URI, a brand whose root folder is missing, the default
// Cache) fails every call.
class Cache
{
public:
    static constexpr const char* PRINTER_INFO = "PrinterInfos";
    static constexpr const char* COLOR_RIBBON_INFO = "RibbonInfos";
    static constexpr const char* CLEAR_RIBBON_INFO = "ClearRibbonInfos";
    static constexpr const char* CLEANING_INFO = "CleaningInfos";

    // Empty name, no brand.
    Cache();
    Cache(const std::string& printerName, Brand brand);

    // Stores the record in its file and rewrites the file. False when there
    // is no file, when the save fails, or when a text holds a line feed and
    // cannot be stored: that key is then left out and the rest is saved.
    bool set(const PrinterInfo& info);
    bool set(const ColorRibbonInfo& info);
    bool set(const RetransferFilmInfo& info);
    bool set(const CleaningInfo& info);

    // Fills the record from its file, re-read unless it was read or written
    // within the last second. False, record untouched, when there is no file,
    // it cannot be read or it holds no entry. A missing key reads as an empty
    // text, 0, false, or -1 for the ribbon type; integers are read by the
    // C atoi rule, a number beyond the field's range as its nearest bound; a
    // boolean is true only for "1". Fields that are not cached keep their value.
    bool get(PrinterInfo* info) const;
    bool get(ColorRibbonInfo* info) const;
    bool get(RetransferFilmInfo* info) const;
    bool get(CleaningInfo* info) const;

    // Empties the file of ColorRibbonInfo or RetransferFilmInfo, so that a
    // later get fails instead of answering with a ribbon that is gone.
    template <typename Info>
    bool clear();

    // Empties the named file of this printer; the result of the save.
    bool _clear(const std::string& fileName);

    // The process-wide buffer of fileName in the printer's configuration
    // folder (created empty when missing), or null.
    static NuvaraKeyValueBuffer* _getBuffer(const std::string& printerName, Brand brand,
                                            const std::string& fileName);

private:
    std::string printerName_;
    Brand brand_;
};

template <>
bool Cache::clear<ColorRibbonInfo>();
template <>
bool Cache::clear<RetransferFilmInfo>();

} // namespace nuvara
