#pragma once

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/option/IOptionsConverter.h>

#include <memory>
#include <string>

namespace nuvprn::bundle {
class Bundle;
}
namespace nuvprn::processor::raw::output {
class ExternalBufferAggregator;
}
namespace nuvprn::processor::raw::graphic::rectangle {
class StdLGRectManager;
}

namespace nuvprn::processor::raw::option {

// Converts the driver settings of one OPTIONS bundle into the job's option
// sets, command lists, text rectangles and resource readers. Lives only
// while the raw processor takes the bundle; keeps none of the pointers.
class OptionsConverter : public IOptionsConverter
{
public:
    // Conversion results.
    enum Result
    {
        CONVERTED = 0,
        MISSING_OPTIONS = 1, // no job options, an option set or no settings
        COMMAND_REFUSED = converter::OptionsConverterData::COMMAND_REFUSED,
        MAG_TRACK_TOO_LONG = converter::OptionsConverterData::MAG_TRACK_TOO_LONG,
    };

    // `payload` and `size` are the OPTIONS bundle's key/value buffer (null:
    // no settings reader); a payload above the reader's capacity gives an
    // empty reader. `defaultOptions` may be null.
    OptionsConverter(const unsigned char* payload, unsigned size, JobOptions* jobOptions,
                     converter::ICommandLocations* aggregator, converter::ITextRectangles* rectangles,
                     cups_page_header2_t* pageHeader, PrinterFamily::PrinterFamilyName family,
                     const std::string* defaultOptions, input::ResourceReaders* readers,
                     converter::IMontaroCommands* montaro = nullptr);
    // The raw processor's form: the OPTIONS bundle (null: no settings), the
    // job's command buffer aggregator and rectangle manager (none owned).
    OptionsConverter(bundle::Bundle* options, JobOptions* jobOptions,
                     output::ExternalBufferAggregator* aggregator,
                     graphic::rectangle::StdLGRectManager* rectangles, cups_page_header2_t* pageHeader,
                     PrinterFamily::PrinterFamilyName family, const std::string* defaultOptions,
                     input::ResourceReaders* readers, converter::IMontaroCommands* montaro = nullptr);
    ~OptionsConverter() override;
    OptionsConverter(const OptionsConverter&) = delete;
    OptionsConverter& operator=(const OptionsConverter&) = delete;

    // Runs the 63 converters in order. MISSING_OPTIONS without converting
    // anything; COMMAND_REFUSED or MAG_TRACK_TOO_LONG when a converter failed
    // (the job must not be printed).
    int convert() override;
    // The value text of a driver feature, or null.
    const char* getFeatureOption(const char* name);
    // True when the job options or one of their four sets is missing.
    bool existsNullOptionManager();

    converter::OptionsConverterData& data() { return data_; }

private:
    converter::OptionsConverterData data_;
    std::unique_ptr<converter::ICommandLocations> ownLocations_;
    std::unique_ptr<converter::ITextRectangles> ownRectangles_;
};

} // namespace nuvprn::processor::raw::option
