#include "option/OptionsConverter.h"

#include "option/ExternalInterSettings.h"
#include "option/converter/AggregatorCommandLocations.h"
#include "option/converter/OptionsConverterIterator.h"
#include "option/converter/RectManagerTextRectangles.h"
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option {

using log::InternalLog;

OptionsConverter::OptionsConverter(const unsigned char* payload, unsigned size, JobOptions* jobOptions,
                                   converter::ICommandLocations* aggregator,
                                   converter::ITextRectangles* rectangles, cups_page_header2_t* pageHeader,
                                   PrinterFamily::PrinterFamilyName family, const std::string* defaultOptions,
                                   input::ResourceReaders* readers, converter::IMontaroCommands* montaro)
{
    data_.jobOptions = jobOptions;
    data_.aggregator = aggregator;
    data_.rectangles = rectangles;
    data_.pageHeader = pageHeader;
    data_.family = family;
    data_.readers = readers;
    data_.montaro = montaro;
    if (payload != nullptr) {
        // A size beyond the int range is refused like any oversized payload.
        const int length =
            size > static_cast<unsigned>(ExternalInterSettings::kMaxContent) ? -1 : static_cast<int>(size);
        auto* settings =
            new ExternalInterSettings(reinterpret_cast<char*>(const_cast<unsigned char*>(payload)), length);
        settings->logSettings();
        data_.settings = settings;
    }
    data_.setDefaultOptions(defaultOptions);
}

OptionsConverter::OptionsConverter(bundle::Bundle* options, JobOptions* jobOptions,
                                   output::ExternalBufferAggregator* aggregator,
                                   graphic::rectangle::StdLGRectManager* rectangles,
                                   cups_page_header2_t* pageHeader, PrinterFamily::PrinterFamilyName family,
                                   const std::string* defaultOptions, input::ResourceReaders* readers,
                                   converter::IMontaroCommands* montaro)
    : OptionsConverter(options != nullptr ? options->getBuffer() : nullptr,
                       options != nullptr ? options->getSize() : 0, jobOptions, nullptr, nullptr, pageHeader,
                       family, defaultOptions, readers, montaro)
{
    ownLocations_ = std::make_unique<converter::AggregatorCommandLocations>(aggregator);
    ownRectangles_ = std::make_unique<converter::RectManagerTextRectangles>(rectangles);
    data_.aggregator = ownLocations_.get();
    data_.rectangles = ownRectangles_.get();
}

OptionsConverter::~OptionsConverter()
{
    delete data_.settings;
}

bool OptionsConverter::existsNullOptionManager()
{
    JobOptions* options = data_.jobOptions;
    return options == nullptr || options->getDocumentOptions() == nullptr ||
           options->getCardOptions() == nullptr || options->getFrontFaceOptions() == nullptr ||
           options->getBackFaceOptions() == nullptr;
}

const char* OptionsConverter::getFeatureOption(const char* name)
{
    return data_.featureNoDefault(name);
}

int OptionsConverter::convert()
{
    if (existsNullOptionManager() || data_.settings == nullptr) {
        return MISSING_OPTIONS;
    }
    data_.failure = converter::OptionsConverterData::NO_FAILURE;
    for (converter::OptionsConverterIterator::Converter convert :
         converter::OptionsConverterIterator::mapping) {
        convert(&data_);
    }
    if (data_.failure != converter::OptionsConverterData::NO_FAILURE) {
        InternalLog::print(log::ERROR,
                           L"[RAWPROCESSOR] [OptionsConverter::convert] [ERROR - conversion failed (%d)]",
                           data_.failure);
    }
    return data_.failure;
}

} // namespace nuvprn::processor::raw::option
