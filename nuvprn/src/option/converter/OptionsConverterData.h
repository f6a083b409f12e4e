#pragma once

#include "option/IExternalInterSettingsReader.h"
#include "option/converter/ICommandLocations.h"
#include "option/converter/IMontaroCommands.h"
#include "option/converter/ITextRectangles.h"
#include <nuvprn/option/JobOptions.h>
#include <nuvprn/processor/PrinterFamily.h>

#include <cups/raster.h>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace nuvprn::processor::raw::input {
class ResourceReaders;
}

namespace nuvprn::processor::raw::option::converter {

// What every feature converter receives: the default options, the option
// sets to fill, the driver settings and the job's command, rectangle and
// resource holders. None of the pointers is owned here.
class OptionsConverterData
{
public:
    // A feature value word and the option value it stands for.
    struct Choice
    {
        const char* word;
        int value;
    };

    // Why a conversion failed (the converter answers it).
    enum Failure
    {
        NO_FAILURE = 0,
        COMMAND_REFUSED = 2,    // a printer command could not be stored
        MAG_TRACK_TOO_LONG = 3, // magnetic track data that its format cannot hold (length or characters)
    };

    std::map<std::string, std::string> defaultOptions;
    JobOptions* jobOptions = nullptr;
    IExternalInterSettingsReader* settings = nullptr;
    ICommandLocations* aggregator = nullptr;
    ITextRectangles* rectangles = nullptr;
    cups_page_header2_t* pageHeader = nullptr;
    PrinterFamily::PrinterFamilyName family = PrinterFamily::STANDARD_FAMILY;
    input::ResourceReaders* readers = nullptr;
    IMontaroCommands* montaro = nullptr;
    // The first failure of the conversion, NO_FAILURE while there is none.
    int failure = NO_FAILURE;

    // Loads the default-options text: a feature name line, then its value
    // line, and so on; blanks are removed, empty lines skip the pair and a
    // name keeps its first value. Null or empty text: a warning, no defaults.
    void setDefaultOptions(const std::string* text);
    // The default value text of a feature, or null.
    const char* getDefaultValue(const char* name) const;

    // The feature's value in the driver settings, or null.
    const char* featureNoDefault(const char* name) const;
    // The feature's value, else its default value, else null.
    const char* feature(const char* name) const;

    // True when `value` begins with `word` (a null value matches nothing).
    static bool matches(const char* value, const char* word);
    // The value of the first choice whose word begins `value`, if any.
    static std::optional<int> firstMatch(const char* value, std::initializer_list<Choice> choices);
    // A value of one or two digits, optionally after "VAL" ("VAL07", "7"),
    // else `fallback`.
    static int twoDigitValue(const char* text, int fallback);
    // True when `text` is one or more decimal digits and nothing else.
    static bool isDigits(const char* text);
    // The leading decimal number of `text` (blanks and a sign allowed, as
    // atoi), held within the int range; 0 for null or no digits.
    static int decimalValue(const char* text);
    // Numbers separated by ':' or ';' (other characters skipped, an empty
    // number 0, each held within the int range), at most `max` of them;
    // answers the count stored in `values`.
    static int parseValueList(const char* text, int* values, int max);

    bool isStandard() const { return family == PrinterFamily::STANDARD_FAMILY; }
    bool isRetransfer() const { return family == PrinterFamily::MONTARO_FAMILY; }
    // The model group of the job (document PRINTER_MODEL).
    int model() const;
    IGDataOptions* document() const { return jobOptions->getDocumentOptions(); }
    IGDataOptions* card() const { return jobOptions->getCardOptions(); }
    // Face 0 the front, 1 the back.
    IGDataOptions* face(int face) const
    {
        return face == 0 ? jobOptions->getFrontFaceOptions() : jobOptions->getBackFaceOptions();
    }
    void setBothFaces(NuvGdiOptions::Keys key, int value) const
    {
        jobOptions->setBothFacesOptions(key, value);
    }
    // Adds a command at a location; false, and the conversion failed, without
    // aggregator or when the location refuses it.
    bool addCommand(int location, const void* data, int size, unsigned short weight, int persistence,
                    bool frame = false);
    // Adds ESC, the printf-formatted text and CR (at most kCommandSize bytes)
    // at a location without framing, persistence 0.
    static constexpr int kCommandSize = 64;
    bool addFormatted(int location, unsigned short weight, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // For each face whose `key` holds `expected`: registers the file its
    // feature names (no default) in its resource slot.
    void registerFaceFiles(std::array<const char*, 2> features, NuvGdiOptions::Keys key, int expected,
                           std::array<int, 2> resources) const;
    // Records the conversion's first failure.
    void fail(int code);
    // Registers a file reader for a resource slot (a path from the job's
    // options); false when no reader was built.
    bool registerFile(const char* path, int resource) const;
};

} // namespace nuvprn::processor::raw::option::converter
