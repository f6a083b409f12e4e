#include "option/converter/gpd_feature_formname.h"

#include "option/converter/OptionsConverterData.h"
#include <nuvprn/log/InternalLog.h>

#include <cstring>
#include <string>

namespace nuvprn::processor::raw::option::converter {

using K = NuvGdiOptions;

void gpd_feature_formname::convert(OptionsConverterData* data)
{
    if (data == nullptr) {
        return;
    }
    const char* name = data->featureNoDefault("PaperSize");
    std::string headerName;
    if (name == nullptr && data->pageHeader != nullptr) {
        const char* field = data->pageHeader->cupsPageSizeName;
        headerName.assign(field, strnlen(field, sizeof(data->pageHeader->cupsPageSizeName)));
        if (!headerName.empty()) {
            name = headerName.c_str();
        }
    }
    if (name == nullptr) {
        name = data->getDefaultValue("PaperSize");
    }
    data->setBothFaces(K::CUSTOM_FORMAT, 0);
    struct Format
    {
        const char* word;
        int width;
        int height;
    };
    static constexpr Format kFormats[] = {
        {"MONTAROCR80", 1024, 650}, {"CR80 (Montaro)", 1024, 650}, {"CR109X54", 1296, 648},
        {"CR128X54", 1520, 648},    {"CR140X54", 1664, 648},       {"CR165X54", 1960, 648},
        {"CR210X54", 2488, 648},    {"CR86X50", 1024, 600},        {"CR109X50", 1296, 600},
        {"CR120X50", 1424, 600},    {"CR128X50", 1520, 600},       {"CR140X50", 1664, 600},
        {"CR150X50", 1784, 600},    {"CRCUSTOM", 1016, 648}};
    int width = data->isRetransfer() ? 1024 : 1016;
    int height = data->isRetransfer() ? 650 : 648;
    for (const Format& format : kFormats) {
        if (OptionsConverterData::matches(name, format.word)) {
            width = format.width;
            height = format.height;
            if (std::strcmp(format.word, "CRCUSTOM") == 0) {
                data->setBothFaces(K::CUSTOM_FORMAT, 1);
            }
            break;
        }
    }
    data->setBothFaces(K::CARD_WIDTH, width);
    data->setBothFaces(K::CARD_HEIGHT, height);
}

} // namespace nuvprn::processor::raw::option::converter
