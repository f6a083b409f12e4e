#include "option/converter/gpd_feature_passthrough.h"

#include "input/PassthroughOptionsParser.h"
#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <cstring>

namespace nuvprn::processor::raw::option::converter {

using log::InternalLog;
using K = NuvGdiOptions;

void gpd_feature_passthrough::update(OptionsConverterData* data, const char* text)
{
    if (data == nullptr || text == nullptr) {
        return;
    }
    input::PassthroughOptionsParser parser;
    parser.begin(reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
    while (parser.next()) {
        if (!data->addCommand(parser.getPrintingTag(), parser.getCommand(), parser.getCommandSize(),
                              static_cast<unsigned short>(parser.getPriority()), parser.getPersistence(),
                              true)) {
            InternalLog::print(log::WARNING,
                               L"[RAWPROCESSOR] [gpd_feature_passthrough::update] [WARNING - Failed to "
                               L"fill aggregator - Abort]");
            return;
        }
    }
}

void gpd_feature_passthrough::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    update(data, data->feature("passthrough"));
    update(data, data->feature("RawData"));
}

} // namespace nuvprn::processor::raw::option::converter
